#include "loaded_form.h"

#include <string>

#include "frame/core/description_check.h"
#include "frame/core/handler_run.h"
#include "frame/core/lesson_frame.h"
#include "frame/core/numeric_failure.h"
#include "messages/failure_dialog.h"
#include "messages/lesson_ended.h"
#include "platform/events.h"
#include "platform/look.h"
#include "platform/page_placement.h"

namespace frame::web {

LoadedForm::LoadedForm(FormDescription description)
    : description_(std::move(description)),
      built_(BuildForm(RequireSound(description_))),
      form_(built_, [this] { unload(); }),
      settle_([this](val) {
        settling_ = false;
        if (unloaded_)
          return;
        paint();
        form_.showBeginnings();
      }),
      draw_([this](val) {
        if (!unloaded_)
          draw();
      }),
      warm_([this](val) { warmed_.inTask(); }),
      warmed_([this](val) { form_.decimalSeparator(); }) {
  val document = Document();
  // The caption is the page's title; where it is empty, the tab is named as a screen reader names
  // the window.
  const std::string& title = !description_.window.caption.empty()
                                 ? description_.window.caption
                                 : description_.window.accessibleName;
  if (!title.empty())
    document.set("title", title);
  SetStyle(document["body"], "background-color", CssColour(description_.window.backColour));
  Append(document["body"], built_.form);
  for (const ClickBinding& click : description_.clicks) {
    Listen(built_.elements.at(click.button.toString()), "click",
           [this, handler = click.handler](val) { run(handler); });
  }
  scale_ = FitScale(PixelsFromTwips(description_.window.clientWidth),
                    PixelsFromTwips(description_.window.clientHeight), CurrentViewport());
  ApplyScale(built_.form, scale_);
  form_.setScale(scale_);
  run(description_.load);
  if (unloaded_)
    return;
  val window = val::global("window");
  Listen(window, "resize", [this](val) { fit(); });
  val visual = window["visualViewport"];
  if (!visual.isUndefined() && !visual.isNull())
    Listen(visual, "resize", [this](val) { paint(); });
  // Text drawn before the embedded fonts were ready is drawn again in them.
  Listen(document["fonts"], "loadingdone", [this](val) {
    for (auto& [name, box] : built_.pictureBoxes)
      box->invalidate();
    paint();
  });
  SetStyle(built_.form, "visibility", "visible");
  if (!description_.tabOrder.empty())
    built_.elements.at(description_.tabOrder.front().toString()).call<void>("focus");
  // The browser's number format takes long to make the first time (its language's data): made
  // after the form's first frame, so that neither that frame nor the first press waits for it.
  warm_.beforeNextFrame();
}

void LoadedForm::run(const Handler& handler) {
  if (!handler || running_ || unloaded_)
    return;
  running_ = true;
  const HandlerOutcome outcome = RunHandler(handler, form_);
  running_ = false;
  if (unloaded_)
    return;
  form_.describeControls();
  settleBeforeNextFrame();
  if (outcome.failure)
    ShowFailureDialog(*outcome.failure);
  if (outcome.error)
    ShowErrorDialog(*outcome.error);
}

void LoadedForm::fit() {
  if (unloaded_)
    return;
  scale_ = FitScale(PixelsFromTwips(description_.window.clientWidth),
                    PixelsFromTwips(description_.window.clientHeight), CurrentViewport());
  ApplyScale(built_.form, scale_);
  form_.setScale(scale_);
  PlaceOnScreen(form_);
  paint();
}

void LoadedForm::paint() {
  draw();
  align();
}

void LoadedForm::draw() {
  const double ratio = DeviceRatio(scale_);
  for (auto& [name, box] : built_.pictureBoxes)
    box->paint(ratio);
}

void LoadedForm::align() {
  const double ratio = DeviceRatio(scale_);
  for (auto& [name, box] : built_.pictureBoxes)
    box->align(ratio);
}

void LoadedForm::settleBeforeNextFrame() {
  // The drawings, and what needs the page laid out (where they fall on device pixels, the scroll
  // of the texts written), wait for the frame after the handler, as a desktop window paints on
  // its next paint event: the browser lays the page out for that frame anyway, once, however
  // many boxes the handler wrote, and the canvases are drawn once however often they changed.
  if (settling_)
    return;
  settling_ = true;
  // Drawn in a task of its own, which mostly runs before the frame is due; where the frame comes
  // first, it is drawn there, so that no frame shows the texts of a press without its drawings.
  draw_.inTask();
  settle_.beforeNextFrame();
}

void LoadedForm::unload() {
  if (unloaded_)
    return;
  unloaded_ = true;
  EndLesson();
}

}  // namespace frame::web
