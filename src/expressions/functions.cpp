// functions.cpp - the built-in functions and pseudo-variables: numbers, strings, arrays, the
// interpreter's state and the thin queries of the emulated machine. Each handler starts at its
// token, evaluates its arguments, pushes exactly one result and leaves current after them.

#include "expressions/functions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "core/errors.h"
#include "core/memory.h"
#include "core/statement.h"
#include "expressions/convert.h"
#include "expressions/evaluate.h"
#include "io/fileio.h"
#include "io/print_input.h"
#include "io/keyboard.h"
#include "os/os.h"
#include "program/tokens.h"
#include "screen/screen.h"
#include "statements/stack.h"
#include "variables/strings.h"
#include "variables/structures.h"
#include "variables/variables.h"

namespace {

// ---- the random-number generator: a 33-bit shift register ----
std::uint32_t lastrandom = 5722689;
// The 33rd bit of the register: the bit last shifted out of the top of lastrandom, which
// nextrandom mixes into the next bit it shifts in. The two variables must be set together, or a
// seed would not give a repeatable sequence.
std::uint32_t randomoverflow = 0;   // one bit, as 0 or 1

// Degrees in one radian (180 / pi): DEG multiplies by it and RAD divides by it.
constexpr double radconv = 57.29577951308232;

// ---- argument helpers ----

// A string operand taken off the stack; `temp` when the text block belongs to it.
struct str_arg {
    // Within 0 to max_string_length once pop_str_arg has returned it.
    std::int32_t length;
    // Arena address of the characters. It is checked against the arena only when length is above
    // 0, so nothing may be read through it for an empty string.
    waddr text;
    bool temp;
};

// Takes the top stack item as a string and validates it. A temporary's block then belongs to the
// caller, who must hand it on exactly once: to free_arg, to push_same or push_part, or as the
// block of the result.
str_arg pop_str_arg() {
    // The kind has to be read before the pop, which removes the item that tells a temporary from a
    // string owned elsewhere.
    stack_item_kind kind = get_topitem();
    if (kind != item_string && kind != item_strtemp) want_string();
    string_value s = pop_string();
    if (s.length < 0 || s.length > max_string_length) internal_error("expressions");
    if (s.length > 0) check_arena(s.text, std::uint32_t(s.length), "expressions");
    return {s.length, s.text, kind == item_strtemp};
}

// Does nothing for a string that is not temporary, so handlers can call it on any argument. It
// must not follow push_same, which has already passed the block back to the stack.
void free_arg(const str_arg& s) {
    if (s.temp) free_string(s.length, s.text);
}

// Pushes the argument back unchanged: the result is the whole string.
void push_same(const str_arg& s) {
    // Pushing with the same kind keeps the ownership as it was: a temporary is still freed by
    // whoever pops it next, and no copy is made.
    if (s.temp) push_strtemp(s.length, s.text);
    else push_string(s.length, s.text);
}

// Copies n bytes of host memory into a new string block and pushes it as a temporary. A length
// above the limit raises err_strlen, and zero or a negative length gives the empty string without
// allocating.
void push_text(const char* data, std::int32_t n) {
    if (n > max_string_length) error(err_strlen);
    if (n <= 0) {
        push_strtemp(0, nullstring);
        return;
    }
    waddr text = alloc_string(n);
    std::memmove(host(text), data, std::size_t(n));
    push_strtemp(n, text);
}

// Pushes characters [start, start+n) of the argument as a new string, freeing the argument.
void push_part(const str_arg& s, std::int32_t start, std::int32_t n) {
    // Covers every "nothing left" case of the callers, so they can pass a zero or negative count
    // without testing it first.
    if (n <= 0) {
        free_arg(s);
        push_strtemp(0, nullstring);
        return;
    }
    // The new block is allocated and filled before the argument is freed, because the argument's
    // text is the source of the copy.
    waddr text = alloc_string(n);
    std::memmove(host(text), host(s.text + std::uint32_t(start)), std::size_t(n));
    free_arg(s);
    push_strtemp(n, text);
}

// Integers widen to double without loss, so callers can treat both numeric kinds alike.
double pop_number_as_float() {
    stack_item_kind kind = get_topitem();
    if (kind == item_int) return double(pop_int());
    if (kind == item_float) return pop_float();
    // Must not return: this path has no value to give back.
    want_number();
}

// Reads one factor, not a whole expression, so in SIN x + 1 the "+ 1" is left for the caller's
// operator loop.
double float_factor() {
    factor();
    return pop_number_as_float();
}

str_arg string_factor() {
    factor();
    return pop_str_arg();
}

// Reads a full expression, for the functions that take a bracketed argument list. Their handlers
// test for the ',' or ')' that ends it.
str_arg string_expression() {
    expression();
    return pop_str_arg();
}

// On a mismatch the error is raised with current still on the offending byte; on a match current
// moves past it.
void expect(std::uint8_t c, int err) {
    if (byte_at(basicvars.current) != c) error(err);
    ++basicvars.current;
}

// "#" and an integer factor: a file handle.
std::int32_t channel() {
    expect('#', err_hashmiss);
    return eval_intfactor();
}

// Copies a string argument into string_work as a NUL-terminated host string.
char* work_cstring(const str_arg& s) {
    // string_work is one shared buffer, so the returned pointer is good only until the next use of
    // it. The buffer must hold length + 1 bytes for the closing NUL.
    char* work = reinterpret_cast<char*>(host(basicvars.string_work));
    std::memmove(work, host(s.text), std::size_t(s.length));
    work[s.length] = 0;
    return work;
}

// True is -1, all bits set, so that the bitwise NOT turns it into 0 and back again.
void push_bool(bool b) { push_int(b ? -1 : 0); }

// Reads an array reference `name()` for SUM, MOD and DIM(; returns its checked descriptor and
// the element type.
waddr get_arrayname(std::int32_t& type) {
    waddr p = basicvars.current;
    waddr record;
    // A reference resolved by an earlier run: the operand is already the variable record's
    // address, so no name lookup is needed.
    if (byte_at(p) == tk_arrayvar) {
        record = get_address(p);
        check_arena(record, variable_record_size, "expressions");
        basicvars.current = p + 5;
        expect(')', err_rparmiss);   // a resolved reference keeps its ')' after the operand
    } else if (byte_at(p) == tk_xvar) {
        // An unresolved reference: the operand leads to the name in the source text, which is
        // looked up and, if all checks pass, cached in the token below.
        waddr name = get_srcaddr(p);
        waddr end = skip_name(name);
        record = find_variable(name, end - name);
        if (record == null_addr) error(err_arraymiss, tocstring(name, end - name));
        if ((gets32(record + vr_type) & vt_array_flag) == 0) error(err_array);
        // Steps over the token byte and its four-byte operand.
        basicvars.current = p + 5;
        if (byte_at(basicvars.current) != ')') error(err_rparmiss);
        ++basicvars.current;
        // The token is rewritten only after the array check and the ')' have succeeded, so a
        // failed reference stays unresolved. Token byte and operand must change together, since
        // the first branch reads the operand as a record address.
        set_byte(p, tk_arrayvar);
        set_address(p, record);
    } else {
        error(err_array);
    }
    type = gets32(record + vr_type);
    // The element type left after removing the array flag must lie between vt_intword and
    // vt_stringdol; the size and stride calculations of the callers depend on it.
    if ((type & vt_array_flag) == 0 || (type & ~vt_array_flag) < vt_intword ||
        (type & ~vt_array_flag) > vt_stringdol)
        error(err_array);
    // The name can be known while the array has no storage yet; a null descriptor means it has not
    // been dimensioned.
    waddr descriptor = get32(record + vr_value);
    if (descriptor == null_addr) error(err_nodims, variable_name(record));
    return checked_descriptor(descriptor, array_element_size(type));
}

// `name()` or `(name())`, as SUM and MOD take them.
waddr bracketed_arrayname(std::int32_t& type) {
    // Remembers whether an outer bracket was opened, so that a second ')' is demanded exactly in
    // that case. The array's own ')' is consumed by get_arrayname.
    bool bracketed = byte_at(basicvars.current) == '(';
    if (bracketed) ++basicvars.current;
    waddr descriptor = get_arrayname(type);
    if (bracketed) expect(')', err_rparmiss);
    return descriptor;
}

// ---- the functions behind 0xff ----

void fn_himem() { push_int(std::int32_t(basicvars.himem)); }
void fn_lomem() { push_int(std::int32_t(basicvars.lomem)); }
void fn_page() { push_int(std::int32_t(basicvars.page)); }
void fn_ext() { push_int(fileio_getext(channel())); }
void fn_ptr() { push_int(fileio_getptr(channel())); }
void fn_time() { push_int(emulate_time()); }

void fn_filepath() {
    // With no load path the result is the empty string.
    const char* path = basicvars.load_path != nullptr ? basicvars.load_path : "";
    push_text(path, std::int32_t(std::strlen(path)));
}

void fn_left() {
    str_arg s = string_expression();
    if (byte_at(basicvars.current) == ',') {
        ++basicvars.current;
        std::int32_t n = eval_integer();
        expect(')', err_rparmiss);
        // A negative count means the whole string, as does one that reaches its end: with "ABC",
        // -1 and 3 both give "ABC", while 2 gives "AB".
        if (n < 0 || n >= s.length) push_same(s);
        else push_part(s, 0, n);
        return;
    }
    expect(')', err_rparmiss);
    // Without a count the last character is dropped: "ABC" gives "AB". Strings of one character or
    // none give the empty string.
    if (s.length < 2) push_part(s, 0, 0);
    else push_part(s, 0, s.length - 1);
}

void fn_right() {
    str_arg s = string_expression();
    if (byte_at(basicvars.current) == ',') {
        ++basicvars.current;
        std::int32_t n = eval_integer();
        expect(')', err_rparmiss);
        // Unlike LEFT$, a negative count here gives the empty string. Otherwise the part starts at
        // length - n: for "HELLO" and 2 that is offset 3, giving "LO".
        if (n <= 0) push_part(s, 0, 0);
        else if (n >= s.length) push_same(s);
        else push_part(s, s.length - n, n);
        return;
    }
    expect(')', err_rparmiss);
    // Without a count the result is the last character; an empty string has none and goes back as
    // it is.
    if (s.length == 0) push_same(s);
    else push_part(s, s.length - 1, 1);
}

void fn_mid() {
    str_arg s = string_expression();
    expect(',', err_comma);
    std::int32_t position = eval_integer();
    // A missing or negative count means "to the end", expressed as the longest possible string and
    // cut down to what is left below.
    std::int32_t n = max_string_length;
    if (byte_at(basicvars.current) == ',') {
        ++basicvars.current;
        n = eval_integer();
        if (n < 0) n = max_string_length;
    }
    expect(')', err_rparmiss);
    // A position just past the end or further gives the empty string, and so does a negative one.
    // Position 0 is let through and treated as 1.
    if (n == 0 || position < 0 || position > s.length) {
        push_part(s, 0, 0);
        return;
    }
    std::int32_t start = position >= 1 ? position - 1 : 0;
    // The whole string is wanted, so it is handed back without a copy.
    if (start == 0 && n >= s.length) {
        push_same(s);
        return;
    }
    // Limits the count to the characters after start: for "HELLO", position 4 and count 9, start
    // is 3 and min(9, 2) gives "LO".
    std::int32_t count = std::min(n, s.length - start);
    push_part(s, start, count);
}

void fn_timedol() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[64];
    // strftime returns the length without the NUL, or 0 if the text does not fit, which push_text
    // turns into an empty string.
    std::size_t n = std::strftime(text, sizeof text, "%a,%d %b %Y.%H:%M:%S", &local);
    push_text(text, std::int32_t(n));
}

