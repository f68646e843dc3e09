// flow.cpp - loops and branches: FOR, REPEAT, WHILE, IF, CASE, GOTO, GOSUB, RETURN and ON.
// Loops keep their blocks on the Basic stack; forward jumps are found by a scan on first use and
// cached in the statement's own operand bytes (the token is rewritten to its resolved form).
//
// Cached destinations. A 16-bit branch offset is a distance from its operand field to a position
// after it (set_dest). A destination that does not fit in 16 bits is never cached: the token is
// left unresolved and the statement scans again the next time. Every cached position (16-bit
// offsets, tk_linenum targets, CASE tables) is checked before it is followed: the CASE tables lie
// in the heap, where a program can write, and a damaged line can hold anything.

#include "statements/statements.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "core/errors.h"
#include "core/heap.h"
#include "core/memory.h"
#include "core/statement.h"
#include "expressions/evaluate.h"
#include "expressions/evaluate_internal.h"
#include "expressions/fastexpr.h"
#include "program/tokens.h"
#include "screen/screen.h"
#include "variables/structures.h"
#include "statements/assign.h"
#include "statements/flow_internal.h"
#include "statements/stack.h"
#include "variables/strings.h"

namespace {

constexpr const char* module_name = "mainstate";

// The CASE table in the heap: WHEN count, default destination, then a (value list, body) pair
// per WHEN clause.
constexpr std::uint32_t ct_count = 0, ct_default = 4, ct_clauses = 8, ct_pair = 8;
constexpr std::uint32_t max_when = 500;

// Trace bits.

bool fits_offset(waddr field, waddr dest) { return dest >= field && dest - field <= 0xffff; }

waddr offset_dest(waddr field) { return checked_dest(field + get16(field)); }

// The line after the one whose terminating 0x00 is at `eol`, for the scans. A damaged program
// cannot send them outside the arena.
waddr next_line(waddr eol) {
    waddr line = eol + 1;
    if (!in_arena(line, end_marker_size)) [[unlikely]]
        error(err_badprog);
    return line;
}

// The line after `line`, stepping by its length.
waddr following_line(waddr line) {
    std::uint32_t length = get_linelen(line);
    if (length < end_marker_size - 1 || !in_arena(line + length, end_marker_size)) [[unlikely]]
        error(err_badprog);
    return line + length;
}

waddr first_token(waddr line) { return line + get_exec(line); }

// The end of the line holding token p (its 0x00).
waddr line_end(waddr p) {
    while (byte_at(p) != tk_eol) p = skip_token(p);
    return p;
}

// True when the executable form from p to the end of its line holds THEN followed by the end of
// the line: the line opens a block IF.
bool start_blockif(waddr p) {
    for (; byte_at(p) != tk_eol; p = skip_token(p)) {
        if (byte_at(p) == tk_then && byte_at(p + 1) == tk_eol) return true;
    }
    return false;
}

bool line_has_case(waddr p) {
    for (; byte_at(p) != tk_eol; p = skip_token(p)) {
        if (byte_at(p) == tk_xcase || byte_at(p) == tk_case) return true;
    }
    return false;
}

// Condition of IF, WHILE, UNTIL: a number, a float truncated toward zero; non-zero is true.
[[gnu::noinline]] bool general_condition() {
    general_expression();
    switch (get_topitem()) {
        case item_int:
            return pop_int() != 0;
        case item_float: {
            double d = pop_float();
            return std::isnan(d) || std::fabs(d) >= 1.0;  // NaN truncates to the most negative integer
        }
        default:
            error(err_numeric);
    }
}

[[gnu::always_inline]] inline bool eval_condition() {
    int truth = fast_condition();
    if (truth >= 0) [[likely]]
        return truth != 0;
    return general_condition();
}

[[gnu::always_inline]] inline void jump(waddr from, waddr to) {
    if (basicvars.trace_flags & (trace_lines | trace_branches)) [[unlikely]]
        trace_jump(from, to);
    basicvars.current = to;
}

// The end of a first-time branch form at `token`: when `dest` fits the token's 16-bit offset, caches
// it and rewrites the token as its `resolved` form; then jumps there.
void resolve_and_jump(waddr token, std::uint8_t resolved, waddr dest) {
    if (fits_offset(token + 1, dest)) {
        set_dest(token + 1, dest);
        set_byte(token, resolved);
    }
    jump(token, dest);
}

// Pops a number for a FOR value: as an integer (a float through to_int) or as a float.
std::int32_t pop_forint() {
    switch (get_topitem()) {
        case item_int:
            return pop_int();
        case item_float:
            return to_int(pop_float());
        default:
            error(err_numeric);
    }
}

double pop_forfloat() {
    switch (get_topitem()) {
        case item_int:
            return pop_int();
        case item_float:
            return pop_float();
        default:
            error(err_numeric);
    }
}

// The destination of a line-number operand at `p` (tk_linenum, tk_xlinenum or a bracketed
// expression); leaves current after it.
waddr line_destination(waddr p) {
    switch (byte_at(p)) {
        case tk_linenum:
            basicvars.current = p + 5;
            return checked_dest(get_address(p));
        case tk_xlinenum: {
            waddr dest = set_linedest(p);
            basicvars.current = p + 5;
            return dest;
        }
        case '(': {
            basicvars.current = p;
            std::uint32_t n = std::uint32_t(eval_intfactor());
            if (n > max_lineno) error(err_linenumber);
            waddr line = find_line(n);
            if (get_lineno(line) != n) error(err_linemissing, int(n));
            return first_token(line);
        }
        default:
            bad_syntax();
    }
}

// A line number given as an expression in an ON list.
waddr computed_line() {
    std::uint32_t n = std::uint32_t(eval_integer());
    if (n > max_lineno) error(err_linenumber);
    waddr line = find_line(n);
    if (get_lineno(line) != n) error(err_linemissing, int(n));
    return first_token(line);
}

// Jumps to the target of an IF branch: a statement, or for a single-line IF a line number.
void take_if_branch(waddr token, waddr dest) {
    if (byte_at(token) == tk_singlif || byte_at(token) == tk_xif) {
        // A line number after THEN or ELSE is a GOTO, and like GOTO may close a loop.
        if (byte_at(dest) == tk_linenum) {
            check_escape();
            dest = checked_dest(get_address(dest));
        } else if (byte_at(dest) == tk_xlinenum) {
            check_escape();
            dest = set_linedest(dest);
        }
    }
    jump(token, dest);
}

// Single-line IF: destinations when true and when false. `after` is the token after the
// condition.
void singlif_dests(waddr after, waddr& when_true, waddr& when_false) {
    if (byte_at(after) == tk_xelse || byte_at(after) == tk_else) {
        when_false = after + 3;
        when_true = first_token(next_line(line_end(after)));
        return;
    }
    when_true = byte_at(after) == tk_then ? after + 1 : after;
    waddr p = when_true;
    while (byte_at(p) != tk_eol && byte_at(p) != tk_xelse && byte_at(p) != tk_else) p = skip_token(p);
    if (byte_at(p) == tk_eol) {
        when_false = first_token(next_line(p));
    } else {
        when_false = statement_after(p + 3, false);
    }
}

// Block IF: the false destination, found by scanning the lines after the IF line at `eol`.
// `condition` tells whether reaching the end of the program is an error now.
waddr blockif_false_dest(waddr eol, bool condition) {
    int depth = 1;
    for (waddr line = next_line(eol);; line = following_line(line)) {
        if (is_end_marker(line)) {
            if (!condition) error(err_endifmiss);
            return first_token(line);
        }
        waddr p = first_token(line);
        std::uint8_t b = byte_at(p);
        if (b == tk_endif) {
            if (--depth == 0) return statement_after(p + 1, false);
        } else if (b == tk_xlhelse || b == tk_lhelse) {
            if (depth == 1) return statement_after(p + 3, false);
            if (start_blockif(p)) depth++;
        } else if (start_blockif(p)) {
            depth++;
        }
    }
}

// The statement after the ENDCASE that closes a CASE, scanning from the line after `eol` with
// `depth` open CASEs.
waddr find_endcase(waddr eol, int depth) {
    for (waddr line = next_line(eol);; line = following_line(line)) {
        if (is_end_marker(line)) error(err_endcasemiss);
        waddr p = first_token(line);
        if (byte_at(p) == tk_endcase) {
            if (--depth == 0) return statement_after(p + 1, false);
        } else if (line_has_case(p)) {
            depth++;
        }
    }
}

// The CASE table of a resolved CASE token, checked.
waddr case_table(waddr token) {
    waddr table = get_address(token);
    check_arena(table, ct_clauses, module_name);
    std::uint32_t count = get32(table + ct_count);
    if (count > max_when) internal_error(module_name);
    check_arena(table, ct_clauses + count * ct_pair, module_name);
    return table;
}

// Compares the CASE value (kept on the Basic stack below the WHEN value) with the WHEN value
// on top of it, and pops the WHEN value.
struct case_value {
    stack_item_kind kind;
    std::int32_t ival;
    double fval;
    std::int32_t length;
    waddr text;
};

bool when_matches(const case_value& cv) {
    stack_item_kind kind = get_topitem();
    if (cv.kind == item_int || cv.kind == item_float) {
        if (kind == item_int) {
            std::int32_t w = pop_int();
            return cv.kind == item_int ? cv.ival == w : cv.fval == double(w);
        }
        if (kind == item_float) {
            double w = pop_float();
            return (cv.kind == item_int ? double(cv.ival) : cv.fval) == w;
        }
        error(err_numeric);
    }
    if (kind != item_string && kind != item_strtemp) error(err_string);
    string_value w = pop_string();
    bool same = w.length == cv.length &&
                (w.length == 0 || std::memcmp(host(w.text), host(cv.text), std::size_t(w.length)) == 0);
    if (kind == item_strtemp && w.length > 0) free_string(w.length, w.text);
    return same;
}

// The ELSE of an ON statement at `p`: carry on after it.
void on_else(waddr from, waddr p) {
    waddr dest = p + 3;
    if (byte_at(dest) == tk_xlinenum || byte_at(dest) == tk_linenum) bad_syntax();
    jump(from, dest);
}

// ---- the end of a WHEN list ----

// Tokens after which a bracketed part follows that a ')' closes: a '(' itself, the keywords that
// carry their bracket (LEFT$( ... TAB(), and array names, whose '(' is part of the name.
bool opens_bracket(waddr p) {
    std::uint8_t b = byte_at(p);
    if (b == '(' || b == tk_arrayvar || b == tk_arrayref || b == tk_arrayref2 || b == tk_bytearrayref) return true;
    if (b == tk_xvar) {
        waddr name = get_srcaddr(p);
        waddr end = skip_name(name);
        return end > name && (byte_at(end - 1) == '(' || byte_at(end - 1) == '[');
    }
    if (b == tk_printfn) return byte_at(p + 1) == tp_tab;
    if (b != tk_function) return false;
    switch (byte_at(p + 1)) {
    case tf_left: case tf_mid: case tf_right: case tf_instr: case tf_pointfn: case tf_string:
    case tf_verify: case tf_xlatedol: return true;
    default: return false;
    }
}

// Tokens that take the operand after them: signs, indirection, '#' and the functions of one
// argument. The pseudo-variables (PI, TIME, ERR ...) are whole operands.
bool takes_operand(waddr p) {
    std::uint8_t b = byte_at(p);
    if (b == '-' || b == '+' || b == '?' || b == '!' || b == '$' || b == '|' || b == '#' || b == tk_not ||
        b == tk_vdu)
        return true;
    if (b != tk_function) return false;
    switch (byte_at(p + 1)) {
    case tf_himem: case tf_filepath: case tf_lomem: case tf_page: case tf_time: case tf_timedol:
    case tf_argc: case tf_beat: case tf_count: case tf_erl: case tf_err: case tf_get: case tf_getdol:
    case tf_pi: case tf_pos: case tf_vpos: case tf_reportdol: case tf_retcode: case tf_rnd:
    case tf_tempofn: case tf_listofn: return false;
    default: return true;
    }
}

bool is_plain_variable(std::uint8_t b) {
    return (b >= tk_xvar && b <= tk_stringvar) || (b >= tk_intindvar && b <= tk_statindvar);
}

// Where the list of values after WHEN (expressions separated by commas) ends: at ':' or the end
// of the line, or at the first token with which none of its expressions can go on, where the
// clause's first statement then starts (`WHEN 1 PRINT "one"`). Read token by token as the
// evaluator reads them: after a whole operand only an operator, a ',' or a bracket can follow.
waddr when_list_end(waddr p) {
    bool operand = false;   // a whole operand has just been read
    std::uint8_t last = 0;  // its last token
    int depth = 0;          // brackets open
    for (;;) {
        std::uint8_t b = byte_at(p);
        if (b == tk_eol) return p;
        if (depth > 0) {
            if (opens_bracket(p)) depth++;
            else if (b == ')' && --depth == 0) operand = true;
            last = b;
            p = skip_token(p);
            continue;
        }
        if (b == ':') return p;
        if (operand) {
            if (b == ',' || binary_operator(b) || b == '#' || ((b == '?' || b == '!') && is_plain_variable(last))) {
                operand = false;
            } else if (b == '(') {
                depth = 1;   // an FN's arguments, RND(n), DIM(...)
            } else {
                return p;
            }
        } else if (waddr after = structure_operand_end(p, opens_bracket); after != null_addr) {
            operand = true;   // s{}, s.a%, p{(i)}.x%: one operand
            last = tk_structref;
            p = after;
            continue;
        } else if (opens_bracket(p)) {
            depth = 1;
        } else if (!takes_operand(p)) {
            if (factor_table[b] == bad_syntax || factor_table[b] == bad_token) return p;
            operand = true;
        }
        last = b;
        p = skip_token(p);
    }
}

// Scans the rest of the statement at p for a mid-line ELSE; 0 when there is none.
waddr find_else(waddr p) {
    for (; !isateol(p); p = skip_token(p)) {
    }
    return byte_at(p) == tk_xelse || byte_at(p) == tk_else ? p : 0;
}

// The start of entry `index` (2 or more) of the ON list starting at p: entries are separated by
// commas outside brackets. An ELSE met first is returned; the end of the statement is an error.
waddr find_onentry(waddr p, std::int32_t index) {
    std::int32_t entry = 1;
    int depth = 0;
    for (;;) {
        std::uint8_t b = byte_at(p);
        if (b == tk_xelse || b == tk_else) return p;
        if (b == tk_eol || b == ':') error(err_onrange, int(index));
        if (b == '(') {
            depth++;
        } else if (b == ')') {
            depth--;
        } else if (b == ',' && depth <= 0) {
            if (++entry == index) return p + 1;
        }
        p = skip_token(p);
    }
}

void exec_onbranch() {
    waddr on_token = basicvars.current;
    basicvars.current++;
    std::int32_t index = eval_integer();
    if (index <= 0) {
        waddr e = find_else(basicvars.current);
        if (e == 0) error(err_onrange, int(index));
        on_else(on_token, e);
        return;
    }
    std::uint8_t b = byte_at(basicvars.current);
    if (b == tk_goto || b == tk_gosub) {
        waddr p = basicvars.current + 1;
        if (index > 1) p = find_onentry(p, index);
        waddr dest;
        switch (byte_at(p)) {
            case tk_xelse:
            case tk_else:
                on_else(on_token, p);
                return;
            case tk_linenum:
                dest = checked_dest(get_address(p));
                break;
            case tk_xlinenum:
                dest = set_linedest(p);
                break;
            default:
                basicvars.current = p;
                dest = computed_line();
        }
        check_escape();   // as GOTO and GOSUB do: the jump may close a loop
        if (b == tk_gosub) {
            basicvars.current = statement_end(p);
            if (byte_at(basicvars.current) == ':') basicvars.current++;
            push_gosub();
        }
        jump(on_token, dest);
        return;
    }
    if (b == tk_xprocfn || b == tk_procfn) {
        waddr p = basicvars.current;
        if (index > 1) p = find_onentry(p, index);
        if (byte_at(p) == tk_xelse || byte_at(p) == tk_else) {
            on_else(on_token, p);
            return;
        }
        if (byte_at(p) != tk_xprocfn && byte_at(p) != tk_procfn) bad_syntax();
        enter_procedure(p, true);
        return;
    }
    bad_syntax();
}

}  // namespace

