# The two commands of the README: `make run` builds and opens uptoss, `make test` builds and runs
# every test. Both first install what is missing from Debian's archive.
BUILD ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)
# `make package` builds the Debian package in a Release build of its own under /usr;
# `make package-test` installs it into a fresh Debian 12 tree and starts both programs there.
PACKAGE_BUILD ?= build-package

.PHONY: all deps configure build run run-sidetoss test bench package package-test clean

all: build

deps:
	@sh tools/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/uptoss/app/uptoss

run-sidetoss: build
	$(BUILD)/sidetoss/app/sidetoss

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Start-up, instructions, click response and memory against an empty window and one with a line
# of text, in a private X session; prints one table. Not part of the tests.
# Installs what the benchmarks need (tools/debian-packages-bench.txt) before configuring, so that
# CMake finds the DAMAGE library for bench/first_damage.
bench:
	@sh tools/install-deps.sh tools/debian-packages-bench.txt
	$(MAKE) configure
	cmake --build $(BUILD) -j $(JOBS) --target bench_binaries
	/usr/bin/python3 bench/run-bench.py --build $(BUILD)

package:
	@sh tools/install-deps.sh tools/debian-packages-packaging.txt
	JOBS=$(JOBS) sh packaging/build-deb.sh $(PACKAGE_BUILD)

package-test: package
	/usr/bin/python3 tools/test-package-install.py $(PACKAGE_BUILD)/energy-lessons_*.deb

clean:
	rm -rf $(BUILD)
