#include "print_fit.h"

#include <string>

#include "dom.h"

namespace frame::web {

namespace {

// The smallest scale a printed form is given: a fifth of its size.
constexpr int kSmallestHundredths = 20;

// The rules go into the page's own style sheet through the CSS object model, which no
// Content-Security-Policy restricts.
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
  const Handle sheets = Get(Document(), "styleSheets");
  if (!sheets || !(Number(sheets, "length") > 0) || formWidth <= 0 || formHeight <= 0)
    return;
  const Handle sheet = Get(sheets, "0");
  const std::string base = ":root{--lesson-print-width:" + Decimal(kSmallestHundredths / 100.0, 2) +
                           ";--lesson-print-height:" + Decimal(kSmallestHundredths / 100.0, 2) +
                           "}";
  AppendRule(sheet, base);
  AddRules(sheet, "--lesson-print-width", "width", formWidth);
  AddRules(sheet, "--lesson-print-height", "height", formHeight);
}

}  // namespace frame::web
