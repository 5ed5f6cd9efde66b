// Calculate in sidetoss with two sets of h (m), s (m) and t (s) in turn, until all four result
// boxes are repainted.
#include "response_bench.h"
#include "sidetoss/controls.h"
#include "sidetoss/form1.h"

int main(int argc, char** argv) {
  return bench::RunResponseBench(
      argc, argv,
      {.description = sidetoss::DescribeForm1(),
       .button = sidetoss::kCalculateButton,
       .inputs = {{{sidetoss::kHeightInput, "1.2"},
                   {sidetoss::kDistanceInput, "2"},
                   {sidetoss::kTimeInput, "0.5"}},
                  {{sidetoss::kHeightInput, "1"},
                   {sidetoss::kDistanceInput, "1"},
                   {sidetoss::kTimeInput, "1"}}},
       .repainted = {sidetoss::kInitialSpeedOutput, sidetoss::kFinalSpeedOutput,
                     sidetoss::kInitialEnergyOutput, sidetoss::kFinalEnergyOutput}});
}
