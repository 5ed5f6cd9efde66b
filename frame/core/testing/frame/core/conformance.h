#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "frame/core/form.h"
#include "frame/core/form_description.h"

namespace frame::conformance {

// One platform under the conformance suite (conformance_tests.cpp): it opens forms the way its
// programs do and says what its window really shows, read from its own widgets or elements
// rather than through the Form the handlers see, and presses buttons the way a user does.
class Probe {
 public:
  virtual ~Probe() = default;

  // Builds the description, raises Load and shows the form, as the platform's program does.
  // Throws what the platform throws for a faulty description.
  virtual void open(FormDescription description) = 0;
  // What the handlers see.
  virtual Form& form() = 0;

  // What a text box shows.
  virtual std::string shownText(const ControlId& textBox) = 0;
  // Whether a control is shown (while its window is).
  virtual bool shown(const ControlId& control) = 0;
  // The name of the control with the keyboard focus; empty where none has it.
  virtual std::string focused() = 0;
  // Presses a command button as a user does (the pointer on it, where the platform has one).
  virtual void press(const ControlId& button) = 0;
  // The messages told to the user so far (FailureMessage, or the text of another error), in
  // order; each is closed as the user would close it.
  virtual std::vector<std::string> presented() = 0;
  // Whether the form's window is there to see.
  virtual bool windowShown() = 0;
  // Whether the program has ended (the page: it says the lesson has ended).
  virtual bool ended() = 0;
};

struct PlatformUnderTest {
  const char* name;
  std::unique_ptr<Probe> (*make)();
  friend void PrintTo(const PlatformUnderTest& platform, std::ostream* out) {
    *out << platform.name;
  }
};

// The suite, instantiated by each platform's test program:
//   INSTANTIATE_TEST_SUITE_P(Qt, PlatformConformance,
//                            ::testing::Values(PlatformUnderTest{"Qt", &MakeQtProbe}));
class PlatformConformance : public ::testing::TestWithParam<PlatformUnderTest> {
 public:
  using Log = std::shared_ptr<std::vector<std::string>>;

 protected:
  void SetUp() override { probe_ = GetParam().make(); }
  Probe& probe() { return *probe_; }
  // Opens the suite's small form (conformance_tests.cpp), whose handlers note their names in log.
  void open();

  Log log = std::make_shared<std::vector<std::string>>();

 private:
  std::unique_ptr<Probe> probe_;
};

}  // namespace frame::conformance
