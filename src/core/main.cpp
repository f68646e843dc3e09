// main.cpp - the process entry: hands the command line to the interpreter, and reports anything
// that escaped every resumption point as the internal error it is.

#include <cstdio>
#include <exception>

#include "core/tolvan.h"

int main(int argc, char* argv[]) {
    try {
        tolvan_main(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tolvan: internal error: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "tolvan: internal error: unexpected exit\n");
    }
    return 1;
}