// ---- helpers shared with the PROC statements ----

waddr checked_dest(waddr p) {
    check_arena(p, 1, module_name);
    return p;
}

void trace_jump(waddr from, waddr to) {
    if (basicvars.trace_flags & trace_branches) trace_branch(from, to);
    if (basicvars.trace_flags & trace_lines) {
        waddr line = find_linestart(to);
        if (line != 0 && !is_end_marker(line) && line != find_linestart(from)) trace_line(get_lineno(line));
    }
}

waddr statement_end(waddr p) {
    while (!isateol(p)) p = skip_token(p);
    return p;
}

waddr statement_after(waddr p, bool trace) {
    if (byte_at(p) == ':') p++;
    if (byte_at(p) != tk_eol) return p;
    waddr line = next_line(p);
    if (trace && (basicvars.trace_flags & trace_lines) && !is_end_marker(line)) trace_line(get_lineno(line));
    return first_token(line);
}

// ---- statement handlers ----
// Each is entered with current at its token and leaves current at the end of its statement or
// at the statement it jumps to; failures go through error().

// FOR: pushes a FOR block; the body always runs once (the limit is tested by NEXT).
void exec_for() {
    basicvars.current++;
    lvalue control;
    get_lvalue(control);
    bool is_float;
    switch (control.type) {
        case vt_intword:
        case vt_intbyteptr:
        case vt_intwordptr:
            is_float = false;
            break;
        case vt_float:
        case vt_floatptr:
            is_float = true;
            break;
        default:
            error(err_numvar);
    }
    if (byte_at(basicvars.current) != '=') error(err_eqmiss);
    basicvars.current++;
    expression();
    if (byte_at(basicvars.current) != tk_to) error(err_tomiss);
    basicvars.current++;
    switch (control.type) {  // the start value
        case vt_intword:
            check_arena(control.address, 4, module_name);
            put32(control.address, std::uint32_t(pop_forint()));
            break;
        case vt_intbyteptr: {
            std::int32_t v = pop_forint();
            check_write(control.address, 1);
            set_byte(control.address, std::uint8_t(v));
            break;
        }
        case vt_intwordptr:
            store_integer(control.address, pop_forint());
            break;
        case vt_float:
            check_arena(control.address, 8, module_name);
            putdouble(control.address, pop_forfloat());
            break;
        default:
            store_float(control.address, pop_forfloat());
    }
    expression();
    if (is_float) {
        double limit = pop_forfloat(), step = 1.0;
        if (byte_at(basicvars.current) == tk_step) {
            basicvars.current++;
            expression();
            step = pop_forfloat();
            if (step == 0.0) error(err_silly);
        }
        check_ateol();
        basicvars.current = statement_after(basicvars.current, true);
        push_floatfor(control.type, control.address, basicvars.current, limit, step, false);
    } else {
        std::int32_t limit = pop_forint(), step = 1;
        if (byte_at(basicvars.current) == tk_step) {
            basicvars.current++;
            expression();
            step = pop_forint();
            if (step == 0) error(err_silly);
        }
        check_ateol();
        basicvars.current = statement_after(basicvars.current, true);
        push_intfor(control.type, control.address, basicvars.current, limit, step,
                    control.type == vt_intword && step == 1);
    }
}

