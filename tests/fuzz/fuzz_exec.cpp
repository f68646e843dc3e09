// fuzz_exec.cpp - executing lines. The input is lines of text: those that start with a number
// are entered into the program, the others are run at the prompt in turn (RUN runs the program).
// Lines that would read the keyboard, touch files or the host, or end the process are left out;
// Escape is pressed every few milliseconds so that endless loops end. Basic errors are answers;
// an internal error is a finding unless the input pokes memory with indirection.

#include <string>
#include <vector>

#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::start_interpreter();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::start_interpreter();
    fuzz::fresh_state();
    if (size > 8192) return 0;
    std::string input(reinterpret_cast<const char*>(data), size);
    // An input that pokes memory may meet the internal error fairly; one that holds its text may
    // raise a user error that reads the same.
    const bool pokes = fuzz::may_poke(input) || input.find("gone wrong") != std::string::npos;
    std::vector<std::string> lines;
    for (std::size_t start = 0; start <= input.size() && lines.size() < 64;) {
        std::size_t end = input.find('\n', start);
        if (end == std::string::npos) end = input.size();
        std::string line = input.substr(start, end - start);
        line = line.substr(0, line.find('\0'));
        lines.push_back(line);
        start = end + 1;
    }
    for (const std::string& line : lines) {
        if (!fuzz::completes([&] { tokenize(line.c_str(), basicvars.thisline, true); })) continue;
        if (!fuzz::harmless(basicvars.thisline)) continue;
        init_errors();
        {
            fuzz::escape_timer timer(20);
            if (get_lineno(basicvars.thisline) == immediate_lineno)
                fuzz::completes(exec_thisline);
            else
                fuzz::completes(edit_line);
        }
        if (fuzz::internal_error_reported() && !pokes) fuzz::finding("internal error", line.c_str());
    }
    return 0;
}
