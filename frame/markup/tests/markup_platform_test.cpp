/*
 * Checks the element tree and the page text produced for one small sample form. The tree tests
 * build a session over a platform and read the elements' order, styles and attributes without
 * running Load. The page tests pass the description to MarkupAfterLoad, where Load does run, and
 * compare parts of the resulting string. At the end, a probe adapts the same platform to the
 * shared conformance suite, answering its questions from the tree and the platform's state.
 */
#include "frame/markup/markup_platform.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "frame/core/conformance.h"
#include "frame/core/form_session.h"
#include "frame/markup/page_markup.h"

namespace frame {
namespace markup {
namespace {

// Form1 of 300 x 200 pixels: Frame1 (10, 10, 100 x 100) holds Label1 and Text1, which reaches
// past the frame's right edge; Cmd1 on the form. Tab: Cmd1, Text1. Load hides Label1.
FormDescription SmallForm() {
  // Places and sizes are in twips, 15 to a pixel: the client width 4500 / 15 gives the 300px
  // expected in the page's style.
  FormDescription d;
  d.window.name = "Form1";
  d.window.caption = "Урок";
  d.window.clientWidth = 4500;
  d.window.clientHeight = 3000;
  // The lowest byte is red: FF, E0, C0 read from the low end give the "#ffe0c0" that the page
  // tests expect.
  d.window.backColour = Colour{0x00C0E0FFu};
  FrameControl frame;
  frame.id = {"Frame1"};
  frame.place = {150, 150, 1500, 1500};
  TextBoxControl text;
  text.id = {"Text1"};
  text.container = {"Frame1"};
  // In pixels this is left 80 and width 60, so the box ends at 140 inside a frame 100 wide. That
  // overhang is what makes the platform wrap it in a clip.
  text.place = {1200, 300, 900, 300};
  text.text = "1 < 2";
  LabelControl label;
  label.id = {"Label1"};
  label.container = {"Frame1"};
  label.place = {150, 900, 600, 300};
  CommandButtonControl button;
  button.id = {"Cmd1"};
  button.place = {3000, 150, 900, 450};
  button.caption = "Пуск";
  // This order differs from the tab order on purpose for the ordering test: Text1 comes before
  // Cmd1 here, after it there.
  d.controls = {frame, text, label, button};
  d.tabOrder = {{"Cmd1"}, {"Text1"}};
  d.load = [](Form& form) { form.setVisible({"Label1"}, false); };
  return d;
}

// Members are destroyed in reverse order, so the session goes before the platform it was given;
// keep the platform declared first.
struct Built {
  MarkupPlatform platform;
  std::optional<FormSession> session;
  const Tree& tree() const { return platform.tree(); }
  int node(const std::string& id) const { return platform.elements().at(id); }
};

// Stops after build(), so Load has not run and Label1 is not yet hidden in the tests that use
// this. The session is made once the platform has its final place on the heap.
std::unique_ptr<Built> Build(FormDescription d) {
  auto built = std::make_unique<Built>();
  built->session.emplace(std::move(d), built->platform);
  built->session->build();
  return built;
}

TEST(MarkupPlatformTest, PutsTheWindowedControlsIntoTheFormInTheTabOrderFirst) {
  const auto built = Build(SmallForm());
  const Tree& tree = built->tree();
  const std::vector<int>& children = tree.node(built->platform.form()).children;
  // An ASSERT, because the indexing below would run out of bounds with fewer children.
  ASSERT_EQ(children.size(), 3u);
  EXPECT_EQ(children[0], built->node("Cmd1"));
  // Text1 reaches past its frame: a box of what the frame shows, around it.
  const Node& clip = tree.node(children[1]);
  EXPECT_EQ(tree.attribute(children[1], "class"), "clip");
  EXPECT_EQ(clip.children, std::vector<int>{built->node("Text1")});
  EXPECT_EQ(children[2], built->node("Frame1"));
  // A label is painted by its container, so it stays inside the frame's element, while Text1,
  // though also placed in Frame1, is lifted out to the form.
  EXPECT_EQ(tree.node(built->node("Frame1")).children.back(), built->node("Label1"));
}

TEST(MarkupPlatformTest, PlacesEachWindowedControlInTheFormOrItsClip) {
  const auto built = Build(SmallForm());
  const Tree& tree = built->tree();
  const struct {
    const char* id;
    const char* left;
    const char* top;
  } cases[] = {
      {"Frame1", "10px", "10px"},
      {"Cmd1", "200px", "10px"},
      {"Text1", "80px", "20px"},   // in its clip, which lies where the frame does
      {"Label1", "10px", "60px"},  // in its frame's element
  };
  for (const auto& c : cases) {
    EXPECT_EQ(tree.style(built->node(c.id), "left"), c.left) << c.id;
    EXPECT_EQ(tree.style(built->node(c.id), "top"), c.top) << c.id;
  }
  // The clip has no control name to look it up by; it is found as the second child, after Cmd1,
  // because Text1 is second in the tab order.
  const int clip = tree.node(built->platform.form()).children[1];
  EXPECT_EQ(tree.style(clip, "left"), "10px");
  // The clip has the frame's width, so of Text1's pixels 80 to 140 those from 100 on are cut off.
  EXPECT_EQ(tree.style(clip, "width"), "100px");
  EXPECT_EQ(tree.style(clip, "overflow"), "hidden");
}

TEST(MarkupPlatformTest, StacksAControlAboveItsContainerAndItsClipWithIt) {
  const auto built = Build(SmallForm());
  const Tree& tree = built->tree();
  // Compared as numbers, since as text "10" would sort before "9". The z-index matters because
  // Frame1 follows Text1's clip among the form's children and would otherwise be painted over it.
  const int frame = std::stoi(tree.style(built->node("Frame1"), "z-index"));
  const int text = std::stoi(tree.style(built->node("Text1"), "z-index"));
  const int clip = tree.node(built->platform.form()).children[1];
  EXPECT_GT(text, frame);
  EXPECT_EQ(tree.style(clip, "z-index"), tree.style(built->node("Text1"), "z-index"));
  EXPECT_EQ(tree.style(built->node("Label1"), "z-index"), "");  // painted: inside its frame
}

TEST(MarkupPlatformTest, LetsTheTabOrderAloneTakeTheFocus) {
  FormDescription d = SmallForm();
  CommandButtonControl other;
  other.id = {"Cmd2"};
  other.place = {3000, 900, 900, 450};
  d.controls.push_back(other);
  const auto built = Build(std::move(d));
  const Tree& tree = built->tree();
  EXPECT_EQ(tree.attribute(built->node("Cmd1"), "tabindex"), "0");
  EXPECT_EQ(tree.attribute(built->node("Text1"), "tabindex"), "0");
  // A button left out of the tab order gets -1, which takes it out of Tab's sequence, whereas a
  // frame gets no tabindex at all.
  EXPECT_EQ(tree.attribute(built->node("Cmd2"), "tabindex"), "-1");
  EXPECT_EQ(tree.attribute(built->node("Frame1"), "tabindex"), "");
}

TEST(MarkupPlatformTest, HidesTheWindowedControlsOfAHiddenContainerWithIt) {
  const auto built = Build(SmallForm());
  MarkupPlatform& platform = built->platform;
  platform.setVisible({"Frame1"}, false);
  // Text1 is reported separately because its element is not inside Frame1's and would stay on
  // screen; Label1 needs no entry, as it disappears with the frame's element. Taking the changes
  // also empties the list, which the next check relies on.
  EXPECT_EQ(platform.takeDisplayChanges(),
            (std::vector<std::pair<std::string, bool>>{{"Frame1", false}, {"Text1", false}}));
  platform.setVisible({"Text1"}, false);  // hidden already: nothing to change
  EXPECT_TRUE(platform.takeDisplayChanges().empty());
  platform.setVisible({"Frame1"}, true);  // Text1 stays hidden by itself
  EXPECT_EQ(platform.takeDisplayChanges(),
            (std::vector<std::pair<std::string, bool>>{{"Frame1", true}}));
  EXPECT_EQ(platform.tree().style(built->node("Text1"), "display"), "none");
  EXPECT_EQ(platform.tree().style(built->node("Frame1"), "display"), "");
}

TEST(PageMarkupTest, ShowsTheFormAsLoadLeavesItAtTheCornerOfItsOwnScreen) {
  const PageMarkup page = MarkupAfterLoad(SmallForm());
  EXPECT_EQ(page.title, "Урок");
  EXPECT_EQ(page.background, "#ffe0c0");
  EXPECT_TRUE(page.told.empty());
  EXPECT_FALSE(page.unloaded);
  // Cuts out the form's opening tag, up to the first '>'. It has no left or top, since this Load
  // does not move the form.
  EXPECT_EQ(page.form.substr(0, page.form.find('>') + 1),
            "<div id=\"Form1\" class=\"lesson-form\" role=\"main\" aria-label=\"Урок\" "
            "style=\"width:300px;height:200px;background-color:#ffe0c0\">");
  EXPECT_NE(page.form.find("id=\"Label1\" class=\"label\" aria-hidden=\"true\" style=\""),
            std::string::npos);
  EXPECT_NE(page.form.find(";display:none\">"), std::string::npos);  // Label1, by Load
  EXPECT_NE(page.form.find("value=\"1 &lt; 2\""), std::string::npos);
  EXPECT_EQ(page.form.find('\n'), std::string::npos);
}

TEST(PageMarkupTest, PlacesTheFormWhereLoadPutsIt) {
  FormDescription d = SmallForm();
  // The screen is as wide as the form, so the difference is 0 and left becomes 30 twips, or 2px;
  // 45 twips give the top of 3px.
  d.load = [](Form& form) { form.move(form.screenWidth() - form.width() + 30, 45); };
  const PageMarkup page = MarkupAfterLoad(std::move(d));
  EXPECT_NE(page.form.find("background-color:#ffe0c0;left:2px;top:3px\""), std::string::npos);
}

TEST(PageMarkupTest, KeepsWhatLoadTold) {
  FormDescription d = SmallForm();
  // The exception does not escape MarkupAfterLoad: a page still comes back, with the failure's
  // message in told.
  d.load = [](Form&) { throw NumericFailure(FailureKind::Overflow); };
  const PageMarkup page = MarkupAfterLoad(std::move(d));
  EXPECT_EQ(page.told, std::vector<std::string>{"Переполнение: результат слишком велик"});
}

}  // namespace
}  // namespace markup

namespace conformance {
namespace {

// The conformance suite against the markup's platform, read from its tree.
class MarkupProbe : public Probe {
 public:
  // Unlike Build, this goes through load() and show() as well, so the suite meets the form as a
  // user would after Load. The platform has to exist before the session that is constructed on it.
  void open(FormDescription description) override {
    platform_ = std::make_unique<markup::MarkupPlatform>();
    session_ = std::make_unique<FormSession>(std::move(description), *platform_);
    session_->build();
    session_->load();
    session_->show();
  }
  Form& form() override { return session_->form(); }
  std::string shownText(const ControlId& textBox) override {
    return platform_->tree().attribute(node(textBox), "value");
  }
  bool shown(const ControlId& control) override {
    // A display style that is not set reads as empty and so counts as shown.
    return platform_->tree().style(node(control), "display") != "none";
  }
  std::string focused() override { return platform_->focused(); }
  // Goes through the session, so that the click takes the session's path to the handler rather
  // than calling it directly.
  void press(const ControlId& button) override { session_->click(button); }
  std::vector<std::string> presented() override { return platform_->told(); }
  bool windowShown() override { return platform_->windowShown(); }
  bool ended() override { return platform_->ended(); }

 private:
  int node(const ControlId& id) const { return platform_->elements().at(id.toString()); }

  // Declared before the session so that it outlives it on destruction.
  std::unique_ptr<markup::MarkupPlatform> platform_;
  std::unique_ptr<FormSession> session_;
};

std::unique_ptr<Probe> MakeMarkupProbe() {
  return std::make_unique<MarkupProbe>();
}

// The last argument names the test instance "Markup" instead of the default index 0, so that a
// failure tells which platform it concerns.
INSTANTIATE_TEST_SUITE_P(Markup, PlatformConformance,
                         ::testing::Values(PlatformUnderTest{"Markup", &MakeMarkupProbe}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace conformance
}  // namespace frame
