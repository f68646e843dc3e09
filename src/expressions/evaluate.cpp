// evaluate.cpp - the expression evaluator: operand handlers chosen by token through factor_table,
// and the operator-precedence loop that combines operands with the routines of opfunctions.
//
// An expression is read from the executable form at `current` and leaves exactly one operand
// item on the Basic stack. Each level of evaluation has an operator stack, a block of 20 words
// on the Basic stack (an item_opstack): `operator_top` is the top entry and `operator_limit` the
// last one. An entry is priority * 256 + operator index; 0 is the marker that separates the
// pending operators of nested calls, and the base entry of a block is always 0.
//
// Variable references are resolved the first time they are evaluated: tk_xvar is looked up by
// name and rewritten in place as the resolved token with the arena offset of the value (or of the
// array's variable record) in its four operand bytes. Later evaluations read the value straight
// from that offset, which is checked first because a program can poke its own lines.

#include "expressions/evaluate.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "core/errors.h"
#include "core/hooks.h"
#include "core/memory.h"
#include "core/statement.h"
#include "expressions/evaluate_internal.h"
#include "expressions/fastexpr.h"
#include "expressions/fncall.h"
#include "expressions/functions.h"
#include "program/tokens.h"
#include "statements/stack.h"
#include "variables/strings.h"
#include "variables/structures.h"
#include "variables/variables.h"

