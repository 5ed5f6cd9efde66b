/*
 * Describes a small fixed window on which widget tests can check layout, painting, tab order and
 * handlers. Places are written in pixels and turned into twips by the helpers; TestForm then fills
 * in the controls, the tab order and the handlers. The handlers run only when the form is loaded
 * or clicked, and report through the log shared with the test.
 */
#include "test_form.h"

#include "frame/core/form.h"
#include "frame/core/lesson_frame.h"
#include "frame/core/numeric_failure.h"

namespace frame::qt::testing {

namespace {

// At 96 pixels to an inch, 1440 twips to an inch make 15 to a pixel.
constexpr int kTwips = 15;

Place Px(int left, int top, int width, int height) {
  return {left * kTwips, top * kTwips, width * kTwips, height * kTwips};
}

// The flags go bold, italic, underline: Times(18, true, true) is bold italic without an underline.
Font Times(double points, bool bold = false, bool italic = false, bool underline = false) {
  return Font{"Times New Roman", points, bold, italic, underline, 204};
}

// Picture pixels have red in the high byte (0x21 here), the reverse of Colour, where red is the
// low byte.
Picture Bar() {
  Picture picture{5, 40, std::vector<std::uint32_t>(5 * 40, 0x215968u)};
  // Pixels are stored row by row, so indices 0 to 4 are the top row of the 5 x 40 picture.
  for (int x = 0; x < 5; ++x)
    picture.pixels[static_cast<std::size_t>(x)] = 0xFFFFFFu;
  return picture;
}

}  // namespace

FormDescription TestForm(const std::shared_ptr<HandlerLog>& log) {
  // The empty id stands for the form itself, as the parent of the outermost controls.
  const ControlId form{};
  const ControlId frame1{"Frame1", 0};
  const ControlId pic1{"Pic1"};
  const ControlId pic2{"Pic2"};
  // Red 255, green 224, blue 192, read from the low byte up.
  const Colour peach = 0x00C0E0FFu;
  const Colour navy = 0x00400000u;
  const Colour maroon = 0x00000080u;

  FormDescription d;
  d.window = WindowDescription{"Проба", 400 * kTwips, 300 * kTwips, peach};
  // Order matters where siblings overlap: the one listed first lies in front, as Pic2 does over
  // Pic1 and Line1 over Image1. Pic1 covers rows 10 to 129 and Pic2 starts at 129, so they share
  // exactly one row. Shape1 sits 8 pixels right of and below Cmd1, so only a strip that wide shows
  // past the button. Places count from the parent: Label3's 100, 10 lies within Pic1.
  d.controls = {
      FrameControl{frame1, form, Px(10, 10, 200, 120), peach, maroon,
                   Times(20.25, true, true, true), "Данные:"},
      PictureBoxControl{pic2, form, Px(220, 129, 170, 100), 0x00FFE0C0u, false, Times(18, true),
                        std::nullopt, ""},
      PictureBoxControl{pic1, form, Px(220, 10, 170, 120), 0x00FFFFFFu, true, Times(18, true),
                        std::nullopt, "Рисунок"},
      CommandButtonControl{{"Cmd1"},
                           form,
                           Px(10, 200, 169, 41),
                           true,
                           0x0080C0FFu,
                           Times(18, true, true),
                           "Пуск",
                           "Пуск: проба"},
      CommandButtonControl{{"Cmd2"},
                           form,
                           Px(200, 250, 169, 41),
                           false,
                           SystemColour::ButtonFace,
                           Times(18, true, true),
                           "Выход",
                           ""},
      ShapeControl{{"Shape1"}, form, Px(18, 208, 169, 41), true, 0x000080FFu, false},
      ShapeControl{{"Shape2"}, form, Px(250, 240, 60, 50), false, 0, true, 0x00000000u, 1},
      LabelControl{{"Label2"},
                   form,
                   Px(10, 140, 200, 50),
                   true,
                   SystemColour::WindowText,
                   Times(12),
                   Alignment::Centre,
                   true,
                   "Проба: программа с каждым видом полей"},
      TextBoxControl{{"Text1"},
                     frame1,
                     Px(20, 40, 100, 41),
                     navy,
                     Times(18, true),
                     Alignment::Right,
                     "20",
                     "Скорость V0, м/с"},
      LabelControl{{"Label1", 1},
                   frame1,
                   Px(34, 98, 20, 20),
                   true,
                   navy,
                   Times(14.25, true),
                   Alignment::Left,
                   false,
                   "0"},
      LabelControl{{"Label1", 0},
                   frame1,
                   Px(20, 90, 150, 30),
                   true,
                   navy,
                   Times(18, true),
                   Alignment::Left,
                   false,
                   "V  , м/с"},
      LabelControl{{"Label3"},
                   pic1,
                   Px(100, 10, 30, 30),
                   true,
                   maroon,
                   Times(18, true),
                   Alignment::Left,
                   false,
                   "g"},
      LineControl{{"Line1"},
                  pic1,
                  100 * kTwips,
                  10 * kTwips,
                  116 * kTwips,
                  10 * kTwips,
                  1,
                  SystemColour::Highlight},
      ImageControl{{"Image1"}, pic1, 98 * kTwips, 5 * kTwips, Bar()},
  };
  // Differs on purpose from the order of the list above, where Pic2 comes before Pic1 and Cmd1
  // before Cmd2, so a test can tell which of the two the focus follows.
  d.tabOrder = {pic1, pic2, {"Text1"}, {"Cmd2"}, {"Cmd1"}};
  // The handlers keep their own shared_ptr, so the log lives as long as they do. It must not be
  // null, since they write through it unchecked.
  d.load = [log](Form&) { log->events.push_back("Load"); };
  d.clicks = {
      {{"Cmd1"},
       [log](Form& f) {
         // Logging and the new text come before the throw, so both remain for a test to see after
         // the handler has failed.
         log->events.push_back("Cmd1");
         f.setText({"Text1"}, "нажато");
         throw NumericFailure(FailureKind::Overflow, "проба");
       }},
      {{"Cmd2"}, [](Form& f) { Cmd2_Click(f); }},
  };
  return d;
}

}  // namespace frame::qt::testing
