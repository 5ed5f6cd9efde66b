# The browser build's pages: frame/web, each lesson's page (LESSONS, cmake/Lessons.cmake), and what
# `make web` leaves in build-web/dist: the pages, the index page naming them, and the zip with the
# fonts' licence.
# Then the tests of the pages in headless Chromium (ctest label `web`).
include_guard(GLOBAL)

# The texts each face of the lessons' type shows, which e2e/control_places writes from the
# lessons' window descriptions: the page's fonts keep the letters of them.
set(LESSON_CONTROL_TEXTS "${CMAKE_BINARY_DIR}/control_texts.tsv")
# Each lesson's form as the markup its page starts with (frame/web/tools/page_markup.cpp), written
# under node into page-markup/<lesson>.form.html; lesson_add_page puts it into the page.
lesson_table_header("${CMAKE_BINARY_DIR}/page-markup/include/lessons.h")
add_executable(page_markup ${PROJECT_SOURCE_DIR}/frame/web/tools/page_markup.cpp)
lesson_each(lesson_libraries @LESSON@_lesson)
target_link_libraries(page_markup PRIVATE frame::markup ${lesson_libraries} lesson_warnings)
target_include_directories(page_markup PRIVATE ${CMAKE_BINARY_DIR}/page-markup/include)
target_link_options(page_markup PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
                    -sSINGLE_FILE=1)
set(LESSON_WEB_MARKUP_DIR ${CMAKE_BINARY_DIR}/page-markup)
lesson_each(LESSON_WEB_MARKUP_FILES "${LESSON_WEB_MARKUP_DIR}/@LESSON@.form.html")
add_custom_command(OUTPUT ${LESSON_WEB_MARKUP_FILES}
                   COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:page_markup>
                           ${LESSON_WEB_MARKUP_DIR}
                   DEPENDS page_markup
                   COMMENT "Writing each lesson's form as markup")
add_custom_target(page_markup_files DEPENDS ${LESSON_WEB_MARKUP_FILES})
add_subdirectory(frame/web)
# Each lesson's page, <lesson>.html, and its line in the index page (<lesson>/web/index-entry.html).
set(lesson_pages "")
set(lesson_page_files "")
set(lesson_index_entries "")
foreach(lesson IN LISTS LESSONS)
  add_subdirectory(${lesson}/web)
  list(APPEND lesson_pages ${lesson}_page)
  list(APPEND lesson_page_files $<TARGET_FILE:${lesson}_page>)
  list(APPEND lesson_index_entries ${PROJECT_SOURCE_DIR}/${lesson}/web/index-entry.html)
endforeach()
set(LESSON_ENTRIES "")
foreach(entry IN LISTS lesson_index_entries)
  file(READ ${entry} text)
  string(APPEND LESSON_ENTRIES "${text}")
endforeach()
string(REGEX REPLACE "\n$" "" LESSON_ENTRIES "${LESSON_ENTRIES}")
set(lesson_index ${CMAKE_BINARY_DIR}/packaging/web/index.html)
configure_file(${PROJECT_SOURCE_DIR}/packaging/web/index.html.in ${lesson_index} @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${lesson_index_entries})

set(LESSON_WEB_DIST ${CMAKE_BINARY_DIR}/dist)
set(LESSON_WEB_ZIP ${LESSON_WEB_DIST}/energy-lessons-${PROJECT_VERSION}-web.zip)
# Each page's icon, inside it: the desktop entry's, at the size a tab shows (the index page
# takes the first lesson's).
set(icons ${PROJECT_SOURCE_DIR}/packaging/icons/hicolor/32x32/apps/${LESSON_APP_ID_PREFIX})
lesson_each(lesson_dist_pages "${LESSON_WEB_DIST}/@LESSON@.html")
lesson_each(lesson_icons "${icons}.@LESSON@.png")
lesson_each(lesson_icon_arguments "@LESSON@.html=${icons}.@LESSON@.png")
list(GET LESSONS 0 first_lesson)
add_custom_command(
  OUTPUT ${LESSON_WEB_ZIP} ${lesson_dist_pages} ${LESSON_WEB_DIST}/index.html
         ${LESSON_WEB_DIST}/content-security-policy.txt
  COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tools/make-web-dist.py
          --pages ${lesson_page_files}
          --index ${lesson_index}
          --licence ${LESSON_WEB_LICENCE}
          --icon ${lesson_icon_arguments} index.html=${icons}.${first_lesson}.png
          --dist ${LESSON_WEB_DIST} --zip ${LESSON_WEB_ZIP}
  DEPENDS ${lesson_pages} ${PROJECT_SOURCE_DIR}/tools/make-web-dist.py
          ${lesson_index} ${LESSON_WEB_LICENCE} ${lesson_icons}
  COMMENT "The pages, the index page and the zip in ${LESSON_WEB_DIST}")
add_custom_target(web_dist ALL DEPENDS ${LESSON_WEB_ZIP})

# Where the controls lie, written under node, for the pages' tests.
add_subdirectory(e2e/control_places)
add_subdirectory(e2e/web)
