#include "uptoss/form1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "frame/core/description_check.h"
#include "frame/core/named_controls.h"
#include "uptoss/controls.h"

namespace uptoss {
namespace {

using frame::Control;
using frame::ControlId;

// The table must hang together: one row per control, each container a frame or picture box listed
// before its contents, the tab order and the buttons naming controls that exist.
TEST(Form1DescriptionTest, ControlsHangTogether) {
  const frame::FormDescription description = DescribeForm1();
  EXPECT_EQ(frame::DescriptionProblems(description), std::vector<std::string>{});
  EXPECT_EQ(description.controls.size(), 28u);
  EXPECT_EQ(description.clicks.size(), 2u);
  EXPECT_TRUE(description.load);
}

// Every text box can hold the focus, and so can the canvases and the buttons: all eight are in
// the tab order, each once.
TEST(Form1DescriptionTest, TabOrderHoldsEveryFocusableControlOnce) {
  const frame::FormDescription description = DescribeForm1();
  std::set<std::string> inTabOrder;
  for (const ControlId& id : description.tabOrder)
    inTabOrder.insert(id.toString());
  EXPECT_EQ(inTabOrder.size(), description.tabOrder.size());
  for (const Control& control : description.controls) {
    if (frame::IsWindowed(control) && !std::holds_alternative<frame::FrameControl>(control)) {
      EXPECT_EQ(inTabOrder.count(frame::IdOf(control).toString()), 1u)
          << frame::IdOf(control).toString();
    }
  }
}

// Each control that the code names by its role is a control of the form, of the kind and in the
// container the role needs; a wrong name would send a command to another control or to none.
TEST(Form1DescriptionTest, NamedControlsAreTheFormsOwn) {
  const ControlId form{};
  const frame::NamedControl named[] = {
      {kDataFrame, frame::FrameControl{}, form},
      {kResultsFrame, frame::FrameControl{}, form},
      {kButtonFrame, frame::FrameControl{}, form},
      {kInitialSpeedInput, frame::TextBoxControl{}, kDataFrame},
      {kTimeInput, frame::TextBoxControl{}, kDataFrame},
      {kVelocityOutput, frame::TextBoxControl{}, kResultsFrame},
      {kHeightOutput, frame::TextBoxControl{}, kResultsFrame},
      {kStartButton, frame::CommandButtonControl{}, kButtonFrame},
      {kExitButton, frame::CommandButtonControl{}, kButtonFrame},
      {kHeightScene, frame::PictureBoxControl{}, form},
      {kEnergyBars, frame::PictureBoxControl{}, form},
      {kSpeedArrow, frame::ImageControl{}, kHeightScene},
      {kGravityArrow, frame::ImageControl{}, kHeightScene},
      {kBarCaptions, frame::LabelControl{}, kEnergyBars},
      {kSpeedLetter, frame::LabelControl{}, kHeightScene},
      {kGravityLetter, frame::LabelControl{}, kHeightScene},
      {kSpeedSubscript, frame::LabelControl{}, kHeightScene},
      {kSpeedBar, frame::LineControl{}, kHeightScene},
      {kGravityBar, frame::LineControl{}, kHeightScene},
  };
  frame::ExpectNamedControlsInForm(DescribeForm1(), named);
}

// The window names the desktop entry that is installed for this program, so that a desktop's dock
// finds the entry's name and icon (on Wayland by the window's app_id).
TEST(Form1DescriptionTest, NamesTheInstalledDesktopEntry) {
  const std::string entry = DescribeForm1().window.desktopEntry;
  EXPECT_EQ(entry, "org.example.energylessons.uptoss");
  std::ifstream file(std::string(DESKTOP_ENTRIES_DIR) + "/" + entry + ".desktop");
  ASSERT_TRUE(file) << entry;
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_NE(text.str().find("\nExec=uptoss\n"), std::string::npos) << text.str();
}

}  // namespace
}  // namespace uptoss
