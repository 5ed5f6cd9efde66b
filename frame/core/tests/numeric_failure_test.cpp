/*
 * Checks the Russian message built from a NumericFailure. A detail follows the words for the kind
 * after a colon; with an empty detail, an overflow gets a general explanation instead, while a
 * division by zero stands alone without a colon.
 */
#include "frame/core/numeric_failure.h"

#include <gtest/gtest.h>

namespace frame {
namespace {

struct MessageCase {
  const char* name;
  FailureKind kind;
  const char* detail;
  const char* message;
  friend void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }
};

// What the pupil reads: the kind of failure, then what the failing step was computing.
const MessageCase kMessages[] = {
    {"overflow_saying_nothing_more", FailureKind::Overflow, "",
     "Переполнение: результат слишком велик"},
    {"overflow_with_its_cause", FailureKind::Overflow, "время полета и дальность равны 0",
     "Переполнение: время полета и дальность равны 0"},
    {"division_by_zero_saying_nothing_more", FailureKind::DivisionByZero, "", "Деление на ноль"},
    {"division_by_zero_with_its_cause", FailureKind::DivisionByZero, "время полета равно 0",
     "Деление на ноль: время полета равно 0"},
};

class FailureMessageTest : public testing::TestWithParam<MessageCase> {};

TEST_P(FailureMessageTest, ReadsInRussian) {
  const MessageCase& c = GetParam();
  // The detail is passed even when it is "", so the empty cases test an explicit empty text, not a
  // constructor call that omits it.
  EXPECT_EQ(FailureMessage(NumericFailure(c.kind, c.detail)), c.message);
}

// Names the tests after the cases, hence the underscores instead of spaces.
INSTANTIATE_TEST_SUITE_P(Failures, FailureMessageTest, testing::ValuesIn(kMessages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace frame
