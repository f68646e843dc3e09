// commands.cpp - the immediate commands behind the 0xfc prefix: LIST, SAVE, LOAD, RENUMBER, ...
// Each handler reads its arguments from the executable form after the two token bytes and ends
// with check_ateol, so that a command may be followed by ':' and more statements.
//
// The commands that would pull the program from under a running program (NEW, OLD, DELETE,
// RENUMBER, LOAD, EDIT) refuse while one runs. Program changes go through the editor, which
// discards the variables and the cached references first.

#include "program/commands.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/heap.h"
#include "core/hooks.h"
#include "core/memory.h"
#include "core/statement.h"
#include "core/tolvan.h"
#include "expressions/evaluate.h"
#include "io/keyboard.h"
#include "platform/console.h"
#include "program/editor.h"
#include "program/help.h"
#include "program/tokens.h"
#include "screen/screen.h"
#include "statements/stack.h"
#include "variables/strings.h"
#include "variables/variables.h"

namespace {

constexpr std::uint32_t lf_space = 0x01, lf_indent = 0x02, lf_split = 0x04, lf_nonumber = 0x08,
                        lf_lower = 0x10, lf_pause = 0x20, lf_unused = 0x40;
constexpr std::uint32_t df_showaddr = 0x02;   // debug_flags: print each listed line's address
constexpr int lines_per_page = 20;
constexpr int key_escape = 27;
std::uint32_t lastaddr = 0;      // where the next LISTB/LISTW dump starts

// Restores list_flags when a command that listed under temporary options ends, however it ends.
struct list_flags_guard {
    std::uint32_t saved = basicvars.list_flags;
    ~list_flags_guard() { basicvars.list_flags = saved; }
};

// Removes the temporary file of an edit session when the session ends, however it ends.
struct temp_file_guard {
    std::string name;
    ~temp_file_guard() {
        if (!name.empty()) std::remove(name.c_str());
    }
};

char* text_buffer() { return reinterpret_cast<char*>(host(basicvars.string_work)); }

void check_not_running() {
    if (basicvars.run_flags & rf_running) error(err_command);
}

void check_program() {
    if (basicvars.misc_flags & mf_bad_program) error(err_badprog);
}

bool at_end() { return isateol(basicvars.current); }

// One operand (a factor, not a whole expression) as an integer; floats are truncated.
std::int32_t get_number() {
    factor();
    switch (get_topitem()) {
    case item_int: return pop_int();
    case item_float: return to_int(pop_float());
    default: error(err_numeric);
    }
}

// A whole expression as an integer: the option values of LISTO, EDITO, SAVEO and CRUNCH.
std::int32_t get_option() {
    if (at_end()) error(err_syntax);
    return eval_integer();
}

// An optional range "[first][,|- second]" ending the statement.
void get_pair(std::int32_t& first, std::int32_t& second, std::int32_t default_first, std::int32_t default_second) {
    first = default_first;
    second = default_second;
    if (at_end()) return;
    std::uint8_t c = byte_at(basicvars.current);
    if (c != ',' && c != '-') {
        first = get_number();
        if (at_end()) {
            second = first;
            return;
        }
        c = byte_at(basicvars.current);
    }
    if (c != ',' && c != '-') error(err_syntax);
    basicvars.current++;
    if (!at_end()) second = get_number();
}

// A string expression as a file name (at most 255 characters).
std::string get_name() {
    expression();
    stack_item_kind kind = get_topitem();
    if (kind != item_string && kind != item_strtemp) error(err_string);
    string_value s = pop_string();
    std::size_t n = s.length > 255 ? 255 : std::size_t(s.length);
    std::string name;
    if (n > 0 && in_arena(s.text, std::uint32_t(n))) name.assign(reinterpret_cast<const char*>(host(s.text)), n);
    if (kind == item_strtemp) free_string(s.length, s.text);
    std::size_t nul = name.find('\0');
    if (nul != std::string::npos) name.resize(nul);
    return name;
}

// The name a program is saved under when SAVE has none: the text after "> " in the first line
// (as in "10 REM > myprog"), else the name it was loaded or saved under.
std::string get_savefile() {
    if (!at_end()) return get_name();
    waddr line = basicvars.program_start;
    if (!is_end_marker(line)) {
        waddr limit = line + get_exec(line);
        waddr p = line + line_source;
        while (p < limit && byte_at(p) != 0 && byte_at(p) != '>') p++;
        if (p < limit && byte_at(p) == '>') {
            p++;
            while (p < limit && (byte_at(p) == ' ' || byte_at(p) == '\t')) p++;
            std::string name;
            bool plain = true;
            for (; p < limit && byte_at(p) != 0; p++) {
                std::uint8_t c = byte_at(p);
                if (c < ' ' || c >= 0x7f) plain = false;
                name += char(c);
            }
            while (!name.empty() && name.back() == ' ') name.pop_back();
            if (plain && !name.empty()) return name.substr(0, 255);
        }
    }
    if (basicvars.program_name[0] != '\0') return basicvars.program_name;
    error(err_filename);
}

void check_lineno(std::int32_t n) {
    if (n < 0 || n > std::int32_t(max_lineno)) error(err_linenumber);
}

// The program line numbered exactly `n`, or 0.
waddr find_exact_line(std::uint32_t n) {
    waddr p = basicvars.program_start;
    while (!is_end_marker(p) && get_lineno(p) < n) {
        std::uint32_t len = get_linelen(p);
        if (len < 7 || len > basicvars.top - p) error(err_badprog);
        p += len;
    }
    return (!is_end_marker(p) && get_lineno(p) == n) ? p : null_addr;
}

waddr next_line_of(waddr p) {
    std::uint32_t len = get_linelen(p);
    if (len < 7 || len > basicvars.top - p) error(err_badprog);
    return p + len;
}

void print_line(waddr line, const char* text) {
    if (basicvars.debug_flags & df_showaddr)
        emulate_printf("%06x  %s\r\n", unsigned(line), text);
    else
        emulate_printf("%s\r\n", text);
}

// ---- LIST and LISTIF ----

// After a page of lines with LISTO 32 (on a terminal only): waits for a key and tells how many
// more lines to show before the next pause, or 0 to end the listing.
int more_prompt() {
    emulate_printf("-- More --");
    int shown = -1;
    while (shown < 0) {
        if (basicvars.escape_flag) error(err_escape);
        std::int32_t key = emulate_get();
        if (basicvars.escape_flag) error(err_escape);
        if (key == ' ') shown = lines_per_page;
        else if (key == '\r' || key == '\n') shown = 1;
        else if (key == key_escape || key < 0) shown = 0;
    }
    emulate_printf("\r          \r");
    return shown;
}

void list_program() {
    check_program();
    std::int32_t from = 0, to = 0;
    get_pair(from, to, 0, max_lineno);
    check_ateol();
    check_lineno(from);
    check_lineno(to);
    // Pausing needs a person at a terminal: a listing to a stream or from redirected input is plain.
    bool pausing = (basicvars.list_flags & lf_pause) &&
                   !(basicvars.run_flags & (rf_output_redirected | rf_input_redirected));
    waddr p = basicvars.program_start;
    while (!is_end_marker(p) && get_lineno(p) < std::uint32_t(from)) p = next_line_of(p);
    reset_indent();
    basicvars.print_count = 0;
    int until_pause = lines_per_page;
    char* text = text_buffer();
    while (!is_end_marker(p) && get_lineno(p) <= std::uint32_t(to)) {
        if (basicvars.escape_flag) error(err_escape);
        expand(p, text);
        print_line(p, text);
        p = next_line_of(p);
        if (pausing && --until_pause == 0 && !is_end_marker(p) && get_lineno(p) <= std::uint32_t(to)) {
            until_pause = more_prompt();
            if (until_pause == 0) break;
        }
    }
}

// LISTIF text: the lines whose listing contains the text.
void list_if() {
    waddr token = basicvars.current - 1;   // the second token byte holds the back distance
    waddr text_at = get_srcaddr(token);
    basicvars.current = token + 3;
    std::string wanted;
    for (waddr p = text_at; byte_at(p) != 0 && wanted.size() < 1024; p++) wanted += char(byte_at(p));
    while (!wanted.empty() && (wanted.back() == ' ' || wanted.back() == '\t')) wanted.pop_back();
    if (wanted.empty()) return;
    char* text = text_buffer();
    for (waddr p = basicvars.program_start; !is_end_marker(p); p = next_line_of(p)) {
        if (basicvars.escape_flag) error(err_escape);
        reset_indent();
        expand(p, text);
        if (std::strstr(text, wanted.c_str()) != nullptr) print_line(p, text);
    }
}

// ---- LVAR ----

void list_vars() {
    waddr token = basicvars.current - 1;
    waddr p = get_srcaddr(token);
    basicvars.current = token + 3;
    while (byte_at(p) == ' ' || byte_at(p) == '\t') p++;
    if (byte_at(p) == '"') {
        std::string name;
        for (p++; byte_at(p) != 0 && byte_at(p) != '"' && name.size() < 255; p++) name += char(byte_at(p));
        if (name.empty()) return;
        bool found = false;
        for (waddr chain : {basicvars.library_list, basicvars.install_list}) {
            int guard = 0;
            for (waddr lib = chain; lib != null_addr && guard++ < 100000; lib = get32(lib + lr_next)) {
                check_arena(lib, library_record_size, "commands");
                waddr libname = get32(lib + lr_name);
                check_arena(libname, 1, "commands");
                if (std::strncmp(arena_cstr(libname), name.c_str(), 256) == 0) {
                    detail_library(lib);
                    found = true;
                }
            }
        }
        if (!found) error(err_nolib, name.c_str());
        return;
    }
    std::uint8_t c = byte_at(p);
    bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (letter) {
        emulate_printf("Variables in program starting with '%c':\r\n", c);
        list_variables(char(c));
    } else {
        emulate_printf("Variables in program:\r\n");
        list_variables(' ');
    }
    list_libraries();
}

// ---- LISTO, LISTB, LISTW, LISTL ----

void set_listopt() {
    std::int32_t n = get_option();
    check_ateol();
    std::uint32_t v = std::uint32_t(n);
    basicvars.list_flags = (basicvars.list_flags & ~0x7fu) | (v & 0x7fu);
    basicvars.debug_flags = (basicvars.debug_flags & ~0x7fu) | ((v >> 8) & 0x7fu);
}

// Ends a dump line with the sixteen bytes from `a` as characters: '.' for anything unprintable
// and for bytes at or past `limit`.
void print_chars(std::int64_t a, std::int64_t limit) {
    char chars[17];
    for (int i = 0; i < 16; i++) {
        std::uint8_t c = a + i < limit ? byte_at(waddr(a + i)) : 0;
        chars[i] = c >= 32 && c <= 126 ? char(c) : '.';
    }
    chars[16] = '\0';
    emulate_printf("%s\r\n", chars);
}

// Dumps the workspace bytes [from, to) sixteen to a line: address, bytes, characters.
void dump_bytes(std::int64_t from, std::int64_t to) {
    std::int64_t size = basicvars.workspace_size;
    if (from < 0 || from >= size || to < 0 || to < from) return;
    if (to > size) to = size;
    for (std::int64_t a = from; a < to; a += 16) {
        if (basicvars.escape_flag) error(err_escape);
        emulate_printf("%06x  ", unsigned(a));
        for (int i = 0; i < 16; i++) {
            if (a + i < to) emulate_printf("%02x ", unsigned(byte_at(waddr(a + i))));
            else emulate_printf("   ");
            if (i % 4 == 3) emulate_printf(" ");
        }
        print_chars(a, to);
    }
}

// Dumps the workspace [from, to) as 32-bit words, four to a line.
void dump_words(std::int64_t from, std::int64_t to) {
    std::int64_t size = basicvars.workspace_size;
    from = (from + 3) & ~std::int64_t(3);
    to = (to + 3) & ~std::int64_t(3);
    if (to > size) to = size;
    if (from < 0 || from >= size || to < from) return;
    for (std::int64_t a = from; a < to; a += 16) {
        if (basicvars.escape_flag) error(err_escape);
        emulate_printf("%06x  +%04x  ", unsigned(a), unsigned(a - from) & 0xffffu);
        for (int i = 0; i < 16; i += 4) {
            if (a + i + 4 <= size) emulate_printf("%08x  ", unsigned(get32(waddr(a + i))));
            else emulate_printf("          ");
        }
        print_chars(a, size);
    }
}

void show_memory(bool bytes) {
    std::int32_t from = 0, to = 0;
    get_pair(from, to, std::int32_t(lastaddr), std::int32_t(lastaddr + 64));
    check_ateol();
    if (to == from) to = std::int32_t(std::uint32_t(from) + 64u);
    if (bytes) dump_bytes(from, to);
    else dump_words(from, to);
    lastaddr = std::uint32_t(to);
}

void list_hexline() {
    std::int32_t n = get_number();
    check_ateol();
    check_lineno(n);
    waddr line = find_exact_line(std::uint32_t(n));
    if (line == null_addr) error(err_linemissing, int(n));
    std::uint32_t len = get_linelen(line);
    emulate_printf("Line %d at %06x, length=%u", int(n), unsigned(line), unsigned(len));
    if (len >= 7 && len <= std::uint32_t(max_line_length)) {
        emulate_printf("\r\n");
        dump_bytes(line, std::int64_t(line) + len);
    } else {
        emulate_printf("  ** Statement length is bad **\r\n");
        dump_bytes(line, std::int64_t(line) + 96);
    }
}

// ---- NEW, OLD, DELETE, RENUMBER ----

// Moves everything above the workspace (static variables, scratch buffer, line buffers and the
// INSTALL area) into a new arena whose workspace has `size` bytes, fixing every offset that
// points there. Returns false, changing nothing, when the new arena cannot be had.
bool resize_workspace(std::uint32_t size) {
    std::uint32_t old_size = basicvars.workspace_size;
    std::uint32_t upper = basicvars.arena_size - old_size;
    std::uint64_t total = std::uint64_t(size) + upper;
    if (total > 0xffff0000ull) return false;
    auto* memory = static_cast<std::uint8_t*>(std::calloc(std::size_t(total), 1));
    if (memory == nullptr) return false;
    // Cached references in INSTALLed libraries point at things that move or vanish: clear them
    // while the old offsets still hold.
    int guard = 0;
    for (waddr lib = basicvars.install_list; lib != null_addr && guard++ < 100000; lib = get32(lib + lr_next)) {
        check_arena(lib, library_record_size, "commands");
        waddr base = get32(lib + lr_base);
        std::uint32_t libsize = get32(lib + lr_size);
        check_arena(base, libsize, "commands");
        for (waddr p = base; p + end_marker_size <= base + libsize && !is_end_marker(p); p += get_linelen(p)) {
            std::uint32_t len = get_linelen(p);
            if (len < 7 || len > base + libsize - p) break;
            clear_linerefs(p);
        }
    }
    std::memcpy(memory + size, basicvars.memory + old_size, upper);
    std::free(basicvars.memory);
    basicvars.memory = memory;
    basicvars.arena_size = std::uint32_t(total);
    std::uint32_t delta = size - old_size;   // wraps when the workspace shrinks
    auto moved = [&](waddr& a) {
        if (a >= old_size) a += delta;
    };
    moved(basicvars.statics_base);
    moved(basicvars.string_work);
    moved(basicvars.thisline);
    moved(basicvars.eval_lines);
    moved(basicvars.data_line);
    moved(basicvars.lib_base);
    moved(basicvars.lib_top);
    moved(basicvars.lib_limit);
    moved(basicvars.current);
    for (int i = 0; i < basicvars.current_depth && i < max_saved_positions; i++) moved(basicvars.saved_current[i]);
    moved(basicvars.install_list);
    guard = 0;
    for (waddr lib = basicvars.install_list; lib != null_addr && guard++ < 100000; lib = get32(lib + lr_next)) {
        for (std::uint32_t field : {lr_next, lr_name, lr_base}) {
            waddr a = get32(lib + field);
            moved(a);
            put32(lib + field, a);
        }
        put32(lib + lr_deflist, 0);
        for (int i = 0; i < hash_chains; i++) put32(lib + lr_varlists + 4 * std::uint32_t(i), 0);
    }
    basicvars.workspace_size = size;
    basicvars.workspace_end = size;
    basicvars.himem = size;
    basicvars.page = 0;
    return true;
}

void exec_new() {
    check_not_running();
    if (!at_end()) {
        std::int32_t n = get_number();
        check_ateol();
        // A size below the smallest workspace (a negative one too) gives the smallest.
        std::uint32_t size = n < 0 ? min_worksize : std::uint32_t(n);
        if (size == 0) size = default_worksize;
        if (size < min_worksize) size = min_worksize;
        // Every Basic address must stay a positive integer, so the workspace ends below 2^31.
        constexpr std::uint32_t max_worksize = 0x7ffffffcu;
        size = size > max_worksize ? 0 : (size + 3) & ~3u;
        if (size == 0 || !resize_workspace(size)) {
            clear_program();
            basicvars.misc_flags &= ~mf_recoverable;
            init_expressions();
            error(err_nohugemem);
        }
        clear_program();
        basicvars.misc_flags &= ~mf_recoverable;   // the old program went with the old workspace
        init_expressions();
        warning(err_newsize, int(size));
        return;
    }
    check_ateol();
    // OLD can bring these lines back: they must not keep references to the variables and
    // strings that go now.
    if ((basicvars.run_flags & rf_has_offsets) && !(basicvars.misc_flags & mf_bad_program) && isvalidprog()) {
        announce_event(hook_event::program_changed);
        for (waddr p = basicvars.program_start; !is_end_marker(p); p += get_linelen(p)) clear_linerefs(p);
    }
    clear_program();
    init_expressions();
}

void exec_old() {
    check_not_running();
    check_ateol();
    recover_program();
}

void delete_lines() {
    check_program();
    check_not_running();
    std::int32_t low = 0, high = 0;
    get_pair(low, high, 0, max_lineno);
    check_ateol();
    check_lineno(low);
    check_lineno(high);
    delete_range(std::uint32_t(low), std::uint32_t(high));
}

void renumber() {
    check_program();
    check_not_running();
    std::int32_t start = 0, step = 0;
    get_pair(start, step, 10, 10);
    check_ateol();
    check_lineno(start);
    if (step < 1 || step > 65278) error(err_silly);
    renumber_program(basicvars.program_start, std::uint32_t(start), std::uint32_t(step));
}

// ---- SAVE, LOAD, INSTALL ----

void save_with(std::uint32_t flags, const std::string& name) {
    list_flags_guard guard;
    basicvars.list_flags = flags;
    reset_indent();
    write_text(name.c_str());
    std::snprintf(basicvars.program_name, sizeof basicvars.program_name, "%s", name.c_str());
}

void save_program() {
    check_program();
    std::string name = get_savefile();
    check_ateol();
    // Lower-case keywords would load back as variable names, so a file is always written with
    // keywords in capitals.
    save_with(basicvars.list_flags & ~std::uint32_t(lf_lower), name);
}

void saveo_program() {
    check_program();
    std::int32_t n = get_option();
    std::string name;
    if (byte_at(basicvars.current) == ',') {
        basicvars.current++;
        name = get_name();
    } else {
        name = get_savefile();
    }
    check_ateol();
    save_with(std::uint32_t(n) & 0x7fu & ~(lf_lower | lf_pause | lf_unused), name);
}

void load_program() {
    check_not_running();
    if (at_end()) error(err_filename);
    std::string name = get_name();
    check_ateol();
    if (name.empty()) error(err_filename);
    clear_refs();
    read_basic(name.c_str());
    std::snprintf(basicvars.program_name, sizeof basicvars.program_name, "%s", basicvars.file_name);
}

void install_library() {
    if (at_end()) error(err_filename);
    for (;;) {
        std::string name = get_name();
        if (!name.empty()) read_library(name.c_str(), false);
        if (byte_at(basicvars.current) != ',') break;
        basicvars.current++;
    }
    check_ateol();
}

// ---- HELP ----

void show_options() {
    auto yesno = [](bool b) { return b ? "Yes" : "No"; };
    std::uint32_t lf = basicvars.list_flags;
    std::uint32_t tf = basicvars.trace_flags;
    emulate_printf("%s\r\n\n", banner_text);
    if (basicvars.program_name[0] != '\0') emulate_printf("Program name: %s\r\n\n", basicvars.program_name);
    if (basicvars.load_path != nullptr) emulate_printf("Directory search list for libraries: %s\r\n\n", basicvars.load_path);
    emulate_printf("The program starts at &%X and is %d bytes long.\r\nVariables start at &%X and occupy %d bytes. "
                   "%d bytes of memory remain\r\n",
                   unsigned(basicvars.page - basicvars.address_base), int(basicvars.top - basicvars.page),
                   unsigned(basicvars.lomem - basicvars.address_base), int(basicvars.heap_top - basicvars.lomem),
                   int(basicvars.himem - basicvars.heap_top));
    emulate_printf("\r\nLISTO options in effect:\r\n");
    emulate_printf("  Indent statements:                %s\r\n", yesno(lf & lf_indent));
    emulate_printf("  Do not show line number:          %s\r\n", yesno(lf & lf_nonumber));
    emulate_printf("  Insert space after line number:   %s\r\n", yesno(lf & lf_space));
    emulate_printf("  Split lines at ':':               %s\r\n", yesno(lf & lf_split));
    emulate_printf("  Show keywords in lower case:      %s\r\n", yesno(lf & lf_lower));
    emulate_printf("  Pause after showing 20 lines:     %s\r\n", yesno(lf & lf_pause));
    emulate_printf("\nTRACE debugging options in effect:\r\n");
    emulate_printf("  Show numbers of lines executed:   %s\r\n", yesno(tf & 0x02));
    emulate_printf("  Show PROCs and FNs entered/left:  %s\r\n", yesno(tf & 0x04));
    emulate_printf("  Pause before each statement:      %s\r\n", yesno(tf & 0x08));
    emulate_printf("  Show lines branched from/to:      %s\r\n", yesno(tf & 0x10));
    emulate_printf("  Show PROC/FN call trace on error: %s\r\n\n", yesno(tf & 0x20));
    if (basicvars.trace_handle != 0) emulate_printf("Trace output is being written to a file\r\n\n");
}

// HELP word: the manual's entry for the word, paged at a terminal as LISTO 32 pages a listing;
// the rest of the line is the word, so nothing after it is executed.
void show_manual_help() {
    std::string word;
    {
        list_flags_guard guard;
        basicvars.list_flags = lf_nonumber;
        reset_indent();
        char* text = text_buffer();
        waddr line_start = basicvars.thisline;
        if (basicvars.current < line_start || basicvars.current >= line_start + get_linelen(line_start))
            line_start = find_linestart(basicvars.current);
        if (line_start == null_addr) error(err_syntax);
        expand(line_start, text);
        std::string line = text;
        std::string upper = line;
        for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
        std::size_t at = upper.find("HELP");
        if (at != std::string::npos) word = line.substr(at + 4);
    }
    while (byte_at(basicvars.current) != tk_eol) basicvars.current = skip_token(basicvars.current);
    std::vector<std::string> nearest;
    const manual_entry* entry = find_manual_entry(word, nearest);
    if (entry == nullptr) {
        std::size_t first = word.find_first_not_of(' '), last = word.find_last_not_of(' ');
        std::string shown = first == std::string::npos ? "" : word.substr(first, last - first + 1);
        emulate_printf("There is no entry for '%s' in the manual.", shown.c_str());
        if (!nearest.empty()) {
            emulate_printf(" The nearest are:");
            for (std::size_t i = 0; i < nearest.size(); ++i)
                emulate_printf("%s %s", i == 0 ? "" : ",", nearest[i].c_str());
        }
        emulate_printf("\r\n");
        return;
    }
    bool pausing = !(basicvars.run_flags & (rf_output_redirected | rf_input_redirected));
    int until_pause = lines_per_page;
    for (const char* p = entry->text; *p != '\0';) {
        const char* end = std::strchr(p, '\n');
        std::size_t length = end != nullptr ? std::size_t(end - p) : std::strlen(p);
        emulate_printf("%.*s\r\n", int(length), p);
        p += length + (end != nullptr ? 1 : 0);
        if (pausing && --until_pause == 0 && *p != '\0') {
            until_pause = more_prompt();
            if (until_pause == 0) break;
        }
    }
}

void print_help() {
    if (!isateol(basicvars.current)) {
        show_manual_help();
        return;
    }
    show_options();
}

// ---- EDIT ----

// EDIT n: the line goes to the line editor with its number; the changed text is stored (or
// executed when its number was removed). The rest of the command's line is not executed.
[[noreturn]] void alter_line(std::int32_t n) {
    check_lineno(n);
    waddr line = find_exact_line(std::uint32_t(n));
    if (line == null_addr) error(err_linemissing, int(n));
    char buffer[max_line_length];
    {
        list_flags_guard guard;
        basicvars.list_flags &= lf_pause;
        reset_indent();
        char* text = text_buffer();
        expand(line, text);
        // A listing too long for the line editor could only come back cut short.
        if (std::strlen(text) >= sizeof buffer) error(err_linetoolong);
        std::snprintf(buffer, sizeof buffer, "%s", text);
    }
    if (!amend_line(buffer, sizeof buffer)) error(err_inputend);
    tokenize(buffer, basicvars.thisline, true);
    if (get_lineno(basicvars.thisline) == immediate_lineno)
        exec_thisline();
    else
        edit_line();
    end_run();
}

// Single quotes `text` for the host shell, so that no character of it can change the command.
std::string shell_quote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'') quoted += "'\\''";
        else quoted += c;
    }
    return quoted + "'";
}

