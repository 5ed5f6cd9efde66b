// The conformance suite against the Qt platform, on Qt's offscreen platform: the form built into
// widgets as a program builds it, pressed with the mouse (QTest) and read back from the widgets.
// Failures are noted by the presenters rather than shown in a message box, which would wait for a
// click (the box itself: failure_message_box_test.cpp).
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "frame/core/conformance.h"
#include "frame/qt/loaded_form.h"

namespace frame::conformance {
namespace {

class QtProbe : public Probe {
 public:
  void open(FormDescription description) override {
    loaded_ = std::make_unique<qt::LoadedForm>(
        std::move(description),
        [this](QWidget*, const NumericFailure& failure) {
          presented_.push_back(FailureMessage(failure));
        },
        [this](QWidget*, const std::string& message) { presented_.push_back(message); });
    ended_ = loaded_->unloaded();  // by its own Load, before anyone could be told
    loaded_->onUnload([this] { ended_ = true; });
    loaded_->show();
    if (loaded_->window()->isVisible()) {
      QApplication::setActiveWindow(loaded_->window());
      EXPECT_TRUE(QTest::qWaitForWindowExposed(loaded_->window()));
    }
  }
  Form& form() override { return loaded_->form(); }
  std::string shownText(const ControlId& textBox) override {
    auto* edit = qobject_cast<QLineEdit*>(loaded_->widget(textBox));
    return edit == nullptr ? "(no line edit)" : edit->text().toStdString();
  }
  bool shown(const ControlId& control) override {
    QWidget* widget = loaded_->widget(control);
    return widget != nullptr && widget->isVisibleTo(loaded_->window());
  }
  std::string focused() override {
    const QWidget* focus = QApplication::focusWidget();
    return focus == nullptr ? std::string() : focus->objectName().toStdString();
  }
  void press(const ControlId& button) override {
    QTest::mouseClick(loaded_->widget(button), Qt::LeftButton);
  }
  std::vector<std::string> presented() override { return presented_; }
  bool windowShown() override { return loaded_->window()->isVisible(); }
  bool ended() override { return ended_; }

 private:
  std::vector<std::string> presented_;
  bool ended_ = false;
  std::unique_ptr<qt::LoadedForm> loaded_;
};

std::unique_ptr<Probe> MakeQtProbe() {
  return std::make_unique<QtProbe>();
}

INSTANTIATE_TEST_SUITE_P(Qt, PlatformConformance,
                         ::testing::Values(PlatformUnderTest{"Qt", &MakeQtProbe}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace frame::conformance
