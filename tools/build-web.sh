#!/bin/sh
# The browser build: both lessons' pages with Debian's emscripten, and the core and model tests
# for node, into the build folder (default build-web); the pages, the index page and the zip land
# in its dist/ folder.
#   sh tools/build-web.sh [BUILD] [JOBS]
# emscripten's prebuilt library cache (/usr/share/emscripten/cache) is used as Debian freezes it,
# outside the checkout; node finds emscripten's acorn module through NODE_PATH.
set -eu
build=${1:-build-web}
jobs=${2:-$(nproc)}
cd "$(dirname "$0")/.."
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DLESSON_GUI=OFF
cmake --build "$build" -j "$jobs"
echo "The pages: $(cd "$build/dist" && pwd)"
ls -l "$build/dist"
