#include "frame/core/form_session.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/core/make_control.h"
#include "frame/core/null_platform.h"

namespace frame {
namespace {

// The null platform, noting every call the session makes, in order.
class RecordingPlatform : public NullPlatform {
 public:
  void makeWindow(const WindowDescription& window) override {
    NullPlatform::makeWindow(window);
    calls.push_back("makeWindow " + window.name);
  }
  void makeControl(const Control& control) override {
    NullPlatform::makeControl(control);
    calls.push_back("makeControl " + IdOf(control).toString());
  }
  void setTabOrder(const std::vector<ControlId>& order) override {
    std::string call = "setTabOrder";
    for (const ControlId& id : order)
      call.append(" ").append(id.toString());
    calls.push_back(call);
  }
  void setText(const ControlId& id, std::string_view text) override {
    NullPlatform::setText(id, text);
    calls.push_back("setText " + id.toString());
  }
  void repaint() override { calls.push_back("repaint"); }
  void presentFailure(const NumericFailure& failure) override {
    calls.push_back("presentFailure " + FailureMessage(failure));
  }
  void presentError(const std::string& message) override {
    calls.push_back("presentError " + message);
  }
  void show() override { calls.push_back("show"); }
  void focus(const ControlId& control) override { calls.push_back("focus " + control.toString()); }
  void close() override { calls.push_back("close"); }
  void end() override { calls.push_back("end"); }

  std::vector<std::string> calls;
};

// Frame1 holds Text1 and Label1; Pic1 holds Label2; Cmd1 and Cmd2 on the form. The handlers are
// the test's.
FormDescription SmallForm() {
  FormDescription d;
  d.window.name = "Form1";
  d.window.clientWidth = 3000;
  d.window.clientHeight = 2000;
  d.controls = {
      Make<LabelControl>({"Label3"}),
      Make<FrameControl>({"Frame1"}),
      Make<TextBoxControl>({"Text1"}, {"Frame1"}),
      Make<LabelControl>({"Label1"}, {"Frame1"}),
      Make<PictureBoxControl>({"Pic1"}),
      Make<LabelControl>({"Label2"}, {"Pic1"}),
      Make<CommandButtonControl>({"Cmd1"}),
      Make<CommandButtonControl>({"Cmd2"}),
  };
  d.tabOrder = {{"Text1"}, {"Cmd1"}, {"Cmd2"}};
  d.clicks = {{{"Cmd1"}, [](Form&) {}}, {{"Cmd2"}, [](Form& f) { f.unload(); }}};
  return d;
}

class FormSessionTest : public ::testing::Test {
 protected:
  // A session of the small form with Cmd1's handler replaced, built and loaded.
  FormSession& open(Handler cmd1 = [](Form&) {}) {
    FormDescription d = SmallForm();
    d.clicks[0].handler = std::move(cmd1);
    session_.emplace(std::move(d), platform);
    session_->build();
    session_->load();
    platform.calls.clear();
    return *session_;
  }

