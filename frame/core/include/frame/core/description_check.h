#pragma once

#include <string>
#include <vector>

#include "frame/core/form_description.h"

namespace frame {

// What keeps a description from being built as it reads, one sentence a fault, in the order of
// the controls, then the tab order, then the Click bindings; empty for a sound description.
// A sound description has:
// - every control named, and no name with its index twice;
// - every control on the form or in a frame or picture box listed before it;
// - a tab order of text boxes, command buttons and picture boxes, each once;
// - Click handlers bound to command buttons, one a button, each with a function to run.
// A form without a Load handler is sound: it has nothing to do before it is shown.
std::vector<std::string> DescriptionProblems(const FormDescription& description);

// The description itself when it is sound; otherwise throws std::invalid_argument saying "the
// form cannot be built:" and then every fault, one a line.
const FormDescription& RequireSound(const FormDescription& description);

}  // namespace frame
