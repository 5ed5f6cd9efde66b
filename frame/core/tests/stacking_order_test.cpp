/*
 * Checks the order in which StackingOrder lists the controls placed directly in one container,
 * topmost first. Windowed controls come before painted ones, and within each group the order of
 * the description is kept. Each case runs on the one form built by Mixed, with names standing in
 * for the returned pointers.
 */
#include "frame/core/stacking_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/core/make_control.h"

namespace frame {
namespace {

// Painted and windowed controls mixed on the form, in a frame and in a picture box.
FormDescription Mixed() {
  // The order of this list is part of the tests: the expected names follow from it, and one test
  // picks a control by its index.
  FormDescription d;
  d.controls = {
      Make<LabelControl>({"Label1"}),
      Make<FrameControl>({"Frame1"}),
      Make<ShapeControl>({"Shape1"}),
      Make<TextBoxControl>({"Text1"}, {"Frame1"}),
      Make<LabelControl>({"Label2"}, {"Frame1"}),
      Make<PictureBoxControl>({"Pic1"}),
      Make<LineControl>({"Line1"}, {"Pic1"}),
      Make<CommandButtonControl>({"Cmd1"}, {"Pic1"}),
      Make<ImageControl>({"Image1"}),
      Make<CommandButtonControl>({"Cmd2"}),
      Make<LabelControl>({"Label3", 1}, {"Frame1"}),
  };
  return d;
}

std::vector<std::string> Names(const std::vector<const Control*>& controls) {
  std::vector<std::string> names;
  for (const Control* control : controls)
    names.push_back(IdOf(*control).toString());
  return names;
}

TEST(StackingOrderTest, WindowedAbovePaintedEarlierAboveLater) {
  const FormDescription d = Mixed();
  const struct {
    ControlId container;
    std::vector<std::string> topDown;
  } cases[] = {
      {{}, {"Frame1", "Pic1", "Cmd2", "Label1", "Shape1", "Image1"}},
      {{"Frame1"}, {"Text1", "Label2", "Label3(1)"}},
      {{"Pic1"}, {"Cmd1", "Line1"}},
      {{"Cmd2"}, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Names(StackingOrder(d, c.container)), c.topDown) << c.container.toString();
}

TEST(StackingOrderTest, PointsIntoTheDescription) {
  const FormDescription d = Mixed();
  // Index 7 is Cmd1, listed before Line1 although described after it, since it is windowed. The
  // pointers lead into d, which has to outlive them.
  EXPECT_EQ(StackingOrder(d, {"Pic1"}).front(), &d.controls[7]);
}

}  // namespace
}  // namespace frame
