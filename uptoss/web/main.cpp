#include "form1.h"
#include "frame/web/run_program.h"

int main() {
  return frame::web::RunProgram(uptoss::DescribeForm1());
}
