/*
 * Carries one press of Calculate from the input boxes through the model to the result boxes. The
 * model runs before the first write, so a failed computation leaves the old results displayed.
 */
#include "sidetoss/calculate_command.h"

#include <string>

#include "frame/core/number_to_text.h"
#include "frame/core/text_to_number.h"
#include "sidetoss/controls.h"

namespace sidetoss {
void Cmd1_Click(frame::Form& form, Form1Values& values) {
  values.h = frame::TextToNumber(form.text(kHeightInput));
  values.s = frame::TextToNumber(form.text(kDistanceInput));
  const double t = frame::TextToNumber(form.text(kTimeInput));

  // On failure get() throws here: values.h and values.s are already new, while values.results and
  // values.t keep the previous press's contents.
  values.results = ComputeExperiment(values.h, values.s, t).get();
  values.t =
      static_cast<float>(t);  // as the model rounds it; finite once the computation succeeded

  const std::string separator = form.decimalSeparator();
  form.setText(kInitialSpeedOutput, frame::SingleToText(values.results.V0, separator));
  form.setText(kFinalSpeedOutput, frame::SingleToText(values.results.V, separator));
  form.setText(kInitialEnergyOutput, frame::SingleToText(values.results.E0, separator));
  form.setText(kFinalEnergyOutput, frame::SingleToText(values.results.E, separator));
}

}  // namespace sidetoss
