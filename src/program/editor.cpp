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

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/heap.h"
#include "core/hooks.h"
#include "platform/console.h"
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
    announce_event(hook_event::program_changed);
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
    announce_event(hook_event::program_changed);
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
    announce_event(hook_event::program_changed);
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
    basicvars.misc_flags &= ~mf_recoverable;   // OLD would put back bytes of a line now gone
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

namespace {

// The "#!" first line of the program loaded from a text file, which SAVE writes back so that an
// executable script stays one; NEW keeps it aside for OLD.
std::string host_line, host_line_before_new;

}  // namespace

void clear_program() {
    announce_event(hook_event::program_changed);
    host_line_before_new = std::move(host_line);
    host_line.clear();
    clear_varlists();
    clear_strings();
    // An empty program needs its markers and the heap's margin below HIMEM; a PAGE too close to
    // the top falls back to the start of the workspace.
    bool page_fits = basicvars.page < basicvars.himem &&
                     basicvars.himem - basicvars.page >= 4 + end_marker_size + heap_margin;
    if (!page_fits) basicvars.page = basicvars.workspace;
    basicvars.program_start = basicvars.page + 4;
    basicvars.top = basicvars.program_start;
    std::memcpy(host(basicvars.page), startmark.data(), startmark.size());
    preserve();
    mark_end(basicvars.program_start);
    basicvars.lomem = basicvars.heap_top = align4(basicvars.top + end_marker_size);   // PAGE may be anywhere
    clear_heap();
    basicvars.stack_top = basicvars.himem;
    basicvars.heap_limit = basicvars.heap_top + heap_margin;
    basicvars.def_scan_pos = basicvars.program_start;
    basicvars.proc_block = null_addr;
    basicvars.library_list = null_addr;
    basicvars.error_line = 0;
    basicvars.error_number = 0;
    basicvars.error_handler = null_addr;
    // A program that CHAINs (or RUNs "file") keeps an Escape pressed while the file loads: its
    // next loop raises it, so that a program that chains itself can be stopped.
    end_if_signalled();
    if (!(basicvars.run_flags & rf_running)) basicvars.escape_flag = 0;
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
    // The heap starts again above the recovered program, so nothing made before may survive.
    clear_refs();
    if (basicvars.misc_flags & mf_recoverable) {
        reinstate();
        if (isvalidprog())
            basicvars.misc_flags |= mf_recoverable;
        else
            basicvars.misc_flags &= ~mf_recoverable;
    }
    if (isvalidprog()) {
        if (host_line.empty()) host_line = host_line_before_new;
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


// ---- renumbering ----

void renumber_program(waddr first_line, std::uint32_t start, std::uint32_t step) {
    announce_event(hook_event::program_changed);
    for (waddr p = first_line; !is_end_marker(p); p = next_progline(p)) resolve_linenums(p);
    std::vector<std::uint32_t> old_numbers;
    for (waddr p = first_line; !is_end_marker(p); p = next_progline(p)) old_numbers.push_back(get_lineno(p));
    // Numbers the lines from `first` by `by`; false when they run out before the last line.
    auto number_lines = [first_line](std::uint32_t first, std::uint32_t by) {
        std::uint32_t number = first;
        for (waddr p = first_line; !is_end_marker(p); p = next_progline(p)) {
            if (number > max_lineno) return false;
            save_lineno(p, number);
            number += by;
        }
        return true;
    };
    bool complete = number_lines(start, step);
    // A numbering that runs out part way would leave the lines out of order: the program then
    // keeps its old numbers, unless numbering 1, 2, 3... fits.
    if (!complete && (step == 1 || !number_lines(1, 1))) {
        std::size_t i = 0;
        for (waddr p = first_line; !is_end_marker(p); p = next_progline(p)) save_lineno(p, old_numbers[i++]);
    }
    for (waddr p = first_line; !is_end_marker(p); p = next_progline(p)) reset_linenums(p);
    basicvars.run_flags |= rf_has_offsets;   // the references now point at their lines
    last_added = null_addr;
    basicvars.misc_flags &= ~mf_recoverable;
    if (!complete) error(err_renumline);
}

// ---- program and library files ----
//
// Text files: one line per text line, an optional "#" first line for the host, numbers optional.
// Tokenised files of the dialect: 0x0d, then per line the number (high, low), a length byte
// counting from the 0x0d to the end of the text, and the text; 0x0d 0xff ends the file. Their
// lines are turned back into text with the tables below and tokenised like typed lines.

namespace {

struct file_closer {
    void operator()(std::FILE* f) const {
        if (f != nullptr) std::fclose(f);
    }
};
using file_handle = std::unique_ptr<std::FILE, file_closer>;

// Keyword names of the tokenised file format: one-byte tokens 0x7f..0xff (null where the byte
// is not a keyword of its own: the line-number marker 0x8d and the prefixes 0xc6..0xc8).
constexpr std::array<const char*, 129> onebyte_token{
    "OTHERWISE", "AND", "DIV", "EOR", "MOD", "OR", "ERROR", "LINE", "OFF", "STEP", "SPC", "TAB(",
    "ELSE", "THEN", nullptr, "OPENIN", "PTR", "PAGE", "TIME", "LOMEM", "HIMEM", "ABS", "ACS",
    "ADVAL", "ASC", "ASN", "ATN", "BGET", "COS", "COUNT", "DEG", "ERL", "ERR", "EVAL", "EXP", "EXT",
    "FALSE", "FN", "GET", "INKEY", "INSTR(", "INT", "LEN", "LN", "LOG", "NOT", "OPENUP", "OPENOUT",
    "PI", "POINT(", "POS", "RAD", "RND", "SGN", "SIN", "SQR", "TAN", "TO", "TRUE", "USR", "VAL",
    "VPOS", "CHR$", "GET$", "INKEY$", "LEFT$(", "MID$(", "RIGHT$(", "STR$", "STRING$(", "EOF",
    nullptr, nullptr, nullptr, "WHEN", "OF", "ENDCASE", "ELSE", "ENDIF", "ENDWHILE", "PTR", "PAGE",
    "TIME", "LOMEM", "HIMEM", "SOUND", "BPUT", "CALL", "CHAIN", "CLEAR", "CLOSE", "CLG", "CLS",
    "DATA", "DEF", "DIM", "DRAW", "END", "ENDPROC", "ENVELOPE", "FOR", "GOSUB", "GOTO", "GCOL",
    "IF", "INPUT", "LET", "LOCAL", "MODE", "MOVE", "NEXT", "ON", "VDU", "PLOT", "PRINT", "PROC",
    "READ", "REM", "REPEAT", "REPORT", "RESTORE", "RETURN", "RUN", "STOP", "COLOUR", "TRACE",
    "UNTIL", "WIDTH", "OSCLI"};
// Second bytes 0x8e.. after the prefixes 0xc6, 0xc7 and 0xc8.
constexpr std::array<const char*, 2> other_token{"SUM", "BEAT"};
constexpr std::array<const char*, 18> command_token{
    "APPEND", "AUTO", "CRUNCH", "DELETE", "EDIT", "HELP", "LIST", "LOAD", "LVAR",
    "NEW", "OLD", "RENUMBER", "SAVE", "TEXTLOAD", "TEXTSAVE", "TWIN", "TWINO", "INSTALL"};
constexpr std::array<const char*, 22> twobyte_token{
    "CASE", "CIRCLE", "FILL", "ORIGIN", "POINT", "RECTANGLE", "SWAP", "WHILE", "WAIT", "MOUSE", "QUIT",
    "SYS", "INSTALL", "LIBRARY", "TINT", "ELLIPSE", "BEATS", "TEMPO", "VOICES", "VOICE", "STEREO",
    "OVERLAY"};
constexpr std::uint8_t bbc_linenum = 0x8d, bbc_rem = 0xf4, bbc_data = 0xdc;
constexpr std::uint8_t bbc_other = 0xc6, bbc_command = 0xc7, bbc_twobyte = 0xc8;
constexpr std::uint8_t bbc_cr = 0x0d;
// Keyword bytes after which no blank is put before a following letter or digit.
constexpr std::array<std::uint8_t, 5> nospace{0xa4, 0xf2, 0xb8, 0x91, 0xd1};

constexpr std::size_t text_line_size = 1024;   // a text line is read in pieces of at most 1023

// Where read lines go: from `base` upwards, never reaching `limit`.
struct line_sink {
    waddr start;
    waddr base;
    waddr limit;
    bool needsnumbers = false;   // a text line without a number was read (it has number 0)
    std::uint32_t first_number = 1;   // the number of the first line when they are numbered afresh
};

// Tokenises `text` as a program line and appends it to the sink. The line is tokenised straight
// into place when a whole line buffer fits there, otherwise in the READ line buffer and copied.
// Returns the stored line.
waddr store_text_line(line_sink& sink, const char* text) {
    bool in_place = std::uint64_t(sink.base) + line_buffer_size <= sink.limit;
    waddr buffer = in_place ? sink.base : basicvars.data_line;
    tokenize(text, buffer, true);
    std::uint32_t length = get_linelen(buffer);
    if (std::uint64_t(sink.base) + length + end_marker_size > sink.limit) error(err_nomemory);
    if (!in_place) std::memmove(host(sink.base), host(buffer), length);
    waddr line = sink.base;
    sink.base += length;
    return line;
}

// Appends the text of keyword `name` to `text`, with the blanks that keep it apart from the
// letters and digits around it.
void append_keyword(std::string& text, const char* name, std::uint8_t key, int following) {
    if (!text.empty() && std::isalnum(static_cast<unsigned char>(text.back()))) text += ' ';
    text += name;
    bool letter_next = following >= 0 && std::isalnum(following);
    if (letter_next && std::find(nospace.begin(), nospace.end(), key) == nospace.end()) text += ' ';
}

// Turns one line of a tokenised file (its text bytes, without the header) back into program text.
std::string bbc_line_text(std::uint32_t number, const std::uint8_t* data, std::size_t size) {
    std::string text = std::to_string(number);
    std::size_t i = 0;
    auto next_byte = [&](std::size_t at) { return at < size ? int(data[at]) : -1; };
    while (i < size && data[i] != bbc_cr) {
        std::uint8_t c = data[i];
        if (c == '"') {
            text += char(c);
            i++;
            while (i < size && data[i] != bbc_cr && data[i] != '"') text += char(data[i++]);
            if (i < size && data[i] == '"') text += char(data[i++]);
        } else if (c < 0x7f) {
            text += char(c);
            i++;
        } else if (c == bbc_linenum) {
            if (size - i < 4) error(err_badprog);
            unsigned b0 = data[i + 1], b1 = data[i + 2], b2 = data[i + 3];
            unsigned low = (b1 ^ ((b0 * 4u) & 0xc0u)) & 0xffu;
            unsigned high = (b2 ^ (b0 * 16u)) & 0xffu;
            text += std::to_string(high * 256u + low);
            i += 4;
        } else if (c == bbc_other || c == bbc_command || c == bbc_twobyte) {
            if (i + 1 >= size) error(err_badprog);
            unsigned second = data[i + 1];
            const char* name = nullptr;
            if (second >= 0x8e) {
                unsigned index = second - 0x8e;
                if (c == bbc_other && index < other_token.size()) name = other_token[index];
                if (c == bbc_command && index < command_token.size()) name = command_token[index];
                if (c == bbc_twobyte && index < twobyte_token.size()) name = twobyte_token[index];
            }
            if (name == nullptr) error(err_badprog);
            append_keyword(text, name, std::uint8_t(second), next_byte(i + 2));
            i += 2;
        } else {
            append_keyword(text, onebyte_token[c - 0x7f], c, next_byte(i + 1));
            i++;
            if (c == bbc_rem || c == bbc_data) {
                while (i < size && data[i] != bbc_cr) text += char(data[i++]);
            }
        }
    }
    // A NUL inside the text would end it early for the tokeniser: make it a blank.
    std::replace(text.begin(), text.end(), '\0', ' ');
    return text;
}

// Reads the lines of a tokenised file into the sink. The file is positioned at its start.
void read_bbc_lines(std::FILE* file, line_sink& sink) {
    const char* name = basicvars.file_name;
    if (std::fgetc(file) != bbc_cr) error(err_cantread, name);
    std::array<std::uint8_t, 256> data{};
    for (;;) {
        int high = std::fgetc(file);
        if (high == EOF || high == 0xff) break;
        basicvars.load_line++;   // messages name the line being read
        int low = std::fgetc(file);
        int length = std::fgetc(file);
        if (low == EOF || length == EOF) error(err_cantread, name);
        if (length < 4) error(err_badprog);
        std::size_t rest = std::size_t(length) - 3;   // the text and the 0x0d of the next line
        if (std::fread(data.data(), 1, rest, file) != rest) error(err_cantread, name);
        if (data[rest - 1] != bbc_cr) error(err_badprog);
        std::string text = bbc_line_text(std::uint32_t(high) * 256u + std::uint32_t(low), data.data(), rest - 1);
        store_text_line(sink, text.c_str());
    }
}

// How the lines of a text file end: LF (CR LF too: the CR goes with the trailing white space),
// CR alone (as the first machine spooled its listings), or LF CR. The first line end of the file
// decides, so that a stray CR inside a line of an LF file stays part of the line.
struct line_ends {
    int end = '\n';           // the character that ends a line
    bool cr_after = false;    // LF CR: the CR after each LF is dropped
};
line_ends file_line_ends;

void detect_line_ends(std::FILE* file) {
    file_line_ends = line_ends{};
    int c;
    while ((c = std::fgetc(file)) != EOF && c != '\n' && c != '\r') {}
    int next = c == EOF ? EOF : std::fgetc(file);
    if (c == '\r' && next != '\n') file_line_ends.end = '\r';
    else if (c == '\n' && next == '\r') file_line_ends.cr_after = true;
    std::rewind(file);
}

// After a line's end: drops the CR of an LF CR pair.
void finish_line_end(std::FILE* file) {
    if (!file_line_ends.cr_after) return;
    int next = std::fgetc(file);
    if (next != '\r' && next != EOF) std::ungetc(next, file);
}

// Reads the next text line of a text file into `text` (a longer line comes in pieces of
// text_line_size - 1 characters), without its trailing white space; false at the end of the file.
// `ended` tells whether the line ended (the next call starts a new line).
bool next_text_line(std::FILE* file, std::array<char, text_line_size>& text, std::size_t& n, bool& ended) {
    const int end = file_line_ends.end;
    n = 0;
    int c = EOF;
    while (n < text_line_size - 1 && (c = std::fgetc(file)) != EOF && c != end)
        text[n++] = c == '\0' ? ' ' : char(c);
    if (c == EOF && n == 0) return false;
    if (c == end) finish_line_end(file);
    ended = c == end || c == EOF;
    text[n] = '\0';
    while (n > 0 && std::isspace(static_cast<unsigned char>(text[n - 1]))) text[--n] = '\0';
    return true;
}

bool starts_with_number(const char* text) {
    while (*text == ' ' || *text == '\t') text++;
    return std::isdigit(static_cast<unsigned char>(*text));
}

// Skips a first line that starts with "#" (a command line for the host); true when there was one.
bool skip_host_line(std::FILE* file) {
    int c = std::fgetc(file);
    if (c != '#') {
        if (c != EOF) std::ungetc(c, file);
        return false;
    }
    while (c != file_line_ends.end && c != EOF) c = std::fgetc(file);
    if (c != EOF) finish_line_end(file);
    return true;
}

// Where a text line continues in the next: the position of a "\\" that ends it, outside strings
// and outside the text of REM, DATA and star commands, with only blanks or a REM after it;
// npos when the line does not continue.
std::size_t continuation_mark(const std::string& text) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    auto idchar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '`'; };
    std::size_t end = text.size();   // where the line's statements end (a REM starts there)
    bool statement_start = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '"') {
            std::size_t close = text.find('"', i + 1);
            if (close == std::string::npos) return std::string::npos;
            i = close;
            statement_start = false;
            continue;
        }
        if (blank(c)) continue;
        if (c == '*' && statement_start) return std::string::npos;   // a star command's text
        if (std::isalpha(static_cast<unsigned char>(c)) && (i == 0 || !idchar(text[i - 1]))) {
            if (text.compare(i, 3, "REM") == 0) {
                end = i;
                break;
            }
            if (text.compare(i, 4, "DATA") == 0) return std::string::npos;
        }
        statement_start = c == ':' || (statement_start && std::isdigit(static_cast<unsigned char>(c)));
        if (text.compare(i, 4, "THEN") == 0 || text.compare(i, 4, "ELSE") == 0) statement_start = true;
    }
    while (end > 0 && blank(text[end - 1])) end--;
    if (end == 0 || text[end - 1] != '\\') return std::string::npos;
    return end - 1;
}

