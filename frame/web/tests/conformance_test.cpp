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

using web::val;

val ById(const std::string& id) {
  return web::Document().call<val>("getElementById", id);
}

class WebProbe : public Probe {
 public:
  void open(FormDescription description) override {
    // A fresh page for each form: what an earlier one left (its "lesson ended" line, its dialog)
    // goes.
    web::SetText(web::Document()["body"], "");
    // The page's forms live as long as the page, as a lesson's does: its listeners stay.
    Forms().push_back(std::make_unique<web::LoadedForm>(std::move(description)));
    collect();
  }
  Form& form() override { return Forms().back()->form(); }
  std::string shownText(const ControlId& textBox) override {
    return ById(textBox.toString())["value"].as<std::string>();
  }
  bool shown(const ControlId& control) override {
    val element = ById(control.toString());
    return !element.isNull() && element.call<val>("getClientRects")["length"].as<int>() > 0;
  }
  std::string focused() override {
    val active = web::Document()["activeElement"];
    return active.isNull() ? std::string() : active["id"].as<std::string>();
  }
  void press(const ControlId& button) override {
    web::ElementOf(Forms().back()->built(), button.toString()).call<void>("click");
    collect();
  }
  std::vector<std::string> presented() override { return presented_; }
  bool windowShown() override {
    val form = ById("Form1");
    if (form.isNull() || !form["isConnected"].as<bool>())
      return false;
    val style = val::global("window").call<val>("getComputedStyle", form);
    return style["visibility"].as<std::string>() == "visible";
  }
  bool ended() override { return !ById("ended").isNull(); }

 private:
  static std::vector<std::unique_ptr<web::LoadedForm>>& Forms() {
    static std::vector<std::unique_ptr<web::LoadedForm>> forms;
    return forms;
  }
  // The dialog's message, if it is open; then closed, as the user closes it.
  void collect() {
    val dialog = ById("failure");
    if (dialog.isNull() || !dialog["open"].as<bool>())
      return;
    presented_.push_back(ById("failure-message")["textContent"].as<std::string>());
    dialog.call<void>("close");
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
  frame::web::SetAttribute(frame::web::Document()["documentElement"], "data-conformance",
                           std::to_string(status));
  return status;
}