void fn_abs() {
    factor();
    stack_item_kind kind = get_topitem();
    if (kind == item_int) {
        std::int32_t v = pop_int();
        // Negating as unsigned avoids signed overflow: the most negative integer, -2147483648,
        // comes back unchanged.
        push_int(v < 0 ? std::int32_t(0u - std::uint32_t(v)) : v);
    } else if (kind == item_float) {
        push_float(std::fabs(pop_float()));
    } else {
        want_number();
    }
}

void fn_acs() { push_float(std::acos(float_factor())); }
void fn_asn() { push_float(std::asin(float_factor())); }
void fn_atn() { push_float(std::atan(float_factor())); }
void fn_cos() { push_float(std::cos(float_factor())); }
void fn_sin() { push_float(std::sin(float_factor())); }
void fn_tan() { push_float(std::tan(float_factor())); }
void fn_exp() { push_float(std::exp(float_factor())); }
void fn_deg() { push_float(float_factor() * radconv); }
void fn_rad() { push_float(float_factor() / radconv); }
void fn_pi() { push_float(3.141592653589793); }
void fn_adval() { push_int(emulate_adval(eval_intfactor())); }
void fn_argc() { push_int(basicvars.arg_count); }

void fn_argvdol() {
    std::int32_t n = eval_intfactor();
    // arg_count itself is accepted, so the valid numbers run from 0 to arg_count inclusive, with 0
    // naming the head of the list.
    if (n < 0 || n > basicvars.arg_count) error(err_range);
    arg_node* node = basicvars.arg_list;
    for (std::int32_t i = 0; i < n && node != nullptr; ++i) node = node->next;
    const char* text = node != nullptr ? node->text : "";
    std::size_t len = std::strlen(text);
    // Longer arguments are cut to the string limit, because push_text would raise err_strlen for
    // them.
    push_text(text, std::int32_t(std::min<std::size_t>(len, std::size_t(max_string_length))));
}

