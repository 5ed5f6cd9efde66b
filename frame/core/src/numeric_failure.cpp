#include "frame/core/numeric_failure.h"

#include <utility>

namespace frame {

namespace {

std::string KindMessage(FailureKind kind) {
  switch (kind) {
    case FailureKind::Overflow:
      return "Переполнение: результат слишком велик";
    case FailureKind::DivisionByZero:
      return "Деление на ноль";
  }
  return "Ошибка вычисления";
}

}  // namespace

NumericFailure::NumericFailure(FailureKind kind, std::string detail)
    : std::runtime_error(KindMessage(kind)), kind_(kind), detail_(std::move(detail)) {}

std::string FailureMessage(const NumericFailure& failure) {
  std::string message = KindMessage(failure.kind());
  if (!failure.detail().empty())
    message += ": " + failure.detail();
  return message;
}

}  // namespace frame
