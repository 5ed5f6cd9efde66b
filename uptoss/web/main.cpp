/*
 * Passes the form's description to the web runner, whose result becomes the exit code.
 */
#include "frame/web/run_program.h"
#include "uptoss/form1.h"

int main() {
  return frame::web::RunProgram(uptoss::DescribeForm1());
}
