# Thin wrappers over CMake. `make run` builds and starts Tolvan (ARGS="prog.bas" to run a program);
# `make test` builds and runs the whole suite, in a normal build and under the sanitizers.
# `make install` installs bin/tolvan and its manual page under PREFIX (DESTDIR for staging);
# `make uninstall` removes what it installed.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
ARGS ?=
PREFIX ?= /usr/local
DESTDIR ?=
MANIFEST ?= build/install_manifest.txt

.PHONY: all deps deps-test build build-asan build-fuzz run test test-normal test-asan install uninstall clean

all: build

# What building needs (for make run), and that with the test tools (for make test).
deps:
	@tools/deps.sh

deps-test:
	@tools/deps.sh test

build: deps-test
	@cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVAN_TESTS=ON >/dev/null
	@cmake --build build -j $(JOBS)

build-asan: deps-test
	@cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTOLVAN_SANITIZE=ON -DTOLVAN_TESTS=ON >/dev/null
	@cmake --build build-asan -j $(JOBS)

# The libFuzzer targets (clang, ASan+UBSan): build-fuzz/fuzz_tokens, fuzz_load, fuzz_exec.
build-fuzz:
	@tools/deps.sh fuzz
	@cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DTOLVAN_FUZZ=ON \
		-DTOLVAN_TESTS=OFF >/dev/null
	@cmake --build build-fuzz -j $(JOBS)

# A first build for make run leaves out the unit tests (and so GoogleTest); a build folder that
# make test has set up keeps them. The compiler's progress is shown, a line a step.
run: deps
	@echo "Building Tolvan in build/ (the first time takes a minute or two)"
	@cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo $(if $(wildcard build/CMakeCache.txt),,-DTOLVAN_TESTS=OFF) >/dev/null
	@cmake --build build -j $(JOBS)
	@./build/tolvan $(ARGS)

test-normal: build
	@cd build && ctest --output-on-failure -j $(JOBS)

test-asan: build-asan
	@cd build-asan && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

test: test-normal test-asan

install: build
	@DESTDIR="$(DESTDIR)" cmake --install build --prefix "$(PREFIX)"

# Removes what make install put in place, as the list that the install wrote (MANIFEST) names it,
# inside the same DESTDIR; folders are left, as other programs may share them.
uninstall:
	@test -f "$(MANIFEST)" || { echo "Nothing to uninstall: $(MANIFEST) is missing (make install writes it)"; exit 1; }
	@while IFS= read -r file || [ -n "$$file" ]; do \
		path="$(DESTDIR)$$file"; \
		if [ -e "$$path" ] || [ -L "$$path" ]; then rm -f "$$path" && echo "Removed $$path"; fi; \
	done < "$(MANIFEST)"

clean:
	rm -rf build build-asan build-fuzz
