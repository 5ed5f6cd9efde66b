/*
 * Spoils a sound form description in one small way per case and compares the full list of problem
 * texts that comes back. An empty expected list means the change is allowed. The last test hands
 * such descriptions to RequireSound, which gives back the object it received or throws one message
 * holding the problems. The texts are compared literally, so rewording a message means changing
 * the cases too.
 */
#include "frame/core/description_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/core/make_control.h"

namespace frame {
namespace {

// A frame holding a text box, a picture box holding a label, and a button, all in the tab order.
FormDescription Sound() {
  FormDescription d;
  // Frame1 stands before Text1 and Pic1 before Label1, since a container counts only for controls
  // listed after it. The index is part of the identity: Frame1(0) exists here, a plain Frame1 does
  // not, and the case "in_nothing" rests on that.
  d.controls = {
      Make<FrameControl>({"Frame1", 0}),    Make<TextBoxControl>({"Text1"}, {"Frame1", 0}),
      Make<PictureBoxControl>({"Pic1"}),    Make<LabelControl>({"Label1", 3}, {"Pic1"}),
      Make<CommandButtonControl>({"Cmd1"}),
  };
  d.tabOrder = {{"Pic1"}, {"Text1"}, {"Cmd1"}};
  // Cases reach this one binding with clicks.at(0), which throws if the list is empty.
  d.clicks = {{{"Cmd1"}, [](Form&) {}}};
  return d;
}

struct BrokenCase {
  const char* name;
  std::function<void(FormDescription&)> breakIt;
  std::vector<std::string> problems;
  // GoogleTest finds this by argument-dependent lookup and prints the case name in place of the
  // object's raw bytes.
  friend void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }
};

const BrokenCase kCases[] = {
    {"sound", [](FormDescription&) {}, {}},
    {"no_load_is_sound", [](FormDescription& d) { d.load = nullptr; }, {}},
    // Controls.
    {"unnamed",
     [](FormDescription& d) { d.controls.push_back(LabelControl()); },
     {"a control has no name"}},
    {"listed_twice",
     [](FormDescription& d) {
       d.controls.push_back(Make<LabelControl>({"Label1", 3}));
     },
     {"Label1(3) is listed twice"}},
    {"same_name_other_index_is_another_control",
     [](FormDescription& d) {
       d.controls.push_back(Make<LabelControl>({"Label1", 4}));
     },
     {}},
    {"in_a_text_box",
     [](FormDescription& d) { d.controls.push_back(Make<LabelControl>({"Label2"}, {"Text1"})); },
     {"Label2 is in Text1, which is no frame or picture box listed before it"}},
    {"in_a_frame_listed_after_it",
     [](FormDescription& d) {
       // Pic1 is a picture box, so its place in the list is the only fault: the label now comes
       // before it.
       d.controls.insert(d.controls.begin(), Make<LabelControl>({"Label2"}, {"Pic1"}));
     },
     {"Label2 is in Pic1, which is no frame or picture box listed before it"}},
    {"in_itself",
     [](FormDescription& d) { d.controls.push_back(Make<FrameControl>({"F"}, {"F"})); },
     {"F is in F, which is no frame or picture box listed before it"}},
    {"in_nothing",
     [](FormDescription& d) { d.controls.push_back(Make<ShapeControl>({"Shape1"}, {"Frame1"})); },
     {"Shape1 is in Frame1, which is no frame or picture box listed before it"}},
    // The tab order.
    {"tab_to_nothing",
     [](FormDescription& d) { d.tabOrder.push_back({"Text9"}); },
     {"the tab order names no control Text9"}},
    {"tab_to_a_frame_and_a_label",
     [](FormDescription& d) {
       // Replaces the whole order, so the entries of the sound description add nothing to the
       // expected list.
       d.tabOrder = {{"Frame1", 0}, {"Label1", 3}};
     },
     {"the tab order names Frame1(0), which cannot take the focus",
      "the tab order names Label1(3), which cannot take the focus"}},
    {"tab_twice",
     [](FormDescription& d) { d.tabOrder.push_back({"Pic1"}); },
     {"the tab order names Pic1 twice"}},
    // Click bindings.
    {"click_on_nothing",
     [](FormDescription& d) {
       d.clicks.push_back({{"Cmd2"}, [](Form&) {}});
     },
     {"a Click is bound to Cmd2, which is no command button"}},
    {"click_on_a_picture_box",
     [](FormDescription& d) { d.clicks.at(0).button = {"Pic1"}; },
     {"a Click is bound to Pic1, which is no command button"}},
    {"two_clicks_on_one_button",
     [](FormDescription& d) { d.clicks.push_back(d.clicks.at(0)); },
     {"Cmd1 has two Click handlers"}},
    {"click_without_handler",
     [](FormDescription& d) { d.clicks.at(0).handler = nullptr; },
     {"the Click of Cmd1 has no function to run"}},
    // Every fault is told, controls first.
    {"several",
     [](FormDescription& d) {
       // The faults are made in the reverse of the order in which they are reported. Moving the
       // binding leaves Cmd1 without a handler, which is no problem in itself.
       d.clicks.at(0).button = {"Text1"};
       d.tabOrder.push_back({"Text1"});
       d.controls.push_back(Make<TextBoxControl>({"Text1"}));
     },
     {"Text1 is listed twice", "the tab order names Text1 twice",
      "a Click is bound to Text1, which is no command button"}},
};

class DescriptionProblemsTest : public testing::TestWithParam<BrokenCase> {};

TEST_P(DescriptionProblemsTest, NamesEveryFault) {
  FormDescription description = Sound();
  GetParam().breakIt(description);
  // Compares whole vectors, so an extra, missing or reordered problem fails the case.
  EXPECT_EQ(DescriptionProblems(description), GetParam().problems);
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Descriptions, DescriptionProblemsTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RequireSoundTest, PassesASoundDescriptionOnAndNamesEveryFaultOfAnother) {
  const FormDescription sound = Sound();
  // Compares addresses: the result must refer to the argument itself, not to a copy.
  EXPECT_EQ(&RequireSound(sound), &sound);
  FormDescription broken = Sound();
  broken.tabOrder.push_back({"Text1"});
  broken.clicks.at(0).handler = nullptr;
  try {
    RequireSound(broken);
    // Without this line the test would pass when nothing is thrown.
    ADD_FAILURE() << "no throw";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(),
                 "the form cannot be built:\n  the tab order names Text1 twice\n"
                 "  the Click of Cmd1 has no function to run");
  }
}

}  // namespace
}  // namespace frame
