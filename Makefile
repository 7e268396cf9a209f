# The front door: `make run` builds and starts the program, `make test` builds and runs every
# test. Both install the Debian packages they need first when they are missing.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps test-deps run test clean

all: run

deps:
	@scripts/install-deps.sh build

test-deps:
	@scripts/install-deps.sh test

run: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DASTABILNI_TESTS=OFF \
	  -DASTABILNI_BENCH=OFF
	cmake --build $(BUILD) -j$(JOBS) --target astabilni-obvod
	$(BUILD)/platform/sdl/astabilni-obvod

test: test-deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DASTABILNI_TESTS=ON \
	  -DASTABILNI_BENCH=ON
	cmake --build $(BUILD) -j$(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

clean:
	rm -rf $(BUILD)
