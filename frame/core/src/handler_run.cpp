/*
 * Runs a handler and sorts what it throws into an outcome: a numeric failure is kept as it is, any
 * other exception becomes an error text.
 */
#include "frame/core/handler_run.h"

#include <exception>

namespace frame {

HandlerOutcome RunHandler(const Handler& handler, Form& form) {
  HandlerOutcome outcome;
  if (!handler)
    return outcome;
  try {
    handler(form);
  } catch (const NumericFailure& caught) {
    outcome.failure = caught;
  } catch (const std::exception& caught) {
    outcome.error = std::string("Внутренняя ошибка программы: ") + caught.what();
  } catch (...) {
    outcome.error = "Внутренняя ошибка программы";
  }
  return outcome;
}

}  // namespace frame
