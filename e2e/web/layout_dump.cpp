// Both lessons' window descriptions as the browser tests read them: one line of JSON a control,
// in twips as laid out, for the tests to work out where each element must stand.
//   node layout_dump.js uptoss|sidetoss

#include <cstdio>
#include <string>
#include <string_view>
#include <variant>

#include "frame/core/form_description.h"
#include "sidetoss/form1.h"
#include "uptoss/form1.h"

namespace {

// Wraps the text in double quotes and puts a backslash before each quote or backslash, so a"b
// becomes "a\"b". Other bytes pass through unchanged, so the text must hold no control characters,
// which JSON forbids raw in a string.
std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\')
      out += '\\';
    out += c;
  }
  return out + "\"";
}

// Gives bare members, with no braces and no comma at either end, so that callers can splice them
// into an object they have opened.
std::string PlaceJson(const frame::Place& p) {
  return "\"left\":" + std::to_string(p.left) + ",\"top\":" + std::to_string(p.top) +
         ",\"width\":" + std::to_string(p.width) + ",\"height\":" + std::to_string(p.height);
}

// Visitor for std::visit: the overload for the control's kind gives the members that follow id and
// container. A kind added to frame::Control needs an overload here before main compiles.
struct Line {
  std::string operator()(const frame::FrameControl& c) {
    return "\"kind\":\"frame\"," + PlaceJson(c.place);
  }
  std::string operator()(const frame::PictureBoxControl& c) {
    return "\"kind\":\"picture box\",\"border\":" + std::string(c.border ? "true" : "false") + "," +
           PlaceJson(c.place);
  }
  std::string operator()(const frame::TextBoxControl& c) {
    return "\"kind\":\"text box\"," + PlaceJson(c.place);
  }
  std::string operator()(const frame::CommandButtonControl& c) {
    return "\"kind\":\"command button\"," + PlaceJson(c.place);
  }
  std::string operator()(const frame::LabelControl& c) {
    return "\"kind\":\"label\"," + PlaceJson(c.place);
  }
  std::string operator()(const frame::ShapeControl& c) {
    return "\"kind\":\"shape\"," + PlaceJson(c.place);
  }
  // A line has two ends instead of a place; pen is in pixels, unlike the ends in twips.
  std::string operator()(const frame::LineControl& c) {
    return "\"kind\":\"line\",\"x1\":" + std::to_string(c.x1) + ",\"y1\":" + std::to_string(c.y1) +
           ",\"x2\":" + std::to_string(c.x2) + ",\"y2\":" + std::to_string(c.y2) +
           ",\"pen\":" + std::to_string(c.width);
  }
  // Only the corner is in twips; the picture's size is in pixels.
  std::string operator()(const frame::ImageControl& c) {
    return "\"kind\":\"image\",\"left\":" + std::to_string(c.left) +
           ",\"top\":" + std::to_string(c.top) +
           ",\"pictureWidth\":" + std::to_string(c.picture.width) +
           ",\"pictureHeight\":" + std::to_string(c.picture.height);
  }
};

}  // namespace

int main(int argc, char** argv) {
  // With no argument this is empty, which fails the check below and prints the usage.
  const std::string_view lesson = argc > 1 ? argv[1] : "";
  if (lesson != "uptoss" && lesson != "sidetoss") {
    std::fputs("usage: layout_dump uptoss|sidetoss\n", stderr);
    return 2;
  }
  const frame::FormDescription description =
      lesson == "uptoss" ? uptoss::DescribeForm1() : sidetoss::DescribeForm1();
  std::printf("{\"id\":\"Form1\",\"kind\":\"form\",\"width\":%d,\"height\":%d}\n",
              description.window.clientWidth, description.window.clientHeight);
  for (const frame::Control& control : description.controls) {
    // The temporary strings last until printf returns, so their c_str() pointers stay valid for
    // the call.
    std::printf("{\"id\":%s,\"container\":%s,%s}\n",
                Quoted(frame::IdOf(control).toString()).c_str(),
                Quoted(frame::ContainerOf(control).toString()).c_str(),
                std::visit(Line{}, control).c_str());
  }
  // The last line has tabOrder but no id, which tells it from the control lines. Two entries give
  // {"tabOrder":["A","B"]}, none gives an empty array.
  std::printf("{\"tabOrder\":[");
  for (std::size_t i = 0; i < description.tabOrder.size(); ++i)
    std::printf("%s%s", i ? "," : "", Quoted(description.tabOrder[i].toString()).c_str());
  std::printf("]}\n");
  return 0;
}
