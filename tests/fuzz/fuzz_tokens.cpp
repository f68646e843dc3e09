// fuzz_tokens.cpp - the tokeniser and the lister on any line of text: the line is tokenised as
// typed (a program line when it starts with a number), must come out well formed, must list, and
// the listing must tokenise again. Basic errors are answers; an internal error is a finding.

#include <string>

#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::start_interpreter();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::start_interpreter();
    fuzz::fresh_state();
    std::string text(reinterpret_cast<const char*>(data), size);
    text = text.substr(0, text.find_first_of(std::string("\n\0", 2)));   // one line, as typed
    static char listing[65536];
    auto tokenise_and_list = [&](const std::string& line) {
        if (!fuzz::completes([&] { tokenize(line.c_str(), basicvars.thisline, true); })) {
            if (fuzz::internal_error_reported()) fuzz::finding("internal error tokenising", line.c_str());
            return false;
        }
        if (get_lineno(basicvars.thisline) == immediate_lineno) save_lineno(basicvars.thisline, 0);
        if (!isvalid(basicvars.thisline)) fuzz::finding("tokenised line not well formed", line.c_str());
        reset_indent();
        if (!fuzz::completes([&] { expand(basicvars.thisline, listing); }))
            fuzz::finding("tokenised line does not list", line.c_str());
        return true;
    };
    if (tokenise_and_list(text)) tokenise_and_list(std::string(listing));
    return 0;
}
