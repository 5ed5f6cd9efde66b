#pragma once

#include <functional>
#include <string_view>

#include "dom.h"

namespace frame::web {

// Calls back into the program when an event of the type reaches the target (an element, the
// window, the document); the callback sees the event. Listeners stay for the life of the page.
using EventCallback = std::function<void(val event)>;
void Listen(val target, std::string_view type, EventCallback callback);

}  // namespace frame::web
