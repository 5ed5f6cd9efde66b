// Start in uptoss: V0 = 20 m/s, t alternating between 1 s and 2 s, until both canvases are
// repainted.
#include "response_bench.h"
#include "uptoss/controls.h"
#include "uptoss/form1.h"

int main(int argc, char** argv) {
  return bench::RunResponseBench(
      argc, argv,
      {.description = uptoss::DescribeForm1(),
       .button = uptoss::kStartButton,
       .inputs = {{{uptoss::kInitialSpeedInput, "20"}, {uptoss::kTimeInput, "1"}},
                  {{uptoss::kInitialSpeedInput, "20"}, {uptoss::kTimeInput, "2"}}},
       .repainted = {uptoss::kHeightScene, uptoss::kEnergyBars}});
}
