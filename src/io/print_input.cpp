// print_input.cpp - PRINT to the screen, INPUT and LINE INPUT, TAB( and SPC, WIDTH, and the @% formats.
// Writes through the VDU driver, reads lines through read_line, keeps basicvars.print_count (COUNT).

#include "io/print_input.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/errors.h"
#include "core/memory.h"
#include "core/statement.h"
#include "expressions/convert.h"
#include "expressions/evaluate.h"
#include "io/fileio.h"
#include "program/tokens.h"
#include "screen/screen.h"
#include "statements/assign.h"
#include "statements/stack.h"
#include "variables/strings.h"
#include "variables/variables.h"

namespace {

constexpr std::int32_t default_print_format = 0x90a;   // used when @% is 0
constexpr std::int32_t default_str_format = 0xa0a;     // STR$ unless @% has its bit 24 set
constexpr std::int32_t str_uses_format = 0x1000000;
constexpr const char* module_name = "iostate";

// print_count grows without bound on a line that never ends; wrap rather than overflow.
void add_count(std::int32_t n) {
    basicvars.print_count = std::int32_t(std::uint32_t(basicvars.print_count) + std::uint32_t(n));
}

void new_line() {
    emulate_newline();
    basicvars.print_count = 0;
}

void write_spaces(std::int32_t n) {
    static constexpr char spaces[] = "                                                                "
                                     "                                                                ";
    constexpr std::int32_t chunk = sizeof spaces - 1;
    while (n > 0) {
        const std::int32_t part = n < chunk ? n : chunk;
        emulate_vdustr(spaces, part);
        n -= part;
    }
}

inline waddr& cur() { return basicvars.current; }

const char* skip_spaces(const char* p) {
    while (*p == ' ' || *p == '\t') p++;
    return p;
}

// Writes the text of a string constant token (tk_stringcon or tk_qstringcon) at `token` and returns
// the position after it. The text is read from the line's source form, doubled quotes collapsed.
waddr write_string_constant(waddr token) {
    const waddr source = token - get16(token + 1);
    const std::uint32_t length = get16(token + 3);
    if (byte_at(token) == tk_stringcon) {
        check_arena(source, length, module_name);
        if (length > 0) emulate_vdustr(reinterpret_cast<const char*>(host(source)), int(length));
        return token + 5;
    }
    waddr p = source;
    for (std::uint32_t n = 0; n < length; n++) {
        check_arena(p, 2, module_name);
        const std::uint8_t c = byte_at(p);
        p += (c == '"' && byte_at(p + 1) == '"') ? 2 : 1;
        emulate_vdu(c);
    }
    return token + 5;
}

// TAB( or SPC at current (the tk_printfn prefix); leaves current after it.
void print_function() {
    const std::uint8_t which = byte_at(cur() + 1);
    cur() += 2;
    if (which == tp_tab) {
        fn_tab();
    } else if (which == tp_spc) {
        fn_spc();
    } else [[unlikely]] {
        error(err_syntax);
    }
}

// One PRINT item: evaluates an expression at current and writes its value.
void print_item(bool hex, bool field, std::int32_t format) {
    expression();
    char text[number_text_size];
    int length = 0;
    const std::int32_t numformat = field ? format : (format & ~0xff);
    switch (get_topitem()) {
    case item_int:
        length = format_integer(text, pop_int(), numformat, hex);
        break;
    case item_float: {
        const double value = pop_float();
        length = hex ? format_integer(text, to_int(value), numformat, true) : format_float(text, value, numformat);
        break;
    }
    case item_string:
    case item_strtemp: {
        const bool temporary = get_topitem() == item_strtemp;
        const string_value s = pop_string();
        if (s.length > 0) {
            check_arena(s.text, std::uint32_t(s.length), module_name);
            emulate_vdustr(reinterpret_cast<const char*>(host(s.text)), s.length);
            add_count(s.length);
            if (temporary) free_string(s.length, s.text);
        }
        return;
    }
    default:
        error(err_numstr);
    }
    emulate_vdustr(text, length);
    add_count(length);
}

// PRINT to the screen, current just after the keyword.
void print_screen() {
    std::int32_t format = gets32(static_value(0));
    if (format == 0) format = default_print_format;
    const std::uint32_t width = std::uint32_t(format) & 0xff;
    bool hex = false, field = true, newline = true;
    for (;;) {
        newline = true;
        for (bool separators = true; separators;) {
            switch (byte_at(cur())) {
            case ',':
                cur()++;
                hex = false;
                field = true;
                if (width > 0) {   // no columns when the field width is 0
                    const std::uint32_t r = std::uint32_t(basicvars.print_count) % width;
                    if (r != 0) {
                        write_spaces(std::int32_t(width - r));
                        add_count(std::int32_t(width - r));
                    }
                }
                break;
            case ';':
                cur()++;
                hex = false;
                field = false;
                newline = false;
                break;
            case '\'':
                cur()++;
                hex = false;
                new_line();
                break;
            case '~':
                cur()++;
                hex = true;
                break;
            case tk_printfn:
                print_function();
                break;
            default:
                separators = false;
            }
        }
        if (isateol(cur())) break;
        newline = true;
        print_item(hex, field, format);
    }
    if (newline) new_line();
}

// The input line of one INPUT group and its read position.
struct input_line {
    char text[max_line_length + 1] = {};
    std::size_t length = 0;
    std::size_t pos = 0;
    bool empty() const { return pos >= length; }
    void clear() { length = pos = 0; }
    // Reads the next reply; the end of the input is an error of its own, which ON ERROR can trap.
    void fetch() {
        text[0] = 0;
        if (!read_line(text, int(sizeof text))) error(err_inputend);
        text[max_line_length] = 0;
        length = std::strlen(text);
        while (length > 0 && (text[length - 1] == '\n' || text[length - 1] == '\r')) text[--length] = 0;
        pos = 0;
    }
};

bool is_prompt_item(waddr p) {
    const std::uint8_t t = byte_at(p);
    return t == tk_stringcon || t == tk_qstringcon || t == '\'' ||
           (t == tk_printfn && (byte_at(p + 1) == tp_tab || byte_at(p + 1) == tp_spc));
}

bool is_numeric_lvalue(std::int32_t type) {
    return type == vt_intword || type == vt_float || type == vt_intbyteptr || type == vt_intwordptr ||
           type == vt_floatptr;
}

// Reads one number for INPUT from `text`. Returns the position after the item and its comma, or
// nullptr when the text does not start with a number (tonumber reads "abc" as 0 without moving).
const char* input_number(const lvalue& destination, const char* text) {
    const char* start = skip_spaces(text);
    bool is_integer = false;
    std::int32_t i = 0;
    double f = 0.0;
    const char* end = tonumber(start, is_integer, i, f);
    if (end == nullptr) return nullptr;
    bool digits = *start == '&' || *start == '%';
    for (const char* p = start; p < end && !digits; p++) digits = *p >= '0' && *p <= '9';
    if (!digits) return nullptr;
    while (*end != 0 && *end != ',') end++;
    if (*end == ',') end++;
    store_input_number(destination, is_integer, i, f);
    return end;
}

// Reads one string for INPUT from `text`; returns the position after the item.
const char* input_string(const lvalue& destination, const char* text, bool line_mode) {
    std::string value;
    const char* p = text;
    if (line_mode) {
        value = p;
        p += value.size();
    } else {
        p = skip_spaces(p);
        if (*p == '"') {
            p++;
            for (;;) {
                if (*p == 0) {
                    warning(err_quotemiss_warn);
                    break;
                }
                if (*p == '"') {
                    if (p[1] != '"') {
                        p++;
                        break;
                    }
                    p++;
                }
                value += *p++;
            }
        } else {
            while (*p != 0 && *p != ',') value += *p++;
        }
        while (*p != 0 && *p != ',') p++;
        if (*p == ',') p++;
    }
    store_input_string(destination, value.data(), std::int32_t(value.size()));
    return p;
}

void skip_input_separators() {
    while (byte_at(cur()) == ',' || byte_at(cur()) == ';') cur()++;
}

// The body of INPUT, INPUT LINE and LINE INPUT; current after the keywords.
void read_input(bool line_mode) {
    input_line line;
    for (;;) {
        skip_input_separators();
        line.clear();
        bool prompted = false;
        while (is_prompt_item(cur())) {
            prompted = true;
            const std::uint8_t t = byte_at(cur());
            if (t == '\'') {
                cur()++;
                emulate_newline();
            } else if (t == tk_printfn) {
                print_function();
            } else {
                cur() = write_string_constant(cur());
            }
            while (byte_at(cur()) == ',' || byte_at(cur()) == ';') {
                cur()++;
                prompted = false;
            }
        }
        while (!isateol(cur()) && !is_prompt_item(cur())) {
            lvalue destination{};
            get_lvalue(destination);
            if (line.empty()) {
                if (!prompted) emulate_vdu('?');
                prompted = false;
                line.fetch();
            }
            if (is_numeric_lvalue(destination.type)) {
                for (;;) {
                    const char* next = input_number(destination, line.text + line.pos);
                    if (next != nullptr) {
                        line.pos = std::size_t(next - line.text);
                        break;
                    }
                    emulate_vdu('?');
                    line.fetch();
                }
            } else if (destination.type == vt_stringdol || destination.type == vt_dolstrptr) {
                line.pos = std::size_t(input_string(destination, line.text + line.pos, line_mode) - line.text);
            } else {
                error(err_numstr);
            }
            skip_input_separators();
            if (line_mode) line.clear();
        }
        if (isateol(cur())) break;
    }
    basicvars.print_count = 0;
}

std::int32_t comma_integer() {
    if (byte_at(cur()) != ',') error(err_comma);
    cur()++;
    return eval_integer();
}

}  // namespace