namespace {

constexpr std::uint32_t opstack_entries = 20;

// ---- small helpers ----

// A waddr read back from a token or from workspace memory: follow it only when it lies in the arena.
inline void check_cached(waddr a, std::uint32_t size) {
    if (!in_arena(a, size)) [[unlikely]] internal_error("evaluate");
}

// The name of an array for messages, from its variable record (which may have been poked).
const char* record_name(waddr record) {
    static char name[256];
    std::snprintf(name, sizeof name - 1, "%s", variable_name(record));
    std::size_t n = std::strlen(name);
    // Array names are kept with their opening bracket; the messages add the closing one.
    if (n > 0 && name[n - 1] != '(' && name[n - 1] != '[' && n < sizeof name - 1) {
        name[n] = '(';
        name[n + 1] = 0;
    }
    return name;
}

// The descriptor of a resolved array reference; raises the "not defined" error for an array
// that has lost its dimensions.
waddr array_descriptor_of(waddr record) {
    check_cached(record, variable_record_size);
    std::int32_t type = gets32(record + vr_type);
    if (type != vt_intarray && type != vt_floatarray && type != vt_strarray) [[unlikely]]
        internal_error("evaluate");
    waddr descriptor = get32(record + vr_value);
    if (descriptor == null_addr) error(err_nodims, record_name(record));
    return checked_descriptor(descriptor, array_element_size(type));
}

void push_element_or_indirect(waddr address, std::int32_t type);

// Finishes base?offset and base!offset, entered with current on the offset's factor: pushes the
// byte or the word at base + offset.
void push_indexed(std::int32_t base, std::uint8_t op) {
    factor_table[byte_at(basicvars.current)]();
    std::uint32_t target = std::uint32_t(base) + std::uint32_t(pop_anyint());
    if (op == '?') {
        check_read(target, 1);
        push_int(byte_at(target));
    } else {
        push_int(get_integer(target));
    }
}

// Pushes the string whose descriptor is at `descriptor`; a descriptor that poked memory has made
// implausible is the internal error.
void push_string_at(waddr descriptor) {
    std::int32_t length = gets32(descriptor + sd_length);
    waddr text = get32(descriptor + sd_text);
    if (length < 0 || length > max_string_length || (length > 0 && !in_arena(text, std::uint32_t(length))))
        [[unlikely]] internal_error("evaluate");
    push_string(length, text);
}

// ---- operand handlers (factor_table) ----
// Contract: entered with current on the operand's first token; push exactly one operand item and
// leave current on the token after the operand; fail only through error().

void do_xvar();

void do_staticvar() {
    std::uint32_t index = byte_at(basicvars.current + 1);
    if (index >= static_var_count) [[unlikely]] internal_error("evaluate");
    push_int(gets32(static_value(int(index))));
    basicvars.current += 2;
}

void do_intvar() {
    waddr a = get_address(basicvars.current);
    check_cached(a, 4);
    push_int(gets32(a));
    basicvars.current += 5;
}

void do_floatvar() {
    waddr a = get_address(basicvars.current);
    check_cached(a, 8);
    push_float(getdouble(a));
    basicvars.current += 5;
}

void do_stringvar() {
    waddr a = get_address(basicvars.current);
    check_cached(a, string_descriptor_size);
    push_string_at(a);
    basicvars.current += 5;
}

void do_arrayvar() {
    waddr record = get_address(basicvars.current);
    waddr descriptor = array_descriptor_of(record);
    push_array(descriptor, gets32(record + vr_type));
    basicvars.current += 6;   // token, operand and ')'
}

// Array element: the subscripts follow the token; '?' or '!' after the ')' makes the element the
// base address of an indirection.
void do_arrayref() {
    waddr record = get_address(basicvars.current);
    waddr descriptor = array_descriptor_of(record);
    std::int32_t type = gets32(record + vr_type);
    basicvars.current += 5;
    std::uint32_t dimcount = get32(descriptor + ad_dimcount);
    std::uint32_t element = 0;
    for (std::uint32_t d = 0; d < dimcount; ++d) {
        expression();
        std::int32_t subscript = pop_anyint();
        std::int32_t size = gets32(descriptor + ad_dims + 4 * d);
        if (subscript < 0 || subscript >= size) error(err_badindex, subscript, record_name(record));
        element = element * std::uint32_t(size) + std::uint32_t(subscript);
        if (dimcount == 1) break;
        std::uint8_t next = byte_at(basicvars.current);
        if (d + 1 < dimcount) {
            if (next != ',') error(err_indexcount, record_name(record));
            ++basicvars.current;
        } else if (next == ',') {
            error(err_indexcount, record_name(record));
        }
    }
    if (byte_at(basicvars.current) != ')') error(err_rparmiss);
    ++basicvars.current;
    // A function called from a subscript may have poked the descriptor: look at it again.
    descriptor = array_descriptor_of(record);
    if (element >= get32(descriptor + ad_total)) [[unlikely]] internal_error("evaluate");
    std::uint32_t size = (type & 7) == vt_intword ? 4 : 8;
    push_element_or_indirect(get32(descriptor + ad_elements) + element * size, type);
}

void push_element_or_indirect(waddr address, std::int32_t type) {
    std::uint8_t op = byte_at(basicvars.current);
    int base_type = type & 7;
    if (op == '?' || op == '!') {
        std::int32_t base;
        if (base_type == vt_intword) base = gets32(address);
        else if (base_type == vt_float) base = to_int(getdouble(address));
        else error(err_numeric);
        ++basicvars.current;
        push_indexed(base, op);
        return;
    }
    switch (base_type) {
    case vt_intword: push_int(gets32(address)); break;
    case vt_float: push_float(getdouble(address)); break;
    case vt_stringdol: push_string_at(address); break;
    default: internal_error("evaluate");
    }
}

// var?offset and var!offset with a resolved integer or float variable as the base.
void do_indrefvar() {
    waddr a = get_address(basicvars.current);
    std::int32_t base;
    if (byte_at(basicvars.current) == tk_intindvar) {
        check_cached(a, 4);
        base = gets32(a);
    } else {
        check_cached(a, 8);
        base = to_int(getdouble(a));
    }
    std::uint8_t op = byte_at(basicvars.current + 5);
    basicvars.current += 6;
    push_indexed(base, op);
}

void do_statindvar() {
    std::uint32_t index = byte_at(basicvars.current + 1);
    if (index >= static_var_count) [[unlikely]] internal_error("evaluate");
    std::int32_t base = gets32(static_value(int(index)));
    std::uint8_t op = byte_at(basicvars.current + 2);
    basicvars.current += 3;
    push_indexed(base, op);
}

void do_intzero() {
    push_int(0);
    ++basicvars.current;
}

void do_intone() {
    push_int(1);
    ++basicvars.current;
}

void do_smallconst() {
    push_int(std::int32_t(byte_at(basicvars.current + 1)) + 1);
    basicvars.current += 2;
}

void do_intconst() {
    push_int(get_intvalue(basicvars.current));
    basicvars.current += 5;
}

void do_floatzero() {
    push_float(0.0);
    ++basicvars.current;
}

void do_floatone() {
    push_float(1.0);
    ++basicvars.current;
}

void do_floatconst() {
    push_float(get_fpvalue(basicvars.current));
    basicvars.current += 9;
}

// A string constant is pushed by reference to its text in the line's source form.
void do_stringcon() {
    waddr text = get_srcaddr(basicvars.current);
    std::int32_t length = std::int32_t(get16(basicvars.current + 3));
    if (length > 0) check_cached(text, std::uint32_t(length));
    push_string(length, text);
    basicvars.current += 5;
}

// A constant with doubled quotes is copied into a block of its own with each pair made single.
void do_qstringcon() {
    waddr source = get_srcaddr(basicvars.current);
    std::int32_t length = std::int32_t(get16(basicvars.current + 3));
    check_cached(source, 2 * std::uint32_t(length));
    waddr text = length > 0 ? alloc_string(length) : nullstring;
    for (std::int32_t n = 0; n < length; ++n) {
        std::uint8_t c = byte_at(source++);
        if (c == '"') ++source;
        set_byte(text + std::uint32_t(n), c);
    }
    push_strtemp(length, text);
    basicvars.current += 5;
}

std::uint32_t indirect_address() {
    ++basicvars.current;
    factor_table[byte_at(basicvars.current)]();
    return std::uint32_t(pop_anyint());
}

void do_getbyte() {
    std::uint32_t a = indirect_address();
    check_read(a, 1);
    push_int(byte_at(a));
}

void do_getword() { push_int(get_integer(indirect_address())); }

void do_getfloat() { push_float(get_float(indirect_address())); }

void do_getstring() {
    if (byte_at(basicvars.current + 1) == '$') [[unlikely]]
        return factor_zstring();
    std::uint32_t a = indirect_address();
    std::int32_t length = get_stringlen(a);   // bounded by the workspace: 0 outside it
    check_read(a, std::uint32_t(length));
    push_dolstring(length, a);
}

void do_brackets() {
    ++basicvars.current;
    expression();
    if (byte_at(basicvars.current) != ')') error(err_rparmiss);
    ++basicvars.current;
}

void do_unaryplus() {
    ++basicvars.current;
    factor_table[byte_at(basicvars.current)]();
}

void do_unaryminus() {
    ++basicvars.current;
    factor_table[byte_at(basicvars.current)]();
    waddr t = basicvars.stack_top;
    switch (get_topitem()) {
    case item_int: put32(t + 4, 0u - get32(t + 4)); break;
    case item_float: putdouble(t + 4, -getdouble(t + 4)); break;
    default: error(err_numeric);
    }
}

// Strings pushed by reference (variables, array elements, $ memory) must keep the value they had
// when they were evaluated, but a function called later in the same expression can assign to
// them and so free or overwrite the text. Before any FN call, the pending operands of the
// expression levels above the innermost control block (all contiguous operand entries from the
// top down) have their referenced strings copied into temporaries they own.
[[gnu::noinline]] void pin_operands_from(waddr at) {
    while (at < basicvars.himem) {
        std::uint32_t size;
        switch (gets32(at)) {
        case item_int:
        case item_intarray:
        case item_floatarray:
        case item_strarray: size = 8; break;
        case item_float:
        case item_strtemp: size = 12; break;
        case item_string: {
            std::int32_t length = gets32(at + 4);
            waddr text = get32(at + 8);
            if (length > 0 && length <= max_string_length && in_arena(text, std::uint32_t(length))) {
                waddr copy = alloc_string(length);
                std::memmove(host(copy), host(text), std::size_t(length));
                put32(at + 8, copy);
                put32(at, item_strtemp);
            }
            size = 12;
            break;
        }
        case item_intarraytemp:
        case item_floatarraytemp:
        case item_strarraytemp: size = 56; break;
        case item_stackmem:
        case item_stackstrmem: size = 8 + get32(at + 4); break;
        default: return;   // the expression level's operator stack or a control block
        }
        if (size > basicvars.himem - at) return;
        at += size;
    }
}

// Numbers need no pinning: the walk over them, and the usual end at the calling level's operator
// stack or a control block, stay out of the general loop.
inline void pin_string_operands() {
    waddr at = basicvars.stack_top;
    for (;;) {
        if (at >= basicvars.himem) return;
        std::int32_t kind = gets32(at);
        if (kind == item_int && basicvars.himem - at >= 8) {
            at += 8;
        } else if (kind == item_float && basicvars.himem - at >= 12) {
            at += 12;
        } else {
            // Anything but an operand (an operator stack, a control block) ends the walk.
            if (kind >= item_string && kind <= item_stackstrmem) pin_operands_from(at);
            return;
        }
    }
}

void do_pinned_xfunction() {
    pin_string_operands();
    do_xfunction();
}

void do_pinned_function() {
    pin_string_operands();
    do_function();
}

// The first evaluation of a variable: look it up, rewrite the token, then go on as the new token.
void do_xvar() {
    waddr token = basicvars.current;
    waddr name = get_srcaddr(token);
    std::uint32_t length = skip_name(name) - name;
    if (extended_name(name, length) && extended_factor()) return;
    waddr record = find_variable(name, length);
    std::uint8_t last = length > 0 ? byte_at(name + length - 1) : 0;
    if (record == null_addr) {
        if (last == '(' || last == '[') error(err_arraymiss, tocstring(name, length));
        error(err_varmiss, tocstring(name, length));
    }
    check_cached(record, variable_record_size);
    std::int32_t type = gets32(record + vr_type);
    std::uint8_t after = byte_at(token + 5);
    std::uint8_t resolved;
    waddr target = record + vr_value;
    if (type & vt_array_flag) {
        if (get32(record + vr_value) == null_addr) error(err_nodims, tocstring(name, length));
        resolved = after == ')' ? tk_arrayvar : tk_arrayref;
        target = record;
    } else if (after == '?' || after == '!') {
        if (type == vt_intword) resolved = tk_intindvar;
        else if (type == vt_float) resolved = tk_floatindvar;
        else if (type == vt_stringdol) error(err_numvar);
        else internal_error("evaluate");
    } else {
        if (type == vt_intword) resolved = tk_intvar;
        else if (type == vt_float) resolved = tk_floatvar;
        else if (type == vt_stringdol) resolved = tk_stringvar;
        else internal_error("evaluate");
    }
    set_byte(token, resolved);
    set_address(token, target);
    factor_table[resolved]();
}

}  // namespace

