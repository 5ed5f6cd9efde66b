#pragma once

#include "frame/core/control_id.h"
#include "frame/core/form_description.h"

namespace frame {

// A control of the kind with its name and its container, the rest as it comes.
template <typename Kind>
Control Make(const ControlId& id, const ControlId& container = {}) {
  Kind control;
  control.id = id;
  control.container = container;
  return control;
}

}  // namespace frame
