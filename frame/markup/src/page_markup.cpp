/*
 * Runs a form through build and then load on a MarkupPlatform of its own, and gathers the markup,
 * the messages and the unloaded flag that this leaves behind.
 */
#include "frame/markup/page_markup.h"

#include <utility>

#include "frame/core/form_session.h"
#include "frame/markup/css.h"
#include "frame/markup/markup_platform.h"

namespace frame::markup {

std::string PageTitle(const WindowDescription& window) {
  return !window.caption.empty() ? window.caption : window.accessibleName;
}

PageMarkup MarkupAfterLoad(FormDescription description) {
  MarkupPlatform platform;
  FormSession session(std::move(description), platform);
  session.build();
  session.load();
  // Read from the session, because the description was moved into it.
  const WindowDescription& window = session.description().window;
  return {.title = PageTitle(window),
          .background = CssColour(window.backColour),
          .form = platform.html(),
          .told = platform.told(),
          .unloaded = session.unloaded()};
}

}  // namespace frame::markup
