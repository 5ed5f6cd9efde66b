#pragma once

namespace frame::web {

// Printed, the form stands on one sheet whatever the paper and its orientation: scaled down evenly
// to the largest hundredth that fits the page's width and height. The page's style sheet takes the
// scale from two properties, which rules added here set for each page size (a print media query
// sees the page's size, the form's size is the form's own).
void FitPrintedPage(int formWidth, int formHeight);

}  // namespace frame::web
