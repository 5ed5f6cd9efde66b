#!/bin/sh
# The style checks, quick enough to run first: the layout of the C++ files (.clang-format), the
# links of the pages (tools/check-links.py), the C++ lint (.clang-tidy) over every file the build
# compiles, and the Python lint (pyflakes) over the scripts. Stops at the first check that fails,
# naming what it found.
#   tools/check-style.sh [BUILD [JOBS]]
# BUILD (default build-style) is configured with clang for its compile_commands.json only:
# nothing is built. The fuzzers are configured too, so that their files are checked as well.
set -eu
cd "$(dirname "$0")/.."
build=${1:-build-style}
jobs=${2:-$(nproc)}

echo "-- clang-format: the tree as .clang-format lays it out"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

echo "-- links: every link of the README, CONTRIBUTING.md and docs/ resolves"
/usr/bin/python3 tools/check-links.py

echo "-- pyflakes: e2e/, tools/, bench/, fuzz/"
git ls-files e2e tools bench fuzz | while read -r file; do
  case $file in
    *.py) echo "$file" ;;
    *) head -n 1 "$file" | grep -q '^#!.*python' && echo "$file" ;;
  esac || true
done | xargs /usr/bin/python3 -m pyflakes

echo "-- clang-tidy: every file the build compiles, $jobs at a time"
mkdir -p "$build"
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DLESSON_FUZZ=ON >"$build/configure.log" 2>&1 ||
  { cat "$build/configure.log"; exit 1; }
# Findings in our headers too: .clang-tidy's folders and every lesson's (the build's lessons.txt,
# from cmake/Lessons.cmake).
lessons=$(paste -sd '|' "$build/lessons.txt")
header_filter=$(sed -n "s/^HeaderFilterRegex: '\/(\(.*\))\/'$/\1/p" .clang-tidy)
if [ -z "$lessons" ] || [ -z "$header_filter" ]; then
  echo "no lessons in $build/lessons.txt, or no HeaderFilterRegex '/(...)/' in .clang-tidy" >&2
  exit 1
fi
export LESSON_HEADER_FILTER="/($header_filter|$lessons)/"
echo "   headers matching $LESSON_HEADER_FILTER"
# Each source once (a file compiled into two targets is checked once), none that CMake generated;
# each file's findings printed together, without clang's count of the warnings it left out.
/usr/bin/python3 -c '
import json, os, sys
source = os.path.realpath(".") + os.sep
build = os.path.realpath(sys.argv[1]) + os.sep
entries = json.load(open(os.path.join(build, "compile_commands.json")))
files = {os.path.realpath(entry["file"]) for entry in entries}
print("\n".join(sorted(f for f in files if f.startswith(source) and not f.startswith(build))))
' "$build" | xargs -P "$jobs" -n 1 sh -c '
  found=$(clang-tidy -p "$0" --quiet --header-filter="$LESSON_HEADER_FILTER" "$1" 2>&1); status=$?
  printf "%s\n" "$found" | grep -v "^[0-9]* warnings\? generated\.$" || true
  exit $status' "$build"
echo "-- style: all clean"
