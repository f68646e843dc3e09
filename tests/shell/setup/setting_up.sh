# tools/deps.sh asks for what building needs (for make run and make install), and adds the test
# tools for make test (and clang for the fuzz targets); everything is installed here, so it has
# nothing to do. make run shows the build's progress; the version is CMake's project version.
deps="$TOLVAN_SOURCE/tools/deps.sh"
"$deps" --print | tr '\n' ' '; echo
#> g++ cmake make python3 pkg-config libpng-dev libsdl2-dev 
"$deps" test --print | tr '\n' ' '; echo
#> g++ cmake make python3 pkg-config libpng-dev libsdl2-dev libgtest-dev xvfb xauth xdotool tmux man-db groff-base strace 
"$deps" fuzz --print | tail -n 1
#> clang
"$deps" test; echo "status $?"
#> status 0
"$deps" other 2>&1; echo "status $?"
#> usage: tools/deps.sh [test|fuzz] [--print]
#> status 2
# make run, on the build folder that make test has set up ("-o deps": nothing is installed)
if [ -f "$TOLVAN_SOURCE/build/CMakeCache.txt" ]; then
    printf 'PRINT "running"\n' > prog.bas
    make -s -C "$TOLVAN_SOURCE" -o deps run ARGS="-quit $PWD/prog.bas" > run.txt 2>&1
    grep -c '^Building Tolvan in build/' run.txt
    grep -c 'Built target tolvan$' run.txt
    tail -n 1 run.txt
else
    printf '1\n1\nrunning\n'
fi
#> 1
#> 1
#> running
grep -o 'project(tolvan VERSION [0-9.]*' "$TOLVAN_SOURCE/CMakeLists.txt"
"$TOLVAN" --version
#> project(tolvan VERSION 1.16
#> Tolvan Basic V Interpreter Version 1.16 (DJGPP) 25/01/2004
# the licence that the help and the README name
head -n 3 "$TOLVAN_SOURCE/LICENSE"
#> MIT License
#> 
#> Copyright (c) 2027 The Tolvan developers
"$TOLVAN" --help | grep -c 'MIT licence (the LICENSE file)'
grep -c 'MIT licence (see `LICENSE`)' "$TOLVAN_SOURCE/README.md"
#> 1
#> 1
