# The Windows programs as they are shipped, and their tests under Wine:
#   each program of LESSONS (cmake/Lessons.cmake): WIN32 subsystem, linked statically (Qt, libstdc++, libgcc, winpthread) and
#     stripped, with its icon, manifest and version information (packaging/windows/program.*.in);
#   dist/<lesson>.exe                                      the programs, named in English and
#                                                          Russian as their desktop entries are
#   dist/energy-lessons-<version>-setup.exe                the installer (NSIS)
#   dist/energy-lessons-<version>-windows.zip              the programs and a Russian read-me
# and the tests labelled `windows`: the core and model tests (lesson_add_test), the programs'
# resources and imports, the end-to-end tests of e2e/ and the installer's round trip, each under
# Wine in a private copy of a prefix made for the tests (tools/wine-prefix).
include_guard(GLOBAL)

set(LESSON_PACKAGE_NAME "energy-lessons")
set(LESSON_SYSTEM_PYTHON /usr/bin/python3)
set(packaging "${CMAKE_SOURCE_DIR}/packaging")
set(generated "${CMAKE_BINARY_DIR}/packaging")
set(dist "${CMAKE_BINARY_DIR}/dist")
set(icons "${packaging}/icons/hicolor")
file(MAKE_DIRECTORY "${generated}" "${dist}")

find_program(LESSON_ICOTOOL icotool REQUIRED)
find_program(LESSON_MAKENSIS makensis REQUIRED)
find_program(LESSON_ZIP zip REQUIRED)
find_program(LESSON_OBJDUMP ${LESSON_MINGW_TRIPLE}-objdump REQUIRED)

set(LESSON_PUBLISHER_RU "Команда «Уроки энергии»")
set(LESSON_PUBLISHER_EN "Energy Lessons team")
set(LESSON_PRODUCT_RU "Уроки энергии")
set(LESSON_PRODUCT_EN "Energy lessons")
set(LESSON_VERSION_DOTS "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0")
set(LESSON_VERSION_COMMAS "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},0,0")

# lesson_windows_program(<program> <id> <English name> <Russian name>)
function(lesson_windows_program program id name_en name_ru)
  set(LESSON_PROGRAM ${program})
  set(LESSON_NAME_EN "${name_en}")
  set(LESSON_NAME_RU "${name_ru}")
  # The icon from the PNGs rendered from the program's SVG (tools/render-icons.sh); 256 pixels
  # stored as PNG, as Windows Vista and later read it. Made when configuring: icotool is a
  # dependency of this build, and a generated file is never out of step with the PNGs.
  set(pngs "")
  foreach(size 16 24 32 48 64)
    list(APPEND pngs "${icons}/${size}x${size}/apps/${id}.png")
  endforeach()
  set(LESSON_ICON "${generated}/${program}.ico")
  execute_process(COMMAND ${LESSON_ICOTOOL} --create --output=${LESSON_ICON} ${pngs}
                          --raw=${icons}/256x256/apps/${id}.png
                  COMMAND_ERROR_IS_FATAL ANY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${pngs}
               "${icons}/256x256/apps/${id}.png")
  set(LESSON_MANIFEST "${generated}/${program}.manifest")
  configure_file("${packaging}/windows/program.manifest.in" "${LESSON_MANIFEST}" @ONLY)
  configure_file("${packaging}/windows/program.rc.in" "${generated}/${program}.rc" @ONLY)

  target_sources(${program} PRIVATE "${generated}/${program}.rc")
  set_target_properties(${program} PROPERTIES WIN32_EXECUTABLE ON
                                              RUNTIME_OUTPUT_DIRECTORY "${dist}")
  # Stripped (-s); sections nothing refers to are dropped.
  target_link_options(${program} PRIVATE -s -Wl,--gc-sections)

  # The icon, the version information and the manifest, read back out of the program.
  add_test(NAME windows_resources_${program}
           COMMAND ${LESSON_SYSTEM_PYTHON} "${CMAKE_SOURCE_DIR}/tools/check-windows-resources.py"
                   "${dist}/${program}.exe" "${name_en}" "${name_ru}")
  set_tests_properties(windows_resources_${program} PROPERTIES LABELS windows)
endfunction()

# Each lesson's program, and what the installer does for each (packaging/windows/lessons.nsh.in).
set(LESSON_EACH_PROGRAM "")
set(LESSON_NAMES_RU "")
set(lesson_exes "")
foreach(lesson IN LISTS LESSONS)
  lesson_desktop_entry_value(name_en ${lesson} "Name")
  lesson_desktop_entry_value(name_ru ${lesson} "Name[ru]")
  lesson_windows_program(${lesson} ${LESSON_APP_ID_PREFIX}.${lesson} "${name_en}" "${name_ru}")
  string(APPEND LESSON_EACH_PROGRAM "  !insertmacro \${MACRO} \"${lesson}.exe\" \"${name_ru}\"\n")
  list(APPEND LESSON_NAMES_RU "«${name_ru}»")
  list(APPEND lesson_exes "${dist}/${lesson}.exe")
endforeach()
# The Russian names as a sentence names them: «a», «b» и «c».
list(POP_BACK LESSON_NAMES_RU last_name)
list(JOIN LESSON_NAMES_RU ", " LESSON_NAMES_RU)
if(LESSON_NAMES_RU STREQUAL "")
  set(LESSON_NAMES_RU "${last_name}")
else()
  string(APPEND LESSON_NAMES_RU " и ${last_name}")
endif()
list(GET LESSONS 0 LESSON_FIRST)
set(lessons_nsh "${generated}/lessons.nsh")
configure_file("${packaging}/windows/lessons.nsh.in" "${lessons_nsh}" @ONLY)

