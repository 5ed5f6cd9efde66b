#include "dom.h"

#include <cmath>
#include <cstdio>

namespace frame::web {

namespace {

val Str(std::string_view text) {
  return val(std::string(text));
}

}  // namespace

val Document() {
  return val::global("document");
}

val CreateElement(std::string_view tag) {
  return Document().call<val>("createElement", Str(tag));
}

val Append(val parent, val child) {
  parent.call<void>("appendChild", child);
  return child;
}

void SetAttribute(val element, std::string_view name, std::string_view value) {
  element.call<void>("setAttribute", Str(name), Str(value));
}

void SetStyle(val element, std::string_view property, std::string_view value) {
  element["style"].call<void>("setProperty", Str(property), Str(value));
}

void SetText(val element, std::string_view text) {
  element.set("textContent", Str(text));
}

std::string Px(double pixels) {
  char text[32];
  if (pixels == std::floor(pixels) && std::abs(pixels) < 1e9) {
    std::snprintf(text, sizeof text, "%dpx", static_cast<int>(pixels));
  } else {
    std::snprintf(text, sizeof text, "%.4fpx", pixels);
  }
  return text;
}

}  // namespace frame::web
