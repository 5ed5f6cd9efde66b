#include "sidetoss/form1.h"

#include <memory>
#include <optional>
#include <string_view>

#include "frame/core/control_records.h"
#include "frame/core/lesson_frame.h"
#include "frame/core/lesson_style.h"
#include "sidetoss/calculate_command.h"
#include "sidetoss/controls.h"
#include "sidetoss/form_load.h"

namespace sidetoss {
namespace {

using frame::Alignment;
using frame::CommandButtonRecord;
using frame::ControlId;
using frame::Font;
using frame::FrameRecord;
using frame::LabelRecord;
using frame::Place;
using frame::ShapeRecord;
using frame::TextBoxRecord;

// Colours, &H00BBGGRR&.
constexpr frame::Colour kLightGreen{0x0082DB98};  // the form, the frames and the button faces
constexpr frame::Colour kGreen{0x00008000};       // the drop shadows
constexpr frame::Colour kDarkGreen{0x00004000};   // the energy heading
constexpr frame::Colour kMaroon{0x00000080};      // frame captions, the energies
constexpr frame::Colour kBlack{0x00000000};
using frame::ButtonFont;
using frame::FrameCaptionFont;
using frame::kPlatformDefault;
using frame::TimesBold;
using frame::TimesBoldUnderlined;
using frame::TimesRegular;

const ControlId kForm{};

// A member of Label1: transparent, black, left-aligned.
constexpr LabelRecord Label1(int index, const ControlId& frame, Place place, Font font,
                             std::string_view caption) {
  return {.id = {"Label1", index},
          .container = frame,
          .place = place,
          .foreColour = kBlack,
          .font = font,
          .caption = caption};
}

// A graphical command button of Frame2, its face in the form's light green; a screen reader
// calls it by its caption.
constexpr CommandButtonRecord Button(const ControlId& id, Place place, std::string_view caption) {
  return {.id = id,
          .container = kButtonFrame,
          .place = place,
          .graphical = true,
          .backColour = kLightGreen,
          .font = ButtonFont(),
          .caption = caption,
          .accessibleName = caption};
}

// A right-aligned text box, empty at start; a screen reader calls it by accessibleName, its row's
// caption and unit.
constexpr TextBoxRecord Box(const ControlId& id, const ControlId& frame, Place place,
                            frame::Colour colour, Font font, std::string_view accessibleName) {
  return {.id = id,
          .container = frame,
          .place = place,
          .foreColour = colour,
          .font = font,
          .alignment = Alignment::Right,
          .text = "",
          .accessibleName = accessibleName};
}

// A solid green drop shadow; a frame's shadow has a thin green outline, a button's none.
constexpr ShapeRecord Shadow(const char* name, const ControlId& container, Place place,
                             bool outlined) {
  return {.id = {name},
          .container = container,
          .place = place,
          .opaque = true,
          .fillColour = kGreen,
          .outlined = outlined,
          .borderColour = kGreen,
          .borderWidth = 1};
}

constexpr FrameRecord Frame1(const ControlId& id, Place place, std::string_view caption) {
  return {.id = id,
          .container = kForm,
          .place = place,
          .backColour = kLightGreen,
          .foreColour = kMaroon,
          .font = FrameCaptionFont(),
          .caption = caption};
}

// The controls as constant data, made into the description's controls when the window is built.
constexpr frame::ControlRecord kControls[] = {
    // On the form: the two frames above their shadows, and the small frame of the buttons.
    Frame1(kDataFrame, {200, 120, 10335, 3135}, "Данные:"),
    Frame1(kResultsFrame, {200, 3480, 13935, 4695}, "Результаты:"),
    FrameRecord{.id = kButtonFrame,
                .container = kForm,
                .place = {11520, 360, 2655, 3015},
                .backColour = kLightGreen,
                .foreColour = kPlatformDefault,
                .font = kPlatformDefault,
                .caption = "Frame2"},  // hidden under Cmd1
    Shadow("Shape4", kForm, {320, 3840, 13935, 4455}, true),
    Shadow("Shape3", kForm, {320, 480, 10335, 2895}, true),

    // Frame2: the buttons with their shadows 120 twips to the right and below, and the credit.
    Button(kExitButton, {0, 2280, 2535, 615}, "Выход"),
    Button(kCalculateButton, {0, 0, 2535, 615}, "Считать"),
    LabelRecord{.id = {"Label6"},
                .container = kButtonFrame,
                .place = {360, 960, 2055, 1215},
                .foreColour = frame::SystemColour::WindowText,
                .font = TimesRegular(9.75),
                .alignment = Alignment::Centre,
                .wordWrap = true,
                .caption = "Компьютерная версия: кафедра физики"},
    Shadow("Shape1", kButtonFrame, {120, 120, 2535, 615}, false),
    Shadow("Shape2", kButtonFrame, {120, 2400, 2535, 615}, false),

    // "Данные:": h, s and t, each with its caption and unit.
    Box(kTimeInput, kDataFrame, {7080, 2040, 1935, 615}, kBlack, TimesBold(18),
        "Время полета t, с"),
    Box(kDistanceInput, kDataFrame, {7080, 1320, 1935, 615}, kBlack, TimesBold(18),
        "Горизонтальная дальность полета s, м"),
    Box(kHeightInput, kDataFrame, {7080, 600, 1935, 615}, kBlack, TimesBold(18), "Высота h, м"),
    Label1(5, kDataFrame, {9255, 2160, 615, 735}, TimesBold(18), "с"),
    Label1(2, kDataFrame, {480, 2160, 4695, 735}, TimesBold(18), "Время полета, t:"),
    Label1(4, kDataFrame, {9240, 1440, 735, 735}, TimesBold(18), "м"),
    Label1(3, kDataFrame, {9240, 720, 855, 735}, TimesBold(18), "м"),
    Label1(1, kDataFrame, {480, 1440, 6375, 735}, TimesBold(18),
           "Горизонтальная дальность полета, s:"),
    Label1(0, kDataFrame, {480, 720, 2055, 735}, TimesBold(18), "Высота, h:"),

    // "Результаты:": V0 and V, then E0 = mgh + mV0²/2 and E = mV²/2, composed of overlapping
    // labels: the smaller 0s and 2s stand in the gaps left by blanks, the fractions' numerators
    // over and denominators under the bars of underscores.
    Box(kFinalEnergyOutput, kResultsFrame, {3720, 3480, 5175, 615}, kMaroon, TimesBold(21.75),
        "Конечная механическая энергия E, Дж/кг"),
    Box(kInitialEnergyOutput, kResultsFrame, {3720, 2520, 5175, 615}, kMaroon, TimesBold(21.75),
        "Начальная механическая энергия E0, Дж/кг"),
    Box(kFinalSpeedOutput, kResultsFrame, {7080, 1320, 5175, 615}, kBlack, TimesBold(18),
        "Конечная скорость тела V, м/с"),
    Box(kInitialSpeedOutput, kResultsFrame, {7080, 600, 5175, 615}, kBlack, TimesBold(18),
        "Начальная скорость тела V0, м/с"),
    Label1(23, kResultsFrame, {9000, 3600, 1815, 735}, TimesBold(18), "* m, Дж"),
    Label1(22, kResultsFrame, {9000, 2640, 1815, 735}, TimesBold(18), "* m, Дж"),
    Label1(20, kResultsFrame, {3000, 2280, 495, 495}, TimesBold(14.25), "2"),
    Label1(19, kResultsFrame, {1320, 3360, 855, 735}, TimesBold(18), "mV"),
    LabelRecord{.id = {"Label1", 18},
                .container = kResultsFrame,
                .place = {1200, 3840, 855, 735},
                .foreColour = kBlack,
                .font = TimesBold(18),
                .alignment = Alignment::Centre,
                .caption = "2"},
    Label1(16, kResultsFrame, {2400, 2400, 855, 735}, TimesBold(18), "mV"),
    Label1(13, kResultsFrame, {12480, 720, 855, 735}, TimesBold(18), "м/с"),
    Label1(12, kResultsFrame, {12480, 1440, 855, 735}, TimesBold(18), "м/с"),
    Label1(11, kResultsFrame, {2940, 2520, 495, 495}, TimesBold(14.25), "0"),
    Label1(10, kResultsFrame, {1905, 3240, 495, 495}, TimesBold(14.25), "2"),
    Label1(9, kResultsFrame, {720, 2715, 495, 495}, TimesBold(14.25), "0"),
    Label1(8, kResultsFrame, {5040, 840, 495, 495}, TimesBold(14.25), "0"),
    Label1(7, kResultsFrame, {480, 1440, 5175, 735}, TimesBold(18), "Конечная скорость тела, V:"),
    Label1(6, kResultsFrame, {480, 720, 5775, 735}, TimesBold(18),
           "Начальная скорость тела, V   :"),
    // The first letter is the Cyrillic Е (U+0415).
    Label1(15, kResultsFrame, {480, 2520, 3255, 735}, TimesBold(18), "\u0415   = mgh + ____   :"),
    // The first letter is the Latin E.
    Label1(14, kResultsFrame, {480, 3480, 2535, 735}, TimesBold(18), "E   = ____   :"),
    LabelRecord{.id = {"Label1", 21},
                .container = kResultsFrame,
                .place = {10560, 2760, 3015, 1455},
                .foreColour = kDarkGreen,
                .font = TimesBoldUnderlined(18),
                .alignment = Alignment::Right,
                .wordWrap = true,
                .caption = "Полная механическая энергия "},
    Label1(17, kResultsFrame, {2640, 2880, 855, 735}, TimesBold(18), "2"),
};

}  // namespace

frame::FormDescription DescribeForm1() {
  auto values = std::make_shared<Form1Values>();
  return {
      .window = {.caption = "Закон сохранения энергии: эксперимент",
                 .clientWidth = 14400,
                 .clientHeight = 8670,
                 .backColour = kLightGreen,
                 .startUp = frame::StartUpPosition::WindowsDefault,
                 .designLeft = 45,
                 .designTop = 330,
                 .accessibleName = "Закон сохранения энергии: эксперимент",
                 .desktopEntry = "org.example.energylessons.sidetoss",
                 .name = "Form1"},
      .controls = frame::ControlsOf(kControls),
      .tabOrder = {kCalculateButton, kExitButton, kHeightInput, kDistanceInput, kInitialSpeedOutput,
                   kFinalSpeedOutput, kInitialEnergyOutput, kFinalEnergyOutput, kTimeInput},
      .load = Form_Load,
      .clicks = {{kCalculateButton, [values](frame::Form& form) { Cmd1_Click(form, *values); }},
                 {kExitButton, frame::Cmd2_Click}},
  };
}

}  // namespace sidetoss
