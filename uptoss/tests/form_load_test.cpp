/*
 * Loads Form1 into a fake form and checks the order of the logged operations, the window's
 * position and the visibility of each control afterwards.
 */
#include "uptoss/form_load.h"

#include <gtest/gtest.h>

#include "frame/core/fake_form.h"
#include "uptoss/decorations.h"
#include "uptoss/form1.h"

namespace uptoss {
namespace {

TEST(FormLoadTest, PlacesTheWindowThenHidesTheDecorationsInOrder) {
  const frame::FormDescription description = DescribeForm1();
  frame::FakeForm form(description);
  form.setScreen(15360, 11520);  // 1024 x 768 pixels; the window is 14910 x 10230 twips
  form.load();

  EXPECT_EQ(form.log(), (std::vector<std::string>{"Move", "Hide Image1", "Hide Image3",
                                                  "Hide Label7", "Hide Label8", "Hide Label9",
                                                  "Hide Label10", "Hide Line1", "Hide Line2"}));
  // The spare width is halved, (15360 - 14910) / 2 = 225, but only a third of the spare height
  // lies above the window, (11520 - 10230) / 3 = 430.
  EXPECT_EQ(form.left(), 225);
  EXPECT_EQ(form.top(), 430);
}

TEST(FormLoadTest, LeavesEverythingElseVisible) {
  const frame::FormDescription description = DescribeForm1();
  frame::FakeForm form(description);
  form.load();
  for (const frame::Control& control : description.controls) {
    const frame::ControlId& id = frame::IdOf(control);
    bool decoration = false;
    for (const frame::ControlId& d : Decorations())
      decoration = decoration || d == id;
    // Equality checks both directions: a decoration left visible fails just as another control
    // wrongly hidden does.
    EXPECT_EQ(form.isVisible(id), !decoration) << id.toString();
  }
}

}  // namespace
}  // namespace uptoss
