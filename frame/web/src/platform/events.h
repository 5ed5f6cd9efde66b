#pragma once

#include <functional>
#include <string_view>

#include "dom.h"

namespace frame::web {

// Calls back into the program when an event of the type reaches the target (an element, the
// window, the document); the callback sees the event. Listeners stay for the life of the page.
using EventCallback = std::function<void(const Handle& event)>;
void Listen(const Handle& target, std::string_view type, EventCallback callback);

// A callback the program asks for again and again: before the browser's next frame (its
// animation frame callbacks, where it lays the page out anyway), in a task of its own after what
// runs now, or as soon as the script that runs now is done, before the browser renders anything
// (a microtask). Each request calls it once; it lives for the life of the page.
class Later {
 public:
  explicit Later(EventCallback callback);
  void beforeNextFrame() const;
  void inTask() const;
  void whenDone() const;

 private:
  int token_;
};

}  // namespace frame::web
