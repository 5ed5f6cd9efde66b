// Writes each lesson's controls as its description lays them out, for the end-to-end tests to
// click and read (e2e/controls.py): one line a control, its program and name, then fields
// name=value, tab-separated:
//   uptoss <tab> Form1 <tab> kind=form <tab> width=14910 <tab> height=10230
//   uptoss <tab> Text4 <tab> kind=text box <tab> container=Frame1(0) <tab> tab=3 <tab> left=2760
//   ...
// The form's line comes first, named as its description names it, with its client area's size.
// Places are in twips from the container's corner: the client area's, a frame's outer edge, the
// inside of a picture box's border (border=1 where it has one). A line gives its ends (x1, y1, x2,
// y2) and its pen width in pixels (pen), an image its corner and its picture's size in pixels
// (pictureWidth, pictureHeight). tab is the control's place in the tab order, for those that take
// the focus.
//
// With a second file, also the texts each face of the lessons' type shows, for the page's fonts
// (frame/web/tools/make_fonts.py), one line a text: program, control, face (regular, bold,
// italic, bold italic; platform for the platform's own font), and what the face shows there:
// caption for a fixed caption, typed for whatever a text box holds or a picture box prints.
//   uptoss <tab> Cmd1 <tab> bold italic <tab> caption <tab> Пуск
//   uptoss <tab> Text4 <tab> bold <tab> typed <tab>
//
//   control_places OUTPUT.tsv [TEXTS.tsv]
#include <cstddef>
#include <cstdio>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "frame/core/form_description.h"
#include "lessons.h"  // kLessons: every lesson's name and window description, made by CMake

namespace {

std::string Field(const char* name, int value) {
  return std::string("\t") + name + "=" + std::to_string(value);
}

std::string PlaceFields(const frame::Place& p) {
  return Field("left", p.left) + Field("top", p.top) + Field("width", p.width) +
         Field("height", p.height);
}

struct Fields {
  std::string operator()(const frame::FrameControl& c) const {
    return "\tkind=frame" + PlaceFields(c.place);
  }
  std::string operator()(const frame::PictureBoxControl& c) const {
    return "\tkind=picture box" + Field("border", c.border ? 1 : 0) + PlaceFields(c.place);
  }
  std::string operator()(const frame::TextBoxControl& c) const {
    return "\tkind=text box" + PlaceFields(c.place);
  }
  std::string operator()(const frame::CommandButtonControl& c) const {
    return "\tkind=command button" + PlaceFields(c.place);
  }
  std::string operator()(const frame::LabelControl& c) const {
    return "\tkind=label" + PlaceFields(c.place);
  }
  std::string operator()(const frame::ShapeControl& c) const {
    return "\tkind=shape" + PlaceFields(c.place);
  }
  std::string operator()(const frame::LineControl& c) const {
    return "\tkind=line" + Field("x1", c.x1) + Field("y1", c.y1) + Field("x2", c.x2) +
           Field("y2", c.y2) + Field("pen", c.width);
  }
  std::string operator()(const frame::ImageControl& c) const {
    return "\tkind=image" + Field("left", c.left) + Field("top", c.top) +
           Field("pictureWidth", c.picture.width) + Field("pictureHeight", c.picture.height);
  }
};

std::string FaceName(const std::optional<frame::Font>& font) {
  if (!font)
    return "platform";
  if (font->bold)
    return font->italic ? "bold italic" : "bold";
  return font->italic ? "italic" : "regular";
}

std::string TextLine(const frame::ControlId& id, const std::optional<frame::Font>& font,
                     const char* shows, const std::string& text) {
  // Appended piece by piece: GCC 12's -Wrestrict takes `"\t" + std::string` for an overlapping
  // copy at -O3 (the Windows build).
  std::string line = "\t";
  for (const std::string& field : {id.toString(), FaceName(font), std::string(shows), text}) {
    line += field;
    line += '\t';
  }
  line.pop_back();
  return line;
}

// The text lines of a control; none for those that show no text.
struct Texts {
  std::string operator()(const frame::FrameControl& c) const {
    return TextLine(c.id, c.font, "caption", c.caption);
  }
  std::string operator()(const frame::PictureBoxControl& c) const {
    return TextLine(c.id, c.font, "typed", "");
  }
  std::string operator()(const frame::TextBoxControl& c) const {
    return TextLine(c.id, c.font, "typed", c.text);
  }
  std::string operator()(const frame::CommandButtonControl& c) const {
    return TextLine(c.id, c.font, "caption", c.caption);
  }
  std::string operator()(const frame::LabelControl& c) const {
    return TextLine(c.id, c.font, "caption", c.caption);
  }
  template <typename Painted>
  std::string operator()(const Painted&) const {
    return "";
  }
};

bool WriteTexts(std::FILE* out, const char* program, const frame::FormDescription& description) {
  for (const frame::Control& control : description.controls) {
    const std::string line = std::visit(Texts{}, control);
    if (!line.empty() && std::fprintf(out, "%s%s\n", program, line.c_str()) < 0)
      return false;
  }
  return true;
}

bool Write(std::FILE* out, const char* program, const frame::FormDescription& description) {
  if (std::fprintf(out, "%s\t%s\tkind=form%s%s\n", program, description.window.name.c_str(),
                   Field("width", description.window.clientWidth).c_str(),
                   Field("height", description.window.clientHeight).c_str()) < 0)
    return false;
  std::map<std::string, int> tabIndex;
  for (std::size_t i = 0; i < description.tabOrder.size(); ++i)
    tabIndex[description.tabOrder[i].toString()] = static_cast<int>(i);
  for (const frame::Control& control : description.controls) {
    const std::string name = frame::IdOf(control).toString();
    const frame::ControlId& container = frame::ContainerOf(control);
    std::string line = program + ("\t" + name) + std::visit(Fields{}, control);
    if (!container.isForm())
      line += "\tcontainer=" + container.toString();
    if (const auto it = tabIndex.find(name); it != tabIndex.end())
      line += Field("tab", it->second);
    if (std::fprintf(out, "%s\n", line.c_str()) < 0)
      return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: control_places OUTPUT.tsv [TEXTS.tsv]\n");
    return 2;
  }
  // Binary: the same bytes under Windows, lines ended by \n alone.
  std::FILE* out = std::fopen(argv[1], "wb");
  if (out == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  std::FILE* texts = argc == 3 ? std::fopen(argv[2], "wb") : nullptr;
  if (argc == 3 && texts == nullptr) {
    std::perror(argv[2]);
    std::fclose(out);
    return 1;
  }
  bool written = false;
  try {
    written = true;
    for (const Lesson& lesson : kLessons) {
      const frame::FormDescription description = lesson.describe();
      written = written && Write(out, lesson.name, description);
      if (texts != nullptr)
        written = written && WriteTexts(texts, lesson.name, description);
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "control_places: %s\n", error.what());
  }
  const bool closed = texts == nullptr || std::fclose(texts) == 0;
  return std::fclose(out) == 0 && closed && written ? 0 : 1;
}
