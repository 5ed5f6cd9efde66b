// Calculate in sidetoss with two sets of h (m), s (m) and t (s) in turn, until all four result
// boxes are repainted.
#include "form1.h"
#include "response_bench.h"

int main(int argc, char** argv) {
  return bench::RunResponseBench(
      argc, argv,
      {.description = sidetoss::DescribeForm1(),
       .button = {"Cmd1"},
       .inputs = {{{{"Text1"}, "1.2"}, {{"Text2"}, "2"}, {{"Text3"}, "0.5"}},
                  {{{"Text1"}, "1"}, {{"Text2"}, "1"}, {{"Text3"}, "1"}}},
       .repainted = {{"Text4"}, {"Text5"}, {"Text6"}, {"Text7"}}});
}
