#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "frame/core/colour.h"
#include "frame/core/control_id.h"
#include "frame/core/form_description.h"
#include "frame/core/picture.h"

namespace frame {

// A window's controls as constant data: one record a control, with the same fields and defaults as
// the control it describes (form_description.h), its texts as literals and its picture as the
// function that draws it. A program writes its controls as a constexpr table of these, which the
// compiler lays down as bytes; ControlsOf makes the controls from them when the window is built,
// in one loop rather than the code of each control's every field.

// A control's name and index, or a ControlId the program names its control by.
class IdRecord {
 public:
  constexpr IdRecord(const ControlId& id) : known_(&id) {}  // NOLINT: written as a ControlId
  constexpr IdRecord(const char* name, int index = ControlId::kNoIndex)  // NOLINT: as {"Label1", 0}
      : name_(name), index_(index) {}
  ControlId id() const;

 private:
  const ControlId* known_ = nullptr;
  std::string_view name_;
  int index_ = ControlId::kNoIndex;
};

struct FrameRecord {
  IdRecord id;
  IdRecord container;
  Place place;
  Colour backColour = SystemColour::ButtonFace;
  std::optional<Colour> foreColour;
  std::optional<Font> font;
  std::string_view caption;
};

struct PictureBoxRecord {
  IdRecord id;
  IdRecord container;
  Place place;
  Colour backColour = SystemColour::ButtonFace;
  bool border = true;
  std::optional<Font> font;
  std::optional<Colour> foreColour;
  std::string_view accessibleName{};
};

struct TextBoxRecord {
  IdRecord id;
  IdRecord container;
  Place place;
  std::optional<Colour> foreColour;
  std::optional<Font> font;
  Alignment alignment = Alignment::Left;
  std::string_view text;
  std::string_view accessibleName{};
};

struct CommandButtonRecord {
  IdRecord id;
  IdRecord container;
  Place place;
  bool graphical = false;
  Colour backColour = SystemColour::ButtonFace;
  std::optional<Font> font;
  std::string_view caption;
  std::string_view accessibleName{};
};

struct LabelRecord {
  IdRecord id;
  IdRecord container;
  Place place;
  bool transparent = true;
  std::optional<Colour> foreColour;
  std::optional<Font> font;
  Alignment alignment = Alignment::Left;
  bool wordWrap = false;
  std::string_view caption;
};

struct ShapeRecord {
  IdRecord id;
  IdRecord container;
  Place place;
  bool opaque = false;
  Colour fillColour = SystemColour::WindowBackground;
  bool outlined = true;
  Colour borderColour = SystemColour::WindowText;
  int borderWidth = 1;
};

struct LineRecord {
  IdRecord id;
  IdRecord container;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int width = 1;
  Colour colour = SystemColour::WindowText;
};

struct ImageRecord {
  IdRecord id;
  IdRecord container;
  int left = 0;
  int top = 0;
  Picture (*picture)() = nullptr;  // draws the picture; none leaves it empty
};

using ControlRecord =
    std::variant<FrameRecord, PictureBoxRecord, TextBoxRecord, CommandButtonRecord, LabelRecord,
                 ShapeRecord, LineRecord, ImageRecord>;

// The controls the records describe, in their order.
std::vector<Control> ControlsOf(std::span<const ControlRecord> records);

}  // namespace frame
