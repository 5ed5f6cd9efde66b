#include "platform/window_platform.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/client_side_decoration.h"
#include "platform/platform_choice.h"

namespace frame::qt {
namespace {

struct ChoiceCase {
  const char* tag;
  DisplayOffer offer;
  PlatformChoice expected;
};

// Where the session offers both, X11 (the window can be placed); Wayland where it is all there
// is; a platform Qt is told to use is kept when it answers; nothing when no display answers.
TEST(ChoosePlatformTest, Table) {
  const std::vector<ChoiceCase> cases = {
      // Nothing named: ours to choose.
      {"both offered", {"", true, true}, PlatformChoice::X11},
      {"X11 only", {"", true, false}, PlatformChoice::X11},
      {"Wayland only", {"", false, true}, PlatformChoice::Wayland},
      {"no display", {"", false, false}, PlatformChoice::NoDisplay},
      // Named by the session: kept, as long as its display answers.
      {"xcb named, answers", {"xcb", true, true}, PlatformChoice::X11},
      {"xcb named, no X server", {"xcb", false, true}, PlatformChoice::NoDisplay},
      {"wayland named, answers", {"wayland", true, true}, PlatformChoice::Wayland},
      {"wayland-egl named", {"wayland-egl", false, true}, PlatformChoice::Wayland},
      {"wayland named, no compositor", {"wayland", true, false}, PlatformChoice::NoDisplay},
      {"xcb with options", {"xcb:nograb", true, false}, PlatformChoice::X11},
      // Qt's lists are tried in turn.
      {"wayland;xcb, both", {"wayland;xcb", true, true}, PlatformChoice::Wayland},
      {"wayland;xcb, X11 only", {"wayland;xcb", true, false}, PlatformChoice::X11},
      {"wayland;xcb, neither", {"wayland;xcb", false, false}, PlatformChoice::NoDisplay},
      // Platforms we do not check are Qt's to open.
      {"offscreen", {"offscreen", false, false}, PlatformChoice::AsNamed},
      {"xcb;offscreen without X", {"xcb;offscreen", false, false}, PlatformChoice::AsNamed},
  };
  for (const ChoiceCase& c : cases)
    EXPECT_EQ(ChoosePlatform(c.offer), c.expected) << c.tag;
}

// The offscreen platform has 32 bits of colour: nothing refused.
TEST(ScreenRefusalTest, OffscreenScreenIsDeepEnough) {
  EXPECT_EQ(ScreenRefusal(), std::nullopt);
}

class ClientSideDecorationTest : public ::testing::Test {
 protected:
  class Form : public QWidget {
   public:
    int closes = 0;

   protected:
    void closeEvent(QCloseEvent* event) override {
      ++closes;
      QWidget::closeEvent(event);  // accepted: hidden
    }
  };

  static Form* MakeForm() {
    auto* form = new Form;
    form->setWindowTitle("Проба");
    form->setFixedSize(400, 300);
    return form;
  }
  ~ClientSideDecorationTest() override {
    form->setParent(nullptr);  // as FormWindow does: the form is not the decoration's to delete
    delete form;
  }

  Form* form = MakeForm();
  ClientSideDecoration decoration{*form};
};

// The decoration holds the form below its title bar, within a thin border, at a fixed size.
TEST_F(ClientSideDecorationTest, HoldsTheFormAtAFixedSize) {
  EXPECT_EQ(form->parentWidget(), &decoration);
  EXPECT_FALSE(form->isWindow());
  EXPECT_EQ(form->pos(), QPoint(ClientSideDecoration::kBorder, ClientSideDecoration::kTitleHeight));
  const QSize outer(400 + 2 * ClientSideDecoration::kBorder,
                    300 + ClientSideDecoration::kTitleHeight + ClientSideDecoration::kBorder);
  EXPECT_EQ(decoration.minimumSize(), outer);
  EXPECT_EQ(decoration.maximumSize(), outer);
  EXPECT_EQ(decoration.windowTitle(), QString("Проба"));
}

// A close from the compositor asks the form; the decoration goes away with the form.
TEST_F(ClientSideDecorationTest, CloseFromOutsideClosesTheForm) {
  decoration.show();
  form->show();
  decoration.close();
  EXPECT_EQ(form->closes, 1);
  EXPECT_FALSE(form->isVisible());
  EXPECT_FALSE(decoration.isVisible());
}

// The close button, the only one, closes the form; a click elsewhere on the title bar (once or
// twice) does nothing to it.
TEST_F(ClientSideDecorationTest, OnlyTheCloseButtonCloses) {
  decoration.show();
  form->show();
  const int titleMiddle = ClientSideDecoration::kTitleHeight / 2;
  QTest::mouseClick(&decoration, Qt::LeftButton, {}, QPoint(100, titleMiddle));
  QTest::mouseDClick(&decoration, Qt::LeftButton, {}, QPoint(200, titleMiddle));
  QTest::mouseClick(&decoration, Qt::LeftButton, {}, QPoint(decoration.width() - 40, titleMiddle));
  EXPECT_EQ(form->closes, 0);
  EXPECT_TRUE(decoration.isVisible());
  EXPECT_EQ(decoration.windowState(), Qt::WindowNoState);
  QTest::mouseClick(&decoration, Qt::LeftButton, {}, QPoint(decoration.width() - 12, titleMiddle));
  EXPECT_EQ(form->closes, 1);
  EXPECT_FALSE(decoration.isVisible());
}

}  // namespace
}  // namespace frame::qt
