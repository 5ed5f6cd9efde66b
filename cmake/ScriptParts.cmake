# The parts of the end-to-end scripts, each a ctest test of its own. A script defines its parts
# once, in its own PARTS table, and prints them with --list-parts (e2e/arguments.py); the build
# reads that listing when it is configured, and again whenever a script changes.
#
# lesson_script_parts(<out> <script> [LAUNCHER <name>] [PYTHONPATH <folders>])
#   <out>: the script's parts, in its order (with LAUNCHER, those that run under it).
# lesson_add_parts_check(<test> LABELS <labels>)
#   the test that fails when a part listed by any script read so far is registered by no test
#   (or a test runs a part no script lists), from the tests ctest knows in this build.
include_guard(GLOBAL)

set(LESSON_SYSTEM_PYTHON /usr/bin/python3)

function(lesson_script_parts out script)
  cmake_parse_arguments(ARG "" "LAUNCHER;PYTHONPATH" "" ${ARGN})
  if(NOT ARG_PYTHONPATH)
    set(ARG_PYTHONPATH "${PROJECT_SOURCE_DIR}/tools")
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "PYTHONPATH=${ARG_PYTHONPATH}" PYTHONDONTWRITEBYTECODE=1
            ${LESSON_SYSTEM_PYTHON} ${script} --list-parts ${ARG_LAUNCHER}
    OUTPUT_VARIABLE listed ERROR_VARIABLE errors RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR listed STREQUAL "")
    message(FATAL_ERROR "${script} --list-parts ${ARG_LAUNCHER} listed no parts (${status}):\n"
                        "${errors}")
  endif()
  string(STRIP "${listed}" listed)
  string(REPLACE "\n" ";" listed "${listed}")
  # The listing changes with the script and with what it imports.
  file(GLOB scripts "${PROJECT_SOURCE_DIR}/e2e/*.py" "${PROJECT_SOURCE_DIR}/e2e/web/*.py")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${script} ${scripts})
  set_property(GLOBAL APPEND PROPERTY LESSON_LISTED_SCRIPTS
               "--script=${script}=${ARG_LAUNCHER}=${ARG_PYTHONPATH}")
  set(${out} ${listed} PARENT_SCOPE)
endfunction()

function(lesson_add_parts_check test)
  cmake_parse_arguments(ARG "" "" "LABELS" ${ARGN})
  get_property(listed GLOBAL PROPERTY LESSON_LISTED_SCRIPTS)
  add_test(NAME ${test}
           COMMAND ${LESSON_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/e2e/parts_registered.py
                   --ctest ${CMAKE_CTEST_COMMAND} --build ${CMAKE_BINARY_DIR} ${listed})
  set_tests_properties(${test} PROPERTIES LABELS "${ARG_LABELS}" TIMEOUT 120
                       ENVIRONMENT PYTHONDONTWRITEBYTECODE=1)
endfunction()
