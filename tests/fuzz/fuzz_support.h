// fuzz_support.h - what the fuzz targets share: one interpreter set up as at start-up, a fresh
// program and variables for each input, Basic errors taken as answers, and the checks that turn
// what must never happen (an internal error from sound input, a line that is not well formed)
// into a crash that the fuzzer, or the corpus replay, reports.
//
// Each target defines LLVMFuzzerInitialize and LLVMFuzzerTestOneInput; libFuzzer calls them when
// the target is built with -fsanitize=fuzzer, and replay_main.cpp when it replays the corpus.

#pragma once

#include <fcntl.h>
#include <sys/time.h>
#include <unistd.h>

#include <cctype>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>

#include "core/basicdefs.h"
#include "core/errors.h"
#include "core/heap.h"
#include "core/statement.h"
#include "io/fileio.h"
#include "io/keyboard.h"
#include "os/os.h"
#include "program/commands.h"
#include "program/editor.h"
#include "program/tokens.h"
#include "screen/screen.h"

namespace fuzz {

// What a target found: the input is reported by the fuzzer (or the replay) as a crash. The
// message goes to the standard error stream and, when TOLVAN_FUZZ_LOG names a file, is added to
// it too (libFuzzer's fork mode keeps no log of the process that crashed).
[[noreturn]] inline void finding(const char* what, const char* detail = "") {
    std::fprintf(stderr, "fuzz finding: %s %s\n", what, detail);
    if (const char* name = std::getenv("TOLVAN_FUZZ_LOG")) {
        if (std::FILE* log = std::fopen(name, "a")) {
            std::fprintf(log, "%d: %s %s\n", int(getpid()), what, detail);
            std::fclose(log);
        }
    }
    std::abort();
}

// Runs `body`; a Basic error is an answer like any other.
template <class Body> bool completes(Body body) {
    try {
        body();
        return true;
    } catch (const basic_unwind&) {
        basicvars.current = null_addr;
        basicvars.run_flags &= ~rf_running;
        return false;
    }
}

inline bool internal_error_reported() {
    return std::strstr(get_lasterror(), "The interpreter has gone wrong") != nullptr;
}

// A folder of its own for the files the inputs become (the loader's file), removed at exit. The
// working folder stays as it is: libFuzzer reads and writes its corpus folders relative to it.
inline const std::string& private_folder() {
    static std::string folder;
    if (folder.empty()) {
        const char* tmp = std::getenv("TMPDIR");
        folder = std::string(tmp != nullptr && *tmp != 0 ? tmp : "/tmp") + "/tolvan-fuzz-XXXXXX";
        if (mkdtemp(folder.data()) == nullptr) finding("cannot make a folder for the files");
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        });
    }
    return folder;
}

// Start-up, once per process: the program's output goes to /dev/null (the fuzzer's own reports
// go to the standard error stream), there is no keyboard input and no window.
inline void start_interpreter() {
    static bool started = false;
    if (started) return;
    started = true;
    // An exception other than a Basic error that escapes is a finding too: say which.
    std::set_terminate([] {
        try {
            if (std::current_exception()) std::rethrow_exception(std::current_exception());
        } catch (const std::exception& e) {
            finding("uncaught exception", e.what());
        } catch (...) {
        }
        finding("terminate");
    });
    setenv("TOLVAN_DISPLAY", "headless", 1);
    int null_output = open("/dev/null", O_WRONLY);
    int no_input = open("/dev/null", O_RDONLY);
    if (null_output < 0 || no_input < 0) finding("cannot open /dev/null");
    std::fflush(stdout);
    dup2(null_output, 1);
    dup2(no_input, 0);
    close(null_output);
    close(no_input);
    if (!init_heap() || !init_workspace(0) || !init_emulation() || !init_keyboard() || !init_screen())
        finding("the interpreter did not start");
    init_commands();
    init_fileio();
    clear_program();
    basicvars.current = null_addr;
    init_interpreter();
    init_errors();
}