// A line that ends with "\\" goes on in the following lines that start with "\\" (after blanks):
// they are joined into `line`, and the number of lines taken is returned. A line after it that
// does not start so is left to be read as a line of its own.
std::uint32_t join_continuations(std::FILE* file, std::string& line) {
    std::uint32_t taken = 0;
    std::array<char, text_line_size> text{};
    std::size_t n = 0;
    bool ended = true;
    for (std::size_t mark = continuation_mark(line); mark != std::string::npos; mark = continuation_mark(line)) {
        long position = std::ftell(file);
        if (!next_text_line(file, text, n, ended)) break;
        std::size_t first = 0;
        while (first < n && (text[first] == ' ' || text[first] == '\t')) first++;
        if (first == n || text[first] != '\\') {
            std::fseek(file, position, SEEK_SET);
            break;
        }
        line.erase(mark);
        line.append(text.data() + first + 1, n - first - 1);
        taken++;
    }
    return taken;
}

// Reads a text file into the sink. When no line has a number, the lines are numbered by their
// places in the file: every line counts, the "#" line and blank lines too, so that messages and
// GOTOs name the lines of the file. A blank line is then stored as an empty line (blank lines at
// the end are dropped: nothing follows them). When some lines have numbers, blank lines are
// skipped: one line without a number would renumber the whole program. Lines without a number
// get number 0 and mark the sink, so that the program is numbered afresh.
void read_text_lines(std::FILE* file, line_sink& sink) {
    std::array<char, text_line_size> text{};
    std::size_t n = 0;
    bool ended = true;
    // First pass: does any line carry a number?
    bool numbered = false;
    detect_line_ends(file);
    skip_host_line(file);
    for (bool at_start = true; !numbered && next_text_line(file, text, n, ended); at_start = ended)
        numbered = at_start && starts_with_number(text.data());
    std::rewind(file);
    if (skip_host_line(file)) {
        basicvars.load_line++;
        sink.first_number = 2;
    }
    std::uint32_t blanks = 0;   // blank lines waiting for a line after them
    while (next_text_line(file, text, n, ended)) {
        basicvars.load_line++;
        if (n == 0) {
            if (!numbered) blanks++;
            continue;
        }
        for (; blanks > 0; blanks--) store_text_line(sink, "0");
        // Continuation lines are joined to the line they continue; the line's messages name the
        // file line it starts on, and the lines taken still count for the numbers of the lines
        // after it.
        std::string line(text.data(), n);
        const std::uint32_t first_line = basicvars.load_line;
        const std::uint32_t taken = ended ? join_continuations(file, line) : 0;
        basicvars.load_line = first_line;
        if (line.size() >= text_line_size) error(err_linetoolong);
        // A line without a number is tokenised as line 0, so that a line the tokeniser faults
        // keeps its error for when it runs instead of becoming an immediate line that does nothing.
        if (starts_with_number(line.c_str())) {
            store_text_line(sink, line.c_str());
        } else {
            std::size_t first_char = 0;
            while (line[first_char] == ' ' || line[first_char] == '\t') first_char++;
            std::string with_number = "0 ";
            with_number += line.c_str() + first_char;
            store_text_line(sink, with_number.c_str());
            sink.needsnumbers = true;
        }
        basicvars.load_line = first_line + taken;
        if (!numbered) blanks += taken;
    }
    if (std::ferror(file)) error(err_cantread, basicvars.file_name);
}

