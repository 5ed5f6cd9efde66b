// Calculate of sidetoss over arbitrary texts: the bytes are split at '|' into Text1 (h), Text2 (s)
// and Text3 (t, taking the rest), and Calculate is pressed on a display-less Form1, once with "."
// and once with "," as the regional decimal separator. Whatever the texts:
// - the press either writes all four result boxes, Text4 to Text7 in order, or fails with an
//   overflow or a division by zero and writes none of them;
// - it fails as the model does; t that is 0 in single precision always fails, with a division by
//   zero unless s is 0 too; a division by zero comes from no other t;
// - each box shows its single result (V0, V, E0, E) as its correctly rounded text, which reads
//   back as what it shows; the input boxes keep their texts.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/core/checked.h"
#include "frame/core/fake_form.h"
#include "frame/core/numeric_failure.h"
#include "frame/core/text_to_number.h"
#include "fuzz_failure.h"
#include "input_texts.h"
#include "loaded_fake_form.h"
#include "result_text_check.h"
#include "sidetoss/controls.h"
#include "sidetoss/experiment_model.h"
#include "sidetoss/form1.h"

namespace {

using frame::ControlId;
using frame::FailureKind;

const std::array<ControlId, 3> kInputBoxes = {sidetoss::kHeightInput, sidetoss::kDistanceInput,
                                              sidetoss::kTimeInput};
const std::array<ControlId, 4> kResultBoxes = {
    sidetoss::kInitialSpeedOutput, sidetoss::kFinalSpeedOutput, sidetoss::kInitialEnergyOutput,
    sidetoss::kFinalEnergyOutput};

// What a result box holds before the press; a box the press does not write keeps it.
constexpr std::string_view kUnwritten = "(unwritten)";

std::string FailureName(const std::optional<FailureKind>& failure) {
  if (!failure)
    return "no failure";
  return *failure == FailureKind::Overflow ? "an overflow" : "a division by zero";
}

// What a press with these inputs must do, from the model: its failure, or the four results shown.
struct Expected {
  std::optional<FailureKind> failure;
  std::array<float, 4> shown{};  // V0, V, E0, E
};

Expected Expect(const std::vector<std::string>& texts, const std::string& context) {
  Expected expected;
  double h = 0;
  double s = 0;
  double t = 0;
  try {
    h = frame::TextToNumber(texts[0]);
    s = frame::TextToNumber(texts[1]);
    t = frame::TextToNumber(texts[2]);
  } catch (const frame::NumericFailure& failure) {
    expected.failure = failure.kind();
    return expected;
  }
  const frame::Checked<sidetoss::ExperimentResult> result = sidetoss::ComputeExperiment(h, s, t);

  // The flight time as the model rounds it decides the division by zero.
  const float tSingle = static_cast<float>(t);
  if (tSingle == 0) {
    const FailureKind kind = s == 0 ? FailureKind::Overflow : FailureKind::DivisionByZero;
    if (result.ok() || result.failure().kind() != kind)
      fuzz::FuzzFailure(context + ": the model does not fail with " + FailureName(kind) +
                        " for t " + fuzz::Describe(t));
  } else if (!result.ok() && result.failure().kind() == FailureKind::DivisionByZero) {
    fuzz::FuzzFailure(context + ": the model divides by zero for t " + fuzz::Describe(t));
  }
  if (!result.ok()) {
    expected.failure = result.failure().kind();
    return expected;
  }
  const sidetoss::ExperimentResult& r = result.get();
  expected.shown = {r.V0, r.V, r.E0, r.E};
  return expected;
}

void Press(const std::vector<std::string>& texts, std::string_view separator,
           const Expected& expected, const std::string& inputs) {
  frame::FakeForm& form = fuzz::LoadedFakeForm(sidetoss::DescribeForm1, separator);
  for (std::size_t i = 0; i < kInputBoxes.size(); ++i)
    form.setTextForTest(kInputBoxes[i], texts[i]);
  for (const ControlId& box : kResultBoxes)
    form.setTextForTest(box, std::string(kUnwritten));
  form.clearLog();

  const std::optional<FailureKind> failure = form.clickFailure(sidetoss::kCalculateButton);
  const std::string context =
      "Calculate with " + inputs + " and separator " + fuzz::Quote(separator);
  if (failure != expected.failure)
    fuzz::FuzzFailure(context + " ends with " + FailureName(failure) + ", not " +
                      FailureName(expected.failure));

  std::vector<std::string> writes;
  for (const std::string& entry : form.log()) {
    if (entry.rfind("Text ", 0) == 0)
      writes.push_back(entry);
  }
  std::vector<std::string> expectedWrites;
  if (!failure) {
    for (const ControlId& box : kResultBoxes)
      expectedWrites.push_back("Text " + box.toString());
  }
  if (writes != expectedWrites) {
    std::string written;
    for (const std::string& entry : writes)
      written += " [" + entry + "]";
    fuzz::FuzzFailure(context + " writes" + (written.empty() ? " nothing" : written));
  }
  for (std::size_t i = 0; i < kInputBoxes.size(); ++i) {
    if (form.text(kInputBoxes[i]) != texts[i])
      fuzz::FuzzFailure(context + " changes " + kInputBoxes[i].toString());
  }

  static constexpr const char* kNames[] = {"V0", "V", "E0", "E"};
  for (std::size_t i = 0; i < kResultBoxes.size(); ++i) {
    const std::string shown = form.text(kResultBoxes[i]);
    if (failure) {
      if (shown != kUnwritten)
        fuzz::FuzzFailure(context + " changes " + kResultBoxes[i].toString());
    } else {
      fuzz::CheckSingleText(context + ": " + kNames[i], shown, expected.shown[i], separator);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> texts = fuzz::InputTexts(data, size, 3);
  const std::string inputs = "h " + fuzz::Quote(texts[0]) + ", s " + fuzz::Quote(texts[1]) +
                             ", t " + fuzz::Quote(texts[2]);
  const Expected expected = Expect(texts, inputs);
  for (const std::string_view separator : {std::string_view("."), std::string_view(",")})
    Press(texts, separator, expected, inputs);
  return 0;
}
