# lesson_add_program(<name> SOURCES <files...> TESTS <files...>
#                    CASES <macro> <file> [WINDOW_RUSSIAN <gtest filter>])
#
# One lesson program, called from its own folder, which holds:
#   <files> of SOURCES   its model, window description and commands, all Qt-free: the library
#                        <name>_lesson, whose headers lie in include/<name>/ and are included
#                        by the lesson's folder ("<name>/form1.h");
#   <files> of TESTS     their tests, <name>_tests; the table of worked cases <file> is handed to
#                        them as the macro <macro>, the desktop entries as DESKTOP_ENTRIES_DIR;
#   app/main.cpp         with the GUI: the program <name> (built into the build folder's
#                        <name>/app), installed;
#   app/tests/window_test.cpp
#                        with the GUI: its window as the program builds it, on the offscreen
#                        platform, <name>_window_tests; the cases matching WINDOW_RUSSIAN run
#                        under a Russian locale (lesson_add_test's RUSSIAN).
function(lesson_add_program name)
  cmake_parse_arguments(ARG "" "WINDOW_RUSSIAN" "SOURCES;TESTS;CASES" ${ARGN})
  list(LENGTH ARG_CASES cases_length)
  if(NOT cases_length EQUAL 2)
    message(FATAL_ERROR "lesson_add_program(${name}): CASES takes a macro name and a file")
  endif()
  list(GET ARG_CASES 0 cases_macro)
  list(GET ARG_CASES 1 cases_file)

  add_library(${name}_lesson STATIC ${ARG_SOURCES})
  target_include_directories(${name}_lesson PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
  target_link_libraries(${name}_lesson PUBLIC frame::core PRIVATE lesson_warnings)

  lesson_add_test(${name}_tests SOURCES ${ARG_TESTS} LIBS ${name}_lesson frame::core_testing)
  if(TARGET ${name}_tests)
    target_compile_definitions(${name}_tests PRIVATE
      ${cases_macro}="${CMAKE_CURRENT_SOURCE_DIR}/${cases_file}"
      DESKTOP_ENTRIES_DIR="${PROJECT_SOURCE_DIR}/packaging/applications")
  endif()

  if(NOT LESSON_GUI)
    return()
  endif()
  add_executable(${name} app/main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_lesson frame::qt lesson_warnings)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY
                                           "${CMAKE_CURRENT_BINARY_DIR}/app")
  install(TARGETS ${name})

  if(ARG_WINDOW_RUSSIAN)
    set(russian RUSSIAN "${ARG_WINDOW_RUSSIAN}")
  else()
    set(russian "")
  endif()
  lesson_add_test(${name}_window_tests WIDGETS ${russian}
    SOURCES app/tests/window_test.cpp
    LIBS ${name}_lesson frame::qt)
endfunction()
