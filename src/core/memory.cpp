// memory.cpp - checked memory access at Basic addresses, line lookup, the saved-position
// stack, name conversion, line input and temporary files: the small tools every module uses.

#include "core/memory.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/errors.h"
#include "core/hooks.h"
#include "expressions/fastexpr.h"
#include "io/keyboard.h"
#include "program/tokens.h"
#include "screen/screen.h"
#include "variables/variables.h"

namespace {

// Guards Basic's indirection and finds its way among stored lines. Numeric loads and stores go
// through check_read or check_write first, so a bad address raises an error before a byte moves.
// Line lookup steps by each line's stored length, through the main program or a library found from
// its record. Saves and restores of the current position must pair up, and converted names share
// one static buffer, so a result lasts only until the next conversion.
char cstring[256];

bool in_lines(waddr base, waddr end, waddr p) { return p >= base && p < end; }

// Walks the lines from `start` to the end marker looking for the one holding p. Lines come
// from memory a program can overwrite, so every length is checked and a bad one ends the walk.
waddr line_holding(waddr start, waddr limit, waddr p) {
    waddr line = start;
    while (line + 6 <= limit && !is_end_marker(line)) {
        std::uint32_t len = get_linelen(line);
        // A length below the 6-byte header, zero above all, would stall the walk, and one past the
        // limit would leave the area.
        if (len < 6 || len > limit - line) return null_addr;
        if (p >= line && p < line + len) return line;
        line += len;
    }
    return null_addr;
}

// The program's lines by number, for find_line: made by one walk on the first search after the
// program changed, and dropped when it changes again. Each hit is checked against the line it
// names before it is used; one that no longer agrees makes the index again.
struct indexed_line {
    std::uint32_t number, length;
    waddr line;
};
std::vector<indexed_line> line_index;
waddr index_start = null_addr;  // the first line when the index was made (PAGE may move)
waddr index_end = null_addr;    // the end marker when the index was made; null: no index

void forget_line_index() {
    line_index.clear();
    index_end = null_addr;
}

// False when the lines cannot be walked to the end marker (the linear search then reports it).
bool make_line_index() {
    add_hook(hook_event::program_changed, forget_line_index);
    forget_line_index();
    waddr line = basicvars.program_start, limit = basicvars.workspace_end;
    while (line + 6 <= limit && !is_end_marker(line)) {
        std::uint32_t len = get_linelen(line);
        if (len < 6 || len > limit - line) {
            line_index.clear();
            return false;
        }
        std::uint32_t number = get_lineno(line);
        if (!line_index.empty() && number < line_index.back().number) {
            // Out of order (a program being loaded or renumbered): only the walk finds the
            // first line numbered at least n.
            line_index.clear();
            return false;
        }
        line_index.push_back({number, len, line});
        line += len;
    }
    if (line + 6 > limit) {
        line_index.clear();
        return false;
    }
    index_start = basicvars.program_start;
    index_end = line;
    return true;
}

// The first line numbered at least `number` by the index, or null when the index cannot say.
waddr indexed_find(std::uint32_t number) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        if ((index_end == null_addr || index_start != basicvars.program_start) && !make_line_index())
            return null_addr;
        auto at = std::lower_bound(line_index.begin(), line_index.end(), number,
                                   [](const indexed_line& l, std::uint32_t n) { return l.number < n; });
        if (at == line_index.end()) {
            if (is_end_marker(index_end)) return index_end;
        } else if (get_lineno(at->line) == at->number && get_linelen(at->line) == at->length) {
            return at->line;
        }
        forget_line_index();
    }
    return null_addr;
}

// The line holding p (in the program's lines) by the index, or null when the index cannot say.
waddr indexed_holder(waddr p) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        if ((index_end == null_addr || index_start != basicvars.program_start) && !make_line_index())
            return null_addr;
        auto at = std::upper_bound(line_index.begin(), line_index.end(), p,
                                   [](waddr q, const indexed_line& l) { return q < l.line; });
        if (at == line_index.begin()) return null_addr;
        --at;
        if (get_lineno(at->line) == at->number && get_linelen(at->line) == at->length)
            return p < at->line + at->length ? at->line : null_addr;
        forget_line_index();
    }
    return null_addr;
}

}  // namespace

void check_read(std::uint32_t address, std::uint32_t size) {
    // The sum is made in 64 bits because 0xfffffffe + 4 would wrap to 2 and pass.
    if (std::uint64_t(address) + size >= basicvars.workspace_end) [[unlikely]]
        error(err_addressrange);
}

void check_write(std::uint32_t address, std::uint32_t size) {
    // Writes must also start at or above LOMEM, whereas reads may start at 0.
    if (address < basicvars.lomem || std::uint64_t(address) + size >= basicvars.workspace_end) [[unlikely]]
        error(err_addressrange);
    note_program_write(address);
}

std::int32_t get_integer(std::uint32_t address) {
    check_read(address, 4);
    return gets32(address);
}

void store_integer(std::uint32_t address, std::int32_t value) {
    check_write(address, 4);
    put32(address, std::uint32_t(value));
}

double get_float(std::uint32_t address) {
    check_read(address, 8);
    return getdouble(address);
}

