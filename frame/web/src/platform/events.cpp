#include "events.h"

#include <emscripten/emscripten.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "bridge.h"

namespace frame::web {

namespace {

// Every callback of the page by its token; the page's side of the bridge (bridge.js) hands the
// token back.
std::vector<EventCallback>& Callbacks() {
  static std::vector<EventCallback> callbacks;
  return callbacks;
}

// The page's event for the callback of the token: the event's place in the page's table, which
// this call owns (0 for a frame or a task).
void Dispatch(int token, int event) {
  const Handle handle = Handle::Adopt(event);
  auto& callbacks = Callbacks();
  if (token >= 0 && static_cast<std::size_t>(token) < callbacks.size())
    callbacks[static_cast<std::size_t>(token)](handle);
}

int Register(EventCallback callback) {
  auto& callbacks = Callbacks();
  callbacks.push_back(std::move(callback));
  return static_cast<int>(callbacks.size() - 1);
}

}  // namespace

void Listen(const Handle& target, std::string_view type, EventCallback callback) {
  lesson_listen(target.place(), type.data(), static_cast<int>(type.size()),
                Register(std::move(callback)));
}

// Registered once here; repeated requests reuse the token and do not lengthen the list.
Later::Later(EventCallback callback) : token_(Register(std::move(callback))) {}

void Later::beforeNextFrame() const {
  lesson_frame(token_);
}

void Later::inTask() const {
  lesson_task(token_);
}

void Later::whenDone() const {
  lesson_when_done(token_);
}

}  // namespace frame::web

extern "C" EMSCRIPTEN_KEEPALIVE void lesson_event(int token, int event) {
  frame::web::Dispatch(token, event);
}
