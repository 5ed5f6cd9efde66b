#include "uptoss/form1.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace uptoss {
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

// The table must hang together: one row per control, each container a frame or picture box listed
// before its contents, the tab order and the buttons naming controls that exist.
TEST(Form1DescriptionTest, ControlsHangTogether) {
  const frame::FormDescription description = DescribeForm1();
  std::set<std::string> seen;
  std::set<std::string> containers;
  for (const Control& control : description.controls) {
    const std::string id = frame::IdOf(control).toString();
    EXPECT_TRUE(seen.insert(id).second) << id << " listed twice";
    const ControlId& container = frame::ContainerOf(control);
    EXPECT_TRUE(container.isForm() || containers.count(container.toString()) == 1)
        << id << " in " << container.toString();
    if (std::holds_alternative<frame::FrameControl>(control) ||
        std::holds_alternative<frame::PictureBoxControl>(control)) {
      containers.insert(id);
    }
  }
  EXPECT_EQ(seen.size(), 28u);

  for (const ControlId& id : description.tabOrder) {
    const Control* control = Find(description, id);
    ASSERT_NE(control, nullptr) << id.toString();
    EXPECT_TRUE(frame::IsWindowed(*control)) << id.toString();
    EXPECT_FALSE(std::holds_alternative<frame::FrameControl>(*control)) << id.toString();
  }
  ASSERT_EQ(description.clicks.size(), 2u);
  for (const frame::ClickBinding& click : description.clicks) {
    const Control* control = Find(description, click.button);
    ASSERT_NE(control, nullptr) << click.button.toString();
    EXPECT_TRUE(std::holds_alternative<frame::CommandButtonControl>(*control));
    EXPECT_TRUE(click.handler);
  }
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

}  // namespace
}  // namespace uptoss
