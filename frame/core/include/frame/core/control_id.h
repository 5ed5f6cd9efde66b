#pragma once

#include <string>

namespace frame {

// A control's name, plus its index when it is a member of a control array ("Label1", 0).
struct ControlId {
  static constexpr int kNoIndex = -1;

  std::string name;
  int index = kNoIndex;

  bool isForm() const { return name.empty(); }
  // "Text1", or "Label1(3)" for a member of an array; also the name of its widget or
  // element on each platform (a Qt object name, a page element's id).
  std::string toString() const {
    return index == kNoIndex ? name : name + "(" + std::to_string(index) + ")";
  }
  friend bool operator==(const ControlId&, const ControlId&) = default;
};

}  // namespace frame
