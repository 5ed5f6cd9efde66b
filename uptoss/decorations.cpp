#include "decorations.h"

namespace uptoss {

const std::array<frame::ControlId, 8>& Decorations() {
  static const std::array<frame::ControlId, 8> decorations{
      frame::ControlId{"Image1"}, frame::ControlId{"Image3"}, frame::ControlId{"Label7"},
      frame::ControlId{"Label8"}, frame::ControlId{"Label9"}, frame::ControlId{"Label10"},
      frame::ControlId{"Line1"},  frame::ControlId{"Line2"},
  };
  return decorations;
}

}  // namespace uptoss
