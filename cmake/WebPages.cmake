# The browser build's pages: frame/web, each lesson's page, and what `make web` leaves in
# build-web/dist: both pages, the index page naming them, and the zip with the fonts' licence.
# Then the tests of the pages in headless Chromium (ctest label `web`).
include_guard(GLOBAL)

# The captions whose letters the caption-only faces keep.
set(LESSON_WEB_CAPTION_SOURCES ${PROJECT_SOURCE_DIR}/uptoss/form1.cpp
    ${PROJECT_SOURCE_DIR}/sidetoss/form1.cpp)
add_subdirectory(frame/web)
add_subdirectory(uptoss/web)
add_subdirectory(sidetoss/web)

set(LESSON_WEB_DIST ${CMAKE_BINARY_DIR}/dist)
set(LESSON_WEB_ZIP ${LESSON_WEB_DIST}/energy-lessons-${PROJECT_VERSION}-web.zip)
# Each page's icon, inside it: the desktop entry's, at the size a tab shows (the index page
# takes uptoss's).
set(icons ${PROJECT_SOURCE_DIR}/packaging/icons/hicolor/32x32/apps/org.example.energylessons)
add_custom_command(
  OUTPUT ${LESSON_WEB_ZIP} ${LESSON_WEB_DIST}/uptoss.html ${LESSON_WEB_DIST}/sidetoss.html
         ${LESSON_WEB_DIST}/index.html ${LESSON_WEB_DIST}/content-security-policy.txt
  COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tools/make-web-dist.py
          --pages $<TARGET_FILE:uptoss_page> $<TARGET_FILE:sidetoss_page>
          --index ${PROJECT_SOURCE_DIR}/packaging/web/index.html
          --licence ${LESSON_WEB_LICENCE}
          --icon uptoss.html=${icons}.uptoss.png sidetoss.html=${icons}.sidetoss.png
                 index.html=${icons}.uptoss.png
          --dist ${LESSON_WEB_DIST} --zip ${LESSON_WEB_ZIP}
  DEPENDS uptoss_page sidetoss_page ${PROJECT_SOURCE_DIR}/tools/make-web-dist.py
          ${PROJECT_SOURCE_DIR}/packaging/web/index.html ${LESSON_WEB_LICENCE}
          ${icons}.uptoss.png ${icons}.sidetoss.png
  COMMENT "The pages, the index page and the zip in ${LESSON_WEB_DIST}")
add_custom_target(web_dist ALL DEPENDS ${LESSON_WEB_ZIP})

# Where the controls lie, written under node, for the pages' tests.
add_subdirectory(e2e/control_places)
add_subdirectory(e2e/web)