void fn_asc() {
    str_arg s = string_factor();
    // An empty string gives -1, a value no character code can have. The byte is read before the
    // argument is freed.
    std::int32_t code = s.length == 0 ? -1 : byte_at(s.text);
    free_arg(s);
    push_int(code);
}

void fn_beatfn() { push_int(emulate_beatfn()); }
void fn_bget() { push_int(fileio_bget(channel())); }

void fn_chr() {
    factor();
    // Codes wrap to one byte: CHR$ 321 gives the character 65, "A".
    char c = char(pop_anyint() & 0xff);
    push_text(&c, 1);
}

void fn_count() { push_int(basicvars.print_count); }
void fn_eof() { push_bool(fileio_eof(channel())); }
void fn_erl() { push_int(basicvars.error_line); }
void fn_err() { push_int(basicvars.error_number); }

// EVAL: tokenises the text in a line buffer of its own (one per nesting level) and evaluates
// one expression that must take the whole line.
void fn_eval() {
    str_arg s = string_factor();
    // The text moves to string_work first, so the argument can be freed at once. It is tokenised
    // before any evaluation, which may itself reuse string_work.
    char* text = work_cstring(s);
    free_arg(s);
    std::int32_t depth = basicvars.current_depth;
    // The depth of saved positions also picks the line buffer, so this check guards both the
    // position stack and the buffer index.
    if (depth >= max_saved_positions) error(err_opstack);
    waddr line = basicvars.eval_lines + line_buffer_size * std::uint32_t(depth);
    tokenize(text, line, false);
    // From here to restore_current the expression is read from the line buffer; the restore puts
    // current back after EVAL's own argument.
    save_current();
    basicvars.current = line + get_exec(line);
    expression();
    // Anything left over is an error: EVAL "1 2" stops here instead of returning 1.
    if (byte_at(basicvars.current) != tk_eol) error(err_syntax);
    restore_current();
}

