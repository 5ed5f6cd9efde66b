# lesson_add_test(<name> SOURCES <files...> LIBS <targets...> [WIDGETS] [RUSSIAN <gtest filter>])
#
# One test program per layer; each of its GoogleTest cases becomes a ctest test, run under the
# neutral C.UTF-8 locale whatever the developer's own settings are.
# WIDGETS: a widget test program, linked with the shared main that makes a QApplication on the
#   offscreen platform (one 1024 x 768 screen) with a private runtime directory, and with
#   ShownForm (frame/qt/tests/shown_form.h).
# RUSSIAN: the cases matching the filter run under ru_RU.UTF-8 instead, to show the regional
#   decimal comma.
#
# Built for the browser (cmake/WebBuild.cmake), widget test programs are left out too, and each
# other program runs under node, each of its cases a ctest test labelled `web`.
# Cross-built for Windows, widget test programs are left out (that Qt has no QtTest), and each
# other program is one test labelled `windows`, run under Wine in a private prefix
# (tools/wine-prefix, the build's CMAKE_CROSSCOMPILING_EMULATOR).
include(GoogleTest)

function(lesson_add_test name)
  cmake_parse_arguments(ARG "WIDGETS" "RUSSIAN" "SOURCES;LIBS" ${ARGN})
  if(EMSCRIPTEN)
    if(NOT ARG_WIDGETS)
      lesson_add_web_test(${name} SOURCES ${ARG_SOURCES} LIBS ${ARG_LIBS})
    endif()
    return()
  endif()
  if(WIN32)
    if(NOT ARG_WIDGETS)
      lesson_add_wine_test(${name} SOURCES ${ARG_SOURCES} LIBS ${ARG_LIBS})
    endif()
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE lesson_warnings)
  if(ARG_WIDGETS)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} frame_qt_testing)
  else()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  endif()
  # One variable only: gtest_discover_tests would split a list into further property names.
  if(ARG_RUSSIAN)
    gtest_discover_tests(${name} TEST_FILTER "-${ARG_RUSSIAN}" DISCOVERY_TIMEOUT 60
      DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "LC_ALL=C.UTF-8")
    gtest_discover_tests(${name} TEST_FILTER "${ARG_RUSSIAN}" DISCOVERY_TIMEOUT 60
      DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "LC_ALL=ru_RU.UTF-8")
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
      DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "LC_ALL=C.UTF-8")
  endif()
endfunction()

# One test per program under Wine: a test program started once, rather than once per case, so
# that Wine's start-up (a second or more) is paid once.
function(lesson_add_wine_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main lesson_warnings)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS windows TIMEOUT 300
                       FIXTURES_REQUIRED wine_prefix ENVIRONMENT "LANG=C.UTF-8")
endfunction()
