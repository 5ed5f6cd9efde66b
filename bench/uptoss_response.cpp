// Start in uptoss: V0 = 20 m/s, t alternating between 1 s and 2 s, until both canvases are
// repainted.
#include "controls.h"
#include "form1.h"
#include "response_bench.h"

int main(int argc, char** argv) {
  return bench::RunResponseBench(
      argc, argv,
      {.description = uptoss::DescribeForm1(),
       .button = uptoss::kStartButton,
       .inputs = {{{uptoss::kInitialSpeedInput, "20"}, {uptoss::kTimeInput, "1"}},
                  {{uptoss::kInitialSpeedInput, "20"}, {uptoss::kTimeInput, "2"}}},
       .repainted = {uptoss::kHeightScene, uptoss::kEnergyBars}});
}