namespace {

// NEXT in general: named variables, several loops closed at once, float loops, indirection.
[[gnu::noinline]] void next_general() {
    for (;;) {
        waddr block;
        stack_item_kind top = get_topitem();
        if (top == item_intfor || top == item_floatfor) {
            block = get_stacktop();
        } else {
            block = get_for();
            if (block == 0) error(err_notfor);
        }
        waddr next_token = basicvars.current;
        basicvars.current++;
        waddr address = get32(block + for_address);
        if (!isateol(basicvars.current) && byte_at(basicvars.current) != ',') {
            lvalue named;
            get_lvalue(named);
            if (named.address != address) error(err_differentvar);
        }
        std::int32_t type = gets32(block + for_type);
        bool again;
        if (gets32(block) == item_intfor) {
            std::int32_t limit = gets32(block + for_limit), step = gets32(block + for_step);
            if (get32(block + for_simple) & 0xff) {
                checked_varaddr(address, 4);
                std::int32_t v = std::int32_t(get32(address) + 1u);
                put32(address, std::uint32_t(v));
                again = v <= limit;
            } else {
                std::int64_t sum;  // compared untruncated for a byte
                switch (type) {
                    case vt_intword: {
                        checked_varaddr(address, 4);
                        std::int32_t v = std::int32_t(get32(address) + std::uint32_t(step));
                        put32(address, std::uint32_t(v));
                        sum = v;
                        break;
                    }
                    case vt_intwordptr: {
                        std::int32_t v =
                            std::int32_t(std::uint32_t(get_integer(address)) + std::uint32_t(step));
                        store_integer(address, v);
                        sum = v;
                        break;
                    }
                    case vt_intbyteptr:
                        check_write(address, 1);
                        sum = std::int64_t(byte_at(address)) + step;
                        set_byte(address, std::uint8_t(sum));
                        break;
                    default:
                        internal_error(module_name);
                }
                again = step > 0 ? sum <= limit : sum >= limit;
            }
        } else {
            double limit = getdouble(block + for_limit), step = getdouble(block + for_step), v;
            if (type == vt_float) {
                checked_varaddr(address, 8);
                v = getdouble(address) + step;
                putdouble(address, v);
            } else if (type == vt_floatptr) {
                v = get_float(address) + step;
                store_float(address, v);
            } else {
                internal_error(module_name);
            }
            again = step > 0.0 ? v <= limit : v >= limit;
        }
        if (again) {
            jump(next_token, checked_position(get32(block + for_body)));
            return;
        }
        pop_for();
        if (byte_at(basicvars.current) != ',') {
            check_ateol();
            return;
        }
    }
}

}  // namespace

