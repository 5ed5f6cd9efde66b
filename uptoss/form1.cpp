/*
 * Builds the description of the window for a body thrown vertically upward: its controls, window
 * settings, tab order and event handlers. The controls stand in one constant table, whose records
 * carry a container, a position in twips, colours, fonts and captions. DescribeForm1 has
 * ControlsOf turn the table into the description's controls and joins them to Form_Load and the
 * click handlers, so the caller gets layout and behaviour in one value. Row order matters: a
 * container comes before its contents, and overlapping controls are listed front to back, so
 * buttons precede their shadows and letters precede the arrows.
 */
#include "uptoss/form1.h"

#include <memory>
#include <optional>

#include "frame/core/control_records.h"
#include "frame/core/lesson_frame.h"
#include "frame/core/lesson_style.h"
#include "uptoss/arrow_pictures.h"
#include "uptoss/controls.h"
#include "uptoss/form_load.h"
#include "uptoss/start_command.h"

namespace uptoss {
namespace {

using frame::Alignment;
using frame::CommandButtonRecord;
using frame::ControlId;
using frame::Font;
using frame::FrameRecord;
using frame::ImageRecord;
using frame::LabelRecord;
using frame::LineRecord;
using frame::PictureBoxRecord;
using frame::ShapeRecord;
using frame::TextBoxRecord;

// Colours, &H00BBGGRR&.
constexpr frame::Colour kPeach{0x00C0E0FF};        // the form, the frames and Pic2
// Has to match the white in the arrow pictures. Tint mixes each channel with 255, so the margins
// are pure white and the edges fade towards it; on another background each arrow would stand in a
// visible white box. The window test also expects the freshly opened canvas to hold white pixels
// only.
constexpr frame::Colour kWhite{0x00FFFFFF};        // Pic1
// The low byte is red: 0x80 gives red 128, green 0, blue 0. Read as 0xRRGGBB, the order the arrow
// pictures use, the same number would be a dark blue. The bar over the g shares this colour with
// the letter, and the window test looks for exactly (128, 0, 0) at the bar's left end.
constexpr frame::Colour kMaroon{0x00000080};       // frame captions, results, the letter g
// Blue is the third byte from the right, so 0x40 there gives red 0, green 0, blue 64. That is
// darker than the (0, 0, 128) of the Ep bar. The letter V uses this colour but the bar above it
// takes the system highlight colour, so a change here recolours the letter alone.
constexpr frame::Colour kNavy{0x00400000};         // inputs and captions
// Red 255, green 192, blue 128. Both button records pair it with graphical = true. It must stay
// different from kOrange: the window test tells face from shadow by colour and fails if the middle
// of the start button shows the shadow's orange.
constexpr frame::Colour kLightOrange{0x0080C0FF};  // button faces
// Red 255, green 128, blue 0. Each shadow has the size of its button, 2535 x 615 twips, and is
// shifted by 120 twips both ways, so at 15 twips to a pixel an 8-pixel band shows on the right and
// at the bottom. The window test samples the middle of those bands, 60 twips past the button's
// edge.
constexpr frame::Colour kOrange{0x000080FF};       // button shadows
using frame::ButtonFont;
using frame::FrameCaptionFont;
using frame::kPlatformDefault;
using frame::TimesBold;
using frame::TimesBoldItalic;
using frame::TimesRegular;

// An id made with empty braces stands for the form itself as a container. The three frames and the
// two picture boxes use it, and the other records name one of those five. Places are measured from
// the container's corner, so moving a frame moves its contents too: the start button at (0, 0) in
// a frame at (360, 6840) appears at pixel (24, 456) of the window.
const ControlId kForm{};

// The controls as constant data, made into the description's controls when the window is built.
constexpr frame::ControlRecord kControls[] = {
    // On the form: the frames on the left, the two canvases on the right.
    FrameRecord{.id = kButtonFrame,
                .container = kForm,
                .place = {360, 6840, 2655, 2895},
                .backColour = kPeach,
                .foreColour = kPlatformDefault,
                .font = kPlatformDefault,
                .caption = "Frame2"},
    FrameRecord{.id = kResultsFrame,
                .container = kForm,
                .place = {360, 3360, 7335, 3135},
                .backColour = kPeach,
                .foreColour = kMaroon,
                .font = FrameCaptionFont(),
                .caption = "Результаты:"},
    FrameRecord{.id = kDataFrame,
                .container = kForm,
                .place = {360, 120, 7335, 3135},
                .backColour = kPeach,
                .foreColour = kMaroon,
                .font = FrameCaptionFont(),
                .caption = "Данные:"},
    PictureBoxRecord{.id = kEnergyBars,
                     .container = kForm,
                     .place = {8400, 4080, 6255, 5655},
                     .backColour = kPeach,
                     .border = false,
                     .font = TimesBold(18),
                     .foreColour = kPlatformDefault,
                     .accessibleName = "Столбцы энергии"},
    PictureBoxRecord{.id = kHeightScene,
                     .container = kForm,
                     .place = {8400, 360, 6255, 3735},
                     .backColour = kWhite,
                     .border = true,
                     .font = TimesBold(18),
                     .foreColour = kPlatformDefault,
                     .accessibleName = "Тело и шкала высоты"},

    // The buttons with their drop shadows, 120 twips to the right and below, and the credit.
    CommandButtonRecord{.id = kStartButton,
                        .container = kButtonFrame,
                        .place = {0, 0, 2535, 615},
                        .graphical = true,
                        .backColour = kLightOrange,
                        .font = ButtonFont(),
                        .caption = "Пуск",
                        .accessibleName = "Пуск"},
    CommandButtonRecord{.id = kExitButton,
                        .container = kButtonFrame,
                        .place = {0, 2160, 2535, 615},
                        .graphical = true,
                        .backColour = kLightOrange,
                        .font = ButtonFont(),
                        .caption = "Выход",
                        .accessibleName = "Выход"},
    ShapeRecord{.id = {"Shape2"},
                .container = kButtonFrame,
                .place = {120, 2280, 2535, 615},
                .opaque = true,
                .fillColour = kOrange,
                .outlined = false},
    ShapeRecord{.id = {"Shape1"},
                .container = kButtonFrame,
                .place = {120, 120, 2535, 615},
                .opaque = true,
                .fillColour = kOrange,
                .outlined = false},
    LabelRecord{.id = {"Label6"},
                .container = kButtonFrame,
                .place = {120, 800, 2295, 1575},
                .foreColour = frame::SystemColour::WindowText,
                .font = TimesRegular(12),
                .alignment = Alignment::Centre,
                .wordWrap = true,
                .caption = "Компьютерная версия: кафедра физики"},

    // "Данные:": V0 and t with the hint on t; the subscript 0 stands in the gap after the V.
    TextBoxRecord{.id = kInitialSpeedInput,
                  .container = kDataFrame,
                  .place = {2760, 720, 975, 615},
                  .foreColour = kNavy,
                  .font = TimesBold(18),
                  .alignment = Alignment::Right,
                  .text = "20",
                  .accessibleName = "Начальная скорость V0, м/с"},
    TextBoxRecord{.id = kTimeInput,
                  .container = kDataFrame,
                  .place = {2760, 1560, 975, 615},
                  .foreColour = kNavy,
                  .font = TimesBold(18),
                  .alignment = Alignment::Right,
                  .text = "",
                  .accessibleName = "Время t, с"},
    LabelRecord{.id = {"Label2", 0},
                .container = kDataFrame,
                .place = {4320, 720, 2775, 1815},
                .foreColour = kNavy,
                .font = TimesRegular(15.75),
                .alignment = Alignment::Right,
                .wordWrap = true,
                .caption = "Введите значения времени от 0 до 4 с"},
    LabelRecord{.id = {"Label1", 1},
                .container = kDataFrame,
                .place = {1080, 960, 495, 495},
                .foreColour = kNavy,
                .font = TimesBold(14.25),
                .caption = "0"},
    LabelRecord{.id = {"Label5"},
                .container = kDataFrame,
                .place = {840, 1680, 1335, 615},
                .foreColour = kNavy,
                .font = TimesBold(18),
                .caption = " t, с"},
    LabelRecord{.id = {"Label1", 0},
                .container = kDataFrame,
                .place = {840, 840, 1695, 735},
                .foreColour = kNavy,
                .font = TimesBold(18),
                .caption = "V  , м/с"},

    // "Результаты:": V and H.
    TextBoxRecord{.id = kHeightOutput,
                  .container = kResultsFrame,
                  .place = {2760, 1680, 3255, 615},
                  .foreColour = kMaroon,
                  .font = TimesBold(18),
                  .alignment = Alignment::Right,
                  .text = "",
                  .accessibleName = "Высота H, м"},
    TextBoxRecord{.id = kVelocityOutput,
                  .container = kResultsFrame,
                  .place = {2760, 840, 3255, 615},
                  .foreColour = kMaroon,
                  .font = TimesBold(18),
                  .alignment = Alignment::Right,
                  .text = "",
                  .accessibleName = "Скорость V, м/с"},
    LabelRecord{.id = {"Label4"},
                .container = kResultsFrame,
                .place = {840, 1800, 1695, 495},
                .foreColour = kNavy,
                .font = TimesBold(18),
                .caption = "H, м"},
    LabelRecord{.id = {"Label3"},
                .container = kResultsFrame,
                .place = {840, 960, 1215, 495},
                .foreColour = kNavy,
                .font = TimesBold(18),
                .caption = "V, м/с"},

    // The captions over the three bars: 10 blanks, Ek, 19 blanks, Ep, 18 blanks, E.
    LabelRecord{.id = kBarCaptions,
                .container = kEnergyBars,
                .place = {0, 80, 6255, 495},
                .foreColour = kNavy,
                .font = TimesBoldItalic(18),
                .caption = "          Ek                   Ep                  E"},

    // The vectors V0 and g with their bars and arrows; the letters lie above the arrows.
    LabelRecord{.id = kSpeedSubscript,
                .container = kHeightScene,
                .place = {2040, 2400, 615, 615},
                .foreColour = kNavy,
                .font = TimesBold(14.25),
                .caption = "0"},
    LineRecord{.id = kGravityBar,
               .container = kHeightScene,
               .x1 = 4800,
               .y1 = 1320,
               .x2 = 5040,
               .y2 = 1320,
               .colour = kMaroon},
    LineRecord{.id = kSpeedBar,
               .container = kHeightScene,
               .x1 = 1800,
               .y1 = 2280,
               .x2 = 2040,
               .y2 = 2280,
               .colour = frame::SystemColour::Highlight},
    LabelRecord{.id = kGravityLetter,
                .container = kHeightScene,
                .place = {4800, 1320, 615, 495},
                .foreColour = kMaroon,
                .font = TimesBold(18),
                .caption = "g"},
    LabelRecord{.id = kSpeedLetter,
                .container = kHeightScene,
                .place = {1800, 2280, 375, 495},
                .foreColour = kNavy,
                .font = TimesBold(18),
                .caption = "V"},
    ImageRecord{.id = kGravityArrow,
                .container = kHeightScene,
                .left = 4560,
                .top = 960,
                .picture = DownArrowPicture},
    ImageRecord{.id = kSpeedArrow,
                .container = kHeightScene,
                .left = 2280,
                .top = 1920,
                .picture = UpArrowPicture},
};

}  // namespace

// Each call makes a fresh Form1Values, so two windows built from separate calls share no state.
// The start handler captures the shared_ptr by value: the object outlives this function, stays
// alive as long as a copy of the handler does, and is the same one at every click. The tab order
// is independent of the table's order; it begins with the height scene, which has the focus when
// the window opens, and includes both canvases. The client area of 14910 x 10230 twips is 994 x
// 682 pixels. As the caption is empty, accessibleName is what gives a screen reader a name for the
// window.
frame::FormDescription DescribeForm1() {
  auto values = std::make_shared<Form1Values>();
  return {
      .window = {.caption = "",
                 .clientWidth = 14910,
                 .clientHeight = 10230,
                 .backColour = kPeach,
                 .startUp = frame::StartUpPosition::Manual,
                 .designLeft = 2415,
                 .designTop = 585,
                 .accessibleName = "Бросок тела вертикально вверх",
                 .desktopEntry = "org.example.energylessons.uptoss",
                 .name = "Form1"},
      .controls = frame::ControlsOf(kControls),
      .tabOrder = {kHeightScene, kEnergyBars, kTimeInput, kInitialSpeedInput, kVelocityOutput,
                   kHeightOutput, kExitButton, kStartButton},
      .load = Form_Load,
      .clicks = {{kStartButton, [values](frame::Form& form) { Cmd1_Click(form, *values); }},
                 {kExitButton, frame::Cmd2_Click}},
  };
}

}  // namespace uptoss
