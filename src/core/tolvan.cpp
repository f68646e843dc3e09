// tolvan.cpp - start-up: the options, the ordered initialisation of every module, the banner,
// the start-up loads; then the command loop at the ">" prompt and the one orderly exit.

#include "core/tolvan.h"

#include <signal.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/heap.h"
#include "core/hooks.h"
#include "core/memory.h"
#include "core/statement.h"
#include "io/fileio.h"
#include "io/keyboard.h"
#include "os/os.h"
#include "platform/console.h"
#include "program/commands.h"
#include "program/completion.h"
#include "program/editor.h"
#include "program/tokens.h"
#include "screen/screen.h"

#ifndef TOLVAN_VERSION
#error "TOLVAN_VERSION comes from the project's version in CMakeLists.txt"
#endif
const char banner_text[] = "Tolvan Basic V Interpreter Version " TOLVAN_VERSION " (DJGPP) 25/01/2004";

namespace {

constexpr int inputline_size = 1024;
char inputline[inputline_size];

const char* loadfile = nullptr;
std::int64_t worksize = 0;
std::vector<const char*> liblist;     // -lib files, in command-line order
std::vector<arg_node*> arg_nodes;     // owns the nodes of basicvars.arg_list
arg_node* arglast = nullptr;

// The option messages: severity, parameter kind (0 none, 1 integer, 3 string), ERR, message.
struct cmd_message {
    int severity, parameter, basic_number;
    const char* message;
};
constexpr cmd_message badcmdtable[] = {
    {1, 0, 0, ""},
    {1, 3, 0, "No filename was supplied after option '%s'\n"},
    {1, 3, 0, "Basic workspace size is missing after option '%s'\n"},
    {1, 0, 0, "The name of the file to load has already been supplied\n"},
    {1, 0, 0, "There is not enough memory available to run the interpreter\n"},
    {1, 0, 0, "Initialisation of the interpreter failed\n"},
};

void cmderror(int index, const char* arg = nullptr) {
    const cmd_message& m = badcmdtable[index];
    if (m.parameter == 3) std::printf(m.message, arg != nullptr ? arg : "");
    else if (m.parameter == 0) std::fputs(m.message, stdout);
    std::fflush(stdout);
}

void add_arg(const char* text) {
    auto* node = static_cast<arg_node*>(std::malloc(sizeof(arg_node)));
    if (node == nullptr) {
        cmderror(4);
        return;
    }
    node->text = text;
    node->next = nullptr;
    arg_nodes.push_back(node);
    if (basicvars.arg_list == nullptr) {
        basicvars.arg_list = node;
    } else {
        arglast->next = node;
        ++basicvars.arg_count;
    }
    arglast = node;
}

// Standard output that can no longer be written (the reader of a pipe has gone, a device is
// full) ends Tolvan through the orderly exit, so that open files are flushed and closed: status
// 1, and a line on the standard error stream unless the pipe was closed (the usual end of a
// `tolvan prog | head`).
void output_failed(int error) {
    if (error != EPIPE)
        std::fprintf(stderr, "tolvan: cannot write to the standard output: %s\n", std::strerror(error));
    exit_interpreter(1);
}

// SIGPIPE is caught, not ignored, so that a write to a closed pipe fails with EPIPE here while
// host commands still start with the usual action.
void note_sigpipe(int) {}

void watch_output() {
    struct sigaction action{};
    action.sa_handler = note_sigpipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGPIPE, &action, nullptr);
    set_output_failure_hook(output_failed);
}

void init1() {
    watch_output();
    basicvars.install_list = null_addr;
    basicvars.return_code = 0;
    basicvars.list_flags = 0;
    basicvars.debug_flags = 0;
    basicvars.run_flags = rf_flag_unsupported;
    basicvars.misc_flags = mf_trap_signals;
    basicvars.load_path = nullptr;
    basicvars.arg_count = 0;
    basicvars.arg_list = nullptr;
    worksize = 0;
    add_arg("");
}

