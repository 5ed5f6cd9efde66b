// The bridge under the page's platform (platform/dom.h, bridge.js) on the browser's own DOM: texts
// cross whole in both directions, a property that is no text or number says so, the page's table
// gives a place back when its last handle goes, and a name is read afresh where its bytes change.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "platform/dom.h"

namespace frame::web {
namespace {

TEST(Bridge, TextsCrossWhole) {
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"empty", ""},
      {"a number", "-12.5"},
      {"ASCII, as long as the page reads by itself", std::string(24, '7')},
      {"ASCII, one longer", std::string(25, '7')},
      {"short, ASCII then Cyrillic", "t = 1 с"},
      {"Cyrillic", "Ошибка вычисления"},
      {"four-byte UTF-8", "g \xF0\x9D\x90\xA0 m/s\xC2\xB2"},
      {"longer than the first read's room", std::string(300, 'x') + "Дж"},
  };
  const Handle box = CreateElement("input");
  for (const Case& c : cases) {
    Set(box, "value", c.text);
    EXPECT_EQ(Text(box, "value"), c.text) << c.name;
    EXPECT_EQ(ReadText(box, "value"), c.text) << c.name;
  }
}

TEST(Bridge, PropertiesOfOtherKinds) {
  const Handle box = CreateElement("input");
  Set(box, "value", "5");
  struct Case {
    const char* property;
    bool text;
    double number;  // NaN: none
    bool flag;
  };
  const Case cases[] = {
      {"value", true, NAN, false},      // a text is no number, even "5"
      {"maxLength", false, -1, false},  // a number
      {"disabled", false, 0, false},    // a truth, false
      {"isConnected", false, 0, false}, {"nothing", false, NAN, false},  // undefined
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadText(box, c.property).has_value(), c.text) << c.property;
    const double number = Number(box, c.property);
    if (std::isnan(c.number))
      EXPECT_TRUE(std::isnan(number)) << c.property << ": " << number;
    else
      EXPECT_EQ(number, c.number) << c.property;
    EXPECT_EQ(Flag(box, c.property), c.flag) << c.property;
  }
  EXPECT_FALSE(Get(box, "nothing"));
  Set(box, "disabled", 1);
  EXPECT_TRUE(Flag(box, "disabled"));
  EXPECT_EQ(Text(box, "maxLength"), "");
}

TEST(Bridge, PlacesGoBackWithTheLastHandle) {
  int place = 0;
  {
    const Handle element = CreateElement("div");
    place = element.place();
    Handle copy = element;
    Handle moved = std::move(copy);
    EXPECT_TRUE(moved.is(element));
  }
  // The place is free again: the next object the page keeps takes it.
  const Handle next = CreateElement("span");
  EXPECT_EQ(next.place(), place);
  EXPECT_EQ(Text(next, "tagName"), "SPAN");
  EXPECT_FALSE(Get(next, "parentNode"));  // null is no object
  EXPECT_TRUE(Window().is(Get(Document(), "defaultView")));
}

TEST(Bridge, NamesReadAfreshWhereTheirBytesChange) {
  const Handle element = CreateElement("div");
  Set(element, "aa", "first");
  Set(element, "bb", "second");
  std::array<char, 2> name{'a', 'a'};
  EXPECT_EQ(Text(element, std::string_view(name.data(), 2)), "first");
  name = {'b', 'b'};
  EXPECT_EQ(Text(element, std::string_view(name.data(), 2)), "second");
  EXPECT_EQ(Text(element, std::string_view(name.data(), 1)), "");  // "b": none
}

}  // namespace
}  // namespace frame::web
