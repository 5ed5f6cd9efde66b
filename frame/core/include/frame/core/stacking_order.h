#pragma once

#include <vector>

#include "frame/core/control_id.h"
#include "frame/core/form_description.h"

namespace frame {

// The controls directly in one container (the form itself for the empty id), uppermost first:
// every windowed control lies above every painted one, and within each kind a control listed
// earlier lies above one listed later. Pointers into the description's controls.
std::vector<const Control*> StackingOrder(const FormDescription& description,
                                          const ControlId& container);

}  // namespace frame
