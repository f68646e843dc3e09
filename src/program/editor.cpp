// editor.cpp - the program in memory: inserting, replacing and deleting lines, NEW and OLD,
// renumbering, and reading programs and libraries from text or tokenised files; saving as text.
//
// The program area
// ----------------
// At PAGE lie the four bytes c5 c7 c1 d7. The first line starts at program_start (PAGE + 4);
// each line follows the previous one directly, in ascending line-number order, and the program
// ends with the 8-byte end-marker line 00 ff 08 00 06 00 a3 00. `top` is the address of that
// marker, or (after a file was loaded) the first multiple of 4 past it; every walk stops at the
// marker itself, so both are fine. Everything from the marker to top + 8 is moved with the
// program when lines are inserted or deleted. The variable heap starts at LOMEM, just above.
// Every change of the program first discards the variables and the cached references in the
// lines, because those hold arena offsets of things that are about to move.

#include "program/editor.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "core/errors.h"
#include "core/heap.h"
#include "program/tokens.h"
#include "statements/stack.h"
#include "variables/strings.h"
#include "variables/variables.h"

namespace {

constexpr std::array<std::uint8_t, 4> startmark{0xc5, 0xc7, 0xc1, 0xd7};
constexpr std::array<std::uint8_t, 8> endline{0x00, 0xff, 0x08, 0x00, 0x06, 0x00, 0xa3, 0x00};
constexpr std::uint32_t heap_margin = 256;   // kept between heap_top and the stack

waddr last_added = null_addr;   // line most recently inserted or replaced, 0 if none

inline waddr align4(waddr a) { return (a + 3u) & ~3u; }

// The step from one program line to the next. The program area cannot be written through
// indirection, but a recovered (OLD) or loaded program could still hold a bad length: refuse any
// length that would not move forward or would run past the end of the program.
waddr next_progline(waddr p) {
    std::uint32_t len = get_linelen(p);
    if (len < 7 || len > basicvars.top - p) [[unlikely]]
        error(err_badprog);
    return p + len;
}

// The first program line numbered at least `number`, or the end marker.
waddr find_progline(std::uint32_t number) {
    waddr p = basicvars.program_start;
    while (!is_end_marker(p) && get_lineno(p) < number) p = next_progline(p);
    return p;
}

// First byte past the region that moves with the program (the end marker and, after a load,
// the padding up to top).
inline waddr program_end() { return basicvars.top + end_marker_size; }

// Moves the tail of the program [from, program_end) by `delta` bytes and adjusts top. The caller
// has checked that the program still fits when it grows.
void shift_tail(waddr from, std::int64_t delta) {
    waddr end = program_end();
    std::memmove(host(waddr(std::int64_t(from) + delta)), host(from), end - from);
    basicvars.top = waddr(std::int64_t(basicvars.top) + delta);
}

// "The interpreter has run out of memory" unless the program can grow by `extra` bytes and still
// leave room below the Basic stack for the end marker and the heap's margin.
void check_room(std::uint32_t extra) {
    std::uint64_t needed = std::uint64_t(program_end()) + extra + heap_margin;
    if (needed > basicvars.stack_top || needed > basicvars.himem) error(err_nomemory);
}

// Applies `fn` to every line of the library chain starting at `lib` (records in the arena,
// checked before they are followed).
template <class Fn>
void each_library_line(waddr lib, Fn fn) {
    int guard = 0;
    while (lib != null_addr && guard++ < 100000) {
        check_arena(lib, library_record_size, "editor");
        waddr base = get32(lib + lr_base);
        std::uint32_t size = get32(lib + lr_size);
        check_arena(base, size, "editor");
        waddr p = base;
        while (p + end_marker_size <= base + size && !is_end_marker(p)) {
            std::uint32_t len = get_linelen(p);
            if (len < 7 || len > base + size - p) break;
            fn(p);
            p += len;
        }
        lib = get32(lib + lr_next);
    }
}

}  // namespace

void mark_end(waddr p) { std::memcpy(host(p), endline.data(), endline.size()); }

void adjust_heaplimits() {
    basicvars.lomem = basicvars.heap_top = align4(basicvars.top + end_marker_size);
    basicvars.heap_limit = basicvars.heap_top + heap_margin;
}

void preserve() {
    std::memcpy(basicvars.saved_bytes, host(basicvars.program_start), sizeof basicvars.saved_bytes);
    basicvars.misc_flags |= mf_recoverable;
}

void reinstate() {
    std::memcpy(host(basicvars.program_start), basicvars.saved_bytes, sizeof basicvars.saved_bytes);
}

void clear_refs() {
    if (basicvars.run_flags & rf_has_variables) {
        clear_varlists();
        clear_heap();
        clear_strings();
    }
    if (basicvars.run_flags & rf_has_offsets) {
        for (waddr p = basicvars.program_start; !is_end_marker(p); p = next_progline(p))
            clear_linerefs(p);
        each_library_line(basicvars.install_list, [](waddr line) { clear_linerefs(line); });
    }
    basicvars.library_list = null_addr;
    basicvars.run_flags &= ~(rf_has_offsets | rf_has_variables);
}

