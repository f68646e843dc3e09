# Thin wrappers over CMake. `make run` builds and starts Tolvan (ARGS="prog.bas" to run a program);
# `make test` builds and runs the whole suite, in a normal build and under the sanitizers.
# `make install` installs bin/tolvan and its manual page under PREFIX (DESTDIR for staging).
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
ARGS ?=
PREFIX ?= /usr/local
DESTDIR ?=

.PHONY: all deps build build-asan build-fuzz run test test-normal test-asan install clean

all: build

deps:
	@tools/deps.sh

build: deps
	@cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build build -j $(JOBS)

build-asan: deps
	@cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTOLVAN_SANITIZE=ON >/dev/null
	@cmake --build build-asan -j $(JOBS)

# The libFuzzer targets (clang, ASan+UBSan): build-fuzz/fuzz_tokens, fuzz_load, fuzz_exec.
build-fuzz:
	@tools/deps.sh fuzz
	@cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DTOLVAN_FUZZ=ON \
		-DTOLVAN_TESTS=OFF >/dev/null
	@cmake --build build-fuzz -j $(JOBS)

run: deps
	@cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build build -j $(JOBS) >build/make-run.log 2>&1 || { cat build/make-run.log; exit 1; }
	@./build/tolvan $(ARGS)

test-normal: build
	@cd build && ctest --output-on-failure -j $(JOBS)

test-asan: build-asan
	@cd build-asan && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

test: test-normal test-asan

install: build
	@DESTDIR="$(DESTDIR)" cmake --install build --prefix "$(PREFIX)"

clean:
	rm -rf build build-asan build-fuzz