// Puts the lines [start, end) into ascending order of line number, a later line replacing an
// earlier one with the same number, as if they had been typed in file order. Returns the new end.
waddr order_lines(waddr start, waddr end) {
    bool ordered = true;
    std::int64_t last = -1;
    for (waddr p = start; p < end; p += get_linelen(p)) {
        if (std::int64_t(get_lineno(p)) <= last) ordered = false;
        last = get_lineno(p);
    }
    if (ordered) return end;
    struct entry {
        std::uint32_t number;
        std::uint32_t length;
        waddr line;
    };
    std::vector<entry> lines;
    for (waddr p = start; p < end; p += get_linelen(p)) lines.push_back({get_lineno(p), get_linelen(p), p});
    std::stable_sort(lines.begin(), lines.end(), [](const entry& a, const entry& b) { return a.number < b.number; });
    std::vector<std::uint8_t> copy(host(start), host(end));
    waddr out = start;
    for (std::size_t i = 0; i < lines.size(); i++) {
        if (i + 1 < lines.size() && lines[i + 1].number == lines[i].number) continue;   // replaced later
        std::memcpy(host(out), copy.data() + (lines[i].line - start), lines[i].length);
        out += lines[i].length;
    }
    return out;
}

// The whole of a program or library file, read once from wherever it comes (a plain file, a pipe,
// a FIFO, /dev/stdin): its kind is told from these bytes, and its lines are read from them.
using file_bytes = std::vector<std::uint8_t>;

