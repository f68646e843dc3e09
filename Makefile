# Thin wrappers over CMake. `make run` builds and starts Tolvan (ARGS="prog.bas" to run a program);
# `make test` builds and runs the whole suite, in a normal build and under the sanitizers.
# `make install` installs bin/tolvan and its manual page under PREFIX (DESTDIR for staging).
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
ARGS ?=
PREFIX ?= /usr/local
DESTDIR ?=

.PHONY: all deps build build-asan run test test-normal test-asan install clean

all: build

deps:
	@tools/deps.sh

build: deps
	@cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build build -j $(JOBS)

build-asan: deps
	@cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTOLVAN_SANITIZE=ON >/dev/null
	@cmake --build build-asan -j $(JOBS)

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
	rm -rf build build-asan
