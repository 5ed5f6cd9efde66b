# The lessons, each by its folder's name: the one place a lesson is registered. Everything the
# build and the tests do for every lesson follows from this list:
#   - the lesson's folder (its CMakeLists.txt calls lesson_add_program), and with the GUI its
#     desktop program; built with em++, its page (<folder>/web) and its letters in the page's
#     font subset (the string literals of the window description lesson_add_program names);
#   - the table of the controls' places (e2e/control_places), the end-to-end scripts' --lesson
#     arguments, the check that the Qt-free test programs link no Qt, the C++ lint's headers
#     (the build's lessons.txt, which tools/check-style.sh reads);
#   - installed: the program, its desktop entry, AppStream file, icons and manual pages, all named
#     by the program (packaging/), and the list of installed files; for Windows the program with
#     its icon and version information (names from its desktop entry), the zip and the installer;
#     for the browser the page and its line in index.html (its title and summary from its
#     desktop entry).
# A lesson's own checks (its numbers, its window) name it in the tests that make them.
include_guard(GLOBAL)

set(LESSONS uptoss sidetoss)

# The list for the tools outside the build (tools/check-style.sh): one lesson a line.
list(JOIN LESSONS "\n" lessons_lines)
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/lessons.txt" CONTENT "${lessons_lines}\n")

# Desktop entries, metainfo and icons of a program are all named by its id.
set(LESSON_APP_ID_PREFIX "org.example.energylessons")

# lesson_desktop_entry_value(<out> <lesson> <key>): the value of <key> (such as Name or
# Name[ru]) in the [Desktop Entry] group of the lesson's desktop entry.
function(lesson_desktop_entry_value out lesson key)
  set(entry "${PROJECT_SOURCE_DIR}/packaging/applications/${LESSON_APP_ID_PREFIX}.${lesson}.desktop")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${entry}")
  file(STRINGS "${entry}" lines ENCODING UTF-8)
  string(REPLACE "[" "\\[" pattern "${key}")
  string(REPLACE "]" "\\]" pattern "${pattern}")
  foreach(line IN LISTS lines)
    if(line MATCHES "^${pattern}=(.*)$")
      set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "${entry} has no ${key}")
endfunction()

# lesson_each(<out> <pattern>): the pattern once for each lesson, @LESSON@ in it replaced by the
# lesson's name: lesson_each(tests "$<TARGET_FILE:@LESSON@_tests>").
function(lesson_each out pattern)
  set(found "")
  foreach(lesson IN LISTS LESSONS)
    string(REPLACE "@LESSON@" "${lesson}" item "${pattern}")
    list(APPEND found "${item}")
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# lesson_table_header(<file>): writes <file>, a C++ header with kLessons, each lesson's name and its
# DescribeForm1, for the programs that go through every lesson's form (control_places,
# page_markup).
function(lesson_table_header file)
  set(includes "")
  set(entries "")
  foreach(lesson IN LISTS LESSONS)
    string(APPEND includes "#include \"${lesson}/form1.h\"\n")
    string(APPEND entries "    {\"${lesson}\", &${lesson}::DescribeForm1},\n")
  endforeach()
  file(CONFIGURE OUTPUT "${file}" CONTENT [=[
// Made by lesson_table_header (cmake/Lessons.cmake) from the list of lessons.
#pragma once

#include "frame/core/form_description.h"
@includes@
namespace {

struct Lesson {
  const char* name;
  frame::FormDescription (*describe)();
};

constexpr Lesson kLessons[] = {
@entries@};

}  // namespace
]=] @ONLY)
endfunction()
