#include "form1.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "frame/core/description_check.h"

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
