#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace frame::markup {

// A tree of HTML elements as plain values: what the page's platform puts into the page, written
// as markup at build time or read back by id when the page runs. The nodes live in one list and
// name their children by index, so that a node stays where it is while others are added.
struct Node {
  std::string tag;
  std::vector<std::pair<std::string, std::string>> attributes;  // in the order first set
  std::vector<std::pair<std::string, std::string>> style;       // CSS properties, likewise
  std::string text;                                             // before the children
  std::vector<int> children;
};

class Tree {
 public:
  // A new element of the tag, in no parent yet; its index.
  int make(std::string_view tag);
  // Appends child (in no parent yet) to parent's children; returns child.
  int append(int parent, int child);
  // Sets an attribute or a CSS property, in place where it was set before.
  void setAttribute(int node, std::string_view name, std::string_view value);
  void setStyle(int node, std::string_view property, std::string_view value);
  // The value set, or empty.
  std::string attribute(int node, std::string_view name) const;
  std::string style(int node, std::string_view property) const;
  void setText(int node, std::string_view text) { nodes_.at(node).text = text; }

  const Node& node(int index) const { return nodes_.at(index); }

  // The element and everything in it as HTML: attributes and text escaped, the style as one
  // attribute, void elements (input) without an end tag. One line: a newline in a text is
  // written as a character reference.
  std::string html(int node) const;

 private:
  void write(std::string& out, int index) const;

  std::vector<Node> nodes_;
};

// Text escaped for HTML's text and its quoted attribute values: & < > " and the newline.
std::string Escaped(std::string_view text);

}  // namespace frame::markup
