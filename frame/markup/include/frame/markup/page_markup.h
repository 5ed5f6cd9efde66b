#pragma once

#include <string>
#include <vector>

#include "frame/core/form_description.h"

namespace frame::markup {

// A lesson's form as its page shows it before its program runs: built by a FormSession on the
// MarkupPlatform and its Load raised, so that the markup shows the form as it stands after Load
// (uptoss hides its decorations there) and nothing changes when the program takes it over. (The
// rules that fit the printed form to its sheet are the program's to add: nobody prints before it
// runs.)
struct PageMarkup {
  std::string title;       // the tab's (PageTitle)
  std::string background;  // the page's colour around the form: the form's, as CSS
  std::string form;        // the form's element, HTML on one line
  // What Load told the user (a failure), and whether it unloaded the form: a page that would
  // show either is no page to build.
  std::vector<std::string> told;
  bool unloaded = false;
};

// The tab's title for a window: its caption, or its accessible name where the caption is empty.
std::string PageTitle(const WindowDescription& window);

// Throws std::invalid_argument, naming every fault, for a description with DescriptionProblems.
PageMarkup MarkupAfterLoad(FormDescription description);

}  // namespace frame::markup
