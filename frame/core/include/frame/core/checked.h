#pragma once

#include <optional>
#include <utility>

#include "frame/core/numeric_failure.h"

namespace frame {

// A value that either was computed or failed. A model gives every result as a Checked value so
// that one result out of range does not keep the others from being given; the command that
// uses a value calls get(), which throws the failure at exactly that step.
template <typename T>
class Checked {
 public:
  Checked(T value) : value_(std::move(value)) {}  // NOLINT: implicit, a computed value
  Checked(NumericFailure failure) : failure_(std::move(failure)) {}  // NOLINT: implicit

  bool ok() const { return !failure_.has_value(); }
  // The failure; only meaningful when !ok().
  const NumericFailure& failure() const { return *failure_; }

  // The value, or throws the failure.
  const T& get() const {
    if (failure_)
      throw *failure_;
    return value_;
  }

 private:
  T value_{};
  std::optional<NumericFailure> failure_;
};

}  // namespace frame
