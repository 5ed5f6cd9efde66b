/*
 * Turns the program's reads, writes and calls on page objects into bridge calls that pass integer
 * places, and counts the handles sharing each place. Results that are objects go through
 * Handle::Adopt, which starts a count; copying raises it, destruction lowers it, and the last
 * handle to go releases the place. Names and texts cross as pointer and byte length, so nothing
 * here relies on a terminating zero.
 */
#include "dom.h"

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "bridge.h"

namespace frame::web {

namespace {

// The places the page's table keeps for the life of the page: none, the window, the document.
constexpr int kPermanent = 3;
constexpr int kWindow = 1;
constexpr int kDocument = 2;

// How many handles share each place of the page's table.
std::vector<int>& Holders() {
  // Indexed by place. Slots 0 to 2 stay at zero, since places below kPermanent are not counted.
  static std::vector<int> holders;
  return holders;
}

// Bytes, not characters: "Начать снова" is 12 characters but 23 bytes in UTF-8.
int Size(std::string_view text) {
  return static_cast<int>(text.size());
}

}  // namespace

// Sets the count to 1 instead of raising it, so a counted place may be adopted only once per
// handing out; further owners must be copies. The window and document are exempt and can be
// adopted at every call.
Handle Handle::Adopt(int place) {
  Handle handle;
  handle.place_ = place;
  if (place >= kPermanent) {
    auto& holders = Holders();
    // Place 7 with an empty vector grows it to 8 slots.
    if (holders.size() <= static_cast<std::size_t>(place))
      holders.resize(static_cast<std::size_t>(place) + 1);
    holders[static_cast<std::size_t>(place)] = 1;
  }
  return handle;
}

Handle::Handle(const Handle& other) : place_(other.place_) {
  if (place_ >= kPermanent)
    ++Holders()[static_cast<std::size_t>(place_)];
}

// The count stays as it is: the source drops to place 0, so its destructor releases nothing.
Handle::Handle(Handle&& other) noexcept : place_(std::exchange(other.place_, 0)) {}

// The parameter already holds its own share, and after the swap its destructor gives up the old
// place. Self-assignment therefore cannot release the object midway.
Handle& Handle::operator=(Handle other) noexcept {
  std::swap(place_, other.place_);
  return *this;
}

Handle::~Handle() {
  // The range test comes first, so places 0 to 2 neither index the counts nor get released.
  if (place_ >= kPermanent && --Holders()[static_cast<std::size_t>(place_)] == 0)
    lesson_release(place_);
}

// Asks the page because one object can be held under two places, so unequal numbers do not prove
// different objects.
bool Handle::is(const Handle& other) const {
  return lesson_same(place_, other.place_) != 0;
}

Handle Window() {
  return Handle::Adopt(kWindow);
}

Handle Document() {
  return Handle::Adopt(kDocument);
}

Handle ById(std::string_view id) {
  return Call(Document(), "getElementById", id);
}

Handle CreateElement(std::string_view tag) {
  return Handle::Adopt(lesson_create(tag.data(), Size(tag)));
}

Handle Append(const Handle& parent, const Handle& child) {
  Call(parent, "appendChild", child);
  return child;
}

void InsertBefore(const Handle& parent, const Handle& node, const Handle& before) {
  lesson_insert_before(parent.place(), node.place(), before.place());
}

void SetAttribute(const Handle& element, std::string_view name, std::string_view value) {
  lesson_set_attribute(element.place(), name.data(), Size(name), value.data(), Size(value));
}

void SetStyle(const Handle& element, std::string_view property, std::string_view value) {
  lesson_set_style(element.place(), property.data(), Size(property), value.data(), Size(value));
}

// Replaces all children of the element, and the text is not parsed as markup.
void SetText(const Handle& element, std::string_view text) {
  Set(element, "textContent", text);
}

void AppendRule(const Handle& sheet, std::string_view rule) {
  lesson_append_rule(sheet.place(), rule.data(), Size(rule));
}

void PutPixels(const Handle& canvas, const unsigned char* rgba, int width, int height) {
  lesson_put_pixels(canvas.place(), rgba, width, height);
}

void FocusInPlace(const Handle& element) {
  lesson_focus(element.place());
}

Handle Get(const Handle& object, std::string_view property) {
  return Handle::Adopt(lesson_get(object.place(), property.data(), Size(property)));
}

double Number(const Handle& object, std::string_view property) {
  return lesson_get_number(object.place(), property.data(), Size(property));
}

bool Flag(const Handle& object, std::string_view property) {
  // NaN equals nothing, so a property that is no number gives false.
  return lesson_get_number(object.place(), property.data(), Size(property)) == 1;
}

std::optional<std::string> ReadText(const Handle& object, std::string_view property) {
  // Most texts the platform reads (a text box's value, a tag's name) fit the buffer; a longer one
  // is read again into room of its length.
  std::array<char, 256> buffer;
  const int length = lesson_get_text(object.place(), property.data(), Size(property), buffer.data(),
                                     static_cast<int>(buffer.size()));
  if (length < 0)
    return std::nullopt;
  // Strictly less: 255 bytes are taken from the buffer, 256 lead to the second read.
  if (static_cast<std::size_t>(length) < buffer.size())
    return std::string(buffer.data(), static_cast<std::size_t>(length));
  // The extra byte keeps a full read below the size: length 300 gives room for 301, and the resize
  // cuts it to 300.
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  const int again = lesson_get_text(object.place(), property.data(), Size(property), text.data(),
                                    static_cast<int>(text.size()));
  // A second read that fails or no longer fits yields an empty text, not nullopt.
  text.resize(again >= 0 && again < static_cast<int>(text.size()) ? static_cast<std::size_t>(again)
                                                                  : 0);
  return text;
}

std::string Text(const Handle& object, std::string_view property) {
  return ReadText(object, property).value_or(std::string());
}

bool IsMethod(const Handle& object, std::string_view property) {
  return lesson_is_method(object.place(), property.data(), Size(property)) != 0;
}

void Set(const Handle& object, std::string_view property, std::string_view text) {
  lesson_set_text(object.place(), property.data(), Size(property), text.data(), Size(text));
}

void Set(const Handle& object, std::string_view property, double number) {
  lesson_set_number(object.place(), property.data(), Size(property), number);
}

// An ignored result is a temporary handle, so its place is released at the end of the caller's
// statement.
Handle Call(const Handle& object, std::string_view method) {
  return Handle::Adopt(lesson_call(object.place(), method.data(), Size(method)));
}

Handle Call(const Handle& object, std::string_view method, std::string_view text) {
  return Handle::Adopt(
      lesson_call_text(object.place(), method.data(), Size(method), text.data(), Size(text)));
}

Handle Call(const Handle& object, std::string_view method, const Handle& argument) {
  return Handle::Adopt(
      lesson_call_object(object.place(), method.data(), Size(method), argument.place()));
}

Handle Call(const Handle& object, std::string_view method, std::initializer_list<double> numbers) {
  return Handle::Adopt(lesson_call_numbers(object.place(), method.data(), Size(method),
                                           numbers.begin(), static_cast<int>(numbers.size())));
}

}  // namespace frame::web