  RecordingPlatform platform;
  std::optional<FormSession> session_;
};

// Windowed controls above painted ones, earlier above later: each container's children are made
// from the bottom up, each frame and picture box followed at once by its own children.
TEST_F(FormSessionTest, BuildsTheWindowThenEachContainerBottomUpThenTheTabOrder) {
  FormSession session(SmallForm(), platform);
  EXPECT_TRUE(platform.calls.empty());  // nothing before build
  session.build();
  EXPECT_EQ(platform.calls,
            (std::vector<std::string>{"makeWindow Form1", "makeControl Label3", "makeControl Cmd2",
                                      "makeControl Cmd1", "makeControl Pic1", "makeControl Label2",
                                      "makeControl Frame1", "makeControl Label1",
                                      "makeControl Text1", "setTabOrder Text1 Cmd1 Cmd2"}));
}

TEST_F(FormSessionTest, RefusesAFaultyDescriptionBeforeTheCallsReachThePlatform) {
  FormDescription d = SmallForm();
  d.tabOrder.push_back({"Label1"});
  d.clicks.push_back({{"Text1"}, [](Form&) {}});
  try {
    FormSession session(std::move(d), platform);
    ADD_FAILURE() << "accepted";
  } catch (const std::invalid_argument& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("Label1, which cannot take the focus"), std::string::npos) << message;
    EXPECT_NE(message.find("a Click is bound to Text1"), std::string::npos) << message;
  }
  EXPECT_TRUE(platform.calls.empty());
}

// Load runs once, before show; the form is shown, then the first of the tab order focused.
TEST_F(FormSessionTest, LoadsOnceThenShowsAndFocusesTheFirstOfTheTabOrder) {
  int loads = 0;
  FormDescription d = SmallForm();
  d.load = [&](Form& f) {
    ++loads;
    f.setText({"Text1"}, "5");
  };
  FormSession session(std::move(d), platform);
  session.build();
  platform.calls.clear();
  session.load();
  session.load();
  session.show();
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(platform.calls,
            (std::vector<std::string>{"setText Text1", "repaint", "show", "focus Text1"}));
}

TEST_F(FormSessionTest, WithoutATabOrderNothingIsFocused) {
  FormDescription d = SmallForm();
  d.tabOrder.clear();
  FormSession session(std::move(d), platform);
  session.build();
  session.load();  // no Load handler: nothing to run, nothing repainted
  platform.calls.clear();
  session.show();
  EXPECT_EQ(platform.calls, std::vector<std::string>{"show"});
}

struct EndingCase {
  const char* name;
  Handler cmd1;
  std::vector<std::string> calls;  // the platform's calls from the press on
};

// How a press ends decides what follows it: a repaint and then what is told; nothing told after
// the form was unloaded, the program's end only once the handler has returned.
TEST_F(FormSessionTest, WhatFollowsAPressDependsOnHowItEnded) {
  const EndingCase cases[] = {
      {"to its end", [](Form& f) { f.setText({"Text1"}, "1"); }, {"setText Text1", "repaint"}},
      {"a numeric failure",
       [](Form& f) {
         f.setText({"Text1"}, "1");
         throw NumericFailure(FailureKind::Overflow, "H");
       },
       {"setText Text1", "repaint", "presentFailure Переполнение: H"}},
      {"another error",
       [](Form&) { throw std::runtime_error("x"); },
       {"repaint", "presentError Внутренняя ошибка программы: x"}},
      {"unloaded, then goes on and fails",
       [](Form& f) {
         f.unload();
         f.setText({"Text1"}, "1");
         throw NumericFailure(FailureKind::DivisionByZero);
       },
       {"close", "setText Text1", "end"}},
      {"unloaded twice",
       [](Form& f) {
         f.unload();
         f.unload();
       },
       {"close", "end"}},
  };
  for (const EndingCase& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingPlatform fresh;
    FormDescription d = SmallForm();
    d.clicks[0].handler = c.cmd1;
    FormSession session(std::move(d), fresh);
    session.build();
    session.load();
    fresh.calls.clear();
    session.click({"Cmd1"});
    EXPECT_EQ(fresh.calls, c.calls);
  }
}

TEST_F(FormSessionTest, NothingRunsAfterTheFormIsUnloaded) {
  int presses = 0;
  FormSession& session = open([&](Form&) { ++presses; });
  session.click({"Cmd2"});  // Exit
  EXPECT_TRUE(session.unloaded());
  session.click({"Cmd1"});
  session.show();
  session.unload();
  EXPECT_EQ(presses, 0);
  EXPECT_EQ(platform.calls, (std::vector<std::string>{"close", "end"}));
}

// The close button unloads with no handler running: the program ends at once.
TEST_F(FormSessionTest, TheCloseButtonEndsTheProgramAtOnce) {
  FormSession& session = open();
  session.unload();
  EXPECT_EQ(platform.calls, (std::vector<std::string>{"close", "end"}));
}

// A press that arrives while a handler runs (from a nested event loop: a message box) is dropped.
TEST_F(FormSessionTest, HandlersNeverOverlap) {
  int presses = 0;
  FormSession* session = nullptr;
  session = &open([&](Form&) {
    ++presses;
    session->click({"Cmd1"});
    session->click({"Cmd2"});
  });
  session->click({"Cmd1"});
  EXPECT_EQ(presses, 1);
  EXPECT_FALSE(session->unloaded());
  session->click({"Cmd1"});
  EXPECT_EQ(presses, 2);
}

TEST_F(FormSessionTest, AButtonWithoutAHandlerDoesNothing) {
  FormSession& session = open();
  session.click({"Text1"});
  session.click({"Nothing"});
  EXPECT_TRUE(platform.calls.empty());
}

struct FaultCase {
  const char* name;
  std::function<void(Form&)> call;
  const char* message;
};

// The handlers' calls are checked against the description before the platform sees them.
TEST_F(FormSessionTest, ChecksEveryCallAgainstTheControls) {
  const FaultCase cases[] = {
      {"text of no control", [](Form& f) { f.text({"Text9"}); }, "no control Text9"},
      {"text of a label", [](Form& f) { f.text({"Label1"}); }, "Label1 is no text box"},
      {"setText of a button", [](Form& f) { f.setText({"Cmd1"}, "x"); }, "Cmd1 is no text box"},
      {"canvas of a text box", [](Form& f) { f.canvas({"Text1"}); }, "Text1 is no picture box"},
      {"hiding no control", [](Form& f) { f.setVisible({"Line1"}, false); }, "no control Line1"},
      {"describing no control", [](Form& f) { f.setAccessibleDescription({"Pic2"}, "x"); },
       "no control Pic2"},
      {"an index the array lacks",
       [](Form& f) {
         f.text({"Text1", 0});
       },
       "no control Text1(0)"},
  };
  FormSession& session = open();
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      c.call(session.form());
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
  EXPECT_TRUE(platform.calls.empty());
  // What the handlers may do reaches the platform.
  session.form().setText({"Text1"}, "7,5");
  EXPECT_EQ(session.form().text({"Text1"}), "7,5");
  EXPECT_TRUE(session.form().canvas({"Pic1"}).operations().empty());
}

}  // namespace
}  // namespace frame
