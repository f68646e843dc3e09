# Thin wrappers over CMake. `make run` builds and starts Tolvan (ARGS="prog.bas" to run a program);
# `make test` builds and runs the whole suite, in a normal build and under the sanitizers.
# `make install` installs bin/tolvan and its manual page under PREFIX (DESTDIR for staging).
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
ARGS ?=
PREFIX ?= /usr/local
DESTDIR ?=
# PGO=0 builds without the profile-guided step (quicker to build, a little slower to run).
PGO ?= 1

.PHONY: all deps profile build build-asan build-fuzz run test test-normal test-asan install clean

all: build

deps:
	@tools/deps.sh

# The normal build is profile-guided: an instrumented interpreter (build-pgo) is run on
# tools/pgo-train.sh whenever it changed, and build/ is compiled from the counts it leaves.
PROFILE := $(CURDIR)/build-pgo/profile
ifeq ($(PGO),1)
CONFIGURE := -DTOLVAN_PGO=use -DTOLVAN_PGO_DIR=$(PROFILE)
else
CONFIGURE := -DTOLVAN_PGO=
endif

build: deps
	@$(MAKE) --no-print-directory profile
	@cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CONFIGURE) >/dev/null
	@cmake --build build -j $(JOBS)

profile:
ifeq ($(PGO),1)
	@cmake -S . -B build-pgo -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVAN_TESTS=OFF -DTOLVAN_PGO=generate \
		-DTOLVAN_PGO_DIR=$(PROFILE) >/dev/null
	@cmake --build build-pgo -j $(JOBS) --target tolvan
	@if [ ! -f $(PROFILE)/trained ] || [ build-pgo/tolvan -nt $(PROFILE)/trained ]; then \
		echo "Training the profile-guided build"; \
		mkdir -p $(PROFILE) && rm -f $(PROFILE)/*.gcda && \
		tools/pgo-train.sh build-pgo/tolvan && touch $(PROFILE)/trained; fi
endif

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
	@mkdir -p build
	@{ $(MAKE) --no-print-directory profile && \
		cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CONFIGURE) && \
		cmake --build build -j $(JOBS); } >build/make-run.log 2>&1 || { cat build/make-run.log; exit 1; }
	@./build/tolvan $(ARGS)

test-normal: build
	@cd build && ctest --output-on-failure -j $(JOBS)

test-asan: build-asan
	@cd build-asan && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

test: test-normal test-asan

install: build
	@DESTDIR="$(DESTDIR)" cmake --install build --prefix "$(PREFIX)"

clean:
	rm -rf build build-pgo build-asan build-fuzz
