#include "form1.h"
#include "frame/qt/run_program.h"

int main(int argc, char** argv) {
  return frame::qt::RunProgram(argc, argv, uptoss::DescribeForm1());
}
