/*
 * Hands Form1's description to the Qt runner and returns its result as the exit status.
 */
#include "frame/qt/run_program.h"
#include "sidetoss/form1.h"

int main(int argc, char** argv) {
  return frame::qt::RunProgram(argc, argv, sidetoss::DescribeForm1());
}
