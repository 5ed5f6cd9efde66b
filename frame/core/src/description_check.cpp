/*
 * Looks for faults in a form description and gathers them all, so that one exception can list them
 * together. The controls are gone through first, because that pass fills the name table in which
 * the tab order and the Click bindings are then looked up. RequireSound hands a description
 * without problems straight back and throws for any other.
 */
#include "frame/core/description_check.h"

#include <map>
#include <set>
#include <stdexcept>
#include <variant>

#include "frame/core/control_layout.h"

namespace frame {

namespace {

bool TakesFocus(const Control& control) {
  return IsWindowed(control) && !std::holds_alternative<FrameControl>(control);
}

}  // namespace

std::vector<std::string> DescriptionProblems(const FormDescription& description) {
  std::vector<std::string> problems;
  std::map<std::string, const Control*> byName;
  std::set<std::string> containers;  // listed so far
  for (const Control& control : description.controls) {
    const ControlId& id = IdOf(control);
    // The empty id stands for the form itself. Such a control is skipped, so it never enters the
    // name table.
    if (id.isForm()) {
      problems.push_back("a control has no name");
      continue;
    }
    const std::string name = id.toString();
    // The first control of a name stays in the table, so the later checks judge that one.
    if (!byName.emplace(name, &control).second)
      problems.push_back(name + " is listed twice");
    const ControlId& container = ContainerOf(control);
    // A container must come before what it holds, and a control's own name is added only after
    // this test. A sound description therefore has no control inside itself and no rings, which
    // lets a recursive walk over containers end.
    if (!container.isForm() && !containers.contains(container.toString())) {
      problems.push_back(name + " is in " + container.toString() +
                         ", which is no frame or picture box listed before it");
    }
    if (HoldsControls(control))
      containers.insert(name);
  }

  std::set<std::string> inTabOrder;
  for (const ControlId& id : description.tabOrder) {
    const std::string name = id.toString();
    const auto found = byName.find(name);
    if (found == byName.end()) {
      problems.push_back("the tab order names no control " + name);
    } else if (!TakesFocus(*found->second)) {
      problems.push_back("the tab order names " + name + ", which cannot take the focus");
    } else if (!inTabOrder.insert(name).second) {
      // Only entries that passed the two tests above are remembered, so a wrong name listed twice
      // is reported twice as wrong, not as a repeat.
      problems.push_back("the tab order names " + name + " twice");
    }
  }

  std::set<std::string> bound;
  for (const ClickBinding& click : description.clicks) {
    const std::string name = click.button.toString();
    const auto found = byName.find(name);
    if (found == byName.end() || !std::holds_alternative<CommandButtonControl>(*found->second)) {
      problems.push_back("a Click is bound to " + name + ", which is no command button");
    } else if (!bound.insert(name).second) {
      problems.push_back(name + " has two Click handlers");
    }
    // This stands outside the chain above, so one binding can give two problems.
    if (!click.handler)
      problems.push_back("the Click of " + name + " has no function to run");
  }
  return problems;
}

const FormDescription& RequireSound(const FormDescription& description) {
  const std::vector<std::string> problems = DescriptionProblems(description);
  if (problems.empty())
    return description;
  std::string message = "the form cannot be built:";
  for (const std::string& problem : problems)
    message += "\n  " + problem;
  throw std::invalid_argument(message);
}

}  // namespace frame
