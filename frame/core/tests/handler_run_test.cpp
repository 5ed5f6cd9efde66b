/*
 * Runs handlers through RunHandler on a fake form and checks how each ending is reported. A
 * NumericFailure arrives in the outcome's failure, another thrown value as text in its error, and
 * a normal end leaves both empty. What a handler wrote before throwing must still be in the form.
 */
#include "frame/core/handler_run.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/core/fake_form.h"

namespace frame {
namespace {

struct RunCase {
  const char* name;
  Handler handler;
  // Empty means the outcome must hold no failure either; no case expects both a failure and an
  // error.
  std::optional<FailureKind> failure;
  std::optional<std::string> error;
};

// Every handler first writes into the text box, then ends as the case says.
const std::vector<RunCase>& RunCases() {
  static const std::vector<RunCase> cases = {
      {"to its end", [](Form& f) { f.setText({"Text1"}, "x"); }, std::nullopt, std::nullopt},
      {"a numeric failure",
       [](Form& f) {
         f.setText({"Text1"}, "x");
         throw NumericFailure(FailureKind::DivisionByZero, "время полета равно 0");
       },
       FailureKind::DivisionByZero, std::nullopt},
      {"another std::exception",
       [](Form& f) {
         f.setText({"Text1"}, "x");
         throw std::out_of_range("map::at");
       },
       std::nullopt, "Внутренняя ошибка программы: map::at"},
      {"something that is no std::exception",
       [](Form& f) {
         f.setText({"Text1"}, "x");
         // An int has no what(), so the expected text stops before the colon.
         throw 7;
       },
       std::nullopt, "Внутренняя ошибка программы"},
  };
  return cases;
}

FormDescription OneTextBox() {
  FormDescription description;
  TextBoxControl box;
  box.id = {"Text1"};
  description.controls.push_back(box);
  return description;
}

TEST(RunHandlerTest, CatchesWhatTheHandlerThrowsAndKeepsWhatItDid) {
  for (const RunCase& c : RunCases()) {
    // A new form for each case, so the "x" cannot be left over from the one before.
    FakeForm form(OneTextBox());
    const HandlerOutcome outcome = RunHandler(c.handler, form);
    EXPECT_EQ(form.text({"Text1"}), "x") << c.name;
    EXPECT_EQ(outcome.error, c.error) << c.name;
    // Must be an ASSERT: the checks below dereference outcome.failure, which a mere EXPECT would
    // let them do while it is empty.
    ASSERT_EQ(outcome.failure.has_value(), c.failure.has_value()) << c.name;
    if (c.failure) {
      EXPECT_EQ(outcome.failure->kind(), *c.failure) << c.name;
      // One text serves the whole table because a single case expects a failure; a second one with
      // another detail would need its own message field.
      EXPECT_EQ(FailureMessage(*outcome.failure), "Деление на ноль: время полета равно 0")
          << c.name;
    }
  }
}

TEST(RunHandlerTest, AnEmptyHandlerEndsAtOnce) {
  FakeForm form(OneTextBox());
  const HandlerOutcome outcome = RunHandler(Handler{}, form);
  EXPECT_FALSE(outcome.failure);
  EXPECT_FALSE(outcome.error);
}

}  // namespace
}  // namespace frame
