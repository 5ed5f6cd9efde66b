#include "print_fit.h"

#include <string>

#include "dom.h"

namespace frame::web {

namespace {

// The smallest scale a printed form is given: a fifth of its size.
constexpr int kSmallestHundredths = 20;

// The rules go into the sheet through the CSS object model, which no Content-Security-Policy
// restricts.
void AddRules(const Handle& sheet, const char* property, const char* feature, int formSize) {
  for (int hundredths = kSmallestHundredths; hundredths <= 100; ++hundredths) {
    const double needed = formSize * hundredths / 100.0;
    const std::string rule = std::string("@media print and (min-") + feature + ":" + Px(needed) +
                             "){:root{" + property + ":" + Decimal(hundredths / 100.0, 2) + "}}";
    AppendRule(sheet, rule);
  }
}

}  // namespace

void FitPrintedPage(int formWidth, int formHeight) {
  if (formWidth <= 0 || formHeight <= 0)
    return;
  // A style sheet of their own: one rule more in the page's sheet would have WebKit restyle the
  // page and draw its text again a shade differently, a change the pupil could see.
  const Handle element = Append(Get(Document(), "head"), CreateElement("style"));
  const Handle sheet = Get(element, "sheet");
  if (!sheet)
    return;
  const std::string base = ":root{--lesson-print-width:" + Decimal(kSmallestHundredths / 100.0, 2) +
                           ";--lesson-print-height:" + Decimal(kSmallestHundredths / 100.0, 2) +
                           "}";
  AppendRule(sheet, base);
  AddRules(sheet, "--lesson-print-width", "width", formWidth);
  AddRules(sheet, "--lesson-print-height", "height", formHeight);
}

}  // namespace frame::web