void fn_get() { push_int(emulate_get()); }

void fn_getdol() {
    // GET$# reads from a file through string_work; plain GET$ waits for one key and returns it as
    // a single character.
    if (byte_at(basicvars.current) == '#') {
        std::int32_t handle = channel();
        char* buffer = reinterpret_cast<char*>(host(basicvars.string_work));
        std::int32_t n = fileio_getdol(handle, buffer);
        push_text(buffer, n);
        return;
    }
    char c = char(emulate_get());
    push_text(&c, 1);
}

void fn_inkey() { push_int(emulate_inkey(eval_intfactor())); }

void fn_inkeydol() {
    std::int32_t code = emulate_inkey(eval_intfactor());
    // -1 stands for no key and gives the empty string; any other code becomes one character.
    if (code == -1) {
        push_strtemp(0, nullstring);
        return;
    }
    char c = char(code);
    push_text(&c, 1);
}

// Position (from 1) where t occurs in s at or after `start`, by the dialect's rules.
std::int32_t instr_position(const str_arg& s, const str_arg& t, std::int32_t start) {
    // The searched text must still fit between start and the end: for "HELLO" and "LO", start 4
    // leaves two characters and matches at 4, while start 5 leaves one and gives 0.
    if (t.length > s.length - start + 1) return 0;
    // An empty search text is found at start if that is 1 or 2, and otherwise reported as 0. An
    // empty string searched for an empty text gives 1.
    if (t.length == 0) {
        if (s.length == 0) return 1;
        return start <= 2 ? start : 0;
    }
    const std::uint8_t* hay = host(s.text);
    const std::uint8_t* needle = host(t.text);
    // The bound i + t.length <= s.length keeps the comparison inside s. The first byte is compared
    // alone to avoid most memcmp calls.
    for (std::int32_t i = start - 1; i + t.length <= s.length; ++i) {
        if (hay[i] == needle[0] && std::memcmp(hay + i, needle, std::size_t(t.length)) == 0) return i + 1;
    }
    return 0;
}

// The arguments of INSTR( and VERIFY(: two strings and an optional start (1 when missing or not
// positive), then the closing bracket.
struct search_args {
    // Both strings belong to the caller, which frees them after the search.
    str_arg s, t;
    std::int32_t start;
};

search_args read_search_args() {
    // The braces evaluate in order, so the first string is read here, before the comma is
    // expected.
    search_args a{string_expression(), {}, 1};
    expect(',', err_comma);
    a.t = string_expression();
    if (byte_at(basicvars.current) == ',') {
        ++basicvars.current;
        a.start = eval_integer();
        if (a.start <= 0) a.start = 1;
    }
    expect(')', err_rparmiss);
    return a;
}

void fn_instr() {
    auto [s, t, start] = read_search_args();
    std::int32_t result = instr_position(s, t, start);
    free_arg(t);
    free_arg(s);
    push_int(result);
}

void fn_int() {
    factor();
    stack_item_kind kind = get_topitem();
    // An integer is already its own result and stays on the stack.
    if (kind == item_int) return;
    if (kind != item_float) want_number();
    // The whole number: an integer when it fits, else the float itself, so INT of a large
    // number stays exact instead of failing.
    double v = std::floor(pop_float());
    // The bounds are exclusive because v is already rounded down: -2147483648 and 2147483647 still
    // fit. INT -2.5 gives -3, not -2. A NaN fails both tests and stays a float.
    if (v > -2147483649.0 && v < 2147483648.0) push_int(std::int32_t(v));
    else push_float(v);
}

void fn_len() {
    str_arg s = string_factor();
    free_arg(s);
    push_int(s.length);
}

// Returns the low six bits of the listing flags; higher bits are hidden from the program.
void fn_listofn() { push_int(std::int32_t(basicvars.list_flags & 0x3f)); }

void fn_ln() {
    double v = float_factor();
    // The logarithm has no finite value at 0 and none below it, so both are refused before the
    // library call.
    if (v <= 0.0) error(err_logrange);
    push_float(std::log(v));
}

void fn_log() {
    double v = float_factor();
    if (v <= 0.0) error(err_logrange);
    push_float(std::log10(v));
}

// Taking the opener as a template argument gives each of the three open functions a handler
// without parameters, as function_table requires.
template <std::int32_t (*open)(const char*, std::int32_t)>
void open_file_fn() {
    str_arg s = string_factor();
    char* name = work_cstring(s);
    // The argument can go before the open, since the name is now a copy in string_work.
    free_arg(s);
    push_int(open(name, s.length));
}

void fn_pointfn() {
    std::int32_t x = eval_integer();
    expect(',', err_comma);
    std::int32_t y = eval_integer();
    expect(')', err_rparmiss);
    push_int(emulate_pointfn(x, y));
}

void fn_pos() { push_int(emulate_pos()); }
void fn_vpos() { push_int(emulate_vpos()); }

void fn_reportdol() {
    const char* text = get_lasterror();
    push_text(text, std::int32_t(std::strlen(text)));
}

void fn_retcode() { push_int(basicvars.return_code); }

