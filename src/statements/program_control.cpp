// program_control.cpp - the statements that start, stop or replace the program, libraries, the
// links to the host (OSCLI, star commands, CALL, SYS), ERROR, ON ERROR, REPORT, WAIT and TRACE.
// Every handler is entered with current on its token and leaves it at the end of its statement,
// or hands control on (RUN, CHAIN, END, STOP, QUIT, ERROR).

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/errors.h"
#include "core/heap.h"
#include "core/memory.h"
#include "core/statement.h"
#include "core/tolvan.h"
#include "expressions/evaluate.h"
#include "io/fileio.h"
#include "os/os.h"
#include "program/editor.h"
#include "program/tokens.h"
#include "screen/screen.h"
#include "statements/assign.h"
#include "statements/statements.h"
#include "statements/stack.h"
#include "variables/strings.h"
#include "variables/variables.h"

namespace {

// Pops the string result of an expression into host memory, freeing a temporary. "Type
// mismatch: string wanted" for any other operand.
std::string pop_text() {
    stack_item_kind kind = get_topitem();
    if (kind != item_string && kind != item_strtemp) want_string();
    string_value s = pop_string();
    std::string text;
    if (s.length > 0) {
        check_arena(s.text, std::uint32_t(s.length), "mainstate");
        text.assign(reinterpret_cast<const char*>(host(s.text)), std::size_t(s.length));
    }
    if (kind == item_strtemp) free_string(s.length, s.text);
    return text;
}

// A file name or message made from a string: at most 255 characters, ending at the first
// character below the blank or above the printable range.
std::string short_text(const std::string& s) {
    std::string out;
    for (char ch : s) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c > 0x7f || out.size() >= 255) break;
        out.push_back(ch);
    }
    return out;
}

bool top_is_string() {
    stack_item_kind kind = get_topitem();
    return kind == item_string || kind == item_strtemp;
}

// Pops a number (a float truncated towards zero); "Type mismatch: number wanted" otherwise.
std::int32_t pop_number() {
    stack_item_kind kind = get_topitem();
    if (kind == item_int) return pop_int();
    if (kind == item_float) return to_int(pop_float());
    want_number();
}

// Leaves current at the end of the line, token by token, so that nothing in the skipped text
// (a mid-line ELSE, say) is taken as the end.
void skip_to_eol() {
    while (byte_at(basicvars.current) != tk_eol) basicvars.current = skip_token(basicvars.current);
}

// Starts the program again from `line` inside the run that is already going, as run_program
// would, without nesting another run and without the PROC and FN calls it was made in (so that
// a program that RUNs itself, even from inside a function, cannot exhaust the host stack).
[[noreturn]] void restart_in_place(waddr line) {
    // Checked again here, right before the start clears it: an Escape that arrives between the
    // RUN's own check and this point (a signal is often delivered as a system call returns, and
    // there may be one in between) would otherwise be lost.
    if (basicvars.escape_flag) error(err_escape);
    prepare_run();
    basicvars.current = line + get_exec(line);
    carry_on_run();
}

void start_run(waddr line) {
    if (basicvars.run_flags & rf_running) {
        restart_in_place(line == null_addr ? basicvars.program_start : line);
    } else {
        run_program(line);
    }
}

// Element storage of the string array an lvalue names: its first descriptor and their count.
struct string_elements {
    waddr first;
    std::uint32_t count;
};

string_elements array_elements(const lvalue& target) {
    check_arena(target.address, 4, "mainstate");
    waddr descriptor = get32(target.address);
    if (descriptor == null_addr) error(err_nodims, "(");
    descriptor = checked_descriptor(descriptor, string_descriptor_size);
    std::uint32_t count = get32(descriptor + ad_total);
    waddr first = get32(descriptor + ad_elements);
    if (count > 0x10000000u) internal_error("mainstate");
    check_arena(first, count * string_descriptor_size, "mainstate");
    return {first, count};
}

void set_element(waddr element, const char* text, std::size_t length) {
    std::int32_t oldlen = gets32(element + sd_length);
    if (oldlen > 0) free_string(oldlen, get32(element + sd_text));
    put32(element + sd_length, 0);
    put32(element + sd_text, nullstring);
    if (length == 0) return;
    waddr copy = alloc_string(std::int32_t(length));
    std::memcpy(host(copy), text, length);
    put32(element + sd_length, std::uint32_t(length));
    put32(element + sd_text, copy);
}