// An empty program, no variables, the prompt's stack, as after NEW; nothing from the last input
// (a workspace that NEW resized or whose PAGE or HIMEM moved is made again).
inline void fresh_state() {
    if (basicvars.workspace_size != default_worksize || basicvars.page != basicvars.workspace ||
        basicvars.himem != basicvars.workspace_end) {
        release_workspace();
        if (!init_workspace(0)) finding("the workspace could not be made again");
    }
    basicvars.escape_flag = 0;
    basicvars.run_flags &= ~(rf_close_on_error | rf_quit_at_end | rf_running);
    completes([] {
        clear_program();
        init_interpreter();
    });
    basicvars.misc_flags &= ~(mf_recoverable | mf_bad_program);
    init_errors();
}

// Every line from the program's start must be well formed and list without failing.
inline void check_program_lists() {
    static char listing[65536];
    std::uint32_t guard = 0;
    for (waddr p = basicvars.program_start; !is_end_marker(p); p += get_linelen(p)) {
        if (!isvalid(p)) finding("a stored line is not well formed");
        if (++guard > 70000) finding("the program does not end");
        reset_indent();
        if (!completes([&] { expand(p, listing); })) finding("a stored line does not list");
    }
}

// True when the tokenised line at `line` holds nothing that reads the keyboard, touches files
// (TRACE TO among them), runs host commands, loads another program, waits (SOUND among them), or ends the process.
// RUN, and the commands that only look at or rearrange the program in memory, stay.
inline bool harmless(waddr line) {
    waddr p = line + get_exec(line);
    waddr end = line + get_linelen(line);
    while (p < end && byte_at(p) != tk_eol) {
        std::uint8_t t = byte_at(p);
        switch (t) {
        case tk_star: case tk_oscli: case tk_sys: case tk_call: case tk_chain: case tk_quit:
        case tk_input: case tk_wait: case tk_sound: case tk_overlay: case tk_library: case tk_trace:
            return false;
        case tk_command: {
            std::uint8_t c = byte_at(p + 1);
            if (c != tc_delete && c != tc_help && c != tc_list && c != tc_listb && c != tc_listif &&
                c != tc_listl && c != tc_listo && c != tc_listw && c != tc_lvar && c != tc_new &&
                c != tc_old && c != tc_renumber)
                return false;
            break;
        }
        case tk_function: {
            std::uint8_t f = byte_at(p + 1);
            if (f == tf_get || f == tf_getdol || f == tf_inkey || f == tf_inkeydol || f == tf_openin ||
                f == tf_openout || f == tf_openup || f == tf_usr)
                return false;
            break;
        }
        default:
            break;
        }
        if (!completes([&] { p = skip_token(p); })) return false;
    }
    return true;
}

// True when `text` may poke the workspace (? ! | indirection, $ before an operand), after which
// an internal error is a fair answer: the program damaged the interpreter's own records.
inline bool may_poke(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '?' || c == '!' || c == '|') return true;
        if (c == '$') {
            char before = i > 0 ? text[i - 1] : ' ';
            bool suffix = std::isalnum(static_cast<unsigned char>(before)) || before == '_' || before == '`';
            if (!suffix) return true;
        }
    }
    return false;
}

// Presses Escape every few milliseconds of CPU time, so that a case that loops for ever is stopped
// by its loop's own Escape check. (CPU time, not real time: libFuzzer keeps SIGALRM for its own
// timeouts.) A program that traps Escape and loops again loses its handler after a few presses.
inline volatile sig_atomic_t presses = 0;
inline void press_escape(int) {
    basicvars.escape_flag = 1;
    presses = presses + 1;
    if (presses > 3) basicvars.error_handler = null_addr;
}

struct escape_timer {
    struct sigaction old {};
    explicit escape_timer(int milliseconds) {
        struct sigaction sa {};
        sa.sa_handler = press_escape;
        sigaction(SIGVTALRM, &sa, &old);
        presses = 0;
        itimerval t{};
        t.it_value.tv_usec = milliseconds * 1000;
        t.it_interval.tv_usec = milliseconds * 1000;
        setitimer(ITIMER_VIRTUAL, &t, nullptr);
    }
    ~escape_timer() {
        itimerval t{};
        setitimer(ITIMER_VIRTUAL, &t, nullptr);
        sigaction(SIGVTALRM, &old, nullptr);
        basicvars.escape_flag = 0;
    }
};

}  // namespace fuzz