// A file larger than this cannot be a program: it is refused before memory runs out reading it.
constexpr std::size_t max_program_file = std::size_t(64) << 20;

// Reads the open file to its end and closes it: "Could not read file '%s'" when reading fails,
// "The interpreter has run out of memory" for a file too large to be a program.
file_bytes read_whole(file_handle file, const char* name) {
    file_bytes bytes;
    std::array<std::uint8_t, 65536> chunk{};
    for (;;) {
        std::size_t n = std::fread(chunk.data(), 1, chunk.size(), file.get());
        if (n == 0) break;
        if (bytes.size() + n > max_program_file) error(err_nomemory);
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + std::ptrdiff_t(n));
        // the end once seen is the end: a terminal would otherwise be read again past its Ctrl-D
        if (std::feof(file.get()) || std::ferror(file.get())) break;
    }
    if (std::ferror(file.get())) error(err_cantread, name);
    return bytes;
}

// Reads the lines of a program or library file whose bytes are `bytes` into [base, limit) and
// writes the end marker after them. Whatever goes wrong part way, the lines read so far are left
// followed by an end marker, so memory always holds a well-formed program. Returns the bytes used
// (lines plus the marker, rounded up to a multiple of 4); `needsnumbers` tells whether lines
// lacked numbers, and `first_number` is then the number the first line should have.
std::uint32_t read_lines(file_bytes& bytes, bool tokenised, waddr base, waddr limit, bool& needsnumbers,
                         std::uint32_t& first_number) {
    line_sink sink{base, base, limit};
    basicvars.load_line = 0;
    try {
        // The line readers take a stream: the bytes in memory become one.
        file_handle file(fmemopen(bytes.data(), bytes.size(), "rb"));
        if (!file) error(err_nomemory);
        if (tokenised)
            read_bbc_lines(file.get(), sink);
        else
            read_text_lines(file.get(), sink);
    } catch (const basic_unwind&) {
        // Keep the lines read so far as a program: in order, numbered when some lacked numbers.
        basicvars.load_line = 0;
        if (sink.needsnumbers) {
            std::uint32_t n = sink.first_number;
            for (waddr p = sink.start; p < sink.base && n <= max_lineno; p += get_linelen(p)) save_lineno(p, n++);
        }
        sink.base = order_lines(sink.start, sink.base);
        mark_end(sink.base);
        throw;
    }
    basicvars.load_line = 0;
    needsnumbers = sink.needsnumbers;
    first_number = sink.first_number;
    if (!needsnumbers) sink.base = order_lines(sink.start, sink.base);
    mark_end(sink.base);
    return align4(sink.base - base + end_marker_size);
}

