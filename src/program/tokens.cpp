// tokens.cpp - the keyword table, the tokeniser, and the upkeep of the references cached in lines.
// Every line typed, loaded or EVALuated passes through tokenize(); the statements and the
// evaluator read the executable form it builds and overwrite its operand fields in place.
//
// A stored line has two forms after its 6-byte header. The source form keeps what was typed:
// keywords as tokens, variable names after a 0x01 marker, static variables as the bare letter
// and "%", line numbers after GOTO & co as 0x1e lo hi, everything else as typed (control
// characters as blanks). The executable form holds the same items in the order the source form
// has them, with blanks gone, numbers converted, and operand fields after the tokens that need
// them (`skiptable`). Operands that point back into the source form (names, strings, DATA and
// star text) are 16-bit distances back from the token; resolved references are arena offsets.
//
// The reference walkers below rely on that order: the n-th variable token of the executable form
// names the n-th 0x01 item of the source form, the n-th PROC/FN call the n-th PROC/FN keyword,
// the n-th line-number token the n-th 0x1e item. The source form is stepped item by item (a
// string literal is one item, a 0x1e item three bytes) so that bytes inside strings and line
// numbers are never taken for markers. Lines live in workspace memory a program can poke, so
// every walk is bounded by the line's own length and a mismatch raises an error.

#include "program/tokens.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/errors.h"
#include "core/hooks.h"
#include "core/memory.h"
#include "expressions/convert.h"
#include "variables/variables.h"

// ---- the operand table of the executable form ----

namespace {

// 0x00..0x1f that may appear in the executable form.
constexpr std::array<bool, 32> legalow = [] {
    std::array<bool, 32> t{};
    for (int i = 0x01; i <= 0x0d; ++i) t[i] = true;
    for (int i = 0x10; i <= 0x18; ++i) t[i] = true;
    for (int i = 0x1a; i <= 0x1c; ++i) t[i] = true;
    t[0x00] = t[0x1e] = t[0x1f] = true;
    return t;
}();

}  // namespace

const std::array<std::int8_t, 256> skiptable = [] {
    std::array<std::int8_t, 256> t{};
    t.fill(-1);
    constexpr std::int8_t low[32] = {0, 4, 1, 4, 4, 4, 4, 4, 4, 4, 4, 1, 4, 4, -1, -1,
                                     0, 0, 1, 4, 0, 0, 8, 4, 4, -1, 4, 4, 4, -1, 4, 4};
    for (int i = 0; i < 32; ++i) t[i] = legalow[i] ? low[i] : -1;
    for (int c = 0x21; c < 0x7f; ++c) {
        bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '"') t[c] = 0;
    }
    for (int c = 0x80; c <= 0xed; ++c) t[c] = 0;
    t[tk_xcase] = t[tk_case] = 4;
    t[tk_data] = 2;
    t[tk_xelse] = t[tk_else] = t[tk_xlhelse] = t[tk_lhelse] = 2;
    t[tk_xif] = t[tk_blockif] = t[tk_singlif] = 4;
    t[tk_xotherwise] = t[tk_otherwise] = 2;
    t[tk_star] = 2;
    t[tk_xwhen] = t[tk_when] = t[tk_xwhile] = t[tk_while] = 2;
    t[tk_command] = t[tk_badline] = t[tk_printfn] = t[tk_function] = 1;
    return t;
}();

// ---- the keyword table ----

