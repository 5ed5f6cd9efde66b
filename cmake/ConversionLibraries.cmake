# The two header-only libraries behind the conversions between numbers and text, the same code on
# every platform: fmt formats the digits (Debian libfmt-dev), fast_float reads them (Debian
# libfast-float-dev). Defines the interface target lesson::conversion_libraries.
#
# A cross compiler (mingw-w64, em++) must not search the host's /usr/include, which holds the
# host's C library; so every build sees the two libraries through a folder of its own that holds
# only links to their header folders.
include_guard(GLOBAL)

set(LESSON_HOST_INCLUDE_DIR /usr/include
    CACHE PATH "Where the host's fmt and fast_float header folders are")
foreach(header fmt/format.h fast_float/fast_float.h)
  if(NOT EXISTS "${LESSON_HOST_INCLUDE_DIR}/${header}")
    message(FATAL_ERROR "${LESSON_HOST_INCLUDE_DIR}/${header} is missing: install the Debian "
                        "packages libfmt-dev and libfast-float-dev (tools/debian-packages.txt)")
  endif()
endforeach()

set(lesson_conversion_include "${CMAKE_BINARY_DIR}/conversion-include")
file(MAKE_DIRECTORY "${lesson_conversion_include}")
foreach(folder fmt fast_float)
  file(CREATE_LINK "${LESSON_HOST_INCLUDE_DIR}/${folder}" "${lesson_conversion_include}/${folder}"
       SYMBOLIC)
endforeach()

add_library(lesson_conversion_libraries INTERFACE)
add_library(lesson::conversion_libraries ALIAS lesson_conversion_libraries)
target_include_directories(lesson_conversion_libraries SYSTEM INTERFACE
                           "${lesson_conversion_include}")
# fmt compiled into the code that uses it; with a fixed thousands separator (never asked for)
# it leaves out its locale code.
target_compile_definitions(lesson_conversion_libraries INTERFACE
                           FMT_HEADER_ONLY FMT_STATIC_THOUSANDS_SEPARATOR=',')
