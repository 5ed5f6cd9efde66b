#include "lesson_ended.h"

#include "platform/dom.h"
#include "platform/events.h"

namespace frame::web {

void EndLesson() {
  val window = val::global("window");
  window.call<void>("close");
  // A page the user opened is not closed by its script: it goes on, and says so.
  val body = Document()["body"];
  SetText(body, "");
  val ended = Append(body, CreateElement("main"));
  ended.set("id", std::string("ended"));
  val line = Append(ended, CreateElement("p"));
  line.set("id", std::string("ended-line"));
  SetText(line, "Урок окончен. Эту вкладку можно закрыть.");
  val again = Append(ended, CreateElement("button"));
  again.set("id", std::string("restart"));
  again.set("type", std::string("button"));
  SetText(again, "Начать снова");
  Listen(again, "click", [](val) { val::global("location").call<void>("reload"); });
  // Without scrolling: in a frame, focus() would scroll the embedding page to the button.
  val options = val::object();
  options.set("preventScroll", true);
  again.call<void>("focus", options);
}

}  // namespace frame::web