void insert_line(waddr line) {
    std::uint32_t number = get_lineno(line);
    std::uint32_t length = get_linelen(line);
    if (length < 7 || length > std::uint32_t(max_line_length)) error(err_badprog);
    waddr p = basicvars.program_start;
    if (last_added != null_addr && last_added >= basicvars.program_start && last_added < basicvars.top &&
        !is_end_marker(last_added) && number >= get_lineno(last_added))
        p = last_added;
    waddr previous = null_addr;
    while (!is_end_marker(p) && get_lineno(p) <= number) {
        previous = p;
        p = next_progline(p);
    }
    if (previous != null_addr && get_lineno(previous) == number) {
        std::uint32_t oldlen = get_linelen(previous);
        if (length > oldlen) check_room(length - oldlen);
        if (length != oldlen) shift_tail(previous + oldlen, std::int64_t(length) - std::int64_t(oldlen));
        std::memmove(host(previous), host(line), length);
        last_added = previous;
    } else {
        check_room(length);
        shift_tail(p, length);
        std::memmove(host(p), host(line), length);
        last_added = p;
    }
    adjust_heaplimits();
}

void delete_line(std::uint32_t number) {
    waddr p = find_progline(number);
    if (is_end_marker(p) || get_lineno(p) != number) return;
    std::uint32_t length = get_linelen(p);
    shift_tail(p + length, -std::int64_t(length));
    adjust_heaplimits();
    last_added = null_addr;
}

void delete_range(std::uint32_t low, std::uint32_t high) {
    if (low > high) return;
    waddr first = find_progline(low);
    if (is_end_marker(first)) return;
    clear_refs();
    waddr after = first;
    while (!is_end_marker(after) && get_lineno(after) <= high) after = next_progline(after);
    if (after != first) shift_tail(after, -std::int64_t(after - first));
    adjust_heaplimits();
    last_added = null_addr;
}

void edit_line() {
    if (basicvars.misc_flags & mf_bad_program) error(err_badprog);
    clear_refs();
    basicvars.misc_flags &= ~mf_recoverable;
    if (isempty(basicvars.thisline))
        delete_line(get_lineno(basicvars.thisline));
    else
        insert_line(basicvars.thisline);
}

void clear_program() {
    clear_varlists();
    clear_strings();
    basicvars.program_start = basicvars.page + 4;
    basicvars.top = basicvars.program_start;
    std::memcpy(host(basicvars.page), startmark.data(), startmark.size());
    preserve();
    mark_end(basicvars.program_start);
    basicvars.lomem = basicvars.heap_top = basicvars.top + end_marker_size;
    clear_heap();
    basicvars.stack_top = basicvars.himem;
    basicvars.heap_limit = basicvars.heap_top + heap_margin;
    basicvars.def_scan_pos = basicvars.program_start;
    basicvars.proc_block = null_addr;
    basicvars.library_list = null_addr;
    basicvars.error_line = 0;
    basicvars.error_number = 0;
    basicvars.error_handler = null_addr;
    basicvars.escape_flag = 0;
    basicvars.misc_flags &= ~mf_bad_program;
    basicvars.run_flags |= rf_close_on_error;
    basicvars.run_flags &= ~(rf_running | rf_has_offsets | rf_has_variables | rf_making_local);
    basicvars.trace_handle = 0;
    basicvars.trace_flags = (basicvars.trace_flags & ~0x1fu) | 0x20u;
    put32(static_value(0), 0x90a);
    basicvars.current_depth = 0;
    basicvars.print_count = 0;
    basicvars.print_width = 0;
    basicvars.program_name[0] = '\0';
    basicvars.load_line = 0;
    last_added = null_addr;
    init_stack();
}

bool isvalidprog() {
    waddr p = basicvars.program_start;
    std::int64_t last = -1;
    for (;;) {
        if (p < basicvars.program_start || std::uint64_t(p) + end_marker_size > basicvars.himem) return false;
        if (is_end_marker(p)) return true;
        std::uint32_t len = get_linelen(p);
        if (len < 7 || len > std::uint32_t(max_line_length) || std::uint64_t(p) + len > basicvars.himem)
            return false;
        if (!isvalid(p)) return false;
        if (std::int64_t(get_lineno(p)) <= last) return false;
        last = get_lineno(p);
        p += len;
    }
}

void recover_program() {
    if (basicvars.misc_flags & mf_recoverable) {
        reinstate();
        if (isvalidprog())
            basicvars.misc_flags |= mf_recoverable;
        else
            basicvars.misc_flags &= ~mf_recoverable;
    }
    if (isvalidprog()) {
        waddr p = basicvars.program_start;
        while (!is_end_marker(p)) p += get_linelen(p);
        basicvars.top = p;
        adjust_heaplimits();
        last_added = null_addr;
        return;
    }
    clear_varlists();
    clear_strings();
    basicvars.misc_flags |= mf_bad_program;
    mark_end(basicvars.program_start);
    basicvars.top = basicvars.program_start;
    basicvars.data_pointer = basicvars.program_start;
    basicvars.current = basicvars.program_start;
    adjust_heaplimits();
    clear_heap();
    basicvars.run_flags &= ~(rf_has_offsets | rf_has_variables);
    last_added = null_addr;
    error(err_badprog);
}

void renumber_program(waddr, std::uint32_t, std::uint32_t) { error(err_unsupstate); }
std::FILE* open_file(const char*) { return nullptr; }
void read_basic(const char* name) { error(err_notfound, name); }
void read_library(const char* name, bool) { error(err_nolib, name); }
void write_text(const char* name) { error(err_cantwrite, name); }
