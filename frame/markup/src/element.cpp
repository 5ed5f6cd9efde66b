/*
 * Keeps a page's elements as nodes in one list, named by their index, and writes any of them out
 * as HTML with all that hangs below it. A node is made first and appended to a parent afterwards;
 * until then no parent's HTML includes it. Names and values are stored as given and values are
 * escaped only on writing, so reading one back returns the plain text.
 */
#include "frame/markup/element.h"

#include <algorithm>

namespace frame::markup {

namespace {

void Set(std::vector<std::pair<std::string, std::string>>& list, std::string_view name,
         std::string_view value) {
  // Replacing in place keeps each name unique and leaves it where it was first set, which fixes
  // the order in the HTML.
  for (auto& [key, text] : list) {
    if (key == name) {
      text = value;
      return;
    }
  }
  list.emplace_back(name, value);
}

std::string Get(const std::vector<std::pair<std::string, std::string>>& list,
                std::string_view name) {
  for (const auto& [key, text] : list) {
    if (key == name)
      return text;
  }
  // A missing name reads the same as an empty value.
  return {};
}

}  // namespace

int Tree::make(std::string_view tag) {
  nodes_.emplace_back();
  nodes_.back().tag = tag;
  return static_cast<int>(nodes_.size() - 1);
}

// Does not take the child away from an earlier parent: a node appended twice is written twice.
int Tree::append(int parent, int child) {
  nodes_.at(parent).children.push_back(child);
  return child;
}

void Tree::setAttribute(int node, std::string_view name, std::string_view value) {
  Set(nodes_.at(node).attributes, name, value);
}

void Tree::setStyle(int node, std::string_view property, std::string_view value) {
  auto& style = nodes_.at(node).style;
  if (value.empty()) {
    // As the CSS object model does: an empty value removes the property.
    std::erase_if(style, [&](const auto& entry) { return entry.first == property; });
    return;
  }
  Set(style, property, value);
}

std::string Tree::attribute(int node, std::string_view name) const {
  return Get(nodes_.at(node).attributes, name);
}

std::string Tree::style(int node, std::string_view property) const {
  return Get(nodes_.at(node).style, property);
}

std::string Escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Going byte by byte leaves UTF-8 text whole, as the characters replaced are all ASCII.
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\n':
        out += "&#10;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string Tree::html(int node) const {
  std::string out;
  write(out, node);
  return out;
}

void Tree::write(std::string& out, int index) const {
  const Node& n = nodes_.at(index);
  out += '<';
  out += n.tag;
  for (const auto& [name, value] : n.attributes) {
    out += ' ';
    out += name;
    out += "=\"";
    out += Escaped(value);
    out += '"';
  }
  if (!n.style.empty()) {
    std::string css;
    for (const auto& [property, value] : n.style) {
      if (!css.empty())
        css += ';';
      css += property + ':' + value;
    }
    // Escaped as a whole, because quoted font names would otherwise end the attribute.
    out += " style=\"" + Escaped(css) + '"';
  }
  out += '>';
  if (n.tag == "input")
    return;  // a void element: no content, no end tag
  out += Escaped(n.text);
  for (int child : n.children)
    write(out, child);
  out += "</" + n.tag + '>';
}

}  // namespace frame::markup
