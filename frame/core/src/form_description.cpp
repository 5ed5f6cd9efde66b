/*
 * Answers questions that apply to any kind of control by looking into the variant that holds it.
 */
#include "frame/core/form_description.h"

namespace frame {

const ControlId& IdOf(const Control& control) {
  // The written return type matters: without it the lambda would return a copy, and the reference
  // returned here would dangle.
  return std::visit([](const auto& c) -> const ControlId& { return c.id; }, control);
}

const ControlId& ContainerOf(const Control& control) {
  return std::visit([](const auto& c) -> const ControlId& { return c.container; }, control);
}

bool IsWindowed(const Control& control) {
  return std::holds_alternative<FrameControl>(control) ||
         std::holds_alternative<PictureBoxControl>(control) ||
         std::holds_alternative<TextBoxControl>(control) ||
         std::holds_alternative<CommandButtonControl>(control);
}

}  // namespace frame