int format_integer(char* out, std::int32_t value, std::int32_t format, bool hex) {
    const int width = format & 0xff;
    const int n = hex ? std::snprintf(out, number_text_size, "%*X", width, unsigned(value))
                      : std::snprintf(out, number_text_size, "%*d", width, int(value));
    return n < number_text_size ? n : number_text_size - 1;
}

int format_float(char* out, double value, std::int32_t format) {
    const int width = format & 0xff;
    int digits = (format >> 8) & 0xff;
    if (digits == 0) digits = 10;
    int n = 0;
    switch ((format >> 16) & 0xff) {
    case 1:
        n = std::snprintf(out, number_text_size, "%*.*E", width, digits, value);
        break;
    case 2:
        n = std::snprintf(out, number_text_size, "%*.*F", width, digits, value);
        break;
    default:
        n = std::snprintf(out, number_text_size, "%*.*G", width, digits, value);
    }
    return n < number_text_size ? n : number_text_size - 1;
}

int format_strdol(char* out, double value) {
    std::int32_t format = gets32(static_value(0));
    if ((format & str_uses_format) == 0) format = default_str_format;
    return format_float(out, value, format & ~0xff);
}

void store_input_number(const lvalue& destination, bool is_integer, std::int32_t i, double f) {
    const waddr a = destination.address;
    switch (destination.type) {
    case vt_intword:
        check_arena(a, 4, module_name);
        put32(a, std::uint32_t(is_integer ? i : to_int(f)));
        break;
    case vt_float:
        check_arena(a, 8, module_name);
        putdouble(a, is_integer ? double(i) : f);
        break;
    case vt_intbyteptr: {
        const std::int32_t v = is_integer ? i : to_int(f);
        check_write(a, 1);
        set_byte(a, std::uint8_t(v));
        break;
    }
    case vt_intwordptr:
        store_integer(a, is_integer ? i : to_int(f));
        break;
    case vt_floatptr:
        store_float(a, is_integer ? double(i) : f);
        break;
    default:
        error(err_numstr);
    }
}

