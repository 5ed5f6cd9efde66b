#include "sidetoss/form1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "frame/core/description_check.h"
#include "frame/core/named_controls.h"
#include "sidetoss/controls.h"

namespace sidetoss {
namespace {

using frame::Control;
using frame::ControlId;

const Control* Find(const frame::FormDescription& description, const ControlId& id) {
  for (const Control& control : description.controls) {
    if (frame::IdOf(control) == id)
      return &control;
  }
  return nullptr;
}

// The table must hang together: one row per control, each container listed before its contents,
// the tab order and both buttons naming controls that exist, Label1 complete from 0 to 23.
TEST(SidetossForm1Test, ControlsHangTogether) {
  const frame::FormDescription description = DescribeForm1();
  EXPECT_EQ(frame::DescriptionProblems(description), std::vector<std::string>{});
  std::set<int> label1;
  for (const Control& control : description.controls) {
    if (frame::IdOf(control).name == "Label1")
      label1.insert(frame::IdOf(control).index);
  }
  // 3 frames, 4 shapes, 2 buttons, 7 text boxes, Label6 and the 24 members of Label1.
  EXPECT_EQ(description.controls.size(), 41u);
  EXPECT_EQ(label1.size(), 24u);
  EXPECT_EQ(*label1.begin(), 0);
  EXPECT_EQ(*label1.rbegin(), 23);

  EXPECT_TRUE(description.load);
  EXPECT_EQ(description.clicks.size(), 2u);
}

// Every button and text box takes the focus, each once; the flight time comes last.
TEST(SidetossForm1Test, TabOrderVisitsTheFlightTimeLast) {
  const frame::FormDescription description = DescribeForm1();
  std::vector<std::string> order;
  for (const ControlId& id : description.tabOrder)
    order.push_back(id.toString());
  EXPECT_EQ(order, (std::vector<std::string>{"Cmd1", "Cmd2", "Text1", "Text2", "Text4", "Text5",
                                             "Text6", "Text7", "Text3"}));
  for (const Control& control : description.controls) {
    if (std::holds_alternative<frame::TextBoxControl>(control) ||
        std::holds_alternative<frame::CommandButtonControl>(control)) {
      const std::string id = frame::IdOf(control).toString();
      EXPECT_EQ(std::count(order.begin(), order.end(), id), 1) << id;
    }
  }
}

TEST(SidetossForm1Test, TextBoxesStartEmpty) {
  int boxes = 0;
  for (const Control& control : DescribeForm1().controls) {
    if (const auto* box = std::get_if<frame::TextBoxControl>(&control)) {
      ++boxes;
      EXPECT_EQ(box->text, "") << box->id.toString();
    }
  }
  EXPECT_EQ(boxes, 7);
}

// The two energy rows begin with letters that look alike: the Cyrillic Е (U+0415, UTF-8 D0 95)
// in the row of E0, the Latin E in the row of E.
TEST(SidetossForm1Test, EnergyRowsBeginWithLookAlikeLetters) {
  const frame::FormDescription description = DescribeForm1();
  const auto caption = [&](int index) {
    return std::get<frame::LabelControl>(*Find(description, {"Label1", index})).caption;
  };
  EXPECT_EQ(caption(15), "\xD0\x95   = mgh + ____   :");
  EXPECT_EQ(caption(14), "\x45   = ____   :");
}

// Each control that the code names by its role is a control of the form, of the kind and in the
// container the role needs; a wrong name would send a command to another control or to none.
TEST(SidetossForm1Test, NamedControlsAreTheFormsOwn) {
  const ControlId form{};
  const frame::NamedControl named[] = {
      {kDataFrame, frame::FrameControl{}, form},
      {kResultsFrame, frame::FrameControl{}, form},
      {kButtonFrame, frame::FrameControl{}, form},
      {kHeightInput, frame::TextBoxControl{}, kDataFrame},
      {kDistanceInput, frame::TextBoxControl{}, kDataFrame},
      {kTimeInput, frame::TextBoxControl{}, kDataFrame},
      {kInitialSpeedOutput, frame::TextBoxControl{}, kResultsFrame},
      {kFinalSpeedOutput, frame::TextBoxControl{}, kResultsFrame},
      {kInitialEnergyOutput, frame::TextBoxControl{}, kResultsFrame},
      {kFinalEnergyOutput, frame::TextBoxControl{}, kResultsFrame},
      {kCalculateButton, frame::CommandButtonControl{}, kButtonFrame},
      {kExitButton, frame::CommandButtonControl{}, kButtonFrame},
  };
  frame::ExpectNamedControlsInForm(DescribeForm1(), named);
}

// The window names the desktop entry that is installed for this program, so that a desktop's dock
// finds the entry's name and icon (on Wayland by the window's app_id).
TEST(SidetossForm1Test, NamesTheInstalledDesktopEntry) {
  const std::string entry = DescribeForm1().window.desktopEntry;
  EXPECT_EQ(entry, "org.example.energylessons.sidetoss");
  std::ifstream file(std::string(DESKTOP_ENTRIES_DIR) + "/" + entry + ".desktop");
  ASSERT_TRUE(file) << entry;
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_NE(text.str().find("\nExec=sidetoss\n"), std::string::npos) << text.str();
}

}  // namespace
}  // namespace sidetoss