// Deletes the capture file of OSCLI ... TO however the statement ends.
class capture_file {
public:
    explicit capture_file(std::string n) : name(std::move(n)) {}
    ~capture_file() {
        if (file != nullptr) std::fclose(file);
        std::remove(name.c_str());
    }
    capture_file(const capture_file&) = delete;
    capture_file& operator=(const capture_file&) = delete;
    std::string name;
    std::FILE* file = nullptr;
};

// Runs `command` with its output captured, one line per element of the string array from
// element 1; `count_target` (type vt_nothing when absent) receives the number of lines.
void oscli_to(const std::string& command, const lvalue& array, const lvalue& count_target) {
    std::string name;
    int fd = secure_tmpfile(name);
    if (fd < 0) error(err_oscli, std::strerror(errno));
    close(fd);
    capture_file capture(name);
    emulate_oscli(command.c_str(), capture.name.c_str());
    capture.file = std::fopen(capture.name.c_str(), "rb");
    if (capture.file == nullptr) return;
    string_elements elements = array_elements(array);
    for (std::uint32_t i = 0; i < elements.count; i++)
        set_element(elements.first + i * string_descriptor_size, "", 0);
    std::vector<char> line(65536);
    std::uint32_t index = 1;
    while (!std::feof(capture.file) && index < elements.count) {
        if (std::fgets(line.data(), int(line.size()), capture.file) == nullptr) {
            if (std::ferror(capture.file)) internal_error("mainstate");
            break;
        }
        std::size_t n = std::strlen(line.data());
        const char* text = line.data();
        if (n > 0 && text[0] == '\r') {
            text++;
            n--;
        }
        while (n > 0 && (text[n - 1] == '\n' || text[n - 1] == '\r' || text[n - 1] == ' ')) n--;
        if (n == 0 && std::feof(capture.file)) break;
        set_element(elements.first + index * string_descriptor_size, text, n);
        index++;
    }
    if (count_target.type != vt_nothing) store_value(count_target, std::int32_t(index - 1), true);
}

// A RUN or CHAIN made by a running program starts it again, and the start clears Escape: a
// pending Escape is raised first, so that a program that runs itself can be stopped.
void raise_pending_escape() {
    if ((basicvars.run_flags & rf_running) && basicvars.escape_flag) error(err_escape);
}

}   // namespace

// CHAIN name: loads the program and carries on at its first line in this statement loop. The
// chained program counts as running, as one started by RUN does.
void exec_chain() {
    basicvars.current++;
    expression();
    std::string name = short_text(pop_text());
    check_ateol();
    raise_pending_escape();   // right before clear_error would lose it
    clear_error();
    read_basic(name.c_str());
    if (basicvars.misc_flags & mf_bad_program) error(err_badprog);
    init_expressions();
    basicvars.data_pointer = null_addr;
    basicvars.current_depth = 0;
    basicvars.run_flags = (basicvars.run_flags & ~rf_data_exhausted) | rf_running;
    basicvars.def_scan_pos = basicvars.program_start;
    basicvars.local_restart = restart_run;
    basicvars.current = basicvars.program_start + get_exec(basicvars.program_start);
    carry_on_run();
}

// RUN, RUN line, RUN "file".
void exec_run() {
    raise_pending_escape();
    basicvars.current++;
    if (isateol(basicvars.current)) {
        start_run(null_addr);
        return;
    }
    expression();
    if (top_is_string()) {
        std::string name = short_text(pop_text());
        check_ateol();
        raise_pending_escape();
        clear_error();
        clear_varlists();
        clear_strings();
        clear_heap();
        read_basic(name.c_str());
        start_run(null_addr);
        return;
    }
    stack_item_kind kind = get_topitem();
    if (kind != item_int && kind != item_float) error(err_badoperand);
    std::uint32_t number = std::uint32_t(pop_number());
    if (number > max_lineno) error(err_linenumber);
    waddr line = find_line(number);
    if (is_end_marker(line) || get_lineno(line) != number) error(err_linemissing, int(number));
    start_run(line);
}

void exec_clear() {
    basicvars.current++;
    check_ateol();
    clear_varptrs();
    clear_varlists();
    clear_strings();
    clear_heap();
    clear_stack();
    init_expressions();
}

