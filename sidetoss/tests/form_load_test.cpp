#include "sidetoss/form_load.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/core/fake_form.h"
#include "sidetoss/form1.h"

namespace sidetoss {
namespace {

TEST(SidetossFormLoadTest, OnlyPlacesTheWindow) {
  const frame::FormDescription description = DescribeForm1();
  frame::FakeForm form(description);
  form.setScreen(15360, 11520);     // 1024 x 768 pixels
  form.setWindowSize(14490, 9165);  // the client area 14400 x 8670 with its borders and title bar
  form.load();

  EXPECT_EQ(form.log(), std::vector<std::string>{"Move"});
  EXPECT_EQ(form.left(), 435);
  EXPECT_EQ(form.top(), 785);
  for (const frame::Control& control : description.controls)
    EXPECT_TRUE(form.isVisible(frame::IdOf(control))) << frame::IdOf(control).toString();
}

}  // namespace
}  // namespace sidetoss
