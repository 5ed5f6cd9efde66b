#include "uptoss/start_command.h"

#include <string>

#include "frame/core/canvas.h"
#include "frame/core/number_to_text.h"
#include "frame/core/single_rounding.h"
#include "frame/core/text_to_number.h"
#include "uptoss/controls.h"
#include "uptoss/decorations.h"
#include "uptoss/throw_model.h"

namespace uptoss {
namespace {

// &H00BBGGRR&
constexpr frame::Colour kBlack{0x00000000};
constexpr frame::Colour kLightYellow{0x00C0FFFF};  // the point at each height label
constexpr frame::Colour kRed{0x000000FF};          // the body
constexpr frame::Colour kDarkRed{0x000000C0};      // Ek
constexpr frame::Colour kDarkBlue{0x00800000};     // Ep

// An energy as a screen reader hears it: "12,5 Дж/кг".
std::string PerKilogram(float energy, const std::string& separator) {
  return frame::SingleToText(energy, separator) + " Дж/кг";
}

}  // namespace

void Cmd1_Click(frame::Form& form, Form1Values& values) {
  for (const frame::ControlId& decoration : Decorations())
    form.setVisible(decoration, true);

  frame::Canvas& pic1 = form.canvas(kHeightScene);
  frame::Canvas& pic2 = form.canvas(kEnergyBars);
  pic1.Cls();
  pic2.Cls();
  // Each drawing's accessible description tells what it shows so far, and nothing more: a failure
  // further on leaves it true.
  form.setAccessibleDescription(kHeightScene, "");
  form.setAccessibleDescription(kEnergyBars, "");

  values.V0 = frame::TextToNumber(form.text(kInitialSpeedInput));
  values.t = frame::TextToNumber(form.text(kTimeInput));

  const ThrowState state = ComputeThrow(values.V0, values.t);
  const std::string separator = form.decimalSeparator();
  values.H = state.H.get();
  form.setText(kHeightOutput, frame::SingleToText(values.H, separator));
  values.V = state.V.get();
  form.setText(kVelocityOutput, frame::DoubleToText(values.V, separator));

  // The height scene: the ground, the height axis, the labels 25 to 0 down the left edge, each
  // starting three units above its level, and the body, one unit wide and two high, standing at H.
  pic1.Scale(-1, -5, 15, 30);
  pic1.Line(0.5f, 25, 15, 25, kBlack);
  pic1.Line(0.5f, -5, 0.5f, 33, kBlack);
  for (int i = 0; i <= 25; i += 5) {
    pic1.PSet(-1, static_cast<float>(i - 3), kLightYellow);
    pic1.Print(frame::WholeNumberPrintText(25 - i));
  }
  const float bodyTop = frame::RoundToSingle(23.0 - values.H).get();
  pic1.FilledBox(7, bodyTop, 1, 2, kRed);
  form.setAccessibleDescription(
      kHeightScene, "Тело на высоте " + frame::SingleToText(values.H, separator) + " м");

  // The energy bars, four units wide, rising from the bottom edge by their values in J/kg.
  pic2.Scale(0, 0, 18, 220);
  const float Ek = state.Ek.get();
  pic2.FilledBox(1, 220, 4, -Ek, kDarkRed);
  std::string bars = "Кинетическая энергия " + PerKilogram(Ek, separator);
  form.setAccessibleDescription(kEnergyBars, bars);
  const float Ep = state.Ep.get();
  pic2.FilledBox(7, 220, 4, -Ep, kDarkBlue);
  bars += ", потенциальная " + PerKilogram(Ep, separator);
  form.setAccessibleDescription(kEnergyBars, bars);
  const float E = state.E.get();
  pic2.FilledBox(13, 220, 4, -E, kBlack);
  bars += ", полная " + PerKilogram(E, separator);
  form.setAccessibleDescription(kEnergyBars, bars);
}

}  // namespace uptoss
