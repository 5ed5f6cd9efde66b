# The two commands of the README: `make run` builds and opens uptoss (`make run-<lesson>` any lesson
# of cmake/Lessons.cmake), `make test` builds and runs every test. Both first install what is
# missing from Debian's archive.
BUILD ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)
# `make package` builds the Debian package in a Release build of its own under /usr;
# `make package-test` installs it into a fresh Debian 12 tree and starts both programs there.
PACKAGE_BUILD ?= build-package
# `make windows` builds the programs for Windows, their installer and zip into
# $(WINDOWS_BUILD)/dist (the first time also Qt for Windows, into a cache outside the checkout);
# `make windows-test` runs their tests under Wine (ctest label `windows`).
WINDOWS_BUILD ?= build-windows
WINDOWS_CMAKE_FLAGS ?=
# `make web` builds the lessons as pages for the browser with Debian's emscripten into
# $(WEB_BUILD)/dist (<lesson>.html for each, index.html and the zip); `make web-test` also runs
# the core and model tests under node and the pages' tests in Chromium, Firefox and WebKitGTK (label
# `web`); `make run-web` opens uptoss's page in the machine's browser. The compiler uses Debian's
# prebuilt library cache, outside the checkout, which it must not write to. Built for size (-Os):
# the tests run the very code the pages hold.
WEB_BUILD ?= build-web
WEB_CMAKE_FLAGS ?=

.PHONY: all deps configure build run test bench package package-test windows \
	windows-test web-configure web-build web web-test run-web bench-web clean

all: build

deps:
	@sh tools/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/uptoss/app/uptoss

run-%: build
	$(BUILD)/$*/app/$*

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Start-up, instructions, click response and memory against an empty window and one with a line
# of text, in a private X session; prints one table; then the pages' table (bench-web). Not part
# of the tests.
# Installs what the benchmarks need (tools/debian-packages-bench.txt) before configuring, so that
# CMake finds the DAMAGE library for bench/first_damage.
bench:
	@sh tools/install-deps.sh tools/debian-packages-bench.txt
	$(MAKE) configure
	cmake --build $(BUILD) -j $(JOBS) --target bench_binaries
	/usr/bin/python3 bench/run-bench.py --build $(BUILD)
	$(MAKE) bench-web BENCH_WEB_FLAGS="--desktop-build $(BUILD)"

package:
	@sh tools/install-deps.sh tools/debian-packages-packaging.txt
	JOBS=$(JOBS) sh packaging/build-deb.sh $(PACKAGE_BUILD)

package-test: package
	/usr/bin/python3 tools/test-package-install.py $(PACKAGE_BUILD)/energy-lessons_*.deb

windows:
	@sh tools/install-deps.sh tools/debian-packages-windows.txt
	sh tools/build-windows.sh $(WINDOWS_BUILD) $(JOBS) $(WINDOWS_CMAKE_FLAGS)

windows-test: windows
	ctest --test-dir $(WINDOWS_BUILD) --output-on-failure -j $(JOBS) -L windows

web-configure:
	@sh tools/install-deps.sh tools/debian-packages-web.txt
	emcmake cmake -S . -B $(WEB_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DLESSON_GUI=OFF \
		$(WEB_CMAKE_FLAGS)

web-build: web-configure
	cmake --build $(WEB_BUILD) -j $(JOBS)

web: web-build
	@ls -l $(WEB_BUILD)/dist

web-test: web-build
	ctest --test-dir $(WEB_BUILD) --output-on-failure -j $(JOBS) -L web

run-web: web
	/usr/bin/python3 -m webbrowser -t "file://$(abspath $(WEB_BUILD))/dist/uptoss.html"

# Each page beside its empty and static peers in headless Chromium at 1x, 4x and 6x CPU
# throttling: bytes, first paint, ready, a press's handler and its next frame (from `make bench`,
# in one interleaved run with the desktop programs' start-up).
bench-web: web
	/usr/bin/python3 bench/web_bench.py --dist $(WEB_BUILD)/dist $(BENCH_WEB_FLAGS)

clean:
	rm -rf $(BUILD)
