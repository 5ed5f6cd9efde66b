// The conformance suite against the fake: the null platform that the lessons' tests run on.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/core/conformance.h"
#include "frame/core/fake_form.h"

namespace frame::conformance {
namespace {

// Lets the shared suite drive a FakeForm by passing each request on to it. open must come first:
// until then form_ is empty and the other methods have no form to reach.
class FakeProbe : public Probe {
 public:
  void open(FormDescription description) override {
    // emplace destroys any form already open, so a second open starts afresh; load then runs
    // before show.
    form_.emplace(description);
    form_->load();
    form_->show();
  }
  Form& form() override { return *form_; }
  std::string shownText(const ControlId& textBox) override { return form_->text(textBox); }
  bool shown(const ControlId& control) override { return form_->isVisible(control); }
  std::string focused() override { return form_->focused(); }
  void press(const ControlId& button) override { form_->click(button); }
  std::vector<std::string> presented() override {
    std::vector<std::string> messages;
    // Numeric failures come before errors, whichever happened first; each list keeps its own
    // order.
    for (const NumericFailure& failure : form_->failures())
      messages.push_back(FailureMessage(failure));
    for (const std::string& error : form_->errors())
      messages.push_back(error);
    return messages;
  }
  bool windowShown() override { return form_->shown(); }
  bool ended() override { return form_->ended(); }

 private:
  std::optional<FakeForm> form_;
};

std::unique_ptr<Probe> MakeFakeProbe() {
  return std::make_unique<FakeProbe>();
}

// The parameter carries the function, not a probe, so each call to it makes a new one.
INSTANTIATE_TEST_SUITE_P(Fake, PlatformConformance,
                         ::testing::Values(PlatformUnderTest{"Fake", &MakeFakeProbe}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace frame::conformance