void fn_rnd() {
    // RND without a bracket steps the register and returns all 32 bits as a signed integer, so
    // negative results are normal.
    if (byte_at(basicvars.current) != '(') {
        nextrandom();
        push_int(std::int32_t(lastrandom));
        return;
    }
    ++basicvars.current;
    std::int32_t n = eval_integer();
    expect(')', err_rparmiss);
    if (n < 0) {
        // A negative argument seeds the generator and is itself the result. Clearing the overflow
        // bit as well makes the sequence after RND(-5) the same each time.
        lastrandom = std::uint32_t(n);
        randomoverflow = 0;
        push_int(n);
    } else if (n == 0) {
        // RND(0) repeats the fraction of the current state without stepping it.
        push_float(randomfraction());
    } else if (n == 1) {
        nextrandom();
        push_float(randomfraction());
    } else {
        // 1 to n: the fraction is below 1, so the truncated product is at most n - 1.
        nextrandom();
        // For n = 6, a fraction of 0.5 gives 3.0, truncated to 3, plus 1 makes 4.
        push_int(std::int32_t(double(n) * randomfraction()) + 1);
    }
}

void fn_sgn() {
    factor();
    stack_item_kind kind = get_topitem();
    if (kind == item_int) {
        std::int32_t v = pop_int();
        push_int(v > 0 ? 1 : v < 0 ? -1 : 0);
    } else if (kind == item_float) {
        double v = pop_float();
        // A NaN is neither above nor below zero and gives 0.
        push_int(v > 0.0 ? 1 : v < 0.0 ? -1 : 0);
    } else {
        want_number();
    }
}

void fn_sqr() {
    double v = float_factor();
    if (v < 0.0) error(err_negroot);
    push_float(std::sqrt(v));
}

void fn_str() {
    bool hex = false;
    // STR$~ asks for hexadecimal.
    if (byte_at(basicvars.current) == '~') {
        hex = true;
        ++basicvars.current;
    }
    factor();
    stack_item_kind kind = get_topitem();
    char text[number_text_size];
    int n;
    if (hex) {
        // Floats are converted to an integer here, and negative numbers print as their 32-bit
        // pattern: -1 gives FFFFFFFF.
        n = std::snprintf(text, sizeof text, "%X", unsigned(pop_anyint()));
    } else if (kind == item_int) {
        n = std::snprintf(text, sizeof text, "%d", pop_int());
    } else if (kind == item_float) {
        n = format_strdol(text, pop_float());
    } else {
        want_number();
    }
    if (n < 0) n = 0;
    // snprintf reports the length it wanted, which can exceed the buffer, so the count is capped
    // at the characters really present.
    push_text(text, std::min(n, int(sizeof text) - 1));
}

void fn_string() {
    std::int32_t n = eval_integer();
    expect(',', err_comma);
    str_arg s = string_expression();
    expect(')', err_rparmiss);
    // One repetition is the string itself, so it is returned without a copy.
    if (n == 1) {
        push_same(s);
        return;
    }
    if (n <= 0 || s.length == 0) {
        push_part(s, 0, 0);
        return;
    }
    // Multiplied in 64 bits, since a large count could wrap a 32-bit product to a small value that
    // passes the limit.
    std::int64_t total = std::int64_t(n) * s.length;
    if (total > max_string_length) error(err_strlen);
    waddr text = alloc_string(std::int32_t(total));
    for (std::int32_t i = 0; i < n; ++i)
        std::memmove(host(text + std::uint32_t(i * s.length)), host(s.text), std::size_t(s.length));
    free_arg(s);
    push_strtemp(std::int32_t(total), text);
}

// SUM name(), SUM(name()), SUM LEN name()
void fn_sum() {
    bool lengths = false;
    // LEN is a two-byte token, so both bytes are tested and skipped. The array that follows must
    // then hold strings.
    if (byte_at(basicvars.current) == tk_function && byte_at(basicvars.current + 1) == tf_len) {
        lengths = true;
        basicvars.current += 2;
    }
    std::int32_t type;
    waddr descriptor = bracketed_arrayname(type);
    std::uint32_t total = get32(descriptor + ad_total);
    waddr elements = get32(descriptor + ad_elements);
    std::int32_t element = type & ~vt_array_flag;
    if (lengths) {
        if (element != vt_stringdol) error(err_string);
        // Unsigned sums wrap modulo 2^32 on overflow instead of raising an error; the integer
        // array below is summed the same way.
        std::uint32_t sum = 0;
        for (std::uint32_t i = 0; i < total; ++i) sum += get32(elements + 8 * i + sd_length);
        push_int(std::int32_t(sum));
        return;
    }
    if (element == vt_intword) {
        std::uint32_t sum = 0;
        for (std::uint32_t i = 0; i < total; ++i) sum += get32(elements + 4 * i);
        push_int(std::int32_t(sum));
    } else if (element == vt_float) {
        double sum = 0.0;
        for (std::uint32_t i = 0; i < total; ++i) sum += getdouble(elements + 8 * i);
        push_float(sum);
    } else {
        // Strings are joined in two passes. This one adds the lengths and checks the limit before
        // anything is allocated: "AB", "" and "C" need 3 bytes for "ABC".
        std::int64_t length = 0;
        for (std::uint32_t i = 0; i < total; ++i) {
            std::int32_t n = gets32(elements + 8 * i + sd_length);
            if (n < 0 || n > max_string_length) internal_error("expressions");
            length += n;
            if (length > max_string_length) error(err_strlen);
        }
        waddr text = alloc_string(std::int32_t(length));
        // Offset in the new block where the next element goes.
        std::uint32_t at = 0;
        for (std::uint32_t i = 0; i < total; ++i) {
            std::uint32_t n = get32(elements + 8 * i + sd_length);
            // An empty element adds nothing, and its text address is neither checked nor read.
            if (n == 0) continue;
            waddr from = get32(elements + 8 * i + sd_text);
            check_arena(from, n, "expressions");
            std::memmove(host(text + at), host(from), n);
            at += n;
        }
        push_strtemp(std::int32_t(length), text);
    }
}

