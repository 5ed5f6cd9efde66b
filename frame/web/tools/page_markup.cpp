// Writes each lesson's form as the markup its page starts with (frame::markup::MarkupAfterLoad):
// the form as it stands after Load, for frame/web/tools/form_markup.py to put into the page
// before its script. One file a lesson, <lesson>.form.html in the folder given, of three lines:
//   the page's title (HTML)
//   the page's colour around the form (CSS)
//   the form's print rules and element (HTML)
// Fails, naming the lesson, where Load would tell the pupil of a failure or unload the form: such
// a page could not show its form as the program leaves it.
//
//   page_markup FOLDER
#include <cstdio>
#include <exception>
#include <string>

#include "frame/markup/element.h"
#include "frame/markup/page_markup.h"
#include "lessons.h"  // kLessons: every lesson's name and window description, made by CMake

namespace {

bool Write(const std::string& path, const frame::markup::PageMarkup& page) {
  // Binary: lines ended by \n alone.
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr) {
    std::perror(path.c_str());
    return false;
  }
  const std::string text =
      frame::markup::Escaped(page.title) + "\n" + page.background + "\n" + page.form + "\n";
  const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  return std::fclose(out) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: page_markup FOLDER\n");
    return 2;
  }
  for (const Lesson& lesson : kLessons) {
    try {
      const frame::markup::PageMarkup page = frame::markup::MarkupAfterLoad(lesson.describe());
      if (!page.told.empty() || page.unloaded) {
        std::fprintf(stderr, "page_markup: %s: Load %s\n", lesson.name,
                     page.unloaded ? "unloads the form" : page.told.front().c_str());
        return 1;
      }
      if (!Write(std::string(argv[1]) + "/" + lesson.name + ".form.html", page))
        return 1;
    } catch (const std::exception& error) {
      std::fprintf(stderr, "page_markup: %s: %s\n", lesson.name, error.what());
      return 1;
    }
  }
  return 0;
}