// Reads the -size argument: optional sign, digits, then k/K or m/M as a multiplier.
std::int64_t read_size(const char* text) {
    const char* p = text;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    std::int64_t value = 0;
    while (std::isdigit(static_cast<unsigned char>(*p))) {
        if (value < (std::int64_t(1) << 40)) value = value * 10 + (*p - '0');
        ++p;
    }
    if (*p == 'k' || *p == 'K') value *= 1024;
    else if (*p == 'm' || *p == 'M') value *= 1048576;
    return negative ? -value : value;
}

// Options come before the program file. The file, named by a bare word, by -chain, -quit or
// -load, or by the word after "--", ends them: every word after it goes to the program as it is,
// so that a script run as "tolvan -quit prog.bas -p 8080" sees "-p" and "8080" in ARGV$.
void check_cmdline(int argc, char* argv[]) {
    loadfile = nullptr;
    int n = 1;
    // The argument after an option, or null (with the message) when there is none.
    auto option_argument = [&](const char* option, int message) -> const char* {
        if (n + 1 >= argc) {
            cmderror(message, option);
            n = argc;
            return nullptr;
        }
        return argv[++n];
    };
    for (; n < argc && loadfile == nullptr; ++n) {
        const char* arg = argv[n];
        if (arg[0] != '-' || std::strcmp(arg, "-") == 0) {   // "-": the program is standard input
            loadfile = arg;
            basicvars.run_flags |= rf_run_at_start;
            continue;
        }
        if (std::strcmp(arg, "--") == 0) {
            if (n + 1 < argc) {
                loadfile = argv[++n];
                basicvars.run_flags |= rf_run_at_start;
            }
            continue;
        }
        int second = std::tolower(static_cast<unsigned char>(arg[1]));
        int third = arg[1] != 0 ? std::tolower(static_cast<unsigned char>(arg[2])) : 0;
        if (second == 'g') {
            basicvars.run_flags |= rf_start_graphics;
        } else if (second == 'h') {
            show_help();
        } else if (second == 'c' || second == 'q' || (second == 'l' && third == 'o')) {
            const char* name = option_argument(arg, 1);
            if (name == nullptr) break;
            // "-quit -- -name.bas": the word after "--" is the file, whatever it looks like
            if (std::strcmp(name, "--") == 0 && (name = option_argument(arg, 1)) == nullptr) break;
            loadfile = name;
            basicvars.run_flags |= second == 'c' ? rf_run_at_start
                                 : second == 'q' ? rf_run_at_start | rf_quit_at_end : 0;
        } else if (second == 'i' && third == 'g') {
            basicvars.run_flags &= ~rf_flag_unsupported;
        } else if (second == 'l' && third == 'i') {
            const char* name = option_argument(arg, 1);
            if (name == nullptr) break;
            liblist.push_back(name);
        } else if (second == 'n' && third == 'o') {
            basicvars.run_flags |= rf_no_builtin_star;
        } else if (second == 'p') {
            const char* path = option_argument(arg, 1);
            if (path == nullptr) break;
            std::free(basicvars.load_path);
            basicvars.load_path = strdup(path);
            if (basicvars.load_path == nullptr) {
                cmderror(4);
                std::exit(1);
            }
        } else if (second == 's') {
            const char* size = option_argument(arg, 2);
            if (size == nullptr) break;
            worksize = read_size(size);
        } else if (second == '!') {
            basicvars.misc_flags &= ~mf_trap_signals;
        } else {
            add_arg(arg);
        }
    }
    for (; n < argc; ++n) add_arg(argv[n]);
    if (loadfile != nullptr) basicvars.arg_list->text = loadfile;
    // A program run from the command line with standard input not a terminal ends Tolvan when
    // it ends, as -quit does: what is left of the input is the program's data, never commands
    // for the prompt. -load, and a person at a terminal, keep the prompt.
    if ((basicvars.run_flags & rf_run_at_start) && !isatty(STDIN_FILENO)) basicvars.run_flags |= rf_quit_at_end;
}