namespace {

// The ends of NEXT's short path that need calls, kept out of it so that it needs no frame.
void next_body();

[[gnu::noinline]] void next_polled() {
    poll_escape();
    next_body();
}

[[gnu::noinline]] void next_finished() {
    basicvars.current++;
    pop_for();
}

[[gnu::noinline]] void next_traced(waddr body) { jump(basicvars.current, checked_position(body)); }

// The variable of a loop is checked only as checked_varaddr checks it; where that would fail the
// general path (which checks it the same way) reports it.
template <std::uint32_t size>
[[gnu::always_inline]] inline bool plain_control(waddr p) {
    constexpr std::uint32_t statics_size = 8 * std::uint32_t(static_var_count);
    return p - basicvars.statics_base <= statics_size - size ||
           (p >= basicvars.lomem && p <= basicvars.workspace_end && size <= basicvars.workspace_end - p);
}

// NEXT after its Escape poll.
[[gnu::always_inline]] inline void next_body() {
    // The commonest cases first: a plain NEXT closing the innermost loop, an integer or float
    // variable as its control. The block is read just as next_general reads it.
    waddr innermost = get_stacktop();
    std::int32_t kind = gets32(innermost);
    if (!isateol(basicvars.current + 1)) [[unlikely]]
        return next_general();
    bool again;
    if (kind == item_intfor) [[likely]] {
        std::int32_t limit = gets32(innermost + for_limit);
        waddr address = get32(innermost + for_address);
        if (!plain_control<4>(address)) [[unlikely]]
            return next_general();
        if (get32(innermost + for_simple) & 0xff) {
            std::int32_t v = std::int32_t(get32(address) + 1u);
            put32(address, std::uint32_t(v));
            again = v <= limit;
        } else if (gets32(innermost + for_type) == vt_intword) {
            std::int32_t step = gets32(innermost + for_step);
            std::int32_t v = std::int32_t(get32(address) + std::uint32_t(step));
            put32(address, std::uint32_t(v));
            again = step > 0 ? v <= limit : v >= limit;
        } else {
            return next_general();
        }
    } else if (kind == item_floatfor && gets32(innermost + for_type) == vt_float) {
        double limit = getdouble(innermost + for_limit), step = getdouble(innermost + for_step);
        waddr address = get32(innermost + for_address);
        if (!plain_control<8>(address)) [[unlikely]]
            return next_general();
        double v = getdouble(address) + step;
        putdouble(address, v);
        again = step > 0.0 ? v <= limit : v >= limit;
    } else {
        return next_general();
    }
    if (!again) [[unlikely]]
        return next_finished();
    waddr body = get32(innermost + for_body);
    if (!in_arena(body, 1) || (basicvars.trace_flags & (trace_lines | trace_branches))) [[unlikely]]
        return next_traced(body);   // checked_position reports a bad one
    basicvars.current = body;
}

}  // namespace