// Tells whether the file's bytes are a tokenised file: "Basic program file '%s' is empty" when
// there are none.
bool identify(const file_bytes& bytes, const char* name) {
    if (bytes.empty()) error(err_emptyfile, name);
    // A compressed program is refused before anything is replaced.
    if (bytes.size() >= 3 && bytes[0] == 0x1f && bytes[1] == 0x8b && bytes[2] == 0x08) error(err_nogzip);
    return bytes[0] == bbc_cr;
}

// Finds the library called `name` on the chain starting at `lib`, or 0.
waddr find_loaded_library(waddr lib, const char* name) {
    int guard = 0;
    while (lib != null_addr && guard++ < 100000) {
        if (!in_arena(lib, library_record_size)) return null_addr;
        waddr libname = get32(lib + lr_name);
        if (in_arena(libname, 1) && std::strncmp(arena_cstr(libname), name, 256) == 0) return lib;
        lib = get32(lib + lr_next);
    }
    return null_addr;
}

// Makes the library record of a library whose lines are at [base, base+size) and puts it at the
// front of its chain: in the heap for LIBRARY, in the INSTALL area otherwise.
void link_library(const char* name, waddr base, std::uint32_t size, bool onheap) {
    std::uint32_t namelen = std::uint32_t(std::strlen(name)) + 1;
    std::uint32_t total = library_record_size + align4(namelen);
    waddr record = onheap ? allocmem(total) : alloc_library_space(total);
    if (record == null_addr) error(err_libmem, name);
    std::memset(host(record), 0, total);
    waddr copy = record + library_record_size;
    std::memcpy(host(copy), name, namelen);
    waddr& chain = onheap ? basicvars.library_list : basicvars.install_list;
    put32(record + lr_next, chain);
    put32(record + lr_name, copy);
    put32(record + lr_base, base);
    put32(record + lr_size, size);
    chain = record;
}

}  // namespace

