#include "frame/core/numeric_failure.h"

#include <utility>

namespace frame {

namespace {

// What failed, in words a pupil understands.
std::string KindMessage(FailureKind kind) {
  switch (kind) {
    case FailureKind::Overflow:
      return "Переполнение";
    case FailureKind::DivisionByZero:
      return "Деление на ноль";
  }
  return "Ошибка вычисления";
}

// Why, when the failing step does not say.
std::string DefaultDetail(FailureKind kind) {
  return kind == FailureKind::Overflow ? "результат слишком велик" : "";
}

}  // namespace

NumericFailure::NumericFailure(FailureKind kind, std::string detail)
    : std::runtime_error(KindMessage(kind)), kind_(kind), detail_(std::move(detail)) {}

std::string FailureMessage(const NumericFailure& failure) {
  const std::string detail =
      failure.detail().empty() ? DefaultDetail(failure.kind()) : failure.detail();
  const std::string kind = KindMessage(failure.kind());
  return detail.empty() ? kind : kind + ": " + detail;
}

}  // namespace frame
