/*
 * Hands the command line and a fresh form description to the Qt runner, whose result becomes the
 * exit status.
 */
#include "frame/qt/run_program.h"
#include "uptoss/form1.h"

int main(int argc, char** argv) {
  return frame::qt::RunProgram(argc, argv, uptoss::DescribeForm1());
}