namespace {

// One keyword: its text, the shortest accepted abbreviation, the token as the first item of a
// statement and elsewhere (prefix << 8 | token; prefix 0 for one-byte tokens), and the flags
// `alone` (not a keyword when a letter follows it) and `lineno` (digits after it are a line number).
struct keyword {
    const char* name;
    std::uint8_t length;
    std::uint8_t minlength;
    std::uint16_t first_token;
    std::uint16_t other_token;
    bool alone;
    bool lineno;
};

constexpr std::uint8_t text_length(const char* s) {
    std::uint8_t n = 0;
    while (s[n] != 0) ++n;
    return n;
}

constexpr keyword kw(const char* name, int minlength, std::uint16_t token, bool alone = false,
                     bool lineno = false) {
    return {name, text_length(name), std::uint8_t(minlength), token, token, alone, lineno};
}
constexpr keyword kw2(const char* name, int minlength, std::uint16_t first, std::uint16_t other) {
    return {name, text_length(name), std::uint8_t(minlength), first, other, false, false};
}
constexpr bool stands_alone = true;
constexpr bool line_follows = true;

// Grouped by initial letter; a longer keyword precedes its prefixes (ENDPROC before END). The
// statement and function keywords come first, then the immediate commands, then a sentinel.
constexpr keyword tokens[] = {
    kw("ABS", 2, 0xff10), kw("ACS", 2, 0xff11), kw("ADVAL", 2, 0xff12), kw("AND", 1, 0x80),
    kw("ARGC", 4, 0xff13), kw("ARGV$", 5, 0xff14), kw("ASC", 2, 0xff15), kw("ASN", 3, 0xff16),
    kw("ATN", 2, 0xff17),
    kw("BEATS", 2, 0x8d), kw("BEAT", 4, 0xff18), kw("BGET", 1, 0xff19, stands_alone), kw("BPUT", 2, 0x8e, stands_alone),
    kw("CALL", 2, 0x8f), kw("CASE", 3, 0x90), kw("CHAIN", 2, 0x92), kw("CHR$", 4, 0xff1a),
    kw("CIRCLE", 2, 0x93), kw("CLEAR", 2, 0x95, stands_alone), kw("CLOSE", 3, 0x96, stands_alone), kw("CLG", 3, 0x94, stands_alone),
    kw("CLS", 3, 0x97, stands_alone), kw("COLOR", 1, 0x98), kw("COLOUR", 1, 0x98), kw("COS", 3, 0xff1b),
    kw("COUNT", 3, 0xff1c, stands_alone),
    kw("DATA", 1, 0x99), kw("DEF", 3, 0x9a), kw("DEG", 2, 0xff1d), kw("DIM", 3, 0x9b),
    kw("DIV", 2, 0x82), kw("DRAWBY", 5, 0x9d), kw("DRAW", 2, 0x9c),
    kw("ELLIPSE", 3, 0x9e), kw("ELSE", 2, 0x9f, false, line_follows), kw("ENDCASE", 4, 0xa4, stands_alone),
    kw("ENDIF", 4, 0xa5, stands_alone), kw("ENDPROC", 1, 0xa6, stands_alone), kw("ENDWHILE", 4, 0xa7, stands_alone),
    kw("END", 3, 0xa3, stands_alone), kw("ENVELOPE", 3, 0xa8), kw("EOF", 3, 0xff1e, stands_alone), kw("EOR", 3, 0x83),
    kw("ERL", 3, 0xff1f, stands_alone), kw("ERROR", 3, 0xa9), kw("ERR", 3, 0xff20, stands_alone), kw("EVAL", 2, 0xff21),
    kw("EXP", 3, 0xff22), kw("EXT", 3, 0xff02, stands_alone),
    kw("FALSE", 2, 0xaa, stands_alone), kw("FILEPATH$", 4, 0xff03), kw("FILL", 2, 0xab), kw("FN", 2, 0xad),
    kw("FOR", 1, 0xae),
    kw("GCOL", 2, 0xaf), kw("GET$", 2, 0xff24), kw("GET", 3, 0xff23), kw("GOSUB", 3, 0xb0, false, line_follows),
    kw("GOTO", 1, 0xb1, false, line_follows),
    kw("HIMEM", 1, 0xff01, stands_alone),
    kw("IF", 2, 0xb2), kw("INKEY$", 3, 0xff26), kw("INKEY", 5, 0xff25), kw("INPUT", 1, 0xb5),
    kw("INSTR(", 3, 0xff27), kw("INT", 3, 0xff28),
    kw("LEFT$(", 2, 0xff04), kw("LEN", 3, 0xff29), kw("LET", 3, 0xb6), kw("LIBRARY", 3, 0xb7),
    kw("LINE", 3, 0xb8), kw("LN", 2, 0xff2b), kw("LOCAL", 3, 0xb9), kw("LOG", 3, 0xff2c),
    kw("LOMEM", 3, 0xff05, stands_alone),
    kw("MID$(", 1, 0xff06), kw("MODE", 2, 0xba), kw("MOD", 3, 0x89), kw("MOUSE", 3, 0xbb),
    kw("MOVEBY", 6, 0xbd), kw("MOVE", 3, 0xbc),
    kw("NEXT", 1, 0xbe), kw("NOT", 3, 0xbf),
    kw("OFF", 3, 0xc1), kw("OF", 2, 0xc0), kw("ON", 2, 0xc2), kw("OPENIN", 2, 0xff2d),
    kw("OPENOUT", 5, 0xff2e), kw("OPENUP", 5, 0xff2f), kw("ORIGIN", 2, 0xc3), kw("OR", 2, 0x8b),
    kw("OSCLI", 2, 0xc4), kw("OTHERWISE", 2, 0xc5), kw("OVERLAY", 2, 0xc7),
    kw("PAGE", 2, 0xff07, stands_alone), kw("PI", 2, 0xff30, stands_alone), kw("PLOT", 2, 0xc8), kw("POINTTO", 7, 0xcb),
    kw("POINTBY", 7, 0xca), kw("POINT(", 2, 0xff31), kw("POINT", 5, 0xc9), kw("POS", 3, 0xff32, stands_alone),
    kw("PRINT", 1, 0xcc), kw("PROC", 4, 0xcd), kw("PTR", 3, 0xff08, stands_alone),
    kw("QUIT", 1, 0xce, stands_alone),
    kw("RAD", 2, 0xff33), kw("READ", 3, 0xcf), kw("RECTANGLE", 3, 0xd0), kw("REM", 3, 0xd1),
    kw("REPEAT", 3, 0xd2), kw("REPORT$", 7, 0xff34), kw("REPORT", 4, 0xd3, stands_alone),
    kw("RESTORE", 3, 0xd4, false, line_follows), kw("RETCODE", 7, 0xff35, stands_alone), kw("RETURN", 1, 0xd5, stands_alone),
    kw("RIGHT$(", 2, 0xff09), kw("RND", 2, 0xff36, stands_alone), kw("RUN", 2, 0xd6, stands_alone),
    kw("SGN", 2, 0xff37), kw("SIN", 2, 0xff38), kw("SOUND", 2, 0xd7), kw("SPC", 3, 0xfe01),
    kw("SQR", 3, 0xff39), kw("STEP", 1, 0xd9), kw("STEREO", 4, 0xda), kw("STOP", 3, 0xdb, stands_alone),
    kw("STR$", 3, 0xff3a), kw("STRING$(", 4, 0xff3b), kw("SUM", 2, 0xff3c), kw("SWAP", 2, 0xdc),
    kw("SYS", 2, 0xdd),
    kw("TAB(", 4, 0xfe02), kw("TAN", 1, 0xff3d), kw2("TEMPO", 2, 0xde, 0xff3e),
    kw("THEN", 2, 0xdf, false, line_follows), kw("TIME$", 5, 0xff0b, stands_alone), kw("TIME", 2, 0xff0a, stands_alone),
    kw("TINT", 3, 0xe0), kw("TO", 2, 0xe1), kw("TRACE", 2, 0xe2), kw("TRUE", 3, 0xe3, stands_alone),
    kw("UNTIL", 1, 0xe4), kw("USR", 2, 0xff3f),
    kw("VAL", 2, 0xff40), kw("VDU", 1, 0xe5), kw("VERIFY(", 2, 0xff41), kw("VOICES", 2, 0xe7),
    kw("VOICE", 5, 0xe6), kw("VPOS", 2, 0xff42, stands_alone),
    kw("WAIT", 2, 0xe8, stands_alone), kw("WHEN", 3, 0xe9), kw("WHILE", 1, 0xeb), kw("WIDTH", 2, 0xed),
    kw("XLATE$(", 2, 0xff43),
    // immediate commands
    kw("APPEND", 2, 0xfc01), kw("AUTO", 2, 0xfc02),
    kw("CRUNCH", 2, 0xfc03),
    kw("DELETE", 3, 0xfc04),
    kw("EDITO", 5, 0xfc06), kw("EDIT", 2, 0xfc05),
    kw("HELP", 2, 0xfc07, stands_alone),
    kw("INSTALL", 5, 0xfc08),
    kw("LISTB", 5, 0xfc0a), kw("LISTIF", 6, 0xfc0b), kw("LISTL", 5, 0xfc0c),
    kw2("LISTO", 5, 0xfc0d, 0xff2a), kw("LISTW", 5, 0xfc0e), kw("LIST", 1, 0xfc09),
    kw("LOAD", 2, 0xfc0f), kw("LVAR", 3, 0xfc10, stands_alone),
    kw("NEW", 3, 0xfc11, stands_alone),
    kw("OLD", 1, 0xfc12, stands_alone),
    kw("QUIT", 1, 0xce, stands_alone),
    kw("RENUMBER", 3, 0xfc13), kw("RUN", 2, 0xd6, stands_alone),
    kw("SAVEO", 5, 0xfc15), kw("SAVE", 2, 0xfc14),
    kw("TEXTLOAD", 3, 0xfc16), kw("TEXTSAVEO", 9, 0xfc18), kw("TEXTSAVE", 5, 0xfc17),
    kw("TWINO", 2, 0xfc1a, stands_alone), kw("TWIN", 4, 0xfc19, stands_alone),
    // sentinel
    {"ZZ", 2, 2, 0, 0, false, false},
};

constexpr int keyword_count = int(std::size(tokens));
constexpr int first_command = 155;   // entries before it are statement and function keywords
constexpr int no_keyword = 255;
static_assert(keyword_count == 184, "keyword table size");
static_assert(tokens[first_command - 1].name[0] == 'X' && tokens[first_command].name[0] == 'A');

// Index of the first entry with each initial in [from, to), 255 when there is none.
constexpr std::array<std::uint8_t, 26> first_with_initial(int from, int to) {
    std::array<std::uint8_t, 26> t{};
    t.fill(no_keyword);
    for (int i = to - 1; i >= from; --i) t[tokens[i].name[0] - 'A'] = std::uint8_t(i);
    return t;
}
constexpr auto start_letter = first_with_initial(0, first_command);
constexpr auto command_start = first_with_initial(first_command, keyword_count - 1);

// ---- character classes (ASCII only: bytes with the top bit set are never letters) ----

bool is_upper(int c) { return c >= 'A' && c <= 'Z'; }
bool is_lower(int c) { return c >= 'a' && c <= 'z'; }
bool is_letter(int c) { return is_upper(c) || is_lower(c); }
bool is_digit(int c) { return c >= '0' && c <= '9'; }
bool is_hexdigit(int c) { return is_digit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
bool is_blank(int c) { return c == ' ' || c == '\t'; }
int to_upper(int c) { return is_lower(c) ? c - 'a' + 'A' : c; }

// ---- tokeniser state ----

waddr tokenbase;        // the line being built
std::uint32_t next;     // index of the next free byte of it
const char* lp;         // the text being read
std::uint32_t source;   // index of the source-form byte being translated
bool stop_translating;  // the rest of the line is not translated
int brackets;           // "(" less ")" so far
int lasterror;          // error the line will raise when run, 0 if none
bool linestart;         // the item being read is the first of the line
bool firstitem;         // the next item starts a statement
bool numbered;          // the line began with a line number
bool typed_command;     // a line typed at the prompt without a number: commands may be lower case

constexpr std::uint32_t line_limit = max_line_length - 1;   // first index that may not be written

unsigned char cur(int offset = 0) { return static_cast<unsigned char>(lp[offset]); }
std::uint8_t src(std::uint32_t offset = 0) { return byte_at(tokenbase + source + offset); }

void store(std::uint32_t value) {
    if (next >= line_limit) [[unlikely]]
        error(err_linetoolong);
    set_byte(tokenbase + next, std::uint8_t(value));
    ++next;
}
void store_shortoffset(std::uint32_t n) {
    store(n & 0xff);
    store((n >> 8) & 0xff);
}
void store_longoffset(std::uint32_t n) {
    store_shortoffset(n & 0xffff);
    store_shortoffset(n >> 16);
}
void store_intconst(std::int32_t n) { store_longoffset(std::uint32_t(n)); }
void store_fpvalue(double d) {
    std::uint8_t bytes[8];
    std::memcpy(bytes, &d, sizeof bytes);
    for (std::uint8_t b : bytes) store(b);
}
void store_linelen(std::uint32_t n) { put16(tokenbase + line_length, n); }
void store_exec(std::uint32_t n) { put16(tokenbase + line_exec, n); }

// ---- first pass: text to header and source form ----

// Copies the rest of the text verbatim; the line ends there.
void copy_line() {
    while (*lp != 0) store(cur()), ++lp;
}

// True, and past it, when the text after blanks starts with `word`.
bool nextis(const char* word) {
    const char* p = lp;
    while (is_blank(static_cast<unsigned char>(*p))) ++p;
    std::size_t n = std::strlen(word);
    if (std::strncmp(p, word, n) != 0) return false;
    lp = p + n;
    return true;
}

// Does entry `i` match `word` (of length `len`)? Returns the number of characters taken, or 0.
int match_entry(int i, const char* word, int len, bool abbreviated) {
    int n = tokens[i].length;
    if (abbreviated && len < n) n = std::max<int>(len, tokens[i].minlength);
    return std::strncmp(word, tokens[i].name, std::size_t(n)) == 0 ? n : 0;
}

int scan_entries(int start, const char* word, int len, bool abbreviated, int& taken) {
    if (start == no_keyword) return no_keyword;
    for (int i = start; i < keyword_count - 1 && tokens[i].name[0] == word[0]; ++i) {
        taken = match_entry(i, word, len, abbreviated);
        if (taken != 0) return i;
    }
    return no_keyword;
}

// The keyword at lp, as an index into `tokens`, or 255; lp moves past it only when found.
int kwsearch() {
    char word[12];
    int len = 0;
    while (len < 10 && (is_letter(cur(len)) || cur(len) == '$' || cur(len) == '(')) {
        word[len] = lp[len];
        ++len;
    }
    word[len] = 0;
    const bool abbreviated = len < 10 && lp[len] == '.';
    if (len == 1 && !abbreviated) return no_keyword;
    int taken = 0;
    int found = no_keyword;
    const int first = static_cast<unsigned char>(word[0]);
    if (is_upper(first)) found = scan_entries(start_letter[first - 'A'], word, len, abbreviated, taken);
    if (found == no_keyword) {
        if (is_lower(first) && !typed_command) return no_keyword;
        if (typed_command) {
            for (int i = 0; i < len; ++i) word[i] = char(to_upper(static_cast<unsigned char>(word[i])));
        }
        const int upper = to_upper(first);
        if (!is_upper(upper)) return no_keyword;
        found = scan_entries(command_start[upper - 'A'], word, len, abbreviated, taken);
        if (found == no_keyword) return no_keyword;
    }
    const bool still_abbreviated = abbreviated && len < tokens[found].length;
    if (!still_abbreviated && tokens[found].alone && is_letter(static_cast<unsigned char>(word[taken])))
        return no_keyword;
    lp += taken;
    if (still_abbreviated) ++lp;
    return found;
}

void copy_identifier_chars() {
    while (isidchar(cur())) store(cur()), ++lp;
}

void copy_keyword(int index) {
    const keyword& k = tokens[index];
    const std::uint16_t tok = firstitem ? k.first_token : k.other_token;
    const std::uint8_t prefix = std::uint8_t(tok >> 8);
    std::uint8_t token = std::uint8_t(tok);
    if (prefix == 0 && token == tk_xelse && linestart) token = tk_xlhelse;
    firstitem = false;
    if (prefix == 0) {
        if ((token == tk_draw || token == tk_move || token == tk_fill || token == tk_point) && nextis("BY")) {
            ++token;
        } else if (token == tk_point && nextis("TO")) {
            token = tk_pointto;
        }
    }
    if (prefix != 0) store(prefix);
    store(token);
    if (k.name[k.length - 1] == '(') ++brackets;
    if (prefix == 0) {
        switch (token) {
        case tk_data:
        case tk_rem: copy_line(); break;
        case tk_xelse:
        case tk_xotherwise:
        case tk_repeat:
        case tk_then: firstitem = true; break;
        case tk_proc:
        case tk_fn: copy_identifier_chars(); break;
        default: break;
        }
    } else if (prefix == tk_command && (token == tc_listif || token == tc_lvar)) {
        copy_line();
    }
}

// A keyword token typed as its byte value (two bytes after a prefix).
// A token byte typed for its keyword: copies the keyword; true when a line number may follow it,
// as after the keyword spelt out.
bool copy_token() {
    const std::uint8_t first = cur();
    std::uint16_t tok = first;
    int width = 1;
    if (first >= tk_command) {
        if (cur(1) == 0) {
            ++lp;
            lasterror = err_syntax;
            warning(err_badtokenval);
            return false;
        }
        tok = std::uint16_t(first << 8 | cur(1));
        width = 2;
    }
    for (int i = 0; i < keyword_count - 1; ++i) {
        if ((firstitem ? tokens[i].first_token : tokens[i].other_token) == tok) {
            lp += width;
            copy_keyword(i);
            return tokens[i].lineno;
        }
    }
    lp += width;
    lasterror = err_syntax;
    warning(err_badtokenval);
    return false;
}

// The suffix of a name: "$", "%", "#", or "&" when no hexadecimal digit follows it (n&FF stays
// n followed by &FF).
void copy_suffix() {
    if (cur() == '$' || cur() == '%' || cur() == '#' || (cur() == '&' && !is_hexdigit(cur(1)))) store(cur()), ++lp;
}

// A "." that starts a structure member after a name or a "}": one followed by a name that the
// dialect would not have read as a number. ".e" and ".E" with no letter after them stay the
// start of a number with an exponent, unless a suffix that no number can take follows.
bool member_follows() {
    if (cur() != '.' || !isidstart(cur(1))) return false;
    if ((cur(1) == 'E' || cur(1) == 'e') && !is_letter(cur(2))) {
        const int s = cur(2);
        return s == '#' || (s == '%' && cur(3) != '0' && cur(3) != '1') || (s == '&' && !is_hexdigit(cur(3)));
    }
    return true;
}

// ".name" after a name or "}": each member is kept as a name of its own, never a keyword.
void copy_members() {
    while (member_follows()) {
        store('.');
        ++lp;
        store(tk_xvar);
        store(cur());
        ++lp;
        copy_identifier_chars();
        copy_suffix();
    }
}

void copy_variable() {
    const unsigned char c = cur();
    if ((c == '@' || is_upper(c)) && cur(1) == '%' && cur(2) != '(' && cur(2) != '[') {
        store(c);   // a static variable: the letter and its "%"
        ++lp;
        store(cur());
        ++lp;
        return;
    }
    store(tk_xvar);
    store(c);
    ++lp;
    copy_identifier_chars();
    copy_suffix();
    copy_members();
}

// Reads a line number; 0 with a warning when it is above the highest allowed.
std::uint32_t convert_lineno() {
    std::uint32_t n = 0;
    while (is_digit(cur()) && n <= max_lineno) {
        n = n * 10 + std::uint32_t(cur() - '0');
        ++lp;
    }
    if (n > max_lineno) {
        lasterror = err_linenumber;
        warning(err_line_warn);
        while (is_digit(cur())) ++lp;
        return 0;
    }
    return n;
}

void copy_lineno() {
    store(tk_xlinenum);
    store_shortoffset(convert_lineno());
}

void copy_digits() {
    while (is_digit(cur())) store(cur()), ++lp;
}

void copy_number() {
    const unsigned char c = cur();
    store(c);
    ++lp;
    if (c == '%' || c == '&') {
        int digits = 0;
        while (c == '%' ? (cur() == '0' || cur() == '1') : is_hexdigit(cur())) {
            store(cur());
            ++lp;
            ++digits;
        }
        if (digits == 0) {
            lasterror = err_syntax;
            warning(c == '%' ? err_badbin : err_badhex);
        }
        return;
    }
    copy_digits();
    if (cur() == '.') {
        store('.');
        ++lp;
        copy_digits();
    }
    if ((cur() == 'E' || cur() == 'e') && !is_letter(cur(1))) {
        store(cur());
        ++lp;
        if (cur() == '+' || cur() == '-') store(cur()), ++lp;
        copy_digits();
    }
}

void copy_string() {
    store('"');
    ++lp;
    for (;;) {
        if (cur() == 0) {
            lasterror = err_quotemiss;
            warning(err_quotemiss_warn);
            store('"');
            return;
        }
        if (cur() == '"') {
            if (cur(1) != '"') break;
            store('"');
            ++lp;
        }
        store(cur());
        ++lp;
    }
    store('"');
    ++lp;
}

void close_bracket() {
    if (--brackets == -1) {
        lasterror = err_lparmiss;
        warning(err_bracket_nest);
    }
}

void copy_other() {
    unsigned char c = cur();
    if ((c < ' ' && c != '\t') || c == 0x7f) c = ' ';
    const unsigned char d = cur(1);
    int width = 1;
    std::uint8_t out = c;
    if (c == '+' && d == '=') out = tk_pluseq, width = 2;
    else if (c == '-' && d == '=') out = tk_minuseq, width = 2;
    else if (c == '<' && d == '=') out = tk_le, width = 2;
    else if (c == '<' && d == '>') out = tk_ne, width = 2;
    else if (c == '<' && d == '<') out = tk_lsl, width = 2;
    else if (c == '>' && d == '=') out = tk_ge, width = 2;
    else if (c == '>' && d == '>' && cur(2) == '>') out = tk_lsr, width = 3;
    else if (c == '>' && d == '>') out = tk_asr, width = 2;
    else if (c == '(' || (c == '[' && !firstitem)) ++brackets;
    else if (c == ')' || (c == ']' && !firstitem)) close_bracket();
    lp += width;
    store(out);
    if (c == '}') copy_members();
    if (c == ':') firstitem = true;
    else if (!is_blank(c)) firstitem = false;
}

void tokenise_source(const char* text, bool haslineno) {
    next = 0;
    store_shortoffset(immediate_lineno);
    store_shortoffset(0);
    store_shortoffset(0);
    brackets = 0;
    lasterror = 0;
    numbered = false;
    lp = text;
    while (is_blank(cur())) ++lp;
    if (haslineno) {
        numbered = is_digit(cur());
        if (numbered) {
            std::uint32_t n = convert_lineno();
            save_lineno(tokenbase, n);
            while (is_blank(cur())) ++lp;
        }
    }
    // Lower-case commands are for the prompt only: in program files, EVAL and DATA the same words
    // are variable names.
    typed_command = haslineno && !numbered && basicvars.load_line == 0;
    next = line_source;
    firstitem = true;
    linestart = true;
    bool lineno_follows = false;
    while (*lp != 0) {
        const unsigned char c = cur();
        if (isidstart(c)) {
            int index = no_keyword;
            if (to_upper(c) <= 'X') index = kwsearch();
            if (index != no_keyword) {
                copy_keyword(index);
                lineno_follows = tokens[index].lineno;
            } else {
                copy_variable();
                firstitem = lineno_follows = false;
            }
        } else if (c == '@' && cur(1) == '%') {
            copy_variable();
            firstitem = lineno_follows = false;
        } else if (is_digit(c) && lineno_follows) {
            copy_lineno();
            firstitem = false;
        } else if (c == '"') {
            copy_string();
            firstitem = lineno_follows = false;
        } else if (is_digit(c) || c == '&' || c == '%' || c == '.') {
            copy_number();
            firstitem = lineno_follows = false;
        } else if (c == '*' && firstitem) {
            store(tk_star);
            ++lp;
            copy_line();
        } else if (c >= 0x80) {
            lineno_follows = copy_token();
        } else {
            const bool keep = lineno_follows && (is_blank(c) || c == ',');
            copy_other();
            lineno_follows = keep;
        }
        linestart = false;
    }
    store(0);
    store_exec(next);
    store(0);
    store_linelen(next);
    --next;
    if (brackets < 0) {
        lasterror = err_lparmiss;
        warning(err_bracket_less);
    } else if (brackets > 0) {
        lasterror = err_rparmiss;
        warning(err_bracket_more);
    }
}

// ---- second pass: source form to executable form ----

void do_star() {
    const std::uint32_t token = next;
    ++source;
    while (is_blank(src()) || src() == '*') ++source;
    if (src() == 0) return;
    store(tk_star);
    store_shortoffset(token - source);
    stop_translating = true;
}

void do_keyword() {
    const std::uint8_t c = src();
    const std::uint32_t token = next;
    if (c >= tk_command) {
        const std::uint8_t second = src(1);
        store(c);
        store(second);
        source += 2;
        firstitem = false;
        if (c == tk_command && (second == tc_listif || second == tc_lvar)) {
            while (is_blank(src())) ++source;
            store_shortoffset(token + 1 - source);
            stop_translating = true;
        }
        return;
    }
    store(c);
    ++source;
    firstitem = c == tk_repeat || c == tk_then || c == tk_xelse || c == tk_xotherwise;
    switch (c) {
    case tk_xcase:
    case tk_xif: store_longoffset(0); break;
    case tk_data:
        store_shortoffset(token - source);
        stop_translating = true;
        break;
    case tk_proc:
    case tk_fn:
        next = token;
        store(tk_xprocfn);
        store_longoffset(token - (source - 1));
        while (isidchar(src())) ++source;
        break;
    case tk_xelse:
    case tk_xlhelse:
    case tk_xotherwise:
    case tk_xwhen:
    case tk_xwhile: store_shortoffset(0); break;
    case tk_rem:
        next = token;
        stop_translating = true;
        break;
    case tk_trace: {
        // TRACE ON, TRACE PROC and the like keep their keyword as it is rather than as a
        // statement of its own; keywords with operands or verbatim text are translated normally.
        while (is_blank(src())) ++source;
        const std::uint8_t option = src();
        if (option > 0x80 && option < tk_command && skiptable[option] == 0 && option != tk_rem) {
            store(option);
            ++source;
            if (option == tk_proc || option == tk_fn) {
                while (isidchar(src())) ++source;
            }
        }
        break;
    }
    default: break;
    }
}

void do_statvar() {
    const std::uint8_t c = src();
    const std::uint8_t after = src(2);
    store(after == '?' || after == '!' ? tk_statindvar : tk_staticvar);
    store(c == '@' ? 0 : c - '@');
    source += 2;
}

void do_dynamvar() {
    const std::uint32_t token = next;
    store(tk_xvar);
    store_longoffset(token - (source + 1));
    source = skip_name(tokenbase + source + 1) - tokenbase;
}

void do_linenumber() {
    store(tk_xlinenum);
    store_longoffset(get16(tokenbase + source + 1));
    source += 3;
}

// Where the first pass ended the number that starts at `p` (the same grammar as copy_number).
std::uint32_t number_end(std::uint32_t p) {
    auto at = [](std::uint32_t i) { return byte_at(tokenbase + i); };
    ++p;
    while (is_digit(at(p))) ++p;
    if (at(p) == '.') {
        ++p;
        while (is_digit(at(p))) ++p;
    }
    if ((at(p) == 'E' || at(p) == 'e') && !is_letter(at(p + 1))) {
        ++p;
        if (at(p) == '+' || at(p) == '-') ++p;
        while (is_digit(at(p))) ++p;
    }
    return p;
}

void store_integer_constant(std::int32_t value) {
    if (value == 0) {
        store(tk_intzero);
    } else if (value == 1) {
        store(tk_intone);
    } else if (value >= 2 && value <= 256) {
        store(tk_smallconst);
        store(std::uint32_t(value - 1));
    } else {
        store(tk_intconst);
        store_intconst(value);
    }
}

void do_number() {
    const std::uint8_t c = src();
    if (c == '&' || c == '%') {
        std::uint32_t value = 0;
        ++source;
        while (c == '&' ? is_hexdigit(src()) : (src() == '0' || src() == '1')) {
            value = c == '&' ? value * 16u + std::uint32_t(todigit(src())) : value * 2u + (src() - '0');
            ++source;
        }
        store_integer_constant(std::int32_t(value));
        return;
    }
    const char* start = reinterpret_cast<const char*>(host(tokenbase + source));
    bool is_integer = false;
    std::int32_t ivalue = 0;
    double fvalue = 0.0;
    const char* end = tonumber(start, is_integer, ivalue, fvalue);
    if (end == nullptr) {
        lasterror = err_badexpr;
        warning(ivalue);
        return;
    }
    if (end == start) {
        // A point with no digits: the first pass copied it as a number, so it is one (zero).
        source = number_end(source);
        store(tk_intzero);
        return;
    }
    source += std::uint32_t(end - start);
    if (is_integer) {
        store_integer_constant(ivalue);
    } else if (fvalue == 0.0 && !std::signbit(fvalue)) {
        store(tk_floatzero);
    } else if (fvalue == 1.0) {
        store(tk_floatone);
    } else {
        store(tk_floatconst);
        store_fpvalue(fvalue);
    }
}

void do_string() {
    const std::uint32_t token = next;
    const std::uint32_t text = source + 1;
    std::uint32_t p = text;
    std::uint32_t count = 0;
    bool doubled = false;
    for (;;) {
        const std::uint8_t b = byte_at(tokenbase + p);
        if (b == 0) break;   // cannot happen: the first pass closes every string
        if (b == '"') {
            if (byte_at(tokenbase + p + 1) != '"') {
                ++p;
                break;
            }
            doubled = true;
            ++p;
        }
        ++p;
        ++count;
    }
    store(doubled ? tk_qstringcon : tk_stringcon);
    store_shortoffset(token - text);
    store_shortoffset(count);
    source = p;
}

void translate() {
    source = line_source;
    firstitem = true;
    stop_translating = false;
    while (!stop_translating && lasterror <= 0) {
        const std::uint8_t c = src();
        if (c == 0) break;
        if (c == tk_star) {
            do_star();
        } else if (c >= 0x80) {
            do_keyword();
        } else if ((c == '@' || is_upper(c)) && src(1) == '%') {
            do_statvar();
            firstitem = false;
        } else if (c == tk_xvar) {
            do_dynamvar();
            firstitem = false;
        } else if (c == ')' || c == ']') {
            const std::uint8_t out = (c == ']' && firstitem) ? ']' : ')';
            store(out);
            ++source;
            firstitem = false;
            if (out == ')') {
                std::uint32_t p = source;
                while (is_blank(byte_at(tokenbase + p))) ++p;
                // (".E" with an exponent but no digits was copied as a number: it stays one)
                const std::uint8_t after = byte_at(tokenbase + p + 1);
                if (byte_at(tokenbase + p) == '.' && after != 'E' && after != 'e') {
                    store('.');
                    source = p + 1;
                }
            }
        } else if (c == tk_xlinenum) {
            do_linenumber();
            firstitem = false;
        } else if (is_digit(c) || c == '.' || c == '&' || c == '%') {
            do_number();
            firstitem = false;
        } else if (c == '"') {
            do_string();
            firstitem = false;
        } else if (is_blank(c)) {
            ++source;
        } else if (c == ':') {
            store(':');
            ++source;
            while (src() == ':' || is_blank(src())) ++source;
            firstitem = true;
        } else {
            store(c);
            ++source;
            firstitem = false;
        }
    }
    store(0);
    store_linelen(next);
}

// An immediate line does nothing more; a line that will be stored (one with a number, or an
// unnumbered line of a file being loaded, numbered afterwards) raises its error when it runs.
void mark_badline() {
    if (get_lineno(tokenbase) == immediate_lineno && basicvars.load_line == 0) {
        store(tk_end);
    } else {
        store(tk_badline);
        store(std::uint32_t(lasterror));
    }
    store(0);
    store_linelen(next);
}

// ---- walking stored lines ----

struct line_span {
    waddr start;   // first byte of the line
    waddr exec;    // first byte of the executable form
    waddr end;     // first byte after the line
};

// The bounds of the line at `line`, checked against the arena and its own header.
line_span checked_line(waddr line) {
    check_arena(line, 6, "tokens");
    const std::uint32_t length = get_linelen(line);
    const std::uint32_t exec = get_exec(line);
    if (length < 7 || length > max_line_length || exec < line_source || exec >= length) error(err_badprog);
    check_arena(line, length, "tokens");
    return {line, line + exec, line + length};
}

// The token after `p`, which must stay inside the line.
waddr next_token(waddr p, const line_span& line) {
    waddr after = skip_token(p);
    if (after >= line.end) error(err_badprog);
    return after;
}

// The source-form item after `s`: a string literal counts as one item.
waddr next_item(waddr s, waddr limit) {
    if (byte_at(s) != '"') return skip_source(s);
    ++s;
    while (s < limit && byte_at(s) != 0) {
        if (byte_at(s) == '"') {
            if (byte_at(s + 1) != '"') return s + 1;
            ++s;
        }
        ++s;
    }
    return s;
}

// The next source-form item at or after `s` for which `wanted` holds; the internal error when
// the source form ends first (the two forms disagree).
template <class Pred>
waddr find_item(waddr s, const line_span& line, Pred wanted) {
    while (s < line.exec && byte_at(s) != 0) {
        if (wanted(byte_at(s))) return s;
        s = next_item(s, line.exec);
    }
    internal_error("tokens");
}

bool is_procfn(std::uint8_t b) { return b == tk_proc || b == tk_fn; }

// Sets `current` for the life of the guard (so that a warning names the right line).
struct current_at {
    waddr saved;
    explicit current_at(waddr p) : saved(basicvars.current) { basicvars.current = p; }
    ~current_at() { basicvars.current = saved; }
    current_at(const current_at&) = delete;
    current_at& operator=(const current_at&) = delete;
};

// Applies `body` to every line from `line` to the end marker.
template <class Body>
void for_each_line(waddr line, Body body) {
    for (;;) {
        check_arena(line, 6, "tokens");
        if (is_end_marker(line)) return;
        const std::uint32_t length = get_linelen(line);
        if (length < 7) error(err_badprog);
        body(line);
        line += length;
    }
}

}  // namespace

// ---- readers and writers of tokens ----

waddr skip_token(waddr p) {
    const std::uint8_t c = byte_at(p);
    if (c == tk_eol) return p;
    if (c == tk_command) {
        const std::uint8_t second = byte_at(p + 1);
        return p + (second == tc_listif || second == tc_lvar ? 4 : 2);
    }
    const int operands = skiptable[c];
    if (operands < 0) [[unlikely]]
        error(err_badprog);
    return p + 1 + std::uint32_t(operands);
}

void set_address(waddr p, waddr a) {
    put32(p + 1, a - basicvars.workspace);
    basicvars.run_flags |= rf_has_offsets;
}

void set_dest(waddr field, waddr dest) {
    put16(field, dest - field);
    basicvars.run_flags |= rf_has_offsets;
}

waddr skip_source(waddr p) {
    const std::uint8_t c = byte_at(p);
    if (c == 0) return p;
    if (c == tk_xlinenum) return p + 3;
    return p + (c >= tk_command ? 2 : 1);
}

waddr skip_name(waddr p) {
    ++p;
    while (isidchar(byte_at(p))) ++p;
    const std::uint8_t suffix = byte_at(p);
    if (suffix == '$' || suffix == '%' || suffix == '#' || (suffix == '&' && !is_hexdigit(byte_at(p + 1)))) ++p;
    if (byte_at(p) == '(' || byte_at(p) == '[' || byte_at(p) == '{') ++p;
    return p;
}

// ---- reference maintenance ----

void clear_varaddrs(waddr line) {
    const line_span span = checked_line(line);
    waddr s = line + line_source;
    for (waddr p = span.exec; byte_at(p) != tk_eol; p = next_token(p, span)) {
        const std::uint8_t c = byte_at(p);
        if (c == tk_xvar || (c >= tk_intvar && c <= tk_floatindvar) || c == tk_bytevar || c == tk_structref ||
            c == tk_bytearrayref) {
            s = find_item(s, span, [](std::uint8_t b) { return b == tk_xvar; }) + 1;
            if (c != tk_xvar) {
                set_byte(p, tk_xvar);
                put32(p + 1, p - s);
            }
        } else if (c == tk_xprocfn || c == tk_procfn) {
            s = find_item(s, span, is_procfn);
            if (c == tk_procfn) {
                set_byte(p, tk_xprocfn);
                put32(p + 1, p - s);
            }
            ++s;
        } else if (c == tk_proc || c == tk_fn) {
            // a keyword kept after TRACE: it has its PROC or FN in the source form too
            s = find_item(s, span, is_procfn) + 1;
        } else if (c == tk_case) {
            set_byte(p, tk_xcase);
            put32(p + 1, 0);
        }
    }
}

void clear_branches(waddr line) {
    const line_span span = checked_line(line);
    for (waddr p = span.exec; byte_at(p) != tk_eol; p = next_token(p, span)) {
        switch (byte_at(p)) {
        case tk_linenum: {
            const waddr target = find_linestart(get32(p + 1));
            if (target == null_addr) internal_error("tokens");
            set_byte(p, tk_xlinenum);
            put32(p + 1, get_lineno(target));
            break;
        }
        case tk_blockif:
        case tk_singlif: set_byte(p, tk_xif); break;
        case tk_else:
        case tk_lhelse:
        case tk_otherwise:
        case tk_when:
        case tk_while: set_byte(p, byte_at(p) - 1); break;
        default: break;
        }
    }
}

void clear_linerefs(waddr line) {
    clear_branches(line);
    clear_varaddrs(line);
}

void clear_varptrs() {
    announce_event(hook_event::program_changed);
    for_each_line(basicvars.program_start, clear_varaddrs);
    for (waddr head : {basicvars.library_list, basicvars.install_list}) {
        int guard = 0;
        for (waddr lib = head; lib != null_addr; lib = get32(lib + lr_next)) {
            check_arena(lib, library_record_size, "tokens");
            if (++guard > 100000) internal_error("tokens");
            for_each_line(get32(lib + lr_base), clear_varaddrs);
        }
    }
}

void resolve_linenums(waddr line) {
    const line_span span = checked_line(line);
    for (waddr p = span.exec; byte_at(p) != tk_eol; p = next_token(p, span)) {
        if (byte_at(p) == tk_xlinenum) {
            const std::uint32_t number = get16(p + 1);
            const waddr target = find_line(number);
            if (target != null_addr && !is_end_marker(target) && get_lineno(target) == number) {
                set_byte(p, tk_linenum);
                set_address(p, target);
            }
        } else if (byte_at(p) == tk_linenum) {
            const waddr target = find_linestart(get32(p + 1));
            if (target == null_addr) internal_error("tokens");
            set_address(p, target);
        }
    }
}

void reset_linenums(waddr line) {
    const line_span span = checked_line(line);
    waddr s = line + line_source;
    for (waddr p = span.exec; byte_at(p) != tk_eol; p = next_token(p, span)) {
        const std::uint8_t c = byte_at(p);
        if (c != tk_xlinenum && c != tk_linenum) continue;
        s = find_item(s, span, [](std::uint8_t b) { return b == tk_xlinenum; });
        if (c == tk_linenum) {
            const waddr target = get32(p + 1);
            const line_span t = checked_line(target);
            set_linenum(s, get_lineno(target));
            set_address(p, t.exec);
        } else {
            current_at here(p);
            warning(err_renumline_warn, int(get16(p + 1)));
        }
        s += 3;
    }
}

bool isvalid(waddr line) {
    if (!in_arena(line, 6)) return false;
    const std::uint32_t length = get_linelen(line);
    const std::uint32_t exec = get_exec(line);
    if (get_lineno(line) > max_lineno || length < 7 || length > max_line_length || exec <= 5 || exec > length)
        return false;
    if (!in_arena(line, length)) return false;
    if (exec > line_source && byte_at(line + exec - 1) != 0) return false;   // source form unterminated
    const waddr end = line + length;
    for (waddr p = line + exec; p < end;) {
        const std::uint8_t c = byte_at(p);
        if (c == tk_eol) return true;
        std::uint32_t size;
        if (c == tk_command || c == tk_printfn || c == tk_function) {
            if (p + 1 >= end) return false;
            const std::uint8_t second = byte_at(p + 1);
            bool legal = c == tk_command    ? second >= 0x01 && second <= 0x1a
                         : c == tk_printfn ? second == 0x01 || second == 0x02
                                           : (second >= 0x01 && second <= 0x0b) || (second >= 0x10 && second <= 0x43);
            if (!legal) return false;
            size = c == tk_command && (second == tc_listif || second == tc_lvar) ? 4 : 2;
        } else {
            if (skiptable[c] < 0) return false;
            size = 1 + std::uint32_t(skiptable[c]);
        }
        p += size;
    }
    return false;
}

// ---- the tokeniser ----

// A text without a line number (an EVAL string, a numeric DATA item) is evaluated at once: when
// it has a fault the error it would raise when run is raised now, after its warning, since the
// END an immediate line is given would be read as the value of END.
void tokenize(const char* text, waddr buffer, bool haslineno) {
    tokenbase = buffer;
    tokenise_source(text, haslineno);
    if (lasterror == 0) {
        translate();
    } else {
        mark_badline();
        if (!haslineno) error(lasterror);
    }
}

// ---- listing names ----

namespace {

constexpr const char* onebytelist[] = {
    "AND", ">>", "DIV", "EOR", ">=", "<=", "<<", ">>>", "-=", "MOD", "<>", "OR", "+=", "BEATS", "BPUT", "CALL",
    "CASE", "CASE", "CHAIN", "CIRCLE", "CLG", "CLEAR", "CLOSE", "CLS", "COLOUR", "DATA", "DEF", "DIM", "DRAW",
    "DRAW BY", "ELLIPSE", "ELSE", "ELSE", "ELSE", "ELSE", "END", "ENDCASE", "ENDIF", "ENDPROC", "ENDWHILE",
    "ENVELOPE", "ERROR", "FALSE", "FILL", "FILL BY", "FN", "FOR", "GCOL", "GOSUB", "GOTO", "IF", "IF", "IF",
    "INPUT", "LET", "LIBRARY", "LINE", "LOCAL", "MODE", "MOUSE", "MOVE", "MOVE BY", "NEXT", "NOT", "OF", "OFF",
    "ON", "ORIGIN", "OSCLI", "OTHERWISE", "OTHERWISE", "OVERLAY", "PLOT", "POINT", "POINT BY", "POINT TO",
    "PRINT", "PROC", "QUIT", "READ", "RECTANGLE", "REM", "REPEAT", "REPORT", "RESTORE", "RETURN", "RUN",
    "SOUND", "*", "STEP", "STEREO", "STOP", "SWAP", "SYS", "TEMPO", "THEN", "TINT", "TO", "TRACE", "TRUE",
    "UNTIL", "VDU", "VOICE", "VOICES", "WAIT", "WHEN", "WHEN", "WHILE", "WHILE", "WIDTH",
};
static_assert(std::size(onebytelist) == tk_width - tk_and + 1);

constexpr const char* commandlist[] = {
    nullptr, "APPEND", "AUTO", "CRUNCH", "DELETE", "EDIT", "EDITO", "HELP", "INSTALL", "LIST", "LISTB",
    "LISTIF", "LISTL", "LISTO", "LISTW", "LOAD", "LVAR", "NEW", "OLD", "RENUMBER", "SAVE", "SAVEO",
    "TEXTLOAD", "TEXTSAVE", "TEXTSAVEO", "TWIN", "TWINO",
};
static_assert(std::size(commandlist) == tc_twino + 1);

constexpr const char* printlist[] = {nullptr, "SPC", "TAB("};

constexpr const char* functionlist[] = {
    nullptr, "HIMEM", "EXT", "FILEPATH$", "LEFT$(", "LOMEM", "MID$(", "PAGE", "PTR", "RIGHT$(", "TIME", "TIME$",
    nullptr, nullptr, nullptr, nullptr, "ABS", "ACS", "ADVAL", "ARGC", "ARGV$", "ASC", "ASN", "ATN", "BEAT",
    "BGET", "CHR$", "COS", "COUNT", "DEG", "EOF", "ERL", "ERR", "EVAL", "EXP", "GET", "GET$", "INKEY",
    "INKEY$", "INSTR(", "INT", "LEN", "LISTO", "LN", "LOG", "OPENIN", "OPENOUT", "OPENUP", "PI", "POINT(",
    "POS", "RAD", "REPORT$", "RETCODE", "RND", "SGN", "SIN", "SQR", "STR$", "STRING$(", "SUM", "TAN",
    "TEMPO", "USR", "VAL", "VERIFY(", "VPOS", "XLATE$(",
};
static_assert(std::size(functionlist) == tf_xlatedol + 1);

}  // namespace

bool token_stands_alone(std::uint16_t token) {
    for (const keyword& k : tokens)
        if (k.alone && (k.first_token == token || k.other_token == token)) return true;
    return false;
}

const char* onebyte_name(std::uint8_t token) {
    return token >= tk_and && token <= tk_width ? onebytelist[token - tk_and] : nullptr;
}

const char* command_name(std::uint8_t second) {
    return second < std::size(commandlist) ? commandlist[second] : nullptr;
}

const char* printfn_name(std::uint8_t second) { return second < std::size(printlist) ? printlist[second] : nullptr; }

const char* function_name(std::uint8_t second) {
    return second < std::size(functionlist) ? functionlist[second] : nullptr;
}