void fn_tempofn() { push_int(emulate_tempofn()); }
void fn_usr() { push_int(emulate_usr(eval_intfactor())); }

void fn_val() {
    str_arg s = string_factor();
    // VAL of an empty string is 0, without a warning.
    if (s.length == 0) {
        free_arg(s);
        push_int(0);
        return;
    }
    char* text = work_cstring(s);
    free_arg(s);
    bool is_integer = true;
    std::int32_t ivalue = 0;
    double fvalue = 0.0;
    if (tonumber(text, is_integer, ivalue, fvalue) == nullptr) {
        // When tonumber fails it leaves the message number in ivalue. That is shown as a warning
        // and the program carries on.
        int number = ivalue;
        warning(number);
        // After an exponent range failure the value in fvalue is still used; other failures give
        // 0.
        if (number == err_exprange) push_float(fvalue);
        else push_int(0);
        return;
    }
    if (is_integer) push_int(ivalue);
    else push_float(fvalue);
}

// Finds the first character of s, from start on, that does not occur in t, and gives its position
// from 1, or 0 if there is none. With "12x4" and "0123456789" the result is 3.
void fn_verify() {
    auto [s, t, start] = read_search_args();
    std::int32_t result = 0;
    // With nothing in t no character can match, so start itself is returned, whatever the length
    // of s.
    if (t.length == 0) {
        result = start;
    } else if (start <= s.length) {
        // A table indexed by byte value needs one pass over t, after which each character of s
        // costs one lookup.
        bool member[256] = {};
        for (std::int32_t i = 0; i < t.length; ++i) member[byte_at(t.text + std::uint32_t(i))] = true;
        for (std::int32_t i = start - 1; i < s.length; ++i) {
            if (!member[byte_at(s.text + std::uint32_t(i))]) {
                result = i + 1;
                break;
            }
        }
    }
    free_arg(t);
    free_arg(s);
    push_int(result);
}

// The result of XLATE$ is built in a block of its own (the argument's when it is temporary).
waddr writable_copy(const str_arg& s) {
    // Reusing the temporary's block makes it the result, so callers push it and must not call
    // free_arg on s. Other strings are copied, which leaves the variable's own text untouched.
    if (s.temp) return s.text;
    waddr text = alloc_string(s.length);
    std::memmove(host(text), host(s.text), std::size_t(s.length));
    return text;
}

void fn_xlatedol() {
    str_arg s = string_expression();
    if (byte_at(basicvars.current) != ',') {
        // The form with one argument turns the letters A to Z into lower case by adding 32: "A"
        // (65) becomes "a" (97). Other bytes stay.
        expect(')', err_rparmiss);
        if (s.length == 0) {
            push_same(s);
            return;
        }
        waddr text = writable_copy(s);
        for (std::int32_t i = 0; i < s.length; ++i) {
            std::uint8_t c = byte_at(text + std::uint32_t(i));
            if (c >= 'A' && c <= 'Z') set_byte(text + std::uint32_t(i), std::uint8_t(c + 32));
        }
        push_strtemp(s.length, text);
        return;
    }
    ++basicvars.current;
    // Looks ahead without moving current. An unresolved name counts as a whole array if it ends in
    // '(' and ')' follows at once, so a$() is taken as a table while a$(1) is evaluated as an
    // ordinary string below.
    bool is_array = (byte_at(basicvars.current) == tk_arrayvar ||
                     (byte_at(basicvars.current) == tk_xvar &&
                      byte_at(skip_name(get_srcaddr(basicvars.current)) - 1) == '(' &&
                      byte_at(skip_name(get_srcaddr(basicvars.current))) == ')'));
    if (is_array) {
        std::int32_t type;
        waddr descriptor = get_arrayname(type);
        // This is the closing bracket of XLATE$ itself; get_arrayname has already taken the
        // array's.
        expect(')', err_rparmiss);
        if (type != vt_strarray) error(err_string);
        if (gets32(descriptor + ad_dimcount) != 1) error(err_onedim);
        if (s.length == 0) {
            push_same(s);
            return;
        }
        std::uint32_t size = get32(descriptor + ad_total);
        waddr elements = get32(descriptor + ad_elements);
        waddr text = writable_copy(s);
        for (std::int32_t i = 0; i < s.length; ++i) {
            std::uint8_t c = byte_at(text + std::uint32_t(i));
            // Each character code selects the element of that number, counted from 0. Codes beyond
            // the array and empty elements leave the character as it was.
            if (c >= size) continue;
            std::int32_t n = gets32(elements + 8u * c + sd_length);
            if (n <= 0) continue;
            waddr from = get32(elements + 8u * c + sd_text);
            // One byte is enough, as just the first character of the element is used.
            check_arena(from, 1, "expressions");
            set_byte(text + std::uint32_t(i), byte_at(from));
        }
        push_strtemp(s.length, text);
        return;
    }
    expression();
    stack_item_kind kind = get_topitem();
    if (kind != item_string && kind != item_strtemp) error(err_string);
    str_arg t = pop_str_arg();
    expect(')', err_rparmiss);
    // An empty table string translates nothing, so s is returned as it is.
    if (s.length == 0 || t.length == 0) {
        free_arg(t);
        push_same(s);
        return;
    }
    // When s is a variable's string the changes go into a copy, so t may be the same variable and
    // is still read unchanged.
    waddr text = writable_copy(s);
    for (std::int32_t i = 0; i < s.length; ++i) {
        std::uint8_t c = byte_at(text + std::uint32_t(i));
        // Byte c of t, counted from 0, replaces character c. A table of 128 characters therefore
        // leaves codes 128 to 255 alone.
        if (c < t.length) set_byte(text + std::uint32_t(i), byte_at(t.text + c));
    }
    free_arg(t);
    push_strtemp(s.length, text);
}

