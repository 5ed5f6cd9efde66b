// Writes where each control of both lessons lies, as their descriptions give it, for the
// end-to-end tests to click and read: one line per control,
//   program <tab> control <tab> left <tab> top <tab> width <tab> height
// in twips from the top-left corner of the form's client area, and first the form itself, named
// Form1, its client area's size at 0 0. Controls inside a picture box are
// left out (their places start inside its border, which the tests never need), and so are lines
// and images, drawn by coordinates rather than placed.
//
//   control_places OUTPUT.tsv
#include <cstdio>
#include <map>
#include <string>
#include <type_traits>
#include <variant>

#include "frame/core/form_description.h"
#include "sidetoss/form1.h"
#include "uptoss/form1.h"

namespace {

struct Found {
  frame::ControlId container;
  frame::Place place;
  bool frame = false;  // a frame, whose contents are placed from its outer edge
};

bool Write(std::FILE* out, const char* program, const frame::FormDescription& description) {
  if (std::fprintf(out, "%s\tForm1\t0\t0\t%d\t%d\n", program, description.window.clientWidth,
                   description.window.clientHeight) < 0)
    return false;
  std::map<std::string, Found> controls;
  for (const frame::Control& control : description.controls) {
    std::visit(
        [&](const auto& c) {
          using Kind = std::decay_t<decltype(c)>;
          // Lines and images are drawn by coordinates, not placed: the tests need neither.
          if constexpr (requires { c.place; })
            controls[c.id.toString()] = {c.container, c.place,
                                         std::is_same_v<Kind, frame::FrameControl>};
        },
        control);
  }
  for (const auto& [name, found] : controls) {
    frame::Place place = found.place;
    bool placed = true;
    for (frame::ControlId container = found.container; !container.isForm();) {
      const auto it = controls.find(container.toString());
      if (it == controls.end() || !it->second.frame) {
        placed = false;
        break;
      }
      place.left += it->second.place.left;
      place.top += it->second.place.top;
      container = it->second.container;
    }
    if (placed && std::fprintf(out, "%s\t%s\t%d\t%d\t%d\t%d\n", program, name.c_str(), place.left,
                               place.top, place.width, place.height) < 0)
      return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: control_places OUTPUT.tsv\n");
    return 2;
  }
  std::FILE* out = std::fopen(argv[1], "w");
  if (out == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  const bool written = Write(out, "uptoss", uptoss::DescribeForm1()) &&
                       Write(out, "sidetoss", sidetoss::DescribeForm1());
  return std::fclose(out) == 0 && written ? 0 : 1;
}