std::FILE* open_file(const char* name) {
    std::snprintf(basicvars.file_name, sizeof basicvars.file_name, "%s", name);
    if (std::strcmp(name, "-") == 0) {
        // "-" is standard input, read to its end (a copy of the descriptor, which the caller
        // closes, so that standard input itself stays open)
        int fd = dup(STDIN_FILENO);
        std::FILE* file = fd >= 0 ? fdopen(fd, "rb") : nullptr;
        if (file == nullptr && fd >= 0) close(fd);
        return file;
    }
    std::FILE* file = std::fopen(name, "rb");
    if (file != nullptr || basicvars.load_path == nullptr) return file;
    if (std::strpbrk(name, "\\/:") != nullptr) return nullptr;
    const char* dirs = basicvars.load_path;
    while (*dirs != '\0') {
        const char* comma = std::strchr(dirs, ',');
        std::size_t len = comma != nullptr ? std::size_t(comma - dirs) : std::strlen(dirs);
        if (len > 0) {
            std::string path(dirs, len);
            if (path.back() != '/') path += '/';
            path += name;
            if (path.size() < sizeof basicvars.file_name) {
                std::snprintf(basicvars.file_name, sizeof basicvars.file_name, "%s", path.c_str());
                file = std::fopen(path.c_str(), "rb");
                if (file != nullptr) return file;
            }
        }
        if (comma == nullptr) break;
        dirs = comma + 1;
    }
    std::snprintf(basicvars.file_name, sizeof basicvars.file_name, "%s", name);
    return nullptr;
}

