#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "frame/markup/css.h"

namespace frame::web {

// An object of the page the program holds: its place in the page's table of objects (bridge.js).
// Copies share the place; the page lets the object go when the last copy goes. An empty handle
// holds no object (what null and undefined are to the page).
class Handle {
 public:
  Handle() = default;
  // Owns the place the page's table has just given an object (0: none).
  static Handle Adopt(int place);
  Handle(const Handle& other);
  Handle(Handle&& other) noexcept;
  Handle& operator=(Handle other) noexcept;
  ~Handle();

  explicit operator bool() const { return place_ != 0; }
  int place() const { return place_; }
  // The same object of the page (===).
  bool is(const Handle& other) const;

 private:
  int place_ = 0;
};

// The few DOM steps the platform takes.
Handle Window();
Handle Document();
Handle ById(std::string_view id);
// A new element of the tag, not yet in the page.
Handle CreateElement(std::string_view tag);
// Appends child to parent and returns child.
Handle Append(const Handle& parent, const Handle& child);
void InsertBefore(const Handle& parent, const Handle& node, const Handle& before);
void SetAttribute(const Handle& element, std::string_view name, std::string_view value);
void SetStyle(const Handle& element, std::string_view property, std::string_view value);
void SetText(const Handle& element, std::string_view text);
// Adds the rule at the end of the style sheet.
void AppendRule(const Handle& sheet, std::string_view rule);
// Puts width times height pixels, RGBA bytes, on the canvas.
void PutPixels(const Handle& canvas, const unsigned char* rgba, int width, int height);
// Focuses the element without scrolling: in a frame, focus() would scroll the embedding page.
void FocusInPlace(const Handle& element);

// A property of the object: an object (empty for null and undefined), a number (NaN where it is
// none), a truth (false where it is none), a text (none where it is no text; "" from Text).
Handle Get(const Handle& object, std::string_view property);
double Number(const Handle& object, std::string_view property);
bool Flag(const Handle& object, std::string_view property);
std::optional<std::string> ReadText(const Handle& object, std::string_view property);
std::string Text(const Handle& object, std::string_view property);
bool IsMethod(const Handle& object, std::string_view property);
void Set(const Handle& object, std::string_view property, std::string_view text);
void Set(const Handle& object, std::string_view property, double number);

// The object's method called with nothing, a text, an object or numbers; what it returns.
Handle Call(const Handle& object, std::string_view method);
Handle Call(const Handle& object, std::string_view method, std::string_view text);
Handle Call(const Handle& object, std::string_view method, const Handle& argument);
Handle Call(const Handle& object, std::string_view method, std::initializer_list<double> numbers);

// Numbers for CSS, as the form's markup writes them (frame/markup/css.h): "0.5278", "24px".
using markup::Decimal;
using markup::Px;

}  // namespace frame::web
