#!/bin/sh
# Builds a static Qt for 64-bit Windows (qtbase only: Core, Gui, Widgets, the Windows platform
# plugin and styles) from Debian's own Qt source, of the version of Debian's host Qt tools, and
# installs it into a cache outside the checkout, once per machine:
#   ${XDG_CACHE_HOME:-$HOME/.cache}/energy-lessons/qt-<version>-mingw-static-<hash>
# The hash covers this script, the toolchain file and the host Qt version, so that a change to
# either builds a new Qt next to the old one. A stamp file, written last, marks a finished
# install; a folder without it is removed and built again. Prints the install folder last.
# Usage: tools/build-qt-windows.sh [JOBS]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
toolchain="$here/../cmake/mingw-w64-x86_64.cmake"
jobs=${1:-$(nproc)}

# The Qt source must be that of the host tools (moc, rcc, uic) the cross build runs.
host_source_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
qt_version=$(echo "$host_source_version" | sed 's/[+~-].*//')

options_hash=$(cat "$0" "$toolchain" | { cat; echo "$host_source_version"; } | sha256sum | cut -c1-12)
cache_root="${XDG_CACHE_HOME:-$HOME/.cache}/energy-lessons"
prefix="$cache_root/qt-$qt_version-mingw-static-$options_hash"
stamp="$prefix/.build-finished"

if [ -f "$stamp" ]; then
  echo "$prefix"
  exit 0
fi

work="$cache_root/qt-build-$options_hash"
rm -rf "$prefix" "$work"
mkdir -p "$work/apt/sources.list.d" "$work/apt/lists/partial" "$work/apt/cache/archives/partial" \
  "$work/src"

# The machine's apt configuration may list only binary packages. Derive the matching source
# entries from it at run time, into a private apt folder, so that the machine's own configuration
# and package lists stay as they are.
: >"$work/apt/sources.list"
for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$list" ] || continue
  sed -n 's/^[[:space:]]*deb\([[:space:]]\)/deb-src\1/p' "$list" >>"$work/apt/sources.list"
done
for sources in /etc/apt/sources.list.d/*.sources; do
  [ -f "$sources" ] || continue
  # deb822 stanzas: every stanza of binary packages also for source packages.
  sed 's/^Types:.*\<deb\>.*$/Types: deb-src/' "$sources" >"$work/apt/sources.list.d/$(basename "$sources")"
done
set -- -o Dir::Etc::sourcelist="$work/apt/sources.list" \
  -o Dir::Etc::sourceparts="$work/apt/sources.list.d" \
  -o Dir::State::Lists="$work/apt/lists" -o Dir::Cache="$work/apt/cache" \
  -o APT::Sandbox::User=root
apt-get "$@" update
(cd "$work/src" && apt-get "$@" source --only-source "qt6-base=$host_source_version")
source_dir=$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)

# Only what the programs need. Debian's source lacks the tablet header (wintab), so no tablet
# events; in this Qt version the Windows platform plugin does not build without OpenGL, so OpenGL
# stays on, loaded at run time (dynamic); so does Direct2D, without which the Windows plugin asks
# for a DirectWrite font database that is then not built. Qt is optimised for size, without the
# dialogs and document formats the programs never open; sections per function and datum let the
# programs' link drop what they do not use.
cmake -S "$source_dir" -B "$work/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_BUILD_TYPE=MinSizeRel \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DCMAKE_C_FLAGS="-ffunction-sections -fdata-sections" \
  -DCMAKE_CXX_FLAGS="-ffunction-sections -fdata-sections" \
  -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DQT_QMAKE_TARGET_MKSPEC=win32-g++ \
  -DBUILD_SHARED_LIBS=OFF \
  -DFEATURE_static_runtime=ON \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_testlib=OFF \
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
  -DFEATURE_opengl=ON -DINPUT_opengl=dynamic -DFEATURE_opengl_dynamic=ON \
  -DFEATURE_tabletevent=OFF -DFEATURE_vulkan=OFF \
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF -DFEATURE_zstd=OFF \
  -DFEATURE_system_zlib=OFF -DFEATURE_png=ON -DFEATURE_system_png=OFF \
  -DFEATURE_freetype=ON -DFEATURE_system_freetype=OFF \
  -DFEATURE_harfbuzz=ON -DFEATURE_system_harfbuzz=OFF \
  -DFEATURE_pcre2=ON -DFEATURE_system_pcre2=OFF \
  -DFEATURE_filedialog=OFF -DFEATURE_colordialog=OFF -DFEATURE_fontdialog=OFF \
  -DFEATURE_textodfwriter=OFF -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF \
  -DFEATURE_pdf=OFF -DFEATURE_movie=OFF -DFEATURE_systemtrayicon=OFF
cmake --build "$work/build" -j "$jobs"
cmake --install "$work/build"

date -u +%Y-%m-%dT%H:%M:%SZ >"$stamp"
rm -rf "$work"
echo "$prefix"
