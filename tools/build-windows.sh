#!/bin/sh
# Builds both programs for 64-bit Windows, their installer and their zip into BUILD (default
# build-windows; the four files in BUILD/dist), against the static Qt that
# tools/build-qt-windows.sh builds once per machine.
#   tools/build-windows.sh [BUILD [JOBS [CMAKE_FLAGS...]]]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(dirname "$here")
build=${1:-build-windows}
jobs=${2:-$(nproc)}
shift $(($# < 2 ? $# : 2))

# Builds Qt for Windows the first time (its output shown); then only names its folder.
"$here/build-qt-windows.sh" "$jobs"
qt=$("$here/build-qt-windows.sh" | tail -n 1)
# Qt's own toolchain file finds the cross-built Qt and its host tools, and hands the compilers
# over to the project's. A build made against another Qt is configured afresh (CMake keeps the
# toolchain of a build's first configuration).
toolchain="$qt/lib/cmake/Qt6/qt.toolchain.cmake"
fresh=""
if [ -f "$build/CMakeCache.txt" ] &&
  [ "$(sed -n 's/^CMAKE_TOOLCHAIN_FILE:[A-Z]*=//p' "$build/CMakeCache.txt")" != "$toolchain" ]; then
  fresh="--fresh"
fi
cmake $fresh -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$source_dir/cmake/mingw-w64-x86_64.cmake" "$@"
cmake --build "$build" -j "$jobs"
ls -l "$build/dist"
