#include "loaded_form.h"

#include <string>

#include "frame/core/lesson_frame.h"
#include "frame/markup/page_markup.h"
#include "platform/early_presses.h"
#include "platform/events.h"
#include "platform/look.h"
#include "platform/page_placement.h"

namespace frame::web {

LoadedForm::LoadedForm(FormDescription description) : session_(std::move(description), platform_) {
  session_.build();
  const WindowDescription& window = session_.description().window;
  BuiltForm& built = platform_.built();
  const Handle document = Document();
  // The caption is the page's title; where it is empty, the tab is named as a screen reader names
  // the window.
  const std::string title = markup::PageTitle(window);
  if (!title.empty())
    Set(document, "title", title);
  SetStyle(Get(document, "body"), "background-color", CssColour(window.backColour));
  for (const ClickBinding& click : session_.description().clicks) {
    Listen(ElementOf(built, click.button.toString()), "click",
           [this, button = click.button](const Handle&) { session_.click(button); });
  }
  const double scale = FitScale(PixelsFromTwips(window.clientWidth),
                                PixelsFromTwips(window.clientHeight), CurrentViewport());
  ApplyScale(built.form, scale);
  platform_.setScale(scale);
  session_.load();
  if (session_.unloaded())
    return;
  const Handle global = Window();
  Listen(global, "resize", [this](const Handle&) { fit(); });
  const Handle visual = Get(global, "visualViewport");
  if (visual)
    Listen(visual, "resize", [this](const Handle&) { platform_.repaint(); });
  // Text drawn before the embedded fonts were ready is drawn again in them.
  Listen(Get(document, "fonts"), "loadingdone", [this](const Handle&) {
    for (auto& [name, box] : platform_.built().pictureBoxes)
      box->invalidate();
    platform_.repaint();
  });
  session_.show();
  // What the pupil pressed while the program was getting ready, carried out now, once each.
  for (const std::string& pressed : TakeEarlyPresses()) {
    for (const ClickBinding& click : session_.description().clicks) {
      if (click.button.toString() == pressed)
        session_.click(click.button);
    }
  }
}

void LoadedForm::fit() {
  // The resize listener outlives the form, so a resize can still arrive after unloading.
  if (session_.unloaded())
    return;
  const WindowDescription& window = session_.description().window;
  const double scale = FitScale(PixelsFromTwips(window.clientWidth),
                                PixelsFromTwips(window.clientHeight), CurrentViewport());
  ApplyScale(platform_.built().form, scale);
  platform_.setScale(scale);
  PlaceOnScreen(session_.form());
  platform_.repaint();
}

}  // namespace frame::web
