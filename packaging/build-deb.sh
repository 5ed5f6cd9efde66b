#!/bin/sh
# Builds the Debian package of both programs in a Release build under /usr, with Debian's
# hardening flags, and checks it with lintian (any error fails; warnings are shown).
#   packaging/build-deb.sh [build dir]       (default build-package)
# Prints the path of the .deb as its last line. Needs dpkg-dev (dpkg-shlibdeps, dpkg-buildflags)
# and file besides the build's own packages, and lintian for the check.
set -eu
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build-package}
jobs=${JOBS:-$(nproc)}

for tool in dpkg-buildflags dpkg-shlibdeps file lintian; do
  command -v "$tool" >/dev/null || {
    echo "$tool not found: apt-get install dpkg-dev file lintian" >&2
    exit 1
  }
done

# The flags a Debian package is built with, every hardening feature on (bindnow, PIE, fortify,
# stack protector), at their -O2: the Release configuration only adds -DNDEBUG.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)

cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX=/usr -DLESSON_GUI=ON \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG \
  -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
  -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" -DCMAKE_STRIP="$source_dir/packaging/strip.sh"
cmake --build "$build" -j "$jobs"
rm -f "$build"/*.deb
cmake --build "$build" --target package

deb=$(ls "$build"/*.deb)
echo "== lintian $deb"
# --fail-on error: warnings are reported but do not fail the build.
lintian --fail-on error --info --display-info "$deb"
echo "$deb"