std::int32_t pop_anyint() {
    switch (get_topitem()) {
    case item_int: return pop_int();
    case item_float: return to_int(pop_float());
    default: error(err_numeric);
    }
}

// ---- factor_table ----
// Contract above the operand handlers; the keyword functions and FN calls belong to their own
// modules and follow the same contract.
constinit const std::array<operator_routine, 256> factor_table = [] {
    std::array<operator_routine, 256> t{};
    t.fill(bad_syntax);
    for (int b : {0x0e, 0x0f, 0x7f, int(tk_badline)}) t[b] = bad_token;
    t[tk_error] = bad_syntax;   // PRINT ERROR is a typing slip, not a damaged line
    for (int b = 0x19; b <= 0x20; ++b) t[b] = bad_token;
    for (int b = '0'; b <= '9'; ++b) t[b] = bad_token;
    for (int b = 'A'; b <= 'Z'; ++b) t[b] = bad_token;
    for (int b = 0x5f; b <= 'z'; ++b) t[b] = bad_token;
    for (int b = 0xee; b <= 0xfb; ++b) t[b] = bad_token;
    t[tk_xvar] = do_xvar;
    t[tk_staticvar] = do_staticvar;
    t[tk_intvar] = do_intvar;
    t[tk_floatvar] = do_floatvar;
    t[tk_stringvar] = do_stringvar;
    t[tk_arrayvar] = do_arrayvar;
    t[tk_arrayref] = do_arrayref;
    t[tk_arrayref2] = do_arrayref;
    t[tk_intindvar] = do_indrefvar;
    t[tk_floatindvar] = do_indrefvar;
    t[tk_statindvar] = do_statindvar;
    t[tk_bytevar] = factor_bytevar;
    t[tk_structref] = factor_structure;
    t[tk_bytearrayref] = factor_bytearray;
    t['^'] = factor_addressof;
    t[tk_xprocfn] = do_pinned_xfunction;
    t[tk_procfn] = do_pinned_function;
    t[tk_intzero] = do_intzero;
    t[tk_intone] = do_intone;
    t[tk_smallconst] = do_smallconst;
    t[tk_intconst] = do_intconst;
    t[tk_floatzero] = do_floatzero;
    t[tk_floatone] = do_floatone;
    t[tk_floatconst] = do_floatconst;
    t[tk_stringcon] = do_stringcon;
    t[tk_qstringcon] = do_qstringcon;
    t['!'] = do_getword;
    t['$'] = do_getstring;
    t['('] = do_brackets;
    t['+'] = do_unaryplus;
    t['-'] = do_unaryminus;
    t['?'] = do_getbyte;
    t['|'] = do_getfloat;
    t['@'] = do_system_variable;
    t[tk_function] = exec_function;
    t[tk_mod] = fn_mod;
    t[tk_beats] = fn_beat;
    t[tk_colour] = fn_colour;
    t[tk_dim] = fn_dim;
    t[tk_end] = fn_end;
    t[tk_false] = fn_false;
    t[tk_mode] = fn_mode;
    t[tk_not] = fn_not;
    t[tk_quit] = fn_quit;
    t[tk_tint] = fn_tint;
    t[tk_to] = fn_top;
    t[tk_trace] = fn_trace;
    t[tk_true] = fn_true;
    t[tk_vdu] = fn_vdu;
    t[tk_width] = fn_width;
    return t;
}();

