# The front door: `make run` builds and starts the program, `make test` builds and runs every
# test, `make web` builds the web page as one file, `make package` builds the Debian
# package. Each installs the Debian packages it needs first when they are missing.
BUILD ?= build
WEB_BUILD ?= build-web
WEB_OUT ?= out/web
WINDOWS_BUILD ?= build-windows
WINDOWS_OUT ?= out/windows
SANITIZE_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 20
# Warnings stop the web build only under `make test`.
WEB_WERROR ?= OFF
WINDOWS_WERROR ?= OFF
JOBS ?= $(shell nproc)
# The teachers' guide, which the native build draws with its headless driver; the Windows
# downloads and the web page take it from there.
GUIDE = $(abspath $(BUILD))/docs/ucitel.html

.PHONY: all deps test-deps web-deps package-deps windows-deps windows-build windows run test test-sanitize test-fuzz bench web package \
  guide clean

all: run

deps:
	@scripts/install-deps.sh build

test-deps:
	@scripts/install-deps.sh test

web-deps:
	@scripts/install-deps.sh web

package-deps:
	@scripts/install-deps.sh package

windows-deps:
	@scripts/install-deps.sh windows

run: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DASTABILNI_TESTS=OFF \
	  -DASTABILNI_BENCH=OFF
	cmake --build $(BUILD) -j$(JOBS) --target astabilni-obvod
	$(BUILD)/platform/sdl/astabilni-obvod

# The normal build is the released program's: Release, built by GCC, every test on. The
# clang build of test-fuzz runs the unit and headless tests again, also as a Release build.
# The native build is configured first, so that the guide the web page and the Windows
# downloads take from it is built with its flags, and once.
test: test-deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DASTABILNI_TESTS=ON \
	  -DASTABILNI_BENCH=ON -DASTABILNI_WERROR=ON -DASTABILNI_WEB_PAGE=$(abspath $(WEB_OUT)) \
	  -DASTABILNI_WINDOWS_BUILD=$(abspath $(WINDOWS_BUILD)) \
	  -DASTABILNI_WINDOWS_OUT=$(abspath $(WINDOWS_OUT))
	$(MAKE) --no-print-directory web WEB_WERROR=ON
	$(MAKE) --no-print-directory windows WINDOWS_WERROR=ON
	cmake --build $(BUILD) -j$(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)
	$(MAKE) --no-print-directory test-sanitize
	$(MAKE) --no-print-directory test-fuzz

# The unit, headless, property and desktop end-to-end tests again, built with AddressSanitizer
# and UndefinedBehaviorSanitizer and with every assert() on; any report or failed assertion
# fails the test that caused it. LeakSanitizer ignores only what tests/lsan-suppressions.txt
# names; the packaging tests are left to the normal build. The warnings gate is the normal build above: the
# sanitizers change GCC's inlining and with it some of its flow warnings.
test-sanitize: test-deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DASTABILNI_TESTS=ON \
	  -DASTABILNI_BENCH=OFF -DASTABILNI_DESKTOP=ON -DASTABILNI_WERROR=OFF \
	  -DASTABILNI_SANITIZE=address,undefined -DASTABILNI_ASSERTIONS=ON
	cmake --build $(SANITIZE_BUILD) -j$(JOBS)
	ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1 \
	  LSAN_OPTIONS=suppressions=$(abspath tests/lsan-suppressions.txt):print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j$(JOBS) -LE package

# The clang 14 build, a Release build with warnings as errors: the unit and headless tests
# built by the second compiler, then the headless driver's command parser under libFuzzer for
# FUZZ_SECONDS seconds. New inputs go to $(FUZZ_BUILD)/corpus, a crashing one to
# $(FUZZ_BUILD)/crash-*.
test-fuzz: test-deps
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
	  -DCMAKE_BUILD_TYPE=Release -DASTABILNI_TESTS=ON -DASTABILNI_BENCH=OFF \
	  -DASTABILNI_DESKTOP=OFF -DASTABILNI_FUZZ=ON -DASTABILNI_WERROR=ON
	cmake --build $(FUZZ_BUILD) -j$(JOBS)
	ctest --test-dir $(FUZZ_BUILD) --output-on-failure -j$(JOBS)
	mkdir -p $(FUZZ_BUILD)/corpus
	$(FUZZ_BUILD)/tests/fuzz/fuzz_headless_command -max_total_time=$(FUZZ_SECONDS) \
	  -print_final_stats=1 -dict=tests/fuzz/headless.dict -artifact_prefix=$(FUZZ_BUILD)/ $(FUZZ_BUILD)/corpus tests/fuzz/seeds

