# The two commands of the README: `make run` builds and opens uptoss, `make test` builds and runs
# every test. Both first install what is missing from Debian's archive.
BUILD ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run run-sidetoss test bench clean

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

# Start-up, click response and memory against an empty window, in a private X session; prints
# one table. Not part of the tests.
bench: configure
	cmake --build $(BUILD) -j $(JOBS) --target bench_binaries
	/usr/bin/python3 bench/run-bench.py --build $(BUILD)

clean:
	rm -rf $(BUILD)
