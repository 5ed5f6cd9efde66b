// The conformance suite against the page's platform, in a real browser: this program is a page
// (frame_web_conformance.html) that e2e/web/conformance_page_test.py opens in headless Chromium.
// Each form is built into the page's own DOM as a lesson's page builds it, pressed through its
// elements' click(), and read back from the elements; a failure is read from the dialog the user
// would see.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "form/loaded_form.h"
#include "frame/core/conformance.h"
#include "platform/dom.h"

namespace frame::conformance {
namespace {

using web::ById;
using web::Handle;

class WebProbe : public Probe {
 public:
  void open(FormDescription description) override {
    // A fresh page for each form: what an earlier one left (its "lesson ended" line, its dialog)
    // goes.
    web::SetText(web::Get(web::Document(), "body"), "");
    // The page's forms live as long as the page, as a lesson's does: its listeners stay.
    Forms().push_back(std::make_unique<web::LoadedForm>(std::move(description)));
    collect();
  }
  Form& form() override { return Forms().back()->form(); }
  std::string shownText(const ControlId& textBox) override {
    return web::Text(ById(textBox.toString()), "value");
  }
  bool shown(const ControlId& control) override {
    const Handle element = ById(control.toString());
    return element && web::Number(web::Call(element, "getClientRects"), "length") > 0;
  }
  std::string focused() override {
    const Handle active = web::Get(web::Document(), "activeElement");
    return active ? web::Text(active, "id") : std::string();
  }
  void press(const ControlId& button) override {
    web::Call(web::ElementOf(Forms().back()->built(), button.toString()), "click");
    collect();
  }
  std::vector<std::string> presented() override { return presented_; }
  bool windowShown() override {
    const Handle form = ById("Form1");
    if (!form || !web::Flag(form, "isConnected"))
      return false;
    const Handle style = web::Call(web::Window(), "getComputedStyle", form);
    return web::Text(style, "visibility") == "visible";
  }
  bool ended() override { return static_cast<bool>(ById("ended")); }

 private:
  static std::vector<std::unique_ptr<web::LoadedForm>>& Forms() {
    static std::vector<std::unique_ptr<web::LoadedForm>> forms;
    return forms;
  }
  // The dialog's message, if it is open; then closed, as the user closes it.
  void collect() {
    const Handle dialog = ById("failure");
    if (!dialog || !web::Flag(dialog, "open"))
      return;
    presented_.push_back(web::Text(ById("failure-message"), "textContent"));
    web::Call(dialog, "close");
  }

  std::vector<std::string> presented_;
};

std::unique_ptr<Probe> MakeWebProbe() {
  return std::make_unique<WebProbe>();
}

INSTANTIATE_TEST_SUITE_P(Web, PlatformConformance,
                         ::testing::Values(PlatformUnderTest{"Web", &MakeWebProbe}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace frame::conformance

// Runs the suite as the page loads; the page then says how it ended, for its driver.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  const int status = RUN_ALL_TESTS();
  frame::web::SetAttribute(frame::web::Get(frame::web::Document(), "documentElement"),
                           "data-conformance", std::to_string(status));
  return status;
}