# The benchmarks of bench/, built with optimisation, then the real window's processor time
# stopped and running under a display (a private Xvfb when there is none); docs/performance.md
# records a run.
BENCH_ARGS ?= --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
WINDOW_SECONDS ?= 10
bench: test-deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DASTABILNI_BENCH=ON
	cmake --build $(BUILD) -j$(JOBS) --target astabilni-bench astabilni-obvod
	$(BUILD)/bench/astabilni-bench $(BENCH_ARGS)
	tests/e2e/with-display.sh bench/window_cpu.sh $(BUILD)/platform/sdl/astabilni-obvod \
	  $(WINDOW_SECONDS) $(BUILD)/bench/astabilni-bench

# The teachers' guide as one HTML file, $(BUILD)/docs/ucitel.html, with the pictures the
# headless driver draws. A native build folder that is already configured is built as it is.
guide: deps
	@test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release \
	  -DASTABILNI_TESTS=OFF -DASTABILNI_BENCH=OFF
	cmake --build $(BUILD) -j$(JOBS) --target astabilni-guide

# The web page as one file that holds its script and the WebAssembly module, ready to copy
# anywhere, and the teachers' guide beside it. Older builds wrote the script and the module
# beside it; those files go.
web: web-deps guide
	rm -f $(addprefix $(WEB_OUT)/,astabilni-obvod.js astabilni-obvod.wasm astabilni-obvod-page.js)
	emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release -DASTABILNI_TESTS=OFF \
	  -DASTABILNI_BENCH=OFF -DASTABILNI_DESKTOP=OFF -DASTABILNI_WERROR=$(WEB_WERROR) \
	  -DASTABILNI_WEB_OUT=$(abspath $(WEB_OUT))
	cmake --build $(WEB_BUILD) -j$(JOBS)
	cmake -E copy_if_different $(GUIDE) $(WEB_OUT)/ucitel.html
	@echo "The web page is $(WEB_OUT)/astabilni-obvod.html: one file, copy it anywhere and open it"
	@echo "The teachers' guide is beside it: $(WEB_OUT)/ucitel.html"

# The Windows program, cross-built with mingw-w64, with its test programs (run under wine by
# `make test`).
windows-build: windows-deps
	cmake -S . -B $(WINDOWS_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
	  -DCMAKE_BUILD_TYPE=Release -DASTABILNI_TESTS=ON -DASTABILNI_BENCH=OFF \
	  -DASTABILNI_WERROR=$(WINDOWS_WERROR)
	cmake --build $(WINDOWS_BUILD) -j$(JOBS)

# What a Windows user downloads: the program alone, a zip of it with the licences, the
# teachers' guide and "ČTI MĚ.txt", and an installer.
windows: windows-build guide
	cmake -S . -B $(WINDOWS_BUILD) -DASTABILNI_WINDOWS_OUT=$(abspath $(WINDOWS_OUT)) \
	  -DASTABILNI_GUIDE=$(GUIDE)
	cmake --build $(WINDOWS_BUILD) --target astabilni-windows-artefacts
	@echo "The Windows program, its zip and its installer are in $(WINDOWS_OUT)/"

package: package-deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DASTABILNI_TESTS=OFF \
	  -DASTABILNI_BENCH=OFF
	cmake --build $(BUILD) -j$(JOBS) --target astabilni-obvod
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) $(WEB_BUILD) $(WEB_OUT) $(SANITIZE_BUILD) $(FUZZ_BUILD) $(WINDOWS_BUILD) \
	  $(WINDOWS_OUT)