// Whether `command` is an executable file in a folder of PATH.
bool on_path(const char* command) {
    const char* path = std::getenv("PATH");
    std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    for (;;) {
        std::size_t colon = dirs.find(':', start);
        std::string dir = dirs.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        std::string file = (dir.empty() ? std::string(".") : dir) + "/" + command;
        struct stat info {};
        if (stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(file.c_str(), X_OK) == 0) return true;
        if (colon == std::string::npos) return false;
        start = colon + 1;
    }
}

// The external editor, chosen as Debian's own tools choose one: the command in VISUAL, else the
// one in EDITOR (either may carry options: "emacs -nw"), else the first of sensible-editor,
// editor and vi that PATH has. Empty when there is none.
std::string choose_editor() {
    for (const char* variable : {"VISUAL", "EDITOR"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return value;
    }
    for (const char* command : {"sensible-editor", "editor", "vi"})
        if (on_path(command)) return command;
    return "";
}

// EDIT: the whole program goes through the external editor in a fresh temporary file, whose name
// ends in ".bas" so that the editor knows the language.
void invoke_editor() {
    std::string editname = choose_editor();
    if (editname.empty()) error(err_edit, "no editor found: set VISUAL or EDITOR");
    temp_file_guard temp;
    int fd = secure_tmpfile(temp.name, ".bas");
    if (fd < 0) error(err_edit, std::strerror(errno));
    close(fd);
    {
        list_flags_guard guard;
        std::uint32_t flags = (basicvars.misc_flags & mf_edito_pending) ? basicvars.edit_flags : basicvars.list_flags;
        basicvars.list_flags = flags & ~(lf_lower | lf_unused);
        reset_indent();
        write_text(temp.name.c_str());
    }
    std::fflush(stdout);
    std::string command = editname + " " + shell_quote(temp.name);
    errno = 0;
    bool raw = set_keyboard_raw(false);   // the editor gets the terminal in its normal mode
    int status = std::system(command.c_str());
    set_keyboard_raw(raw);
    find_cursor();
    if (status == -1) error(err_edit, std::strerror(errno ? errno : ECHILD));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        char why[64];
        if (WIFEXITED(status))
            std::snprintf(why, sizeof why, "editor returned status %d", WEXITSTATUS(status));
        else
            std::snprintf(why, sizeof why, "editor stopped by a signal");
        error(err_edit, why);
    }
    std::string keep = basicvars.program_name;
    struct name_restore {
        std::string& name;
        ~name_restore() { std::snprintf(basicvars.program_name, sizeof basicvars.program_name, "%s", name.c_str()); }
    } restore_name{keep};
    clear_program();
    read_basic(temp.name.c_str());
}

