#pragma once

#include <optional>
#include <string>

#include "frame/core/form.h"
#include "frame/core/form_description.h"
#include "frame/core/numeric_failure.h"

namespace frame {

// How a handler's run ended: with neither set it ran to its end. A numeric failure is kept as
// thrown, for the failure message; any other error becomes the text the pupil is told,
// "Внутренняя ошибка программы: " and what it says (or just "Внутренняя ошибка программы" when it
// is no std::exception).
struct HandlerOutcome {
  std::optional<NumericFailure> failure;
  std::optional<std::string> error;
};

// Runs one handler (nothing for an empty one) on the form, catching whatever it throws. What it
// did before a failure stays done; what is told to the pupil, and when, is FormSession's part.
HandlerOutcome RunHandler(const Handler& handler, Form& form);

}  // namespace frame
