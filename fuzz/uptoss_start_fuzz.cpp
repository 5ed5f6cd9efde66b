// Start of uptoss over arbitrary texts: the bytes up to the first '|' are typed into Text1 (V0),
// the rest into Text4 (t), and Start is pressed on a display-less Form1, once with "." and once
// with "," as the regional decimal separator. Whatever the texts:
// - the press either runs to its end or stops with an overflow (the throw has no division);
// - it stops exactly where the model's values say: an input beyond the double range before any
//   box is written, H out of range before Text3, V before Text2, Ek, Ep or E after both;
// - Text3 shows H and Text2 shows V as their correctly rounded texts, which read back as what
//   they show; the input boxes keep their texts;
// - a press that runs to its end draws only finite coordinates.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "frame/core/fake_form.h"
#include "frame/core/numeric_failure.h"
#include "frame/core/text_to_number.h"
#include "fuzz_failure.h"
#include "input_texts.h"
#include "loaded_fake_form.h"
#include "result_text_check.h"
#include "uptoss/controls.h"
#include "uptoss/form1.h"
#include "uptoss/throw_model.h"

namespace {

using frame::ControlId;
using frame::FailureKind;

using uptoss::kHeightOutput;
using uptoss::kInitialSpeedInput;
using uptoss::kStartButton;
using uptoss::kTimeInput;
using uptoss::kVelocityOutput;

// What a result box holds before the press; a box the press does not write keeps it.
constexpr std::string_view kUnwritten = "(unwritten)";

// What a press with these inputs must do, from the model.
struct Expected {
  std::optional<FailureKind> failure;
  std::vector<std::string> writes;  // "Text Text3", in order
  float H = 0;
  double V = 0;
};

Expected Expect(const std::string& V0Text, const std::string& tText) {
  Expected expected;
  double V0 = 0;
  double t = 0;
  try {
    V0 = frame::TextToNumber(V0Text);
    t = frame::TextToNumber(tText);
  } catch (const frame::NumericFailure& failure) {
    expected.failure = failure.kind();
    return expected;
  }
  const uptoss::ThrowState state = uptoss::ComputeThrow(V0, t);
  if (!state.H.ok()) {
    expected.failure = state.H.failure().kind();
    return expected;
  }
  expected.H = state.H.get();
  expected.writes.push_back("Text Text3");
  if (!state.V.ok()) {
    expected.failure = state.V.failure().kind();
    return expected;
  }
  expected.V = state.V.get();
  expected.writes.push_back("Text Text2");
  for (const frame::Checked<float>* energy : {&state.Ek, &state.Ep, &state.E}) {
    if (!energy->ok()) {
      expected.failure = energy->failure().kind();
      break;
    }
  }
  return expected;
}

bool AllFinite(const frame::CanvasOp& op) {
  return std::visit(
      [](const auto& o) {
        using Op = std::decay_t<decltype(o)>;
        if constexpr (std::is_same_v<Op, frame::ScaleOp> || std::is_same_v<Op, frame::LineOp>)
          return std::isfinite(o.x1) && std::isfinite(o.y1) && std::isfinite(o.x2) &&
                 std::isfinite(o.y2);
        else if constexpr (std::is_same_v<Op, frame::BoxOp>)
          return std::isfinite(o.x) && std::isfinite(o.y) && std::isfinite(o.dx) &&
                 std::isfinite(o.dy);
        else
          return std::isfinite(o.x) && std::isfinite(o.y);
      },
      op);
}

std::string FailureName(const std::optional<FailureKind>& failure) {
  if (!failure)
    return "no failure";
  return *failure == FailureKind::Overflow ? "an overflow" : "a division by zero";
}

void Press(const std::string& V0Text, const std::string& tText, std::string_view separator,
           const Expected& expected) {
  frame::FakeForm& form = fuzz::LoadedFakeForm(uptoss::DescribeForm1, separator);
  form.setTextForTest(kInitialSpeedInput, V0Text);
  form.setTextForTest(kTimeInput, tText);
  form.setTextForTest(kVelocityOutput, std::string(kUnwritten));
  form.setTextForTest(kHeightOutput, std::string(kUnwritten));
  form.clearLog();

  const std::optional<FailureKind> failure = form.clickFailure(kStartButton);
  const std::string context = "Start with V0 " + fuzz::Quote(V0Text) + " and t " +
                              fuzz::Quote(tText) + " and separator " + fuzz::Quote(separator);
  if (failure != expected.failure)
    fuzz::FuzzFailure(context + " ends with " + FailureName(failure) + ", not " +
                      FailureName(expected.failure));
  if (failure && *failure != FailureKind::Overflow)
    fuzz::FuzzFailure(context + " fails with a division by zero");

  std::vector<std::string> writes;
  for (const std::string& entry : form.log()) {
    if (entry.rfind("Text ", 0) == 0)
      writes.push_back(entry);
  }
  if (writes != expected.writes) {
    std::string written;
    for (const std::string& entry : writes)
      written += " [" + entry + "]";
    fuzz::FuzzFailure(context + " writes" + (written.empty() ? " nothing" : written));
  }
  if (form.text(kInitialSpeedInput) != V0Text || form.text(kTimeInput) != tText)
    fuzz::FuzzFailure(context + " changes an input box");

  const bool wroteH = !expected.writes.empty();
  const bool wroteV = expected.writes.size() >= 2;
  if (wroteH)
    fuzz::CheckSingleText(context + ": H", form.text(kHeightOutput), expected.H, separator);
  else if (form.text(kHeightOutput) != kUnwritten)
    fuzz::FuzzFailure(context + " changes Text3");
  if (wroteV)
    fuzz::CheckDoubleText(context + ": V", form.text(kVelocityOutput), expected.V, separator);
  else if (form.text(kVelocityOutput) != kUnwritten)
    fuzz::FuzzFailure(context + " changes Text2");

  if (!failure) {
    for (const ControlId& picture : {uptoss::kHeightScene, uptoss::kEnergyBars}) {
      for (const frame::CanvasOp& op : form.canvas(picture).operations()) {
        if (!AllFinite(op))
          fuzz::FuzzFailure(context + " draws a coordinate that is not finite on " +
                            picture.toString());
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> texts = fuzz::InputTexts(data, size, 2);
  const Expected expected = Expect(texts[0], texts[1]);
  for (const std::string_view separator : {std::string_view("."), std::string_view(",")})
    Press(texts[0], texts[1], separator, expected);
  return 0;
}