void exec_end() {
    basicvars.current++;
    if (byte_at(basicvars.current) == '=') {
        basicvars.current++;
        expression();
        check_ateol();
        (void)pop_number();
        emulate_endeq();
        return;
    }
    check_ateol();
    end_run();
}

void exec_stop() {
    basicvars.current++;
    check_ateol();
    error(err_stop);
}

void exec_quit() {
    basicvars.current++;
    if (isateol(basicvars.current)) exit_interpreter(0);
    std::int32_t status = eval_integer();
    check_ateol();
    exit_interpreter(status);
}

void exec_library() {
    basicvars.current++;
    if (byte_at(basicvars.current) == tk_local) error(err_liblocal);
    for (;;) {
        expression();
        std::string name = short_text(pop_text());
        if (!name.empty()) read_library(name.c_str(), true);
        if (byte_at(basicvars.current) != ',') break;
        basicvars.current++;
    }
    check_ateol();
}

void exec_overlay() { error(err_unsupstate); }

// OSCLI command [TO array$() [, count]]
void exec_oscli() {
    basicvars.current++;
    expression();
    if (!top_is_string()) want_string();
    bool capture = false;
    lvalue array{vt_nothing, null_addr}, count{vt_nothing, null_addr};
    // The command is taken off the stack first so that the lvalues below cannot disturb it.
    std::string command = pop_text();
    if (byte_at(basicvars.current) == tk_to) {
        basicvars.current++;
        get_lvalue(array);
        if (array.type != vt_strarray) error(err_strarray);
        if (byte_at(basicvars.current) == ',') {
            basicvars.current++;
            get_lvalue(count);
        }
        capture = true;
    }
    check_ateol();
    if (!capture) {
        emulate_oscli(command.c_str(), nullptr);
        return;
    }
    oscli_to(command, array, count);
}

// A star command line: the rest of the line, as typed, goes to the host.
void exec_oscmd() {
    std::string command = arena_cstr(get_srcaddr(basicvars.current));
    basicvars.current = skip_token(basicvars.current);
    emulate_oscli(command.c_str(), nullptr);
}

void exec_call() {
    basicvars.current++;
    std::int32_t address = eval_integer();
    check_ateol();
    emulate_call(address, false);
}

// SYS call [, parameters] [TO outputs [; flags]]: the parameters are marshalled as the
// operating system would want them, though no call is provided.
void exec_sys() {
    constexpr int max_sys_parameters = 10;
    basicvars.current++;
    expression();
    std::int32_t number = 0;
    stack_item_kind kind = get_topitem();
    if (kind == item_int || kind == item_float) {
        number = pop_number();
    } else if (kind == item_string || kind == item_strtemp) {
        std::string name = pop_text();
        emulate_getswino(name.c_str(), int(name.size()));
    } else {
        want_number();
    }
    [[maybe_unused]] std::int32_t inputs[max_sys_parameters] = {};   // what a call would be given
    struct block {
        std::int32_t size;
        waddr text;
    };
    std::vector<block> blocks;
    if (byte_at(basicvars.current) == ',') basicvars.current++;
    int parameters = 0;
    while (!isateol(basicvars.current) && byte_at(basicvars.current) != tk_to) {
        if (byte_at(basicvars.current) != ',') {
            expression();
            kind = get_topitem();
            if (kind == item_int || kind == item_float) {
                inputs[parameters] = pop_number();
            } else if (kind == item_string || kind == item_strtemp) {
                std::string text = pop_text();
                waddr copy = alloc_string(std::int32_t(text.size() + 1));
                std::memcpy(host(copy), text.data(), text.size());
                set_byte(copy + std::uint32_t(text.size()), 0);
                inputs[parameters] = std::int32_t(copy - basicvars.address_base);
                blocks.push_back({std::int32_t(text.size() + 1), copy});
            } else {
                error(err_numstr);
            }
        }
        parameters++;
        if (parameters > 9) error(err_syscount);
        if (byte_at(basicvars.current) == ',') {
            basicvars.current++;
        } else if (!isateol(basicvars.current) && byte_at(basicvars.current) != tk_to) {
            error(err_syntax);
        }
    }
    emulate_sys(number);
    for (const block& b : blocks) free_string(b.size, b.text);
    if (byte_at(basicvars.current) == tk_to) {
        basicvars.current++;
        int position = 0;
        for (;;) {
            if (byte_at(basicvars.current) != ',' && byte_at(basicvars.current) != ';' &&
                !isateol(basicvars.current)) {
                lvalue out;
                get_lvalue(out);
                store_value(out, 0, false);
            }
            position++;
            if (position >= max_sys_parameters) error(err_syscount);
            if (byte_at(basicvars.current) == ',') {
                basicvars.current++;
                continue;
            }
            if (byte_at(basicvars.current) == ';') {
                basicvars.current++;
                lvalue flags;
                get_lvalue(flags);
                store_value(flags, 0, true);
            } else if (!isateol(basicvars.current)) {
                error(err_syntax);
            }
            break;
        }
    }
    check_ateol();
}

