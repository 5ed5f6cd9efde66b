/*
 * Checks the HTML writer at two levels: Escaped alone, over a table of texts, and then a small
 * tree written as a whole. The second test sets, replaces and removes values before it compares
 * the complete string, so it also fixes the order of attributes, styles and children.
 */
#include "frame/markup/element.h"

#include <gtest/gtest.h>

#include <string>

namespace frame::markup {
namespace {

TEST(EscapedTest, WritesTheCharactersHtmlReadsAsMarkupAsReferences) {
  const struct {
    const char* text;
    const char* escaped;
  } cases[] = {
      {"", ""},
      {"Пуск", "Пуск"},
      {"a<b>c", "a&lt;b&gt;c"},
      {"\"Lesson Serif\", serif", "&quot;Lesson Serif&quot;, serif"},
      {"&H1F", "&amp;H1F"},
      {"two\nlines", "two&#10;lines"},
      {"  0 ", "  0 "},  // blanks kept: captions compose subscripts from them
  };
  for (const auto& c : cases)
    EXPECT_EQ(Escaped(c.text), c.escaped) << c.text;
}

TEST(TreeTest, WritesAttributesStyleTextAndChildrenInOrder) {
  Tree tree;
  const int form = tree.make("div");
  tree.setAttribute(form, "id", "Form1");
  tree.setStyle(form, "left", "0px");
  tree.setStyle(form, "font", "12px \"Lesson Serif\"");
  tree.setStyle(form, "left", "3px");  // in place, not again
  // The expected HTML has no end tag for this input.
  const int box = tree.append(form, tree.make("input"));
  tree.setAttribute(box, "value", "1<2");
  const int label = tree.append(form, tree.make("div"));
  tree.setText(label, "V & H");
  tree.setStyle(label, "display", "none");
  tree.setStyle(label, "display", "");  // removed, as the CSS object model removes it
  EXPECT_EQ(tree.html(form),
            "<div id=\"Form1\" style=\"left:3px;font:12px &quot;Lesson Serif&quot;\">"
            "<input value=\"1&lt;2\"><div>V &amp; H</div></div>");
  // Values read back are the stored ones, without the escaping seen in the HTML.
  EXPECT_EQ(tree.style(form, "left"), "3px");
  EXPECT_EQ(tree.attribute(box, "value"), "1<2");
  EXPECT_EQ(tree.style(label, "display"), "");
}

}  // namespace
}  // namespace frame::markup
