// The conformance suite: the same tests against every platform (the fake, the Qt widgets on the
// offscreen platform, the page in headless Chromium), each through its Probe. What the rules of
// the form are is tested once, in form_session_test.cpp; these check that a platform builds a
// form, shows what the handlers set, and carries the session's decisions to its window.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/core/conformance.h"
#include "frame/core/numeric_failure.h"

namespace frame::conformance {
namespace {

using Log = PlatformConformance::Log;

// Takes pixels, so that the layout below can be checked against the 400 x 300 client area.
Place At(int left, int top, int width, int height) {
  return {left * kTwipsPerPixel, top * kTwipsPerPixel, width * kTwipsPerPixel,
          height * kTwipsPerPixel};
}

// All buttons share one column from x = 250 to 370; the caller's tops are 40 apart and the height
// is 30, which leaves gaps of 10.
CommandButtonControl Button(const char* name, int top, const char* caption) {
  CommandButtonControl button;
  button.id = {name};
  button.place = At(250, top, 120, 30);
  button.caption = caption;
  return button;
}

// 400 x 300 pixels: Frame1(0) holding Text1, Text2 and Label1 on the form, Pic1 holding Line1,
// and five buttons: Cmd1 writes "нажато" into Text1, Cmd2 is Exit, Cmd3 writes "до сбоя" and
// overflows, Cmd4 names a control the form lacks, Cmd5 unloads the form and then fails.
// Load notes "Load", writes "загружено" into Text2 and hides Line1. Every handler notes its name.
FormDescription SmallForm(const Log& log) {
  FormDescription d;
  d.window.name = "Form1";
  d.window.caption = "Проверка";
  d.window.clientWidth = 400 * kTwipsPerPixel;
  d.window.clientHeight = 300 * kTwipsPerPixel;
  d.window.startUp = StartUpPosition::WindowsDefault;

  FrameControl frame;
  // The index 0 is part of the id, so the tests must also ask for Frame1 with it.
  frame.id = {"Frame1", 0};
  frame.place = At(10, 10, 220, 120);
  frame.caption = "Данные:";
  TextBoxControl text1;
  text1.id = {"Text1"};
  text1.container = frame.id;
  text1.place = At(10, 30, 100, 30);
  text1.text = "20";
  text1.alignment = Alignment::Right;
  // The copy also takes over the container and the right alignment; only what differs is set
  // below.
  TextBoxControl text2 = text1;
  text2.id = {"Text2"};
  text2.place = At(10, 70, 100, 30);
  text2.text = "";
  LabelControl label;
  label.id = {"Label1"};
  label.place = At(10, 140, 200, 30);
  label.caption = "V0, м/с";
  PictureBoxControl picture;
  picture.id = {"Pic1"};
  picture.place = At(10, 180, 220, 100);
  picture.backColour = Colour(0xFFFFFF);
  LineControl line;
  line.id = {"Line1"};
  line.container = picture.id;
  // The line's ends are set directly, not through At, so these numbers are not multiplied by
  // kTwipsPerPixel.
  line.x1 = 150;
  line.y1 = 300;
  line.x2 = 1500;
  line.y2 = 300;
  d.controls = {frame,
                text1,
                text2,
                label,
                picture,
                line,
                Button("Cmd1", 10, "Пуск"),
                Button("Cmd2", 50, "Выход"),
                Button("Cmd3", 90, "Сбой"),
                Button("Cmd4", 130, "Ошибка"),
                Button("Cmd5", 170, "Выход со сбоем")};
  // Text1 comes first, which the focus check after opening relies on. Cmd3, Cmd4 and Cmd5 are left
  // out, yet the tests press them.
  d.tabOrder = {{"Text1"}, {"Text2"}, {"Cmd1"}, {"Cmd2"}, {"Pic1"}};
  // Each handler captures the shared pointer by value: it writes to the very vector the test
  // reads, and keeps it alive for as long as the description's handlers exist.
  d.load = [log](Form& form) {
    log->push_back("Load");
    form.setText({"Text2"}, "загружено");
    form.setVisible({"Line1"}, false);
  };
  d.clicks = {
      {{"Cmd1"},
       [log](Form& form) {
         log->push_back("Cmd1");
         form.setText({"Text1"}, "нажато");
       }},
      {{"Cmd2"},
       [log](Form& form) {
         log->push_back("Cmd2");
         form.unload();
       }},
      {{"Cmd3"},
       [log](Form& form) {
         log->push_back("Cmd3");
         // Set before the throw, so that a test can see that a failure does not undo earlier
         // changes.
         form.setText({"Text1"}, "до сбоя");
         throw NumericFailure(FailureKind::Overflow, "проба");
       }},
      {{"Cmd4"},
       [log](Form& form) {
         log->push_back("Cmd4");
         // No control has this name, so the call itself fails, with an error that is not a
         // NumericFailure.
         form.setText({"Text9"}, "x");
       }},
      {{"Cmd5"},
       [log](Form& form) {
         log->push_back("Cmd5");
         // The order matters: the failure has to come when the form is already unloaded.
         form.unload();
         throw NumericFailure(FailureKind::DivisionByZero);
       }},
  };
  return d;
}

}  // namespace

// googletest makes a new fixture for each test, so the log is empty here and holds only what this
// form's handlers note.
void PlatformConformance::open() {
  probe().open(SmallForm(log));
}

namespace {

using Names = std::vector<std::string>;

TEST_P(PlatformConformance, BuildsTheFormAndRaisesLoadBeforeItIsShown) {
  open();
  // Exactly one entry: this fails both when Load is left out and when it is raised twice.
  EXPECT_EQ(*log, Names{"Load"});
  EXPECT_TRUE(probe().windowShown());
  EXPECT_EQ(probe().shownText({"Text1"}), "20");
  EXPECT_EQ(probe().shownText({"Text2"}), "загружено");
  EXPECT_FALSE(probe().shown({"Line1"}));  // hidden by Load
  for (const char* name : {"Text1", "Label1", "Pic1", "Cmd1", "Cmd5"})
    EXPECT_TRUE(probe().shown({name})) << name;
  EXPECT_TRUE(probe().shown({"Frame1", 0}));
  EXPECT_EQ(probe().focused(), "Text1");  // the first of the tab order
  EXPECT_TRUE(probe().presented().empty());
  EXPECT_FALSE(probe().ended());
}

TEST_P(PlatformConformance, TextsAreShownAsSetAndReadBackWhole) {
  open();
  // The empty text follows a non-empty one, so a platform that ignores it would still show
  // "17,55". The others try a tab, letters outside ASCII and a length of 2003 characters.
  const std::string texts[] = {"17,55",        "",       "-3.4028235E+38",
                               "Переполнение", "1 2\t3", std::string(2000, '7') + "1.5"};
  for (const std::string& text : texts) {
    probe().form().setText({"Text1"}, text);
    // Read from the window and then through the form, since a platform could keep the text whole
    // in one and change it in the other.
    EXPECT_EQ(probe().shownText({"Text1"}), text);
    EXPECT_EQ(probe().form().text({"Text1"}), text);
  }
}

TEST_P(PlatformConformance, ControlsAreShownAndHidden) {
  open();
  // Label1 starts shown and Line1 was hidden by Load, so the first call repeats the state of one
  // and changes that of the other.
  for (const char* name : {"Label1", "Line1"}) {
    probe().form().setVisible({name}, true);
    EXPECT_TRUE(probe().shown({name})) << name;
    probe().form().setVisible({name}, false);
    EXPECT_FALSE(probe().shown({name})) << name;
  }
  // A control that was not named must stay as it was.
  EXPECT_TRUE(probe().shown({"Text1"}));
}

TEST_P(PlatformConformance, APressRunsItsHandlerOnce) {
  open();
  probe().press({"Cmd1"});
  // The extra parentheses are needed: the preprocessor would take the comma inside the braces as
  // one between macro arguments.
  EXPECT_EQ(*log, (Names{"Load", "Cmd1"}));
  EXPECT_EQ(probe().shownText({"Text1"}), "нажато");
  EXPECT_TRUE(probe().presented().empty());
}

TEST_P(PlatformConformance, AFailureIsToldAndTheFormGoesOn) {
  open();
  probe().press({"Cmd3"});
  // The kind's message and the handler's own detail, joined by FailureMessage.
  EXPECT_EQ(probe().presented(), Names{"Переполнение: проба"});
  EXPECT_EQ(probe().shownText({"Text1"}), "до сбоя");  // what came before the failure stays
  EXPECT_TRUE(probe().windowShown());
  // The second failure is of another sort, and comes on a form that has already met one.
  probe().press({"Cmd4"});
  const Names told = probe().presented();
  // Fatal on a mismatch, because told[1] below would otherwise read past the end.
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[1], "Внутренняя ошибка программы: no control Text9");
  // An ordinary press after both failures shows that handlers still run and still reach the
  // window.
  probe().press({"Cmd1"});
  EXPECT_EQ(*log, (Names{"Load", "Cmd3", "Cmd4", "Cmd1"}));
  EXPECT_EQ(probe().shownText({"Text1"}), "нажато");
  EXPECT_FALSE(probe().ended());
}

TEST_P(PlatformConformance, ExitClosesTheWindowEndsTheProgramAndNothingRunsAfter) {
  open();
  probe().press({"Cmd2"});
  EXPECT_FALSE(probe().windowShown());
  EXPECT_TRUE(probe().ended());
  // The button belongs to a closed window; the press must leave no entry in the log.
  probe().press({"Cmd1"});
  EXPECT_EQ(*log, (Names{"Load", "Cmd2"}));
}

TEST_P(PlatformConformance, NothingIsToldAfterAHandlerUnloadedTheForm) {
  open();
  probe().press({"Cmd5"});
  EXPECT_EQ(*log, (Names{"Load", "Cmd5"}));
  // Cmd5 throws a division by zero after unloading, and that message must not appear.
  EXPECT_TRUE(probe().presented().empty());
  EXPECT_FALSE(probe().windowShown());
  EXPECT_TRUE(probe().ended());
}

TEST_P(PlatformConformance, AFailureInLoadIsToldAndTheFormIsShown) {
  FormDescription d = SmallForm(log);
  // Replaces the suite's Load, so nothing is logged and Line1 is not hidden here. The text is set
  // before the throw and must survive it.
  d.load = [](Form& form) {
    form.setText({"Text2"}, "5");
    throw NumericFailure(FailureKind::DivisionByZero, "время");
  };
  probe().open(std::move(d));
  EXPECT_EQ(probe().presented(), Names{"Деление на ноль: время"});
  EXPECT_EQ(probe().shownText({"Text2"}), "5");
  EXPECT_TRUE(probe().windowShown());
}

TEST_P(PlatformConformance, AFormUnloadedByItsLoadIsNeverShown) {
  FormDescription d = SmallForm(log);
  // Unloading inside Load comes before the form is first shown, so the window must not appear
  // afterwards.
  d.load = [](Form& form) { form.unload(); };
  probe().open(std::move(d));
  EXPECT_FALSE(probe().windowShown());
  EXPECT_TRUE(probe().ended());
}

TEST_P(PlatformConformance, AFaultyDescriptionIsRefusedWithEveryFault) {
  FormDescription d = SmallForm(log);
  // Two unrelated faults, a label in the tab order and a click on a text box, so that a check
  // stopping at the first one would be noticed.
  d.tabOrder.push_back({"Label1"});
  d.clicks.push_back({{"Text1"}, [](Form&) {}});
  try {
    probe().open(std::move(d));
    // Reached only if open did not throw. An exception of another type is not caught below and
    // fails the test through googletest.
    ADD_FAILURE() << "built";
  } catch (const std::invalid_argument& error) {
    const std::string message = error.what();
    // Searches for parts of the message, so the order of the faults and the words around them are
    // left open.
    EXPECT_NE(message.find("Label1, which cannot take the focus"), std::string::npos) << message;
    EXPECT_NE(message.find("a Click is bound to Text1"), std::string::npos) << message;
  }
  // The refusal must come before Load is raised.
  EXPECT_TRUE(log->empty());
}

}  // namespace
}  // namespace frame::conformance
