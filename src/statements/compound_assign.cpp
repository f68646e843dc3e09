// compound_assign.cpp - the compound assignments beside += and -=: lvalue *= e, /=, DIV=, MOD=,
// AND=, OR= and EOR=, meaning lvalue = lvalue op (e).
//
// They are written as the operator followed by "=", so the tokeniser keeps them as two items (the
// operator's token or character, then '=') and a listing shows them as typed. The assignment
// statements only come here where they would otherwise report "'=' missing": nothing of the
// plain assignments' paths changes. The place is parsed once (its subscripts and indirection
// offsets are evaluated once), its present value is pushed, the right-hand side is evaluated
// whole, and the operator is applied as the evaluator applies it; the result goes back through
// the general store of the place's type. Whole numeric arrays are combined element by element
// with a number or with an array of the same size.

#include <cstring>

#include "core/errors.h"
#include "core/memory.h"
#include "core/statement.h"
#include "expressions/evaluate.h"
#include "expressions/evaluate_internal.h"
#include "program/tokens.h"
#include "statements/assign.h"
#include "statements/stack.h"
#include "variables/strings.h"
#include "variables/variables.h"

namespace {

constexpr const char* module_name = "compound";

// The operator index of the compound operator at p ("*=" and the like), or 0.
int operator_index(waddr p) {
    if (byte_at(p + 1) != '=') return 0;
    switch (byte_at(p)) {
    case '*': return op_mul;
    case '/': return op_div;
    case tk_div: return op_intdiv;
    case tk_mod: return op_mod;
    case tk_and: return op_and;
    case tk_or: return op_or;
    case tk_eor: return op_eor;
    default: return 0;
    }
}

struct number {
    bool is_int;
    std::int32_t i;
    double d;
    double f() const { return is_int ? double(i) : d; }
    std::int32_t iv() const { return is_int ? i : to_int(d); }
};

// `l op r` for two numbers, by the same rules as the evaluator's operators.
number combine(int op, number l, number r) {
    const bool ints = l.is_int && r.is_int;
    switch (op) {
    case op_mul: return ints ? number{true, checked_mul(l.i, r.i), 0.0} : number{false, 0, l.f() * r.f()};
    case op_div: {
        double divisor = r.f();
        if (divisor == 0.0) error(err_divzero);
        return {false, 0, l.f() / divisor};
    }
    case op_intdiv: return {true, int_quotient(l.iv(), r.iv()), 0.0};
    case op_mod: return {true, int_remainder(l.iv(), r.iv()), 0.0};
    case op_and: return {true, l.iv() & r.iv(), 0.0};
    case op_or: return {true, l.iv() | r.iv(), 0.0};
    case op_eor: return {true, l.iv() ^ r.iv(), 0.0};
    default: internal_error(module_name);
    }
}

number pop_number() {
    switch (get_topitem()) {
    case item_int: return {true, pop_int(), 0.0};
    case item_float: return {false, 0, pop_float()};
    default: error(err_numeric);
    }
}

// The array descriptor held in the slot of an array variable, checked; "dimensions not defined"
// for an array that has none yet.
waddr array_in_slot(waddr slot, std::int32_t type) {
    check_arena(slot, 4, module_name);
    waddr descriptor = get32(slot);
    if (descriptor == null_addr) error(err_nodims, variable_name(slot - vr_value));
    return checked_descriptor(descriptor, array_element_size(type));
}

// Whole numeric array op= number, or op= array of as many elements.
void combine_array(const lvalue& place, int op) {
    const bool is_int = place.type == vt_intarray;
    const std::uint32_t size = is_int ? 4 : 8;
    waddr target = array_in_slot(place.address, place.type);
    const std::uint32_t total = get32(target + ad_total);
    const waddr elements = get32(target + ad_elements);
    auto element = [is_int](waddr e) {
        return is_int ? number{true, gets32(e), 0.0} : number{false, 0, getdouble(e)};
    };
    auto store = [is_int](waddr e, number n) {
        if (is_int) put32(e, std::uint32_t(n.iv()));
        else putdouble(e, n.f());
    };
    stack_item_kind kind = get_topitem();
    if (kind == item_int || kind == item_float) {
        number r = pop_number();
        check_ateol();
        for (std::uint32_t k = 0; k < total; ++k) store(elements + size * k, combine(op, element(elements + size * k), r));
        return;
    }
    if (kind != item_intarray && kind != item_floatarray) {
        if (kind == item_intarraytemp || kind == item_floatarraytemp || kind == item_strarray ||
            kind == item_strarraytemp)
            error(err_badarith);
        error(err_numeric);
    }
    // a named array: the right-hand side "a()" or "b()" itself
    const std::int32_t source_type = kind == item_intarray ? vt_intarray : vt_floatarray;
    waddr source = checked_descriptor(pop_array(), array_element_size(source_type));
    check_ateol();
    if (get32(source + ad_total) != total) error(err_badarith);
    const bool source_int = source_type == vt_intarray;
    const std::uint32_t source_size = source_int ? 4 : 8;
    const waddr from = get32(source + ad_elements);
    for (std::uint32_t k = 0; k < total; ++k) {
        waddr f = from + source_size * k;
        number r = source_int ? number{true, gets32(f), 0.0} : number{false, 0, getdouble(f)};
        store(elements + size * k, combine(op, element(elements + size * k), r));
    }
}

}  // namespace

int compound_operator(waddr p) { return operator_index(p); }

void push_place_value(const lvalue& place) {
    waddr a = place.address;
    switch (place.type) {
    case vt_intword:
        check_arena(a, 4, module_name);
        push_int(gets32(a));
        break;
    case vt_float:
        check_arena(a, 8, module_name);
        push_float(getdouble(a));
        break;
    case vt_stringdol: {
        string_value s = checked_string(a);
        push_string(s.length, s.text);
        break;
    }
    case vt_intarray:
    case vt_floatarray:
    case vt_strarray:
        push_array(array_in_slot(a, place.type), place.type);
        break;
    case vt_intbyteptr:
        check_read(a, 1);
        push_int(byte_at(a));
        break;
    case vt_intwordptr: push_int(get_integer(a)); break;
    case vt_floatptr: push_float(get_float(a)); break;
    case vt_dolstrptr: {
        std::int32_t length = get_stringlen(a);
        check_read(a, std::uint32_t(length));
        push_dolstring(length, a);
        break;
    }
    default: error(err_badarith);
    }
}

void compound_assignment(const lvalue& place) {
    const int op = operator_index(basicvars.current);
    if (op == 0) error(err_eqmiss);
    basicvars.current += 2;
    if (place.type == vt_intarray || place.type == vt_floatarray) {
        expression();
        combine_array(place, op);
        return;
    }
    if (place.type == vt_strarray) error(err_badarith);
    push_place_value(place);
    expression();
    check_ateol();
    const stack_item_kind right = get_topitem();
    if (right < 0 || right >= operand_kinds) [[unlikely]]
        internal_error(module_name);
    opfunctions[std::size_t(op)][std::size_t(right)]();
    assign_to_place(place);
}