void read_basic(const char* name) {
    announce_event(hook_event::program_changed);
    file_handle file(open_file(name));
    if (!file) error(err_notfound, name);
    // "-" at a terminal: the program is typed, with the terminal's own line editing, up to Ctrl-D
    bool typed = std::strcmp(name, "-") == 0 && isatty(STDIN_FILENO);
    bool raw = typed && set_keyboard_raw(false);
    file_bytes bytes;
    try {
        bytes = read_whole(std::move(file), name);
    } catch (...) {
        if (raw) set_keyboard_raw(true);
        throw;
    }
    if (raw) set_keyboard_raw(true);
    last_added = null_addr;
    bool tokenised = identify(bytes, name);
    clear_program();
    if (!tokenised && bytes.size() >= 2 && bytes[0] == '#' && bytes[1] == '!') {
        auto end = std::find(bytes.begin(), bytes.end(), std::uint8_t('\n'));
        host_line.assign(bytes.begin(), end);
        if (!host_line.empty() && host_line.back() == '\r') host_line.pop_back();
    }
    waddr limit = basicvars.stack_top > heap_margin ? basicvars.stack_top - heap_margin : 0;
    bool needsnumbers = false;
    std::uint32_t first_number = 1;
    waddr base = basicvars.top;
    try {
        basicvars.top += read_lines(bytes, tokenised, base, limit, needsnumbers, first_number);
    } catch (const basic_unwind&) {
        // keep what was read: its end marker has been written; let top point at it
        waddr p = base;
        while (!is_end_marker(p)) p += get_linelen(p);
        basicvars.top = p;
        adjust_heaplimits();
        basicvars.misc_flags &= ~mf_recoverable;
        throw;
    }
    if (needsnumbers) {
        // When no line had a number, the numbers in GOTO and the like can only mean the lines'
        // places in the file, which the new numbers give them: there is nothing to follow.
        bool any_numbered = false;
        for (waddr p = basicvars.program_start; !is_end_marker(p); p += get_linelen(p))
            if (get_lineno(p) != 0) any_numbered = true;
        if (any_numbered) {
            renumber_program(basicvars.program_start, 1, 1);
        } else {
            std::uint32_t n = first_number;
            for (waddr p = basicvars.program_start; !is_end_marker(p) && n <= max_lineno; p += get_linelen(p))
                save_lineno(p, n++);
        }
        if (!(basicvars.run_flags & rf_run_at_start)) warning(err_linesadded);
    }
    // The bytes NEW saved belong to the program this one replaced: OLD must not put them back.
    basicvars.misc_flags &= ~(mf_bad_program | mf_recoverable);
    adjust_heaplimits();
    if (basicvars.debug_flags & 1)
        std::fprintf(stderr, "Program is loaded at page=&%p,  top=&%p\n", static_cast<void*>(host(basicvars.page)),
                     static_cast<void*>(host(basicvars.top)));
}