void next_from_list(waddr comma) {
    basicvars.current = comma;
    next_general();
}

// NEXT [var] [, var...]: steps the innermost FOR loop; jumps back or pops the block.
void exec_next() {
    if (basicvars.escape_flag | display::window_attention) [[unlikely]]
        return next_polled();   // check_escape
    next_body();
}

void exec_repeat() {
    basicvars.current = statement_after(basicvars.current + 1, true);
    push_repeat();
}

namespace {

[[gnu::noinline]] void until_general() {
    waddr until_token = basicvars.current;
    waddr block;
    if (get_topitem() == item_repeat) {
        block = get_stacktop();
    } else {
        block = get_repeat();
        if (block == 0) error(err_notrepeat);
    }
    check_escape();
    basicvars.current++;
    if (!eval_condition()) {
        jump(until_token, checked_position(get32(block + repeat_body)));
        return;
    }
    pop_repeat();
    check_ateol();
}

[[gnu::noinline]] void until_done() {
    pop_repeat();
    check_ateol();
}

[[gnu::noinline]] void until_jump(waddr token, waddr body) { jump(token, checked_position(body)); }

}  // namespace

void exec_until() {
    // The commonest case without a frame: the REPEAT block on top, no Escape to look at, and a
    // condition of one of the short shapes; the same steps as until_general takes.
    waddr token = basicvars.current;
    waddr block = get_stacktop();
    const fast_slot& slot = fast_slots[(token + 1) & (fast_slot_count - 1)];
    if (gets32(block) != item_repeat || (basicvars.escape_flag | display::window_attention) ||
        slot.position != token + 1 || slot.shape == sh_walk) [[unlikely]]
        return until_general();
    fast_number truth;
    fast_short(slot, truth);   // leaves current after the condition
    if (truth.i != 0) [[unlikely]]
        return until_done();
    waddr body = get32(block + repeat_body);
    if (!in_arena(body, 1) || (basicvars.trace_flags & (trace_lines | trace_branches))) [[unlikely]]
        return until_jump(token, body);   // checked_position reports a bad one
    basicvars.current = body;
}

// WHILE: tests the condition once here; afterwards ENDWHILE makes the test at the bottom.
void exec_while() {
    waddr token = basicvars.current;
    waddr condition = token + 3;
    basicvars.current = condition;
    if (eval_condition()) {
        // The body may follow on the same line, with or without a ':' before it.
        basicvars.current = statement_after(basicvars.current, true);
        push_while(condition);
        return;
    }
    if (byte_at(token) == tk_while) {
        jump(token, offset_dest(token + 1));
        return;
    }
    // First false test: find the matching ENDWHILE, across lines and nested loops.
    int depth = 1;
    waddr p = basicvars.current, previous = null_addr;
    for (;;) {
        std::uint8_t b = byte_at(p);
        if (b == tk_eol) {
            waddr line = next_line(p);
            if (is_end_marker(line)) error(err_endwhilemiss);
            p = first_token(line);
            previous = null_addr;
            continue;
        }
        if (b == tk_xwhile || b == tk_while) {
            if (previous == null_addr || !is_exit_word(previous)) depth++;   // not EXIT WHILE
        } else if (b == tk_endwhile && --depth == 0) {
            break;
        }
        previous = p;
        p = skip_token(p);
    }
    waddr dest = statement_after(p + 1, false);
    resolve_and_jump(token, tk_while, dest);
}

namespace {

[[gnu::noinline]] void endwhile_general() {
    waddr token = basicvars.current;
    if (!isateol(token + 1)) bad_syntax();
    waddr block;
    if (get_topitem() == item_while) {
        block = get_stacktop();
    } else {
        block = get_while();
        if (block == 0) error(err_notwhile);
    }
    check_escape();
    basicvars.current = checked_position(get32(block + while_cond));
    if (eval_condition()) {
        jump(token, checked_position(get32(block + while_body)));
        return;
    }
    pop_while();
    basicvars.current = statement_after(token + 1, true);
}

[[gnu::noinline]] void endwhile_done(waddr token) {
    pop_while();
    basicvars.current = statement_after(token + 1, true);
}

[[gnu::noinline]] void endwhile_jump(waddr token, waddr body) { jump(token, checked_position(body)); }

}  // namespace

void exec_endwhile() {
    // The commonest case without a frame: the WHILE block on top, no Escape or TRACE to attend
    // to, and a condition with a decoded form; the same steps as endwhile_general takes.
    waddr token = basicvars.current;
    waddr block = get_stacktop();
    if (!isateol(token + 1) || gets32(block) != item_while || (basicvars.escape_flag | display::window_attention) ||
        (basicvars.trace_flags & (trace_lines | trace_branches))) [[unlikely]]
        return endwhile_general();
    waddr condition = get32(block + while_cond);
    if (!in_arena(condition, 1)) [[unlikely]]
        return endwhile_general();
    const fast_slot& slot = fast_slots[condition & (fast_slot_count - 1)];
    if (slot.position != condition) [[unlikely]]
        return endwhile_general();
    bool go_on;
    if (slot.shape != sh_walk) [[likely]] {
        fast_number truth;
        fast_short(slot, truth);   // leaves current after the condition
        go_on = truth.i != 0;
    } else {
        // A walked condition runs from where the general path would evaluate it, so that an
        // error raised in it is reported on the WHILE's line.
        if (!slot.usable || !slot.pure) return endwhile_general();
        basicvars.current = condition;
        int truth = fast_truth(slot);
        if (truth < 0) {
            basicvars.current = token;
            return endwhile_general();
        }
        go_on = truth != 0;
    }
    if (!go_on) [[unlikely]]
        return endwhile_done(token);
    waddr body = get32(block + while_body);
    if (!in_arena(body, 1)) [[unlikely]]
        return endwhile_jump(token, body);   // checked_position reports it
    basicvars.current = body;
}

// IF, first execution: decides single-line or block IF, finds both destinations, caches them.
void exec_xif() {
    waddr token = basicvars.current;
    basicvars.current = token + 5;
    bool condition = eval_condition();
    waddr after = basicvars.current;
    waddr when_true, when_false;
    std::uint8_t resolved;
    if (byte_at(after) == tk_then && byte_at(after + 1) == tk_eol) {
        resolved = tk_blockif;
        when_true = first_token(next_line(after + 1));
        when_false = blockif_false_dest(after + 1, condition);
    } else {
        resolved = tk_singlif;
        singlif_dests(after, when_true, when_false);
    }
    if (fits_offset(token + 1, when_true) && fits_offset(token + 3, when_false)) {
        set_dest(token + 1, when_true);
        set_dest(token + 3, when_false);
        set_byte(token, resolved);
    }
    take_if_branch(token, condition ? when_true : when_false);
}

