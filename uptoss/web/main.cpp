#include "frame/web/run_program.h"
#include "form1.h"

int main() {
  return frame::web::RunProgram(uptoss::DescribeForm1());
}
