# The Debian package of both programs, made by CPack from what cmake/Install.cmake installs:
#   cmake -S . -B <dir> -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr
#   cmake --build <dir> --target package      -> <dir>/energy-lessons_<version>_<arch>.deb
# `make package` does this with Debian's hardening flags and runs lintian on the result
# (packaging/build-deb.sh).
include_guard(GLOBAL)
include(cmake/Install.cmake)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME "${LESSON_PACKAGE_NAME}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Energy Lessons team")
set(CPACK_PACKAGE_CONTACT "Energy Lessons team <team@energylessons.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "physics lessons on the conservation of mechanical energy")
# The extended description; CPack indents it and turns empty lines into " .".
set(CPACK_PACKAGE_DESCRIPTION [=[
Two small programs for a school physics lesson on the conservation of
mechanical energy, with a Russian interface:

uptoss shows a body thrown straight up: for a time typed by the pupil it gives
the height and the speed, draws the body beside a height scale and draws the
kinetic, potential and total energy per unit mass as bars.

sidetoss is a calculator for a horizontal-throw experiment: from the measured
height, distance and flight time it computes the initial and final speed and
the initial and final mechanical energy per unit mass, so that the class can
compare the two energies.]=])

# Installed under /usr whatever prefix the build was configured with.
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES TRUE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# The libraries come from dpkg-shlibdeps; the fonts are found by name through fontconfig, so
# nothing links them: "Times New Roman" resolves to Liberation Serif.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
# Control files 0644 and owned by root, as dpkg-deb and lintian expect.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)

include(CPack)