namespace {

[[gnu::noinline]] void blockif_general() {
    waddr token = basicvars.current;
    basicvars.current = token + 5;
    bool condition = eval_condition();
    jump(token, condition ? offset_dest(token + 1) : offset_dest(token + 3));
}

[[gnu::noinline]] void blockif_branch(waddr token, waddr dest) { jump(token, checked_dest(dest)); }

}  // namespace

void exec_blockif() {
    // The commonest case without a frame: a condition of one of the short shapes; the same steps
    // as blockif_general takes.
    waddr token = basicvars.current;
    const fast_slot& slot = fast_slots[(token + 5) & (fast_slot_count - 1)];
    if (slot.position != token + 5 || slot.shape == sh_walk) [[unlikely]]
        return blockif_general();
    fast_number truth;
    fast_short(slot, truth);
    waddr field = truth.i != 0 ? token + 1 : token + 3;
    waddr dest = field + get16(field);
    if (!in_arena(dest, 1) || (basicvars.trace_flags & (trace_lines | trace_branches))) [[unlikely]]
        return blockif_branch(token, dest);   // checked_dest reports a bad one
    basicvars.current = dest;
}

namespace {

[[gnu::noinline]] void singlif_general() {
    waddr token = basicvars.current;
    basicvars.current = token + 5;
    bool condition = eval_condition();
    waddr dest = offset_dest(condition ? token + 1 : token + 3);
    std::uint8_t b = byte_at(dest);
    if (b == tk_linenum || b == tk_xlinenum) [[unlikely]]
        return take_if_branch(token, dest);
    jump(token, dest);
}

[[gnu::noinline]] void singlif_branch(waddr token, waddr dest) { take_if_branch(token, checked_dest(dest)); }

// The branch of a single-line IF whose condition has been found `truth`, as singlif_general takes it.
[[gnu::always_inline]] inline void singlif_take(waddr token, bool truth) {
    waddr field = truth ? token + 1 : token + 3;
    waddr dest = field + get16(field);
    if (!in_arena(dest, 1)) [[unlikely]]
        return singlif_branch(token, dest);   // checked_dest reports it
    std::uint8_t b = byte_at(dest);
    if (b == tk_linenum || b == tk_xlinenum || (basicvars.trace_flags & (trace_lines | trace_branches))) [[unlikely]]
        return singlif_branch(token, dest);
    basicvars.current = dest;
}

// A condition with a decoded tree of its own.
[[gnu::noinline]] void singlif_walk(waddr token, const fast_slot& slot) {
    basicvars.current = token + 5;
    int truth = fast_truth(slot);
    if (truth < 0) {
        basicvars.current = token;
        return singlif_general();
    }
    singlif_take(token, truth != 0);
}

}  // namespace

void exec_singlif() {
    // The commonest case without a frame: a condition of one of the short shapes, a branch to
    // a statement.
    waddr token = basicvars.current;
    if (fast_singlif(token)) [[likely]]
        return;
    const fast_slot& slot = fast_slots[(token + 5) & (fast_slot_count - 1)];
    if (slot.position == token + 5 && slot.shape == sh_walk && slot.usable && slot.pure)
        return singlif_walk(token, slot);
    singlif_general();
}

// Mid-line ELSE reached by the true branch of a single-line IF: skip the rest of the line.
void exec_xelse() {
    waddr token = basicvars.current;
    waddr dest = first_token(next_line(line_end(token + 3)));
    resolve_and_jump(token, tk_else, dest);
}

// Line-start ELSE reached by the true branch of a block IF: go past the matching ENDIF.
void exec_xlhelse() {
    waddr token = basicvars.current;
    int depth = start_blockif(token) ? 2 : 1;  // ELSE IF ... THEN opens a block of its own
    waddr dest = 0;
    for (waddr line = next_line(line_end(token));; line = following_line(line)) {
        if (is_end_marker(line)) error(err_endifmiss);
        waddr p = first_token(line);
        if (byte_at(p) == tk_endif && --depth == 0) {
            dest = statement_after(p + 1, false);
            break;
        }
        if (start_blockif(p)) depth++;
    }
    resolve_and_jump(token, tk_lhelse, dest);
}

// Resolved ELSE, WHEN and OTHERWISE: jump by the cached offset.
void exec_elsewhen() {
    waddr token = basicvars.current;
    jump(token, offset_dest(token + 1));
}

void exec_endifcase() {
    waddr after = basicvars.current + 1;
    if (!isateol(after)) bad_syntax();
    basicvars.current = statement_after(after, true);
}

// CASE, first execution: builds the table of WHEN clauses in the heap.
void exec_xcase() {
    waddr token = basicvars.current;
    waddr p = token + 5, last = 0;
    for (; byte_at(p) != tk_eol; p = skip_token(p)) last = p;
    if (last == 0 || byte_at(last) != tk_of) error(err_ofmiss);
    std::vector<waddr> clauses;
    waddr default_dest = 0;
    bool have_otherwise = false;
    int depth = 1;
    for (waddr line = next_line(p);; line = following_line(line)) {
        if (is_end_marker(line)) error(err_endcasemiss);
        waddr first = first_token(line);
        std::uint8_t b = byte_at(first);
        if ((b == tk_xwhen || b == tk_when) && depth == 1) {
            if (clauses.size() / 2 >= max_when) error(err_whencount);
            clauses.push_back(first + 3);
            clauses.push_back(statement_after(when_list_end(first + 3), false));
        } else if ((b == tk_xotherwise || b == tk_otherwise) && depth == 1) {
            default_dest = statement_after(first + 3, false);
            have_otherwise = true;
        } else if (b == tk_endcase) {
            if (--depth == 0) {
                if (!have_otherwise) default_dest = first + 1;
                break;
            }
        }
        if (line_has_case(first)) depth++;
    }
    std::uint32_t count = std::uint32_t(clauses.size() / 2);
    waddr table = allocmem(ct_clauses + count * ct_pair);
    put32(table + ct_count, count);
    put32(table + ct_default, default_dest);
    for (std::uint32_t i = 0; i < 2 * count; i++) put32(table + ct_clauses + 4 * i, clauses[i]);
    set_address(token, table);
    set_byte(token, tk_case);
    exec_case();
}

