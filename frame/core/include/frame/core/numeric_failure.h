#pragma once

#include <stdexcept>
#include <string>

namespace frame {

// The two ways the lessons' arithmetic can fail. Underflow is no failure: a result too small
// for its precision quietly becomes a subnormal value or zero.
enum class FailureKind {
  Overflow,        // a result beyond the range of the precision it is rounded to
  DivisionByZero,  // a non-zero number divided by zero (0 / 0 counts as an overflow)
};

// Thrown at the step of a command that uses a failed value. The window platform catches it,
// tells the pupil in Russian what went wrong, and keeps the window working.
class NumericFailure : public std::runtime_error {
 public:
  explicit NumericFailure(FailureKind kind, std::string detail = {});

  FailureKind kind() const { return kind_; }
  // What the failing step was computing, in Russian, e.g. "время полета равно 0"; may be empty.
  const std::string& detail() const { return detail_; }

 private:
  FailureKind kind_;
  std::string detail_;
};

// The Russian message shown for a failure: its kind, then what the failing step was computing,
// e.g. "Деление на ноль: время полета равно 0"; an overflow that says nothing more reads
// "Переполнение: результат слишком велик".
std::string FailureMessage(const NumericFailure& failure);

}  // namespace frame
