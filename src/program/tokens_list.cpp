// tokens_list.cpp - the lister: turns the source form of a stored line back into text.
// LIST, LISTIF, EDIT and SAVE all print or write what expand() makes, under the LISTO options.
//
// The listing is built from the source form alone (the executable form is never read), so a line
// lists the same before and after its references have been resolved. Keywords are written by
// their listing names from the token tables; everything else is copied as the user typed it.
// With LISTO 2 the indentation of structures is carried from one line to the next in
// `indentation`, which every listing command resets before its first line.

#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/errors.h"
#include "program/tokens.h"

namespace {

constexpr std::uint32_t lf_space = 0x01;     // a blank after the line number
constexpr std::uint32_t lf_indent = 0x02;    // indent the bodies of structures
constexpr std::uint32_t lf_nonumber = 0x08;  // no line numbers
constexpr std::uint32_t lf_lower = 0x10;     // keywords in lower case
constexpr int indent_step = 2;
// The text buffer holds 64 KB; the longest listing of a 1024-byte line is under 10 KB, so
// indentation is capped well below what would overflow it.
constexpr int max_indentation = 32768;

int indentation = 0;

// Copies a keyword's listing name into `text` (lower case with LISTO 16) and returns its length.
int expand_token(char* text, const char* name) {
    if (name == nullptr) [[unlikely]]
        internal_error("tokens");
    int n = 0;
    bool lower = (basicvars.list_flags & lf_lower) != 0;
    for (; name[n] != '\0'; n++)
        text[n] = lower ? char(std::tolower(static_cast<unsigned char>(name[n]))) : name[n];
    return n;
}

// Tokens after which the rest of the line is text kept verbatim.
inline bool is_verbatim_token(std::uint8_t t) { return t == tk_rem || t == tk_data || t == tk_star; }

// Steps over one source-form item for the indentation scan: strings are skipped whole so that
// bytes inside quotes are never taken for tokens. Returns 0 at a token whose rest of line is
// verbatim text (nothing after it can affect indentation).
waddr next_item(waddr p) {
    std::uint8_t c = byte_at(p);
    if (c == '"') {
        p++;
        while (byte_at(p) != 0 && byte_at(p) != '"') p++;
        return byte_at(p) == '"' ? p + 1 : p;
    }
    if (c == tk_xlinenum) return p + 3;
    if (c >= 0x80 && c <= 0xfb) return is_verbatim_token(c) ? null_addr : p + 1;
    if (c >= tk_command) {
        if (c == tk_command && (byte_at(p + 1) == tc_listif || byte_at(p + 1) == tc_lvar)) return null_addr;
        return byte_at(p + 1) == 0 ? p + 1 : p + 2;
    }
    return p + 1;
}

// True when nothing but blanks follows the item at p.
bool only_blanks_after(waddr p) {
    while (byte_at(p) == ' ' || byte_at(p) == '\t') p++;
    return byte_at(p) == 0;
}

// True when the item at p, in the source form starting at `src`, follows the variable name EXIT
// (blanks between): its FOR, REPEAT or WHILE is the word of an EXIT, which opens no loop.
bool after_exit_word(waddr src, waddr p) {
    while (p > src && (byte_at(p - 1) == ' ' || byte_at(p - 1) == '\t')) p--;
    if (p - src < 5 || byte_at(p - 5) != 0x01) return false;
    return byte_at(p - 4) == 'E' && byte_at(p - 3) == 'X' && byte_at(p - 2) == 'I' && byte_at(p - 1) == 'T';
}

// Works out the indentation of the line whose source form starts (after blanks) at `src`:
// returns the amount for this line and leaves the amount for the next one in `indentation`.
int line_indentation(waddr src) {
    int next = indentation;
    int self = next;
    switch (byte_at(src)) {
    case tk_def: next = self = 0; break;
    case tk_data:
    case tk_rem: self = 0; break;
    case tk_xlhelse:
    case tk_lhelse:
    case tk_xotherwise:
    case tk_otherwise:
    case tk_xwhen:
    case tk_when:
        self = next - indent_step > 0 ? next - indent_step : 0;
        next = self + indent_step;
        break;
    case tk_endcase:
    case tk_endif:
        next -= indent_step;
        self = next;
        break;
    default: break;
    }
    for (waddr p = src; p != null_addr && byte_at(p) != 0;) {
        std::uint8_t c = byte_at(p);
        waddr after = next_item(p);
        switch (c) {
        case tk_then:
            if (only_blanks_after(after)) next += indent_step;
            break;
        case tk_xcase:
        case tk_case: next += indent_step; break;
        case tk_for:
        case tk_repeat:
        case tk_xwhile:
        case tk_while:
            if (!after_exit_word(src, p)) next += indent_step;
            break;
        case tk_endwhile:
        case tk_until:
        case tk_next: {
            int old = next;
            next -= indent_step;
            if (self == old) self = next;
            if (c == tk_next) {
                // NEXT I,J closes one more loop for every comma in its statement
                for (waddr q = after; q != null_addr && byte_at(q) != 0 && byte_at(q) != ':' &&
                                      byte_at(q) != tk_xelse;
                     q = next_item(q)) {
                    if (byte_at(q) == ',') {
                        int before = next;
                        next -= indent_step;
                        if (self == before) self = next;
                    }
                }
            }
            break;
        }
        default: break;
        }
        p = after;
    }
    if (next < 0) next = 0;
    if (self < 0) self = 0;
    if (next > max_indentation) next = max_indentation;
    if (self > max_indentation) self = max_indentation;
    indentation = next;
    return self;
}

}  // namespace