void store_float(std::uint32_t address, double value) {
    check_write(address, 8);
    putdouble(address, value);
}

// Rounds up to a multiple of four: 13 becomes 16, and 16 stays.
waddr alignaddr(waddr p) { return (p + 3) & ~3u; }

waddr find_line(std::uint32_t number) {
    waddr line = basicvars.program_start;
    waddr limit = basicvars.workspace_end;
    if ((basicvars.run_flags & rf_running) && basicvars.current != null_addr &&
        !in_lines(basicvars.page, basicvars.top + end_marker_size, basicvars.current)) {
        waddr lib = find_library(basicvars.current);
        if (lib == null_addr) internal_error("misc");
        line = get32(lib + lr_base);
        limit = line + get32(lib + lr_size);
        check_arena(line, limit - line, "misc");
    } else {
        waddr found = indexed_find(number);
        if (found != null_addr) return found;
    }
    while (line + 6 <= limit && !is_end_marker(line) && get_lineno(line) < number) {
        std::uint32_t len = get_linelen(line);
        if (len < 6 || len > limit - line) error(err_badprog);
        line += len;
    }
    return line;
}

waddr find_linestart(waddr p) {
    if (p >= basicvars.program_start && p < basicvars.top) {
        waddr line = indexed_holder(p);
        return line != null_addr ? line : line_holding(basicvars.program_start, basicvars.top, p);
    }
    waddr lib = find_library(p);
    if (lib == null_addr) return null_addr;
    waddr base = get32(lib + lr_base);
    return line_holding(base, base + get32(lib + lr_size), p);
}

waddr find_library(waddr p) {
    for (waddr head : {basicvars.library_list, basicvars.install_list}) {
        int guard = 0;
        // The counter ends the walk if overwritten links form a loop.
        for (waddr lib = head; lib != null_addr && guard < 100000; lib = get32(lib + lr_next), ++guard) {
            if (!in_arena(lib, library_record_size)) return null_addr;
            waddr base = get32(lib + lr_base);
            std::uint32_t size = get32(lib + lr_size);
            // Subtracting after the first test avoids computing base + size, which could wrap.
            if (p >= base && p - base < size) return lib;
        }
    }
    return null_addr;
}

waddr skip_blanks(waddr p) {
    while (byte_at(p) == ' ' || byte_at(p) == '\t') ++p;
    return p;
}

const char* skip_blanks(const char* p) {
    while (*p == ' ' || *p == '\t') ++p;
    return p;
}

// After a trapped error, with_error_restart zeroes the depth, so saves left unpaired by the unwind
// do not pile up.
void save_current() {
    if (basicvars.current_depth >= max_saved_positions) error(err_opstack);
    basicvars.saved_current[basicvars.current_depth++] = basicvars.current;
}

void restore_current() {
    if (basicvars.current_depth <= 0) internal_error("misc");
    basicvars.current = basicvars.saved_current[--basicvars.current_depth];
}

const char* tocstring(waddr p, std::uint32_t length) {
    if (length > 255) length = 255;
    std::uint32_t n = 0;
    std::uint8_t first = byte_at(p);
    if (length > 0 && (first == tk_staticvar || first == tk_statindvar)) {
        // The byte after the token is the variable's index, so 1 gives "A%".
        cstring[0] = char(byte_at(p + 1) + 64);
        cstring[1] = '%';
        cstring[2] = 0;
        return cstring;
    }
    if (length > 0 && (first == tk_proc || first == tk_fn)) {
        const char* word = first == tk_proc ? "PROC" : "FN";
        n = std::uint32_t(std::strlen(word));
        std::memcpy(cstring, word, n);
        // Starts at 1 because the token counts as one byte of the length: the PROC token plus
        // "draw", length 5, gives "PROCdraw".
        for (std::uint32_t i = 1; i < length && n < 255; ++i) {
            std::uint8_t c = byte_at(p + i);
            if (c < 0x20 || c > 0x7f) break;
            cstring[n++] = char(c);
        }
        cstring[n] = 0;
        return cstring;
    }
    for (; n < length; ++n) {
        std::uint8_t c = byte_at(p + n);
        if (c < 0x20 || c > 0x7f) break;
        cstring[n] = char(c);
    }
    cstring[n] = 0;
    return cstring;
}

bool amend_line(char* buffer, int length) {
    readstate state = emulate_readline(buffer, length);
    // Escape is tested before end of input, so it wins when both apply.
    if (state == read_escape || basicvars.escape_flag) error(err_escape);
    if (state == read_eof) return false;
    std::size_t n = std::strlen(buffer);
    while (n > 0 && std::strchr(" \t\n\r\v\f", buffer[n - 1]) != nullptr) --n;
    buffer[n] = 0;
    return true;
}

bool read_line(char* buffer, int length) {
    buffer[0] = 0;
    return amend_line(buffer, length);
}

int secure_tmpfile(std::string& name, const char* suffix) {
    const char* dir = std::getenv("TMPDIR");
    std::string pattern = std::string(dir != nullptr && *dir != 0 ? dir : "/tmp") + "/tolvanXXXXXX" + suffix;
    std::string buf = pattern;
    int fd = mkstemps(buf.data(), int(std::strlen(suffix)));
    if (fd >= 0) name = buf;
    return fd;
}