namespace {

// ---- the operator stack ----

void push_operator(std::uint32_t entry) {
    if (basicvars.operator_top >= basicvars.operator_limit) [[unlikely]] error(err_opstack);
    basicvars.operator_top += 4;
    put32(basicvars.operator_top, entry);
}

inline void push_back_operator(std::uint32_t entry) {
    basicvars.operator_top += 4;
    put32(basicvars.operator_top, entry);
}

std::uint32_t pop_operator() {
    std::uint32_t entry = get32(basicvars.operator_top);
    basicvars.operator_top -= 4;
    return entry;
}

// Applies a pending operator to the two operands on top of the stack.
inline void apply(std::uint32_t entry) {
    std::uint32_t index = entry & 0xff;
    std::uint32_t kind = get32(basicvars.stack_top);
    if (index >= operator_count || kind >= operand_kinds) [[unlikely]] {
        if (kind >= operand_kinds) want_number();
        internal_error("evaluate");
    }
    opfunctions[index][kind]();
}

inline void next_operand() {
    ++basicvars.current;
    factor_table[byte_at(basicvars.current)]();
}

}  // namespace

// Evaluates one expression at current; see the essay at the top for the operator stack.
void expression() {
    fast_number value;
    if (fast_expression(value)) {
        if (value.is_int) push_int(value.i);
        else push_float(value.d);
        return;
    }
    general_expression();
}

