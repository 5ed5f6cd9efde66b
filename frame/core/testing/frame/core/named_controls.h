#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <span>

#include "frame/core/control_id.h"
#include "frame/core/form_description.h"

namespace frame {

// A control the program's code names by its role: its name, the kind the role needs (any control
// of that kind) and the container it must sit in.
struct NamedControl {
  const ControlId& id;
  Control kind;
  const ControlId& container;
};

// Each named control is a control of the form, of the kind and in the container its role needs; a
// wrong name would send a command to another control or to none. Stops at the first name the
// form lacks.
inline void ExpectNamedControlsInForm(const FormDescription& description,
                                      std::span<const NamedControl> named) {
  for (const NamedControl& n : named) {
    const auto found = std::find_if(description.controls.begin(), description.controls.end(),
                                    [&n](const Control& control) { return IdOf(control) == n.id; });
    ASSERT_NE(found, description.controls.end()) << n.id.toString();
    EXPECT_EQ(found->index(), n.kind.index()) << n.id.toString();
    EXPECT_EQ(ContainerOf(*found), n.container) << n.id.toString();
  }
}

}  // namespace frame