void exec_editor() {
    check_program();
    check_not_running();
    if (at_end()) {
        invoke_editor();
        return;
    }
    alter_line(get_number());
}

void exec_edito() {
    check_program();
    std::int32_t n = get_option();
    check_ateol();
    check_not_running();
    basicvars.edit_flags = std::uint32_t(n) & 0x0bu;
    basicvars.misc_flags |= mf_edito_pending;
    invoke_editor();
}

void exec_crunch() {
    (void)get_option();
    check_ateol();
}

}  // namespace

void init_commands() { lastaddr = 0; }

// Entered at the 0xfc prefix; dispatches on the second byte with current after both bytes.
void exec_command() {
    std::uint8_t command = byte_at(basicvars.current + 1);
    basicvars.current += 2;
    switch (command) {
    case tc_crunch: exec_crunch(); break;
    case tc_delete: delete_lines(); break;
    case tc_edit:
    case tc_twin: exec_editor(); break;
    case tc_edito:
    case tc_twino: exec_edito(); break;
    case tc_help: print_help(); break;
    case tc_install: install_library(); break;
    case tc_list: list_program(); break;
    case tc_listb: show_memory(true); break;
    case tc_listw: show_memory(false); break;
    case tc_listif: list_if(); break;
    case tc_listl: list_hexline(); break;
    case tc_listo: set_listopt(); break;
    case tc_load:
    case tc_textload: load_program(); break;
    case tc_lvar: list_vars(); break;
    case tc_new: exec_new(); break;
    case tc_old: exec_old(); break;
    case tc_renumber: renumber(); break;
    case tc_save:
    case tc_textsave: save_program(); break;
    case tc_saveo:
    case tc_textsaveo: saveo_program(); break;
    default: error(err_unsupstate);   // APPEND, AUTO and anything unknown
    }
}
