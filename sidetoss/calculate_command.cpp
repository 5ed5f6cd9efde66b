#include "calculate_command.h"

#include <string>

#include "frame/core/number_to_text.h"
#include "frame/core/text_to_number.h"

namespace sidetoss {
namespace {

const frame::ControlId Text1{"Text1"};
const frame::ControlId Text2{"Text2"};
const frame::ControlId Text3{"Text3"};
const frame::ControlId Text4{"Text4"};
const frame::ControlId Text5{"Text5"};
const frame::ControlId Text6{"Text6"};
const frame::ControlId Text7{"Text7"};

}  // namespace

void Cmd1_Click(frame::Form& form, Form1Values& values) {
  values.h = frame::TextToNumber(form.text(Text1));
  values.s = frame::TextToNumber(form.text(Text2));
  const double t = frame::TextToNumber(form.text(Text3));

  values.results = ComputeExperiment(values.h, values.s, t).get();
  values.t =
      static_cast<float>(t);  // as the model rounds it; finite once the computation succeeded

  const std::string separator = form.decimalSeparator();
  form.setText(Text4, frame::SingleToText(values.results.V0, separator));
  form.setText(Text5, frame::SingleToText(values.results.V, separator));
  form.setText(Text6, frame::SingleToText(values.results.E0, separator));
  form.setText(Text7, frame::SingleToText(values.results.E, separator));
}

}  // namespace sidetoss
