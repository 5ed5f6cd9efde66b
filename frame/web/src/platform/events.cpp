/*
 * Carries browser events into C++ callbacks by number. A callback is stored in one list and its
 * index goes to the page's script as a token, which comes back through lessonEvent to Dispatch.
 * Entries are only ever appended, so a token keeps its meaning.
 */
#include "events.h"

#include <emscripten/bind.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace frame::web {

namespace {

// Every callback of the page by its token; the page's script (listen.js) hands the token back.
std::vector<EventCallback>& Callbacks() {
  static std::vector<EventCallback> callbacks;
  return callbacks;
}

void Dispatch(int token, val event) {
  auto& callbacks = Callbacks();
  // A token outside the list is ignored.
  if (token >= 0 && static_cast<std::size_t>(token) < callbacks.size())
    callbacks[static_cast<std::size_t>(token)](std::move(event));
}

int Register(EventCallback callback) {
  auto& callbacks = Callbacks();
  callbacks.push_back(std::move(callback));
  return static_cast<int>(callbacks.size() - 1);
}

}  // namespace

void Listen(val target, std::string_view type, EventCallback callback) {
  val::module_property("lessonListen")(target, val(std::string(type)),
                                       Register(std::move(callback)));
}

// Registered once here; repeated requests reuse the token and do not lengthen the list.
Later::Later(EventCallback callback) : token_(Register(std::move(callback))) {}

void Later::beforeNextFrame() const {
  val::module_property("lessonFrame")(token_);
}

void Later::inTask() const {
  val::module_property("lessonTask")(token_);
}

}  // namespace frame::web

EMSCRIPTEN_BINDINGS(frame_web_events) {
  emscripten::function("lessonEvent", &frame::web::Dispatch);
}