void general_expression() {
    factor_table[byte_at(basicvars.current)]();
    std::uint32_t p = optable[byte_at(basicvars.current)];
    if (p == 0) return;
    next_operand();
    std::uint32_t n = optable[byte_at(basicvars.current)];
    if (n == 0) {   // fast path: one operator, no operator stack
        apply(p);
        return;
    }
    push_operator(0);
    while (n != 0) {
        std::uint32_t np = priority_of(n);
        std::uint32_t pp = priority_of(p);
        if (np > pp) {
            push_operator(p);
        } else if (np == compare_priority && pp == compare_priority) {
            break;   // comparisons do not chain: the expression ends in front of n
        } else if (np == compare_priority) {
            apply(p);
            p = pop_operator();
            while (priority_of(p) > compare_priority) {
                apply(p);
                p = pop_operator();
            }
            if (priority_of(p) == compare_priority) break;
            push_back_operator(p);
        } else {
            apply(p);
            p = pop_operator();
            while (priority_of(p) >= np) {
                apply(p);
                p = pop_operator();
            }
            push_back_operator(p);
        }
        next_operand();
        p = n;
        n = optable[byte_at(basicvars.current)];
    }
    while (p != 0) {
        apply(p);
        p = pop_operator();
    }
}

bool binary_operator(std::uint8_t b) { return optable[b] != 0; }