void store_input_string(const lvalue& destination, const char* text, std::int32_t length) {
    if (length > max_string_length) error(err_strlen);
    const waddr a = destination.address;
    if (destination.type == vt_stringdol) {
        check_arena(a, string_descriptor_size, module_name);
        const std::int32_t old_length = gets32(a + sd_length);
        const waddr old_text = get32(a + sd_text);
        // Empty first, so that a failing allocation leaves no link to the freed block.
        put32(a + sd_length, 0);
        put32(a + sd_text, nullstring);
        if (old_length > 0 && old_length <= max_string_length) free_string(old_length, old_text);
        if (length > 0) {
            const waddr t = alloc_string(length);
            std::memcpy(host(t), text, std::size_t(length));
            put32(a + sd_text, t);
            put32(a + sd_length, std::uint32_t(length));
        }
    } else if (destination.type == vt_dolstrptr) {
        check_write(a, std::uint32_t(length) + 1);
        if (length > 0) std::memcpy(host(a), text, std::size_t(length));
        set_byte(a + std::uint32_t(length), 13);
    } else {
        error(err_numstr);
    }
}

// Entered at PRINT; leaves current at the end of the statement.
void exec_print() {
    cur()++;
    if (byte_at(cur()) == '#') {
        print_file();
    } else {
        print_screen();
    }
}

// Entered at INPUT; leaves current at the end of the statement.
void exec_input() {
    cur()++;
    const std::uint8_t t = byte_at(cur());
    if (t == '#') {
        input_file();
    } else if (t == tk_line) {
        cur()++;
        read_input(true);
    } else {
        read_input(false);
    }
}

// Entered at LINE: LINE INPUT, or the graphics form LINE x1,y1,x2,y2.
void exec_line() {
    cur()++;
    if (byte_at(cur()) == tk_input) {
        cur()++;
        read_input(true);
        return;
    }
    const std::int32_t x1 = eval_integer();
    const std::int32_t y1 = comma_integer();
    const std::int32_t x2 = comma_integer();
    const std::int32_t y2 = comma_integer();
    check_ateol();
    emulate_line(x1, y1, x2, y2);
}

// Entered at WIDTH; a negative width is stored as 0.
void exec_width() {
    cur()++;
    const std::int32_t n = eval_integer();
    check_ateol();
    basicvars.print_width = n < 0 ? 0 : n;
}

// TAB(x) moves along the line by spaces (a newline first when already past x); TAB(x,y) moves
// the text cursor and leaves COUNT alone. Consumes the closing bracket.
void fn_tab() {
    std::int32_t x = eval_integer();
    const std::uint8_t t = byte_at(cur());
    if (t == ')') {
        cur()++;
        if (x <= 0) return;
        x %= 256;
        if (basicvars.print_count < 0 || x < basicvars.print_count) new_line();
        write_spaces(x - basicvars.print_count);
        basicvars.print_count = x;
    } else if (t == ',') {
        cur()++;
        const std::int32_t y = eval_integer();
        if (byte_at(cur()) != ')') error(err_rparmiss);
        cur()++;
        emulate_tab(x, y);
    } else {
        error(err_corpnext);
    }
}

// SPC n (or SPC(n)): n modulo 256 spaces when n is positive.
void fn_spc() {
    std::int32_t n = eval_intfactor();
    if (n <= 0) return;
    n %= 256;
    write_spaces(n);
    add_count(n);
}