# The zip and the installer, from the programs as dist/ holds them.
set(readme "${packaging}/windows/readme-ru.txt")
set(zip "${dist}/${LESSON_PACKAGE_NAME}-${PROJECT_VERSION}-windows.zip")
set(setup "${dist}/${LESSON_PACKAGE_NAME}-${PROJECT_VERSION}-setup.exe")
add_custom_command(
  OUTPUT "${zip}"
  COMMAND ${CMAKE_COMMAND} -E rm -f "${zip}"
  COMMAND ${LESSON_ZIP} -X -j -q "${zip}" ${lesson_exes} "${readme}"
  DEPENDS ${LESSONS} "${readme}"
  COMMENT "Zipping the programs")
# The uninstaller first: the installer ships it.
set(uninstaller "${generated}/uninstall.exe")
add_custom_command(
  OUTPUT "${uninstaller}"
  COMMAND ${LESSON_MAKENSIS} -V2 -INPUTCHARSET UTF8 -DVERSION=${PROJECT_VERSION}
          -DICON=${generated}/${LESSON_FIRST}.ico -DLESSONS_NSH=${lessons_nsh}
          -DOUTFILE=${uninstaller} "${packaging}/windows/uninstaller.nsi"
  DEPENDS "${packaging}/windows/uninstaller.nsi" "${packaging}/windows/common.nsh"
          "${lessons_nsh}"
  COMMENT "Making the uninstaller")
add_custom_command(
  OUTPUT "${setup}"
  COMMAND ${LESSON_MAKENSIS} -V2 -INPUTCHARSET UTF8 -DVERSION=${PROJECT_VERSION} -DDIST=${dist}
          -DICON=${generated}/${LESSON_FIRST}.ico -DREADME=${readme} -DUNINSTALLER=${uninstaller}
          -DLESSONS_NSH=${lessons_nsh} -DOUTFILE=${setup} "${packaging}/windows/installer.nsi"
  DEPENDS ${LESSONS} "${readme}" "${uninstaller}" "${packaging}/windows/installer.nsi"
          "${packaging}/windows/common.nsh" "${lessons_nsh}"
  COMMENT "Making the installer")
add_custom_target(windows_dist ALL DEPENDS "${zip}" "${setup}")

# --- tests under Wine ---------------------------------------------------------------------------

add_test(NAME wine_prefix_make
         COMMAND "${CMAKE_SOURCE_DIR}/tools/wine-prefix" make "${LESSON_WINE_TEMPLATE}")
set_tests_properties(wine_prefix_make PROPERTIES FIXTURES_SETUP wine_prefix LABELS windows
                     TIMEOUT 300)

# Where the lessons' controls lie, from their descriptions (e2e/control_places), for the scripts.
add_test(NAME windows_control_places
         COMMAND ${LESSON_WINE_RUN} wine $<TARGET_FILE:control_places> "Z:${LESSON_CONTROL_PLACES}")
set_tests_properties(windows_control_places PROPERTIES FIXTURES_SETUP control_places
                     FIXTURES_REQUIRED wine_prefix LABELS windows TIMEOUT 300)

# lesson_add_wine_script_test(<name> <command...>): a test of the programs, run in a private prefix.
function(lesson_add_wine_script_test name)
  add_test(NAME ${name} COMMAND ${LESSON_WINE_RUN} ${ARGN})
  set_tests_properties(${name} PROPERTIES LABELS windows TIMEOUT 600
                       FIXTURES_REQUIRED "wine_prefix;control_places"
                       ENVIRONMENT "PYTHONPATH=${CMAKE_SOURCE_DIR}/tools;PYTHONDONTWRITEBYTECODE=1;LESSON_CONTROL_PLACES=${LESSON_CONTROL_PLACES}")
endfunction()

# The programs import only DLLs every Windows has, open no console window and are stripped.
add_test(NAME windows_binaries
         COMMAND "${CMAKE_SOURCE_DIR}/tools/check-windows-binaries.sh" ${LESSON_OBJDUMP}
                 ${lesson_exes})
set_tests_properties(windows_binaries PROPERTIES LABELS windows)

# The end-to-end steps of e2e/e2e_test.py that Wine can show (its --list-parts wine), each in a
# session and prefix of its own, so that ctest runs them side by side. Where a window opens is
# printed, not checked: the program places it by the decoration Windows would draw (Wine's), and
# openbox draws its own.
include(${PROJECT_SOURCE_DIR}/cmake/ScriptParts.cmake)
set(lesson_programs "")
foreach(lesson IN LISTS LESSONS)
  list(APPEND lesson_programs --lesson "${lesson}=${dist}/${lesson}.exe")
endforeach()
lesson_script_parts(wine_parts "${CMAKE_SOURCE_DIR}/e2e/e2e_test.py" LAUNCHER wine)
foreach(step IN LISTS wine_parts)
  lesson_add_wine_script_test(windows_e2e_${step}
    ${LESSON_SYSTEM_PYTHON} "${CMAKE_SOURCE_DIR}/e2e/e2e_test.py"
    --launcher wine --placement printed ${lesson_programs} --step ${step})
endforeach()

# The installer and the uninstaller: the round trip, with a lesson program running, and into
# folders of the user's choice; each step in a prefix of its own.
lesson_script_parts(installer_parts "${CMAKE_SOURCE_DIR}/e2e/windows_installer_test.py")
foreach(step IN LISTS installer_parts)
  lesson_add_wine_script_test(windows_installer_${step}
    ${LESSON_SYSTEM_PYTHON} "${CMAKE_SOURCE_DIR}/e2e/windows_installer_test.py" --setup "${setup}"
    --step ${step})
endforeach()
# Every part of both scripts registered, once.
lesson_add_parts_check(windows_parts_registered LABELS windows)
