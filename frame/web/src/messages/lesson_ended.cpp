#include "lesson_ended.h"

#include "platform/dom.h"
#include "platform/events.h"

namespace frame::web {

void EndLesson() {
  Call(Window(), "close");
  // A page the user opened is not closed by its script: it goes on, and says so.
  const Handle body = Get(Document(), "body");
  SetText(body, "");
  Handle ended = Append(body, CreateElement("main"));
  Set(ended, "id", "ended");
  Handle line = Append(ended, CreateElement("p"));
  Set(line, "id", "ended-line");
  SetText(line, "Урок окончен. Эту вкладку можно закрыть.");
  Handle again = Append(ended, CreateElement("button"));
  Set(again, "id", "restart");
  Set(again, "type", "button");
  SetText(again, "Начать снова");
  Listen(again, "click", [](const Handle&) { Call(Get(Window(), "location"), "reload"); });
  // Without scrolling: in a frame, focus() would scroll the embedding page to the button.
  FocusInPlace(again);
}

}  // namespace frame::web