namespace {

// What a CASE whose WHEN lists hold only numbers written out compares its value with, kept in
// host memory by the CASE's position: the values in the order the WHEN lists give them, with
// their clauses, and the words of the CASE table they were found through. The form is used only
// while those words are still in the table and the decoded forms have not been dropped since
// (the program's bytes, where the values are, have not changed); otherwise the lists are walked.
struct when_value {
    fast_number value;
    std::uint32_t clause;
};
struct case_form {
    waddr position = null_addr;
    std::uint32_t generation = 0;
    waddr table = null_addr;
    std::uint32_t count = 0;
    waddr default_dest = null_addr;
    std::uint8_t tries = 0;
    bool usable = false;
    bool all_int = false;
    std::vector<when_value> values;
    std::vector<waddr> lists;    // each clause's value list
    std::vector<waddr> bodies;   // each clause's first statement
};
constexpr std::uint32_t case_form_count = 1024;   // a power of two
constexpr std::uint32_t max_case_values = 256;
case_form case_forms[case_form_count];

// The same comparison as the walk makes of a WHEN value with the CASE value.
inline bool same_number(const fast_number& cv, const fast_number& w) {
    if (w.is_int) return cv.is_int ? cv.i == w.i : cv.d == double(w.i);
    return (cv.is_int ? double(cv.i) : cv.d) == w.d;
}

// Builds the form of the CASE at `token` from its (checked) table; false when some WHEN value is
// not a number written out, or the table's positions are not in the arena.
bool build_case_form(case_form& f, waddr token, waddr table) {
    std::uint32_t count = get32(table + ct_count);
    f.values.clear();
    f.lists.clear();
    f.bodies.clear();
    f.all_int = true;
    for (std::uint32_t i = 0; i < count; i++) {
        waddr list = get32(table + ct_clauses + i * ct_pair);
        waddr body = get32(table + ct_clauses + i * ct_pair + 4);
        if (!in_arena(list, 1) || !in_arena(body, 1)) return false;
        f.lists.push_back(list);
        f.bodies.push_back(body);
        for (waddr p = list;;) {
            fast_number w;
            waddr end;
            if (f.values.size() >= max_case_values || !fast_constant(p, w, end)) return false;
            f.values.push_back({w, i});
            if (!w.is_int) f.all_int = false;
            std::uint8_t b = byte_at(end);
            if (b == ',') p = end + 1;
            else if (b == ':' || b == tk_eol || (end == body && !(b >= tk_intzero && b <= tk_qstringcon))) break;
            else return false;
        }
    }
    f.default_dest = get32(table + ct_default);
    if (!in_arena(f.default_dest, 1)) return false;
    f.position = token;
    f.table = table;
    f.count = count;
    f.generation = fast_generation;
    f.usable = true;
    keep_fast_forms();
    return true;
}

// The form of the CASE at `token` when it is there and still holds for the CASE table at `table`
// (whose count it checks, as the table was checked when the form was built); else nullptr.
case_form* usable_case_form(waddr token, waddr table) {
    case_form& f = case_forms[token & (case_form_count - 1)];
    if (f.position != token || f.generation != fast_generation || !f.usable || f.table != table ||
        get32(table + ct_count) != f.count)
        return nullptr;
    return &f;
}

// After a first walk over a CASE's table (so checked): builds its form unless that has failed
// too often.
[[gnu::noinline]] case_form* new_case_form(waddr token, waddr table) {
    case_form& f = case_forms[token & (case_form_count - 1)];
    if (f.position != token || f.generation != fast_generation) {
        f.position = token;
        f.generation = fast_generation;
        f.tries = 0;
    }
    f.usable = false;
    if (f.tries >= 3) return nullptr;
    if (build_case_form(f, token, table)) return &f;
    ++f.tries;
    return nullptr;
}

// The destination of the CASE with the numeric value `cv` through its form `f` of the table at
// `table`, or 0 when the table's words have changed and the lists must be walked.
waddr case_by_form(const case_form& f, waddr table, const fast_number& cv) {
    // Each clause's list word is checked as the walk would read it on its way, then its values
    // (every clause has at least one, in the order of the clauses).
    std::uint32_t checked = 0;   // clauses whose word has been checked
    const when_value* v = f.values.data();
    const when_value* end = v + f.values.size();
    const waddr* list = f.lists.data();
    waddr words = table + ct_clauses;
    if (f.all_int && cv.is_int) {
        for (; v != end; ++v) {
            if (v->clause == checked) {
                if (get32(words + checked * ct_pair) != list[checked]) return null_addr;
                ++checked;
            }
            if (v->value.i == cv.i) break;
        }
    } else {
        for (; v != end; ++v) {
            if (v->clause == checked) {
                if (get32(words + checked * ct_pair) != list[checked]) return null_addr;
                ++checked;
            }
            if (same_number(cv, v->value)) break;
        }
    }
    std::uint32_t clause = v != end ? v->clause : f.count;
    if (clause < f.count) {
        if (get32(table + ct_clauses + clause * ct_pair + 4) != f.bodies[clause]) return null_addr;
        return f.bodies[clause];
    }
    if (get32(table + ct_default) != f.default_dest) return null_addr;
    return f.default_dest;
}

void case_walk(waddr token, waddr table, bool known, const fast_number& fast);

}  // namespace

// CASE, resolved: compares the value with each WHEN list in turn and jumps to the clause.
void exec_case() {
    waddr token = basicvars.current;
    waddr table = get_address(token);
    const case_form* form = usable_case_form(token, table);
    if (form == nullptr) case_table(token);
    basicvars.current = token + 5;
    fast_number fast;
    bool known = fast_expression(fast);
    if (known && !(basicvars.trace_flags & trace_lines)) [[likely]] {
        if (form == nullptr) form = new_case_form(token, table);
        waddr dest = form != nullptr ? case_by_form(*form, table, fast) : null_addr;
        if (dest != null_addr) {
            jump(token, dest);
            return;
        }
    }
    case_walk(token, table, known, fast);
}

