// Start in uptoss: V0 = 20 m/s, t alternating between 1 s and 2 s, until both canvases are
// repainted.
#include "form1.h"
#include "response_bench.h"

int main(int argc, char** argv) {
  return bench::RunResponseBench(
      argc, argv,
      {.description = uptoss::DescribeForm1(),
       .button = {"Cmd1"},
       .inputs = {{{{"Text1"}, "20"}, {{"Text4"}, "1"}}, {{{"Text1"}, "20"}, {{"Text4"}, "2"}}},
       .repainted = {{"Pic1"}, {"Pic2"}}});
}
