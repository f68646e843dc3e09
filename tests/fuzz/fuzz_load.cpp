// fuzz_load.cpp - loading a program file and a library file, in the text or the tokenised
// format, from any bytes: the load ends in a program of well-formed lines that list, or in a
// Basic error with a well-formed program left. An internal error is a finding.

#include <string>

#include "fuzz_support.h"
#include "variables/variables.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::start_interpreter();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::start_interpreter();
    fuzz::fresh_state();
    static const std::string path = fuzz::private_folder() + "/program";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) fuzz::finding("cannot write the file");
    if (size > 0) std::fwrite(data, 1, size, f);
    std::fclose(f);
    if (!fuzz::completes([&] { read_basic(path.c_str()); }) && fuzz::internal_error_reported())
        fuzz::finding("internal error loading a program");
    fuzz::check_program_lists();
    fuzz::fresh_state();
    if (!fuzz::completes([&] { read_library(path.c_str(), true); }) && fuzz::internal_error_reported())
        fuzz::finding("internal error loading a library");
    std::remove(path.c_str());
    return 0;
}