namespace {

// CASE without a form: evaluates the value (unless `known` has it) and walks the WHEN lists.
[[gnu::noinline]] void case_walk(waddr token, waddr table, bool known, const fast_number& fast) {
    if (!known) general_expression();
    case_value cv{known ? (fast.is_int ? item_int : item_float) : get_topitem(), 0, 0.0, 0, 0};
    if (known) {
        cv.ival = fast.is_int ? fast.i : 0;
        cv.fval = fast.is_int ? 0.0 : fast.d;
    } else switch (cv.kind) {
        case item_int:
            cv.ival = pop_int();
            break;
        case item_float:
            cv.fval = pop_float();
            break;
        case item_string:
        case item_strtemp: {
            // The value stays on the stack as a temporary of its own while the WHEN values are
            // evaluated (they may change the variable it came from); unwinding frees it.
            string_value s = pop_string();
            if (cv.kind == item_string && s.length > 0) {
                waddr copy = alloc_string(s.length);
                std::memmove(host(copy), host(s.text), std::size_t(s.length));
                s.text = copy;
            }
            cv.kind = item_strtemp;
            cv.length = s.length;
            cv.text = s.text;
            push_strtemp(s.length, s.text);
            break;
        }
        default:
            error(err_numstr);
    }
    std::uint32_t count = get32(table + ct_count);
    waddr dest = 0;
    for (std::uint32_t i = 0; i < count && dest == 0; i++) {
        waddr list = checked_dest(get32(table + ct_clauses + i * ct_pair));
        if (basicvars.trace_flags & trace_lines) {
            waddr line = find_linestart(list);
            if (line != 0) trace_line(get_lineno(line));
        }
        basicvars.current = list;
        for (;;) {
            fast_number w;
            bool matched;
            if (fast_expression(w)) {
                if (cv.kind != item_int && cv.kind != item_float) error(err_string);
                if (w.is_int) matched = cv.kind == item_int ? cv.ival == w.i : cv.fval == double(w.i);
                else matched = (cv.kind == item_int ? double(cv.ival) : cv.fval) == w.d;
            } else {
                general_expression();
                matched = when_matches(cv);
            }
            if (matched) {
                dest = checked_dest(get32(table + ct_clauses + i * ct_pair + 4));
                break;
            }
            std::uint8_t b = byte_at(basicvars.current);
            if (b == ',') {
                basicvars.current++;
            } else if (b == ':' || b == tk_eol ||
                       (basicvars.current == get32(table + ct_clauses + i * ct_pair + 4) &&
                        !(b >= tk_intzero && b <= tk_qstringcon))) {
                break;   // the end of the list, or the clause's first statement after it (not a constant)
            } else {
                bad_syntax();
            }
        }
    }
    if (cv.kind == item_strtemp) {
        string_value s = pop_string();
        if (s.length > 0) free_string(s.length, s.text);
    }
    if (dest == 0) dest = checked_dest(get32(table + ct_default));
    jump(token, dest);
}

}  // namespace

// WHEN or OTHERWISE reached by the previous clause: the CASE is finished; go past ENDCASE.
void exec_xwhen() {
    waddr token = basicvars.current;
    waddr eol = line_end(token + 3);
    int depth = 1 + (line_has_case(token + 3) ? 1 : 0);
    waddr dest = find_endcase(eol, depth);
    resolve_and_jump(token, byte_at(token) == tk_xwhen ? tk_when : tk_otherwise, dest);
}

void exec_goto() {
    check_escape();
    waddr token = basicvars.current;
    waddr dest = line_destination(token + 1);
    check_ateol();
    jump(token, dest);
}

void exec_gosub() {
    check_escape();
    waddr token = basicvars.current;
    waddr dest;
    if (byte_at(token + 1) == tk_linenum) [[likely]] {   // as line_destination reads it
        basicvars.current = token + 6;
        dest = checked_dest(get_address(token + 1));
    } else {
        dest = line_destination(token + 1);
    }
    check_ateol();
    push_gosub();
    jump(token, dest);
}

namespace {

[[gnu::noinline]] void return_general() {
    waddr token = basicvars.current;
    basicvars.current++;
    check_ateol();
    if (basicvars.gosub_block == 0) error(err_returnmiss);
    if (get_topitem() != item_gosub) {
        // A GOSUB made outside the running function cannot be returned from inside it.
        waddr fn = innermost_fn_block();
        if (fn != 0 && basicvars.gosub_block > fn) error(err_returnmiss);
        empty_stack(item_gosub);
    }
    gosub_record back = pop_gosub();
    drop_finished_handler();
    jump(token, checked_position(back.return_pos));
}

}  // namespace

void exec_return() {
    // The commonest case inline: the GOSUB's entry on top of the stack and sound, read and
    // removed as pop_gosub removes it; anything else goes the general way, which reports it.
    waddr token = basicvars.current;
    waddr top = basicvars.stack_top, safe = basicvars.safe_stack;
    if (!isateol(token + 1) || basicvars.gosub_block == 0 || top >= safe || gets32(top) != item_gosub ||
        gosub_size > safe - top || (basicvars.trace_flags & (trace_lines | trace_branches))) [[unlikely]]
        return return_general();
    waddr last = get32(top + item_payload + gb_last), back = get32(top + item_payload + gb_return);
    if (!in_arena(back, 1) || (last != null_addr && (last < top + gosub_size || last >= safe))) [[unlikely]]
        return return_general();
    basicvars.stack_top = top + gosub_size;
    basicvars.gosub_block = last;
    drop_finished_handler();
    basicvars.current = back;
}

void exec_on() {
    waddr next = basicvars.current + 1;
    if (byte_at(next) == tk_error) {
        basicvars.current = next;
        exec_onerror();
    } else if (isateol(next)) {
        basicvars.current = next;
        emulate_on();
    } else {
        exec_onbranch();
    }
}

// Resolves the tk_xlinenum at `token` to the executable form of its line, rewriting it as
// tk_linenum; "Cannot find line" unless a line has exactly that number.
waddr set_linedest(waddr token) {
    std::uint32_t n = get_linenum(token);
    waddr line = find_line(n);
    if (get_lineno(line) != n) error(err_linemissing, int(n));
    waddr dest = first_token(line);
    set_address(token, dest);
    set_byte(token, tk_linenum);
    return dest;
}