void read_library(const char* name, bool onheap) {
    if (find_loaded_library(onheap ? basicvars.library_list : basicvars.install_list, name) != null_addr) {
        warning(err_libexist, name);
        return;
    }
    file_handle file(open_file(name));
    if (!file) error(err_nolib, name);
    file_bytes bytes = read_whole(std::move(file), name);
    bool tokenised = identify(bytes, name);
    waddr base = align4(basicvars.heap_top);
    waddr limit = basicvars.stack_top > heap_margin ? basicvars.stack_top - heap_margin : 0;
    if (base >= limit) error(err_libmem, name);
    bool needsnumbers = false;
    std::uint32_t first_number = 1;
    std::uint32_t size = read_lines(bytes, tokenised, base, limit, needsnumbers, first_number);
    if (needsnumbers) {
        // a library's lines need numbers only for messages: number them by their places
        std::uint32_t n = first_number;
        for (waddr p = base; !is_end_marker(p) && n <= max_lineno; p += get_linelen(p)) save_lineno(p, n++);
    }
    if (onheap) {
        basicvars.heap_top = base + size;
        basicvars.heap_limit = basicvars.heap_top + heap_margin;
        link_library(name, base, size, true);
        basicvars.run_flags |= rf_has_variables;   // the library lives in the heap, with the variables
    } else {
        waddr block = alloc_library_space(size);
        if (block == null_addr) error(err_libmem, name);
        std::memmove(host(block), host(base), size);
        if (basicvars.debug_flags & 1)
            std::fprintf(stderr, "Loaded library '%s' at %p, size = %u\n", name, static_cast<void*>(host(block)),
                         unsigned(size));
        link_library(name, block, size, false);
    }
}

namespace {

// The new file a SAVE is writing, until it replaces the target: a SAVE cut short (Escape, or a
// signal that ends Tolvan through the orderly exit) removes it.
std::string save_temp;

void remove_save_temp() {
    if (!save_temp.empty()) unlink(save_temp.c_str());
    save_temp.clear();
}

// Whether the user may write the existing file `s` describes at `path`. For root the kernel
// allows any write, so the file's write bits say whether its owner meant it to be read-only.
bool may_write(const char* path, const struct stat& s) {
    if (geteuid() != 0) return access(path, W_OK) == 0;
    return (s.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

// Writes the program's listing to the open stream, and with `sync` to the disk; false when a
// write or the close failed (the stream is closed either way). Escape stops it.
bool write_listing(std::FILE* file, bool sync) {
    char* text = reinterpret_cast<char*>(host(basicvars.string_work));
    bool ok = host_line.empty() || (std::fputs(host_line.c_str(), file) != EOF && std::fputc('\n', file) != EOF);
    try {
        for (waddr p = basicvars.program_start; ok && !is_end_marker(p); p = next_progline(p)) {
            if (basicvars.escape_flag) [[unlikely]]
                error(err_escape);
            expand(p, text);
            ok = std::fputs(text, file) != EOF && std::fputc('\n', file) != EOF;
        }
    } catch (...) {
        std::fclose(file);
        throw;
    }
    ok = ok && std::fflush(file) == 0 && (!sync || fsync(fileno(file)) == 0);
    return std::fclose(file) == 0 && ok;
}

}  // namespace

void write_text(const char* name) {
    std::snprintf(basicvars.file_name, sizeof basicvars.file_name, "%s", name);
    // The text goes to a new file beside the target, which replaces the target only when all of
    // it has been written: a full disk or any other failure leaves the old file as it was, and
    // where no new file can be made beside it the SAVE fails, the target untouched. A target
    // that is not a plain file (a device, a FIFO) is written directly. A link is followed, so
    // that it stays a link. A file the user made read-only is not replaced.
    std::string target = name;
    struct stat old {};
    bool exists = stat(name, &old) == 0;
    if (exists && S_ISREG(old.st_mode) && !may_write(name, old)) error(err_cantwrite, name);
    if (exists) {
        char* real = realpath(name, nullptr);
        if (real != nullptr) {
            target = real;
            std::free(real);
        }
    }
    int fd = -1;
    std::string temp;
    if (!exists || S_ISREG(old.st_mode)) {
        temp = target + ".tolvan-XXXXXX";
        fd = mkstemp(temp.data());
    }
    if (fd < 0) {
        if (!exists || S_ISREG(old.st_mode)) error(err_cantwrite, name);
        std::FILE* file = std::fopen(name, "w");
        if (file == nullptr) error(err_cantwrite, name);
        if (!write_listing(file, false)) error(err_cantclose, name);
        return;
    }
    save_temp = temp;
    add_hook(hook_event::shutdown, remove_save_temp);
    // The new file gets the old one's permissions, or those a new file would have.
    mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, exists ? (old.st_mode & 07777) : (0666 & ~mask));
    std::FILE* file = fdopen(fd, "w");
    if (file == nullptr) {
        close(fd);
        remove_save_temp();
        error(err_cantwrite, name);
    }
    bool written;
    try {
        written = write_listing(file, true);
    } catch (...) {
        remove_save_temp();
        throw;
    }
    if (!written || std::rename(temp.c_str(), target.c_str()) != 0) {
        remove_save_temp();
        error(err_cantclose, name);
    }
    save_temp.clear();
}
