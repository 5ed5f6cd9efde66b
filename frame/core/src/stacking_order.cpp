/*
 * Lists the controls directly in one container, the windowed ones before the rest, each group in
 * the description's order.
 */
#include "frame/core/stacking_order.h"

namespace frame {

std::vector<const Control*> StackingOrder(const FormDescription& description,
                                          const ControlId& container) {
  // These point into description.controls, so they are valid only while that vector lives
  // unchanged.
  std::vector<const Control*> topDown;
  for (bool windowed : {true, false}) {
    for (const Control& control : description.controls) {
      if (ContainerOf(control) == container && IsWindowed(control) == windowed)
        topDown.push_back(&control);
    }
  }
  return topDown;
}

}  // namespace frame
