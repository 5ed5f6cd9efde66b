/*
 * Builds the form description and exits with the web runner's result.
 */
#include "frame/web/run_program.h"
#include "sidetoss/form1.h"

int main() {
  return frame::web::RunProgram(sidetoss::DescribeForm1());
}
