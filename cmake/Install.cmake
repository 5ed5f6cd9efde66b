# What `cmake --install` puts under the prefix besides the programs themselves (lesson_add_program
# installs each into CMAKE_INSTALL_BINDIR), for each lesson of LESSONS (cmake/Lessons.cmake):
#   share/applications/<id>.desktop           a desktop entry per program
#   share/metainfo/<id>.metainfo.xml          its AppStream description
#   share/icons/hicolor/*/apps/<id>.{png,svg} its icon, PNGs at the theme's sizes and the SVG
#   share/man/man1, share/man/ru/man1         English and Russian manual pages, gzipped
#   share/doc/energy-lessons/                 copyright and changelog.gz, as Debian lays them out
# and the tests that check those files and the installed tree.
include_guard(GLOBAL)
include(GNUInstallDirs)

# Desktop entry, metainfo and icon of a program are all named by its id (LESSON_APP_ID_PREFIX).
include(cmake/Lessons.cmake)
set(LESSON_PACKAGE_NAME "energy-lessons")
set(LESSON_DOC_DIR "${CMAKE_INSTALL_DATAROOTDIR}/doc/${LESSON_PACKAGE_NAME}")

set(packaging "${CMAKE_SOURCE_DIR}/packaging")
set(generated "${CMAKE_BINARY_DIR}/packaging")

# Manual pages and the changelog are installed gzipped, with no name or time stamp in the header
# so that the same sources give the same bytes.
find_program(LESSON_GZIP gzip REQUIRED)
set(gzipped "")
function(lesson_gzip source output)
  get_filename_component(output_dir "${output}" DIRECTORY)
  string(REGEX REPLACE "\\.gz$" "" plain "${output}")
  add_custom_command(
    OUTPUT "${output}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${output_dir}"
    COMMAND ${CMAKE_COMMAND} -E copy "${source}" "${plain}"
    COMMAND ${LESSON_GZIP} -9nf "${plain}"
    DEPENDS "${source}"
    COMMENT "Compressing ${output}"
    VERBATIM)
  set(gzipped ${gzipped} "${output}" PARENT_SCOPE)
endfunction()

foreach(program IN LISTS LESSONS)
  set(id "${LESSON_APP_ID_PREFIX}.${program}")
  install(FILES "${packaging}/applications/${id}.desktop"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
  install(FILES "${packaging}/metainfo/${id}.metainfo.xml"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
  lesson_gzip("${packaging}/man/${program}.1" "${generated}/man/man1/${program}.1.gz")
  lesson_gzip("${packaging}/man/ru/${program}.1" "${generated}/man/ru/man1/${program}.1.gz")
endforeach()
lesson_gzip("${packaging}/debian/changelog" "${generated}/doc/changelog.gz")
add_custom_target(lesson_packaging_data ALL DEPENDS ${gzipped})

install(DIRECTORY "${packaging}/icons/hicolor" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons")
install(DIRECTORY "${generated}/man/" DESTINATION "${CMAKE_INSTALL_MANDIR}")
install(FILES "${packaging}/debian/copyright" "${generated}/doc/changelog.gz"
        DESTINATION "${LESSON_DOC_DIR}")

# --- Tests -------------------------------------------------------------------------------------
# A missing validator leaves its name as the command, so the test fails saying it was not found.
find_program(LESSON_DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(LESSON_APPSTREAMCLI appstreamcli)
if(NOT LESSON_DESKTOP_FILE_VALIDATE)
  set(LESSON_DESKTOP_FILE_VALIDATE desktop-file-validate)
endif()
if(NOT LESSON_APPSTREAMCLI)
  set(LESSON_APPSTREAMCLI appstreamcli)
endif()

foreach(program IN LISTS LESSONS)
  set(id "${LESSON_APP_ID_PREFIX}.${program}")
  # desktop-file-validate fails only on errors; warnings fail here too. Its one hint, that
  # Education and Science are both main categories, is the menu placement we want.
  add_test(NAME desktop_entry_valid_${program}
           COMMAND ${LESSON_DESKTOP_FILE_VALIDATE} "${packaging}/applications/${id}.desktop")
  set_tests_properties(desktop_entry_valid_${program} PROPERTIES
                       FAIL_REGULAR_EXPRESSION "(error|warning):")
  # --strict: any issue above the pedantic level fails, infos included.
  add_test(NAME metainfo_valid_${program}
           COMMAND ${LESSON_APPSTREAMCLI} validate --no-net --strict --explain
                   "${packaging}/metainfo/${id}.metainfo.xml")
endforeach()

# Installs the build under a fresh staging root, prefix <root>/usr, and compares the files there
# with the list in packaging/installed-files.txt; then AppStream checks the staged tree as a whole
# (metainfo, desktop entries and icons found where they belong).
set(staging "${CMAKE_BINARY_DIR}/install-staging")
string(REPLACE ";" "," lessons_by_commas "${LESSONS}")
add_test(NAME install_tree_files
         COMMAND ${CMAKE_COMMAND}
                 -DBUILD_DIR=${CMAKE_BINARY_DIR} -DSTAGING=${staging}
                 -DEXPECTED=${packaging}/installed-files.txt
                 -DBINDIR=${CMAKE_INSTALL_BINDIR} -DDATADIR=${CMAKE_INSTALL_DATADIR}
                 -DMANDIR=${CMAKE_INSTALL_MANDIR} -DDOCDIR=${LESSON_DOC_DIR}
                 -DLESSONS=${lessons_by_commas} -DAPP_ID_PREFIX=${LESSON_APP_ID_PREFIX}
                 -P ${packaging}/check-install.cmake)
set_tests_properties(install_tree_files PROPERTIES FIXTURES_SETUP lesson_staged_install
                     RESOURCE_LOCK lesson_install_staging)
add_test(NAME install_tree_appstream
         COMMAND ${LESSON_APPSTREAMCLI} validate-tree --no-net --strict --explain "${staging}")
set_tests_properties(install_tree_appstream PROPERTIES FIXTURES_REQUIRED lesson_staged_install
                     RESOURCE_LOCK lesson_install_staging)