// Fills every table slot without a function, so an unassigned number ends in an internal error.
[[noreturn]] void fn_badtoken() { internal_error("expressions"); }

// Built at compile time with 256 entries, so any byte read from the program is a valid index.
constexpr auto function_table = [] {
    std::array<handler, 256> t{};
    t.fill(fn_badtoken);
    t[tf_himem] = fn_himem;
    t[tf_ext] = fn_ext;
    t[tf_filepath] = fn_filepath;
    t[tf_left] = fn_left;
    t[tf_lomem] = fn_lomem;
    t[tf_mid] = fn_mid;
    t[tf_page] = fn_page;
    t[tf_ptr] = fn_ptr;
    t[tf_right] = fn_right;
    t[tf_time] = fn_time;
    t[tf_timedol] = fn_timedol;
    t[tf_abs] = fn_abs;
    t[tf_acs] = fn_acs;
    t[tf_adval] = fn_adval;
    t[tf_argc] = fn_argc;
    t[tf_argvdol] = fn_argvdol;
    t[tf_asc] = fn_asc;
    t[tf_asn] = fn_asn;
    t[tf_atn] = fn_atn;
    t[tf_beat] = fn_beatfn;
    t[tf_bget] = fn_bget;
    t[tf_chr] = fn_chr;
    t[tf_cos] = fn_cos;
    t[tf_count] = fn_count;
    t[tf_deg] = fn_deg;
    t[tf_eof] = fn_eof;
    t[tf_erl] = fn_erl;
    t[tf_err] = fn_err;
    t[tf_eval] = fn_eval;
    t[tf_exp] = fn_exp;
    t[tf_get] = fn_get;
    t[tf_getdol] = fn_getdol;
    t[tf_inkey] = fn_inkey;
    t[tf_inkeydol] = fn_inkeydol;
    t[tf_instr] = fn_instr;
    t[tf_int] = fn_int;
    t[tf_len] = fn_len;
    t[tf_listofn] = fn_listofn;
    t[tf_ln] = fn_ln;
    t[tf_log] = fn_log;
    t[tf_openin] = open_file_fn<fileio_openin>;
    t[tf_openout] = open_file_fn<fileio_openout>;
    t[tf_openup] = open_file_fn<fileio_openup>;
    t[tf_pi] = fn_pi;
    t[tf_pointfn] = fn_pointfn;
    t[tf_pos] = fn_pos;
    t[tf_rad] = fn_rad;
    t[tf_reportdol] = fn_reportdol;
    t[tf_retcode] = fn_retcode;
    t[tf_rnd] = fn_rnd;
    t[tf_sgn] = fn_sgn;
    t[tf_sin] = fn_sin;
    t[tf_sqr] = fn_sqr;
    t[tf_str] = fn_str;
    t[tf_string] = fn_string;
    t[tf_sum] = fn_sum;
    t[tf_tan] = fn_tan;
    t[tf_tempofn] = fn_tempofn;
    t[tf_usr] = fn_usr;
    t[tf_val] = fn_val;
    t[tf_verify] = fn_verify;
    t[tf_vpos] = fn_vpos;
    t[tf_xlatedol] = fn_xlatedol;
    return t;
}();

}  // namespace

void exec_function() {
    std::uint8_t number = byte_at(basicvars.current + 1);
    // Steps over the 0xff byte and the function number, so the handlers in the table start at
    // their arguments.
    basicvars.current += 2;
    function_table[number]();
}

void init_functions() {
    // The same start values as the definitions above, so RND gives the same sequence after each
    // initialisation.
    lastrandom = 5722689;
    randomoverflow = 0;
}

