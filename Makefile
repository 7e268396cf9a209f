# The front door: `make run` builds and starts the program, `make test` builds and runs every
# test, `make web` builds the web page into one folder, `make package` builds the Debian
# package. Each installs the Debian packages it needs first when they are missing.
BUILD ?= build
WEB_BUILD ?= build-web
WEB_OUT ?= out/web
JOBS ?= $(shell nproc)

.PHONY: all deps test-deps web-deps package-deps run test web package clean

all: run

deps:
	@scripts/install-deps.sh build

test-deps:
	@scripts/install-deps.sh test

web-deps:
	@scripts/install-deps.sh web

package-deps:
	@scripts/install-deps.sh package

run: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DASTABILNI_TESTS=OFF \
	  -DASTABILNI_BENCH=OFF
	cmake --build $(BUILD) -j$(JOBS) --target astabilni-obvod
	$(BUILD)/platform/sdl/astabilni-obvod

test: test-deps
	$(MAKE) --no-print-directory web
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DASTABILNI_TESTS=ON \
	  -DASTABILNI_BENCH=ON -DASTABILNI_WEB_PAGE=$(abspath $(WEB_OUT))
	cmake --build $(BUILD) -j$(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

# The page, its script and the WebAssembly module, ready to copy to a web space.
web: web-deps
	emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release -DASTABILNI_TESTS=OFF \
	  -DASTABILNI_BENCH=OFF -DASTABILNI_DESKTOP=OFF -DASTABILNI_WEB_OUT=$(abspath $(WEB_OUT))
	cmake --build $(WEB_BUILD) -j$(JOBS)
	@echo "The web page is in $(WEB_OUT)/: copy the folder and open astabilni-obvod.html"

package: package-deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DASTABILNI_TESTS=OFF \
	  -DASTABILNI_BENCH=OFF
	cmake --build $(BUILD) -j$(JOBS) --target astabilni-obvod
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) $(WEB_BUILD) $(WEB_OUT)
