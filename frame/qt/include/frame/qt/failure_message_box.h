#pragma once

#include <functional>
#include <string>

#include "frame/core/numeric_failure.h"

class QWidget;

namespace frame::qt {

// Tells the user about a failure that a handler did not handle. The default shows a modal message
// box in Russian; tests hand in their own so that nothing waits for a click.
using FailurePresenter = std::function<void(QWidget* window, const NumericFailure& failure)>;
void ShowFailureMessageBox(QWidget* window, const NumericFailure& failure);

// The same for any other error escaping a handler (a std::exception that is no NumericFailure,
// e.g. a control name the form does not have): message is Russian text naming the error.
using ErrorPresenter = std::function<void(QWidget* window, const std::string& message)>;
void ShowErrorMessageBox(QWidget* window, const std::string& message);

}  // namespace frame::qt
