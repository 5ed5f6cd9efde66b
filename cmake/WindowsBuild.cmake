# What the Windows build (cross-compiled with mingw-w64, tools/build-windows.sh) sets up before
# any target is made: sections for the link to drop, GoogleTest, and Wine to run the tests.
include_guard(GLOBAL)

# Sections per function and datum, so that the link drops what the programs do not use. Every
# program, the test programs too, links the C++ runtime statically: it runs as the one file it is.
add_compile_options(-ffunction-sections -fdata-sections)
add_link_options(-static)

# There is no GoogleTest for mingw to find: it is built here, with the cross compiler, from the
# source Debian ships (package googletest). Defines GTest::gtest and GTest::gtest_main.
set(LESSON_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's source")
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${LESSON_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest
                 EXCLUDE_FROM_ALL SYSTEM)

# Test programs run under Wine, each in a private copy of a prefix made for the tests (the
# fixture wine_prefix, cmake/WindowsPackage.cmake).
set(LESSON_WINE_TEMPLATE "${CMAKE_BINARY_DIR}/wine-template")
set(LESSON_WINE_RUN "${CMAKE_SOURCE_DIR}/tools/wine-prefix" run "${LESSON_WINE_TEMPLATE}")
set(CMAKE_CROSSCOMPILING_EMULATOR ${LESSON_WINE_RUN} wine)
