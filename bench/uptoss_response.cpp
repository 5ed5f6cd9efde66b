// Start in uptoss: V0 = 20 m/s, t alternating between 1 s and 2 s, until both canvases are
// repainted.
#include "response_bench.h"
#include "uptoss/form1.h"

int main(int argc, char** argv) {
  return bench::RunResponseBench(
      argc, argv,
      {.description = uptoss::DescribeForm1(),
       .button = {"Cmd1"},
       .inputs = {{{{"Text1"}, "20"}, {{"Text4"}, "1"}}, {{{"Text1"}, "20"}, {{"Text4"}, "2"}}},
       .repainted = {{"Pic1"}, {"Pic2"}}});
}