void reset_indent() { indentation = 0; }

namespace {

// After a keyword that stands alone, a name written straight after it (possible through an
// abbreviation such as E.X) would join it into one longer name when the listing is read back:
// a blank keeps the two apart.
void keep_apart(char*& out, std::uint16_t token, waddr p, waddr limit) {
    if (p >= limit) return;
    std::uint8_t next = byte_at(p);
    if (next == tk_xvar && p + 1 < limit) next = byte_at(p + 1);
    bool letter = (next >= 'A' && next <= 'Z') || (next >= 'a' && next <= 'z');
    if (letter && token_stands_alone(token)) *out++ = ' ';   // only a letter joins them
}

}  // namespace

void expand(waddr line, char* text) {
    char* out = text;
    std::uint32_t flags = basicvars.list_flags;
    if (!(flags & lf_nonumber)) {
        out += std::sprintf(out, "%5u", unsigned(get_lineno(line)));
        if (flags & lf_space) *out++ = ' ';
    }
    waddr p = line + line_source;
    if (flags & lf_indent) {
        while (byte_at(p) == ' ' || byte_at(p) == '\t') p++;
        int n = line_indentation(p);
        std::memset(out, ' ', std::size_t(n));
        out += n;
    }
    // The source form never runs past the executable offset; stop there even if its NUL is gone.
    waddr limit = line + get_exec(line);
    if (limit <= p) limit = line + get_linelen(line);
    // A text that starts with a digit would read back as part of the line number.
    if (out > text && out[-1] >= '0' && out[-1] <= '9' && p < limit && byte_at(p) >= '0' && byte_at(p) <= '9')
        *out++ = ' ';
    while (p < limit && byte_at(p) != 0) {
        std::uint8_t c = byte_at(p);
        if (c == tk_xlinenum) {
            out += std::sprintf(out, "%u", unsigned(get16(p + 1)));
            p += 3;
        } else if (c == tk_xvar) {
            p++;
        } else if (c == '"') {
            *out++ = char(c);
            p++;
            while (p < limit && byte_at(p) != 0 && byte_at(p) != '"') *out++ = char(byte_at(p++));
            if (p < limit && byte_at(p) == '"') *out++ = char(byte_at(p++));
        } else if (c < 0x80) {
            *out++ = char(c);
            p++;
        } else if (c >= tk_command) {
            std::uint8_t second = byte_at(p + 1);
            const char* name = nullptr;
            if (c == tk_command) {
                if (second < tc_append || second > tc_twino) error(err_badprog);
                name = command_name(second);
            } else if (c == tk_printfn) {
                if (second < tp_spc || second > tp_tab) error(err_badprog);
                name = printfn_name(second);
            } else if (c == tk_function) {
                if (second == 0 || second > tf_xlatedol) error(err_badprog);
                name = function_name(second);
            } else {
                error(err_badprog);   // the bad-line marker never appears in a source form
            }
            out += expand_token(out, name);
            p += 2;
            keep_apart(out, std::uint16_t(c << 8 | second), p, limit);
            if (c == tk_command && (second == tc_listif || second == tc_lvar)) {
                while (p < limit && byte_at(p) != 0) *out++ = char(byte_at(p++));
            }
        } else {
            out += expand_token(out, onebyte_name(c));
            p++;
            keep_apart(out, c, p, limit);
            if (is_verbatim_token(c)) {
                while (p < limit && byte_at(p) != 0) *out++ = char(byte_at(p++));
            }
        }
    }
    *out = '\0';
}