void init2() {
    std::uint32_t size = 0;
    bool too_big = worksize >= std::int64_t(0x80000000u);
    if (worksize < 0) size = 1;   // below the minimum: the smallest workspace
    else if (!too_big) size = std::uint32_t(worksize);
    if (too_big || !init_heap() || !init_workspace(size)) {
        cmderror(4);
        std::exit(1);
    }
    if (!init_emulation() || !init_keyboard() || !init_screen()) {
        cmderror(5);
        exit_interpreter(1);
    }
    init_commands();
    init_completion();
    init_fileio();
    clear_program();
    basicvars.current = null_addr;
    basicvars.misc_flags &= ~mf_recoverable;
    init_interpreter();
}

void read_command() {
    if (keyboard_interactive()) emulate_vdu('>');
    struct commands_guard {
        commands_guard() { keyboard_reading_commands(true); }
        ~commands_guard() { keyboard_reading_commands(false); }
    } reading;
    if (!read_line(inputline, inputline_size)) exit_interpreter(0);
}

void interpret_line() {
    if (get_lineno(basicvars.thisline) == immediate_lineno) exec_thisline();
    else edit_line();
}

void startup_actions() {
    if ((basicvars.run_flags & rf_run_at_start) == 0) announce();
    init_errors();
    for (const char* name : liblist) read_library(name, false);
    if (loadfile != nullptr) {
        read_basic(loadfile);
        std::snprintf(basicvars.program_name, sizeof basicvars.program_name, "%s", loadfile);
        if (basicvars.run_flags & rf_run_at_start) run_program(null_addr);
    }
}

}  // namespace

void announce() {
    emulate_printf("%s\r\n\nStarting with %d bytes free\r\n\n", banner_text,
                   int(basicvars.himem - basicvars.page));
}

void show_help() {
    std::printf("%s\n\n", banner_text);
    std::printf("Tolvan is free software under the MIT licence (the LICENSE file), offered as it is,\n"
                "with no warranty of any kind.\n");
    std::printf("The command syntax is:\n\n");
    std::printf("    tolvan [<options>]\n\n");
    std::printf("where <options> is one or more of the following options:\n");
    std::printf("  -help          Print this message\n");
    std::printf("  -size <size>   Set Basic workspace size to <size> bytes when starting\n");
    std::printf("  -path <list>   Look for programs and libraries in directories in list <list>\n");
    std::printf("  -load <file>   Load Basic program <file> when the interpreter starts\n");
    std::printf("  -chain <file>  Run Basic program <file> and stay in interpreter when it ends\n");
    std::printf("  -quit <file>   Run Basic program <file> and leave interpreter when it ends\n");
    std::printf("  -lib <file>    Load the Basic library <file> when the interpreter starts\n");
    std::printf("  -ignore        Ignore 'unsupported feature' errors where possible\n");
    std::printf("  <file>         Run Basic program <file> and stay in interpreter when it ends\n\n");
    std::fflush(stdout);
}

void exit_interpreter(int status) {
    announce_event(hook_event::shutdown);   // files, screen, keyboard, OS: the reverse of start-up
    restore_handlers();
    release_heap();
    for (arg_node* node : arg_nodes) std::free(node);
    arg_nodes.clear();
    std::fflush(stdout);
    std::exit(status);
}

void tolvan_main(int argc, char* argv[]) {
    // The usual words of a Linux command, understood only as the first word.
    if (argc > 1 && std::strcmp(argv[1], "--help") == 0) {
        show_help();
        std::exit(0);
    }
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("%s\n", banner_text);
        std::exit(0);
    }
    init1();
    check_cmdline(argc, argv);
    init2();
    bool started = false;
    for (;;) {
        try {
            if (!started) {
                started = true;
                startup_actions();
            }
            for (;;) {
                read_command();
                tokenize(inputline, basicvars.thisline, true);
                interpret_line();
            }
        } catch (const basic_unwind&) {
            // Every resumption that no inner point claimed lands here: back to the prompt.
            basicvars.current = null_addr;
            basicvars.run_flags &= ~rf_running;
        }
    }
}
