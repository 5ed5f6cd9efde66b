#include "print_fit.h"

#include <string>

#include "dom.h"

namespace frame::web {

namespace {

// The smallest scale a printed form is given: a fifth of its size.
constexpr int kSmallestHundredths = 20;

// The rules go into the page's own style sheet through the CSS object model, which no
// Content-Security-Policy restricts.
void AddRules(val sheet, const char* property, const char* feature, int formSize) {
  for (int hundredths = kSmallestHundredths; hundredths <= 100; ++hundredths) {
    const double needed = formSize * hundredths / 100.0;
    const std::string rule = std::string("@media print and (min-") + feature + ":" + Px(needed) +
                             "){:root{" + property + ":" + Decimal(hundredths / 100.0, 2) + "}}";
    sheet.call<int>("insertRule", rule, sheet["cssRules"]["length"].as<int>());
  }
}

}  // namespace

void FitPrintedPage(int formWidth, int formHeight) {
  val sheets = Document()["styleSheets"];
  if (sheets.isUndefined() || sheets["length"].as<int>() == 0 || formWidth <= 0 || formHeight <= 0)
    return;
  val sheet = sheets[0];
  const std::string base = ":root{--lesson-print-width:" + Decimal(kSmallestHundredths / 100.0, 2) +
                           ";--lesson-print-height:" + Decimal(kSmallestHundredths / 100.0, 2) +
                           "}";
  sheet.call<int>("insertRule", base, sheet["cssRules"]["length"].as<int>());
  AddRules(sheet, "--lesson-print-width", "width", formWidth);
  AddRules(sheet, "--lesson-print-height", "height", formHeight);
}

}  // namespace frame::web
