#pragma once

#include <emscripten/val.h>

#include <string>
#include <string_view>

namespace frame::web {

using emscripten::val;

// The few DOM steps the platform takes, over emscripten::val.
val Document();
// A new element of the tag, not yet in the page.
val CreateElement(std::string_view tag);
// Appends child to parent and returns child.
val Append(val parent, val child);
void SetAttribute(val element, std::string_view name, std::string_view value);
void SetStyle(val element, std::string_view property, std::string_view value);
void SetText(val element, std::string_view text);
// A number for CSS, rounded to the decimals, "0.5278"; whole numbers without a fraction.
std::string Decimal(double value, int decimals = 4);
// A number of CSS pixels, "24px"; whole numbers without a fraction.
std::string Px(double pixels);

}  // namespace frame::web