void exec_error() {
    basicvars.current++;
    std::int32_t number = eval_integer();
    if (byte_at(basicvars.current) != ',') error(err_comma);
    basicvars.current++;
    expression();
    check_ateol();
    std::string message = short_text(pop_text());
    show_error(number, message.c_str(), int(message.size()));
}

// Entered with current at ERROR (after ON).
void exec_onerror() {
    basicvars.current++;
    std::uint8_t token = byte_at(basicvars.current);
    if (token == tk_local) {
        basicvars.current++;
        set_local_error();
        skip_to_eol();
    } else if (token == tk_off) {
        // The handler goes; the context a later ON ERROR LOCAL resumes in (this FN call's, or the
        // program's) stays what it is.
        std::uint32_t restart = basicvars.local_restart;
        clear_error();
        basicvars.local_restart = restart;
        basicvars.current++;
        check_ateol();
    } else {
        set_error();
        skip_to_eol();
    }
}

void exec_report() {
    basicvars.current++;
    check_ateol();
    const char* text = get_lasterror();
    std::size_t n = std::strlen(text);
    if (n > 0) emulate_vdustr(text, int(n));
    basicvars.print_count = std::int32_t(std::uint32_t(basicvars.print_count) + std::uint32_t(n));
}

void exec_wait() {
    basicvars.current++;
    if (isateol(basicvars.current)) {
        emulate_wait();
        return;
    }
    std::int32_t delay = eval_integer();
    check_ateol();
    emulate_waitdelay(delay);
    // Escape ends the wait early; it is raised here, at the WAIT, not at some later loop.
    if (basicvars.escape_flag) error(err_escape);
}

// TRACE ON | OFF | TO file | CLOSE | option [ON | OFF], the options being PROC, FN, STEP, GOTO
// and RETURN.
void exec_trace() {
    basicvars.current++;
    std::uint8_t token = byte_at(basicvars.current);
    switch (token) {
    case tk_on:
        basicvars.trace_flags |= trace_any | trace_lines;
        break;
    case tk_off:
        basicvars.trace_flags &= ~(trace_any | trace_lines | trace_procs | trace_pause | trace_branches);
        break;
    case tk_to: {
        basicvars.current++;
        expression();
        if (!top_is_string()) want_string();
        check_ateol();
        std::string name = pop_text();
        basicvars.trace_handle = fileio_openout(name.c_str(), std::int32_t(name.size()));
        return;
    }
    case tk_close:
        if (basicvars.trace_handle != 0) {
            std::int32_t handle = basicvars.trace_handle;
            basicvars.trace_handle = 0;
            fileio_close(handle);
        }
        break;
    default: {
        std::uint32_t bit = 0;
        switch (token) {
        case tk_proc:
        case tk_fn: bit = trace_procs; break;
        case tk_step: bit = trace_pause; break;
        case tk_goto: bit = trace_branches; break;
        case tk_return: bit = trace_calls_on_error; break;
        default: error(err_badtrace);
        }
        basicvars.current++;
        std::uint8_t after = byte_at(basicvars.current);
        if (after == tk_off) {
            basicvars.trace_flags &= ~bit;
        } else if (after == tk_on || isateol(basicvars.current)) {
            basicvars.trace_flags |= bit;
        } else {
            error(err_badtrace);
        }
        if (after == tk_on || after == tk_off) basicvars.current++;
        if (basicvars.trace_flags & (trace_procs | trace_branches)) basicvars.trace_flags |= trace_any;
        else basicvars.trace_flags &= ~trace_any;
        check_ateol();
        return;
    }
    }
    basicvars.current++;
    check_ateol();
}

void exec_assembler() { error(err_unsupported); }

void exec_asmend() { error(err_unsupported); }
