# Entry points for a newcomer: `make run` and `make test` install what is missing, build and run.
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: deps build run test test-sanitize fuzz-dxf fuzz-shx fuzz-script clean

deps:
	@./scripts/install-deps

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./scripts/run-demo $(BUILD)

# CTest lists skipped tests without their reasons: scripts/skipped-tests says them after the run.
test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 300 -j $(JOBS); \
	  status=$$?; cd $(CURDIR) && ./scripts/skipped-tests $(BUILD); exit $$status

$(ASAN_BUILD)/build.ninja:
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZENDRY_SANITIZE=ON -DZENDRY_BENCH=OFF

test-sanitize: deps $(ASAN_BUILD)/build.ninja
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure --timeout 300 -j $(JOBS); \
	  status=$$?; cd $(CURDIR) && ./scripts/skipped-tests $(ASAN_BUILD); exit $$status

# The readers under libFuzzer (clang), each for a bounded time: DXF, shape fonts, session scripts.
$(FUZZ_BUILD)/build.ninja:
	CC=clang-14 CXX=clang++-14 cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DZENDRY_FUZZ=ON -DZENDRY_BENCH=OFF

fuzz-dxf: FUZZ_TARGET = dxf_reader_fuzz
fuzz-shx: FUZZ_TARGET = shx_font_fuzz
fuzz-script: FUZZ_TARGET = script_reader_fuzz
fuzz-dxf fuzz-shx fuzz-script: deps $(FUZZ_BUILD)/build.ninja
	cmake -B $(FUZZ_BUILD) -DZENDRY_FUZZ_SECONDS=$(FUZZ_SECONDS)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(FUZZ_TARGET)
	cd $(FUZZ_BUILD) && ctest -R '^$(FUZZ_TARGET)$$' --output-on-failure

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