void apply_binary(std::uint8_t b) { apply(optable[b]); }

void pin_operands() { pin_string_operands(); }

void factor() {
    // The top entry may be an operator still pending in the enclosing expression (the '-' of
    // 5-2*ABS(1)): it is lent as the marker and given back afterwards.
    waddr entry = basicvars.operator_top;
    std::uint32_t pending = get32(entry);
    put32(entry, 0);
    factor_table[byte_at(basicvars.current)]();
    if (get32(entry) != 0) error(err_badexpr);
    put32(entry, pending);
}

std::int32_t eval_integer() {
    fast_number fast;
    if (fast_expression(fast)) return fast.is_int ? fast.i : to_int(fast.d);
    general_expression();
    return pop_anyint();
}

std::int32_t eval_intfactor() {
    factor_table[byte_at(basicvars.current)]();
    return pop_anyint();
}

void init_expressions() {
    waddr base = make_opstack();
    basicvars.operator_top = base;
    basicvars.operator_limit = base + 4 * (opstack_entries - 1);
    put32(base, 0);
    init_functions();
    add_hook(hook_event::program_changed, forget_fast_forms);
}

// A trapped error can cut the Basic stack back below the current operator stack (ON ERROR
// keeps only the stack's safe level, beneath the first operator stack): the block is then free
// stack space that the next pushes would overwrite, so a fresh one is made in its place.
void reset_opstack() {
    waddr base = basicvars.operator_limit - 4 * (opstack_entries - 1);
    waddr item = base - 4;
    if (item < basicvars.stack_top || item >= basicvars.himem || gets32(item) != item_opstack) {
        base = make_opstack();
        basicvars.operator_limit = base + 4 * (opstack_entries - 1);
    }
    basicvars.operator_top = base;
    put32(base, 0);
}

[[noreturn]] void want_number_for(std::int32_t kind) {
    switch (kind) {
    case item_string:
    case item_strtemp: error(err_numeric);
    case item_intarray:
    case item_intarraytemp:
    case item_floatarray:
    case item_floatarraytemp:
    case item_strarray:
    case item_strarraytemp: error(err_badarith);
    case item_int:
    case item_float: internal_error("evaluate");   // a number never needs this error
    default: internal_error("evaluate");
    }
}

[[noreturn]] void want_string_for(std::int32_t kind) {
    switch (kind) {
    case item_int:
    case item_float: error(err_string);
    case item_intarray:
    case item_intarraytemp:
    case item_floatarray:
    case item_floatarraytemp:
    case item_strarray:
    case item_strarraytemp: error(err_badarith);
    default: want_number_for(kind);
    }
}

[[noreturn]] void want_number() { want_number_for(get_topitem()); }
[[noreturn]] void want_string() { want_string_for(get_topitem()); }

[[noreturn]] void want_array() {
    std::int32_t kind = get_topitem();
    if (kind < item_int || kind > item_strarraytemp) want_number_for(kind);
    error(err_array);
}

[[noreturn]] void eval_badcall() { internal_error("evaluate"); }

bool check_arrays(waddr a, waddr b) {
    std::uint32_t dims = get32(a + ad_dimcount);
    if (dims != get32(b + ad_dimcount) || dims > max_dimensions) return false;
    for (std::uint32_t d = 0; d < dims; ++d)
        if (get32(a + ad_dims + 4 * d) != get32(b + ad_dims + 4 * d)) return false;
    return true;
}

std::int32_t to_int(double value) {
    // Truncation towards zero; NaN fails both comparisons.
    if (value > -2147483649.0 && value < 2147483648.0) [[likely]] return std::int32_t(value);
    error(err_range);
}