// Shifts 32 times, which replaces the whole visible word. A register of all zero bits would stay
// zero; the negative seeds RND accepts cannot produce that state.
std::uint32_t nextrandom() {
    for (int step = 0; step < 32; ++step) {
        std::uint32_t bit = ((lastrandom >> 19) ^ randomoverflow) & 1;
        // The top bit must be saved after the old overflow bit has been used and before the shift
        // discards it.
        randomoverflow = lastrandom >> 31;
        lastrandom = (lastrandom << 1) | bit;
    }
    return lastrandom;
}

double randomfraction() {
    std::uint32_t r = lastrandom;
    // Reverses the byte order, so the lowest byte of the register has the most weight in the
    // fraction.
    std::uint32_t reversed = (r >> 24) | ((r >> 8) & 0xff00) | ((r << 8) & 0xff0000) | (r << 24);
    // Multiplies by 2^-32, giving at least 0 and less than 1. With lastrandom = 1 the reversed
    // word is 16777216 and the fraction 0.00390625. The generator is not stepped here.
    return double(reversed) * 2.3283064365386963e-10;
}

// ---- keyword tokens that act as functions (each steps over its token first) ----

void fn_mod() {
    // MOD of an array is the square root of the sum of its squared elements: 3 and 4 give 5.
    // Integers are squared as doubles, which avoids 32-bit overflow.
    ++basicvars.current;
    std::int32_t type;
    waddr descriptor = bracketed_arrayname(type);
    std::uint32_t total = get32(descriptor + ad_total);
    waddr elements = get32(descriptor + ad_elements);
    double sum = 0.0;
    if (type == vt_intarray) {
        for (std::uint32_t i = 0; i < total; ++i) {
            double v = double(gets32(elements + 4 * i));
            sum += v * v;
        }
    } else if (type == vt_floatarray) {
        for (std::uint32_t i = 0; i < total; ++i) {
            double v = getdouble(elements + 8 * i);
            sum += v * v;
        }
    } else {
        error(err_numarray);
    }
    push_float(std::sqrt(sum));
}

void fn_beat() {
    ++basicvars.current;
    push_int(emulate_beatsfn());
}

void fn_colour() {
    ++basicvars.current;
    expect('(', err_syntax);
    std::int32_t r = eval_integer();
    expect(',', err_syntax);
    std::int32_t g = eval_integer();
    expect(',', err_syntax);
    std::int32_t b = eval_integer();
    expect(')', err_rparmiss);
    push_int(emulate_colourfn(r, g, b));
}

void fn_dim() {
    ++basicvars.current;
    expect('(', err_syntax);
    // A true result means the structure form has been dealt with. Otherwise current must still be
    // on the array name, which is read next.
    if (structure_size()) return;
    std::int32_t type;
    waddr descriptor = get_arrayname(type);
    std::int32_t dims = gets32(descriptor + ad_dimcount);
    // With no second argument the result is the number of dimensions.
    if (byte_at(basicvars.current) == ')') {
        ++basicvars.current;
        push_int(dims);
        return;
    }
    if (byte_at(basicvars.current) != ',') error(err_syntax);
    ++basicvars.current;
    std::int32_t k = eval_integer();
    expect(')', err_rparmiss);
    if (k < 1 || k > dims) error(err_dimrange);
    // The descriptor keeps the size of each dimension, one more than its highest subscript: after
    // DIM a(10) it holds 11 and DIM(a(),1) gives 10.
    push_int(gets32(descriptor + ad_dims + 4 * std::uint32_t(k - 1)) - 1);
}

void fn_end() {
    ++basicvars.current;
    push_int(std::int32_t(basicvars.heap_top));
}

void fn_false() {
    ++basicvars.current;
    push_int(0);
}

void fn_mode() {
    ++basicvars.current;
    push_int(emulate_modefn());
}

void fn_not() {
    ++basicvars.current;
    factor();
    // Inverts all 32 bits of the integer value, so NOT 0 is -1 and NOT 1 is -2.
    push_int(~pop_anyint());
}

void fn_quit() {
    ++basicvars.current;
    push_int((basicvars.run_flags & rf_quit_at_end) ? 1 : 0);
}

void fn_tint() {
    ++basicvars.current;
    expect('(', err_lparmiss);
    std::int32_t x = eval_integer();
    expect(',', err_comma);
    std::int32_t y = eval_integer();
    expect(')', err_rparmiss);
    push_int(emulate_tintfn(x, y));
}

// TOP is stored as the token of TO and a variable whose name starts with P.
void fn_top() {
    waddr p = basicvars.current + 1;
    if (byte_at(p) != tk_xvar || byte_at(get_srcaddr(p)) != 'P') error(err_syntax);
    // Moves past the variable token and its four-byte operand; the name is never looked up as a
    // variable.
    basicvars.current = p + 5;
    push_int(std::int32_t(basicvars.top));
}

void fn_trace() {
    ++basicvars.current;
    push_int(basicvars.trace_handle);
}

void fn_true() {
    ++basicvars.current;
    push_int(-1);
}

void fn_vdu() {
    ++basicvars.current;
    push_int(emulate_vdufn(eval_intfactor()));
}

void fn_width() {
    ++basicvars.current;
    push_int(basicvars.print_width);
}
