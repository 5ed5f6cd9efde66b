#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "frame/core/colour.h"
#include "frame/core/control_id.h"
#include "frame/core/picture.h"

namespace frame {

class Form;

// A window described as data: each platform builds any such description into its own controls (Qt's
// widgets, the page's elements), so a program is no more than its description and its handlers.
// Places and sizes are in twips (1/1440 inch), 15 twips to a pixel, measured from the top-left
// corner of the container: of the form's client area, of a frame's outer edge, of the inside of a
// picture box's border.

// Twips to one logical pixel, on every platform.
inline constexpr int kTwipsPerPixel = 15;

struct Font {
  // A name the program writes as a literal: a view of it, so that a description's fonts are
  // constant data rather than a string made for each control.
  std::string_view face = "Times New Roman";
  double points = 12;  // shown at points * 96 / 72 pixels: 18 pt is 24 px
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int charset = 204;  // Cyrillic
};

enum class Alignment { Left, Right, Centre };

struct Place {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// Frames, picture boxes, text boxes and command buttons are windows of their own and lie above the
// painted controls of their container (labels, shapes, lines, images). Among siblings of the same
// sort, the control listed first lies on top. No font means the platform's default font; no
// foreColour the platform's default text colour.
//
// An accessibleName is what assistive technology (a screen reader) calls the control in place of
// its look: a text box's row caption with its unit, "Время t, с". It is never shown; empty means
// the platform's own (a button's caption, nothing for a text box or a picture box).

struct FrameControl {
  ControlId id;
  ControlId container;
  Place place;
  Colour backColour = SystemColour::ButtonFace;
  std::optional<Colour> foreColour;
  std::optional<Font> font;
  std::string caption;
};

struct PictureBoxControl {
  ControlId id;
  ControlId container;
  Place place;  // outer size, border included
  Colour backColour = SystemColour::ButtonFace;
  bool border = true;                // the fixed single border, drawn sunken
  std::optional<Font> font;          // what Print writes in
  std::optional<Colour> foreColour;  // and in which colour; default the button-text colour
  std::string accessibleName{};
};

struct TextBoxControl {
  ControlId id;
  ControlId container;
  Place place;
  std::optional<Colour> foreColour;
  std::optional<Font> font;
  Alignment alignment = Alignment::Left;
  std::string text;  // at start
  std::string accessibleName{};
};

struct CommandButtonControl {
  ControlId id;
  ControlId container;
  Place place;
  bool graphical = false;  // Style 1: the face is painted in backColour
  Colour backColour = SystemColour::ButtonFace;
  std::optional<Font> font;
  std::string caption;
  std::string accessibleName{};
};

struct LabelControl {
  ControlId id;
  ControlId container;
  Place place;
  bool transparent = true;
  std::optional<Colour> foreColour;
  std::optional<Font> font;
  Alignment alignment = Alignment::Left;
  bool wordWrap = false;  // breaks the caption over several lines at blanks to fit the width
  std::string caption;
};

struct ShapeControl {  // a rectangle
  ControlId id;
  ControlId container;
  Place place;
  bool opaque = false;  // BackStyle 1: filled with fillColour
  Colour fillColour = SystemColour::WindowBackground;
  bool outlined = true;  // BorderStyle 1: a solid outline
  Colour borderColour = SystemColour::WindowText;
  int borderWidth = 1;  // pixels
};

struct LineControl {
  ControlId id;
  ControlId container;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // twips
  int width = 1;                       // pixels, solid
  Colour colour = SystemColour::WindowText;
};

struct ImageControl {
  ControlId id;
  ControlId container;
  int left = 0;
  int top = 0;  // shown at the picture's natural size
  Picture picture;
};

using Control = std::variant<FrameControl, PictureBoxControl, TextBoxControl, CommandButtonControl,
                             LabelControl, ShapeControl, LineControl, ImageControl>;

const ControlId& IdOf(const Control& control);
const ControlId& ContainerOf(const Control& control);
// Frames, picture boxes, text boxes and command buttons.
bool IsWindowed(const Control& control);

enum class StartUpPosition {
  Manual,          // the design position
  WindowsDefault,  // the system's default placement
};

struct WindowDescription {
  std::string caption;  // may be empty: the title bar shows no text
  int clientWidth = 0;  // twips
  int clientHeight = 0;
  Colour backColour = SystemColour::ButtonFace;
  // Always a fixed single border that cannot be resized, with the system menu and the close
  // button and neither minimise nor maximise button, and the stock window icon.
  StartUpPosition startUp = StartUpPosition::Manual;
  int designLeft = 0;  // client area's design position on the screen, twips
  int designTop = 0;
  // What a screen reader calls the window; needed where the caption is empty.
  std::string accessibleName{};
  // The name of the program's desktop entry, without ".desktop": what a desktop's dock or task
  // bar matches the window against to show its name and icon. Empty: the program's file name.
  std::string desktopEntry{};
  // The form's own name ("Form1"): the platform names the window's object by it.
  std::string name{};
};

using Handler = std::function<void(Form&)>;

struct ClickBinding {
  ControlId button;
  Handler handler;
};

struct FormDescription {
  WindowDescription window;
  std::vector<Control> controls;     // container by container, uppermost first
  std::vector<ControlId> tabOrder;   // controls that take the focus; the first has it at start
  Handler load;                      // the form's Load event, raised before the window is shown
  std::vector<ClickBinding> clicks;  // the command buttons' Click events
};

}  // namespace frame
