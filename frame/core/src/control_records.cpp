/*
 * Turns a table of control records into the controls of a form description. ControlsOf visits the
 * records one after another, and MakeControl builds the control that matches each record's type.
 * Both the control's own id and its container's go through IdRecord::id, and texts are copied into
 * strings on the way.
 */
#include "frame/core/control_records.h"

#include <string>

namespace frame {

// An id that already exists is copied through the pointer, so it must still be alive at this call;
// name and index count only when the pointer is null.
ControlId IdRecord::id() const {
  return known_ != nullptr ? *known_ : ControlId{std::string(name_), index_};
}

namespace {

// The values are matched to a control's fields by position alone: swapping two of the same type,
// such as x1 and y1 of a line, still compiles. The order differs between controls: a frame takes
// its font after foreColour, a picture box before it.
struct MakeControl {
  Control operator()(const FrameRecord& r) const {
    return FrameControl{r.id.id(), r.container.id(),      r.place, r.backColour, r.foreColour,
                        r.font,    std::string(r.caption)};
  }
  Control operator()(const PictureBoxRecord& r) const {
    return PictureBoxControl{
        r.id.id(), r.container.id(), r.place,      r.backColour,
        r.border,  r.font,           r.foreColour, std::string(r.accessibleName)};
  }
  Control operator()(const TextBoxRecord& r) const {
    return TextBoxControl{r.id.id(),
                          r.container.id(),
                          r.place,
                          r.foreColour,
                          r.font,
                          r.alignment,
                          std::string(r.text),
                          std::string(r.accessibleName)};
  }
  Control operator()(const CommandButtonRecord& r) const {
    return CommandButtonControl{r.id.id(),
                                r.container.id(),
                                r.place,
                                r.graphical,
                                r.backColour,
                                r.font,
                                std::string(r.caption),
                                std::string(r.accessibleName)};
  }
  Control operator()(const LabelRecord& r) const {
    return LabelControl{r.id.id(),     r.container.id(), r.place,
                        r.transparent, r.foreColour,     r.font,
                        r.alignment,   r.wordWrap,       std::string(r.caption)};
  }
  Control operator()(const ShapeRecord& r) const {
    return ShapeControl{r.id.id(),    r.container.id(), r.place,        r.opaque,
                        r.fillColour, r.outlined,       r.borderColour, r.borderWidth};
  }
  Control operator()(const LineRecord& r) const {
    return LineControl{r.id.id(), r.container.id(), r.x1, r.y1, r.x2, r.y2, r.width, r.colour};
  }
  // The picture function runs at each conversion; a null one gives a picture of 0 x 0 without
  // pixels.
  Control operator()(const ImageRecord& r) const {
    return ImageControl{r.id.id(), r.container.id(), r.left, r.top,
                        r.picture != nullptr ? r.picture() : Picture{}};
  }
};

}  // namespace

// Control i comes from record i. The order matters beyond this function, as StackingOrder puts the
// earlier of two controls of one kind on top.
std::vector<Control> ControlsOf(std::span<const ControlRecord> records) {
  std::vector<Control> controls;
  controls.reserve(records.size());
  for (const ControlRecord& record : records)
    controls.push_back(std::visit(MakeControl{}, record));
  return controls;
}

}  // namespace frame
