// evaluate_ops.cpp - the binary operators over integers, floats, strings and whole arrays, and the
// table opfunctions through which the precedence loop reaches them.
//
// Operands are items on the Basic stack, the right one on top. Their layouts, at the address of
// the kind word: int: value at +4 (8 bytes in all); float: double at +4 (12); string and
// temporary string: length at +4, text at +8 (12); named array: descriptor at +4 (8); temporary
// array: a whole 52-byte descriptor at +4 (56), with its element storage in the stack-memory
// entry directly beneath it (kind, size, then the elements, so the elements start 64 bytes above
// the temporary's kind word).
//
// Results of array operations are temporary arrays. Where the left operand is itself a suitable
// temporary it is updated in place; otherwise the result is built on top of both operands and
// then moved down over them ("collapsed"), which is also how a temporary array on the right is
// handled: its element block lies between it and the left operand, and the collapse releases it
// together with the operands once the result has been computed.

#include <cmath>
#include <cstring>

#include "core/errors.h"
#include "expressions/evaluate.h"
#include "expressions/evaluate_internal.h"
#include "expressions/fastexpr.h"
#include "statements/stack.h"
#include "variables/strings.h"
#include "variables/variables.h"

namespace {

constexpr std::uint32_t int_entry = 8, float_entry = 12, string_entry = 12, arrayref_entry = 8,
                        arraytemp_entry = 56, stackmem_header = 8;

// ---- numbers ----

struct num {
    bool is_int;
    std::int32_t i;
    double d;
    double f() const { return is_int ? double(i) : d; }
    std::int32_t iv() const { return is_int ? i : to_int(d); }
};

constexpr num int_num(std::int32_t v) { return {true, v, 0.0}; }
constexpr num float_num(double v) { return {false, 0, v}; }
constexpr num truth(bool b) { return int_num(b ? -1 : 0); }

// The value of `l Op r` for two single numbers, by the dialect's rules.
template <int Op>
num combine(num l, num r) {
    const bool ints = l.is_int && r.is_int;
    if constexpr (Op == op_plus) return ints ? int_num(wrap_add(l.i, r.i)) : float_num(l.f() + r.f());
    else if constexpr (Op == op_minus) return ints ? int_num(wrap_sub(l.i, r.i)) : float_num(l.f() - r.f());
    else if constexpr (Op == op_mul) return ints ? int_num(checked_mul(l.i, r.i)) : float_num(l.f() * r.f());
    else if constexpr (Op == op_div) {
        double divisor = r.f();
        if (divisor == 0.0) error(err_divzero);
        return float_num(l.f() / divisor);
    } else if constexpr (Op == op_intdiv) return int_num(int_quotient(l.iv(), r.iv()));
    else if constexpr (Op == op_mod) return int_num(int_remainder(l.iv(), r.iv()));
    else if constexpr (Op == op_pow) return float_num(std::pow(l.f(), r.f()));
    else if constexpr (Op == op_lsl) return int_num(std::int32_t(std::uint32_t(l.iv()) << (r.iv() & 31)));
    else if constexpr (Op == op_lsr) return int_num(std::int32_t(std::uint32_t(l.iv()) >> (r.iv() & 31)));
    else if constexpr (Op == op_asr) return int_num(l.iv() >> (r.iv() & 31));
    else if constexpr (Op == op_eq) return truth(ints ? l.i == r.i : l.f() == r.f());
    else if constexpr (Op == op_ne) return truth(ints ? l.i != r.i : l.f() != r.f());
    else if constexpr (Op == op_gt) return truth(ints ? l.i > r.i : l.f() > r.f());
    else if constexpr (Op == op_lt) return truth(ints ? l.i < r.i : l.f() < r.f());
    else if constexpr (Op == op_ge) return truth(ints ? l.i >= r.i : l.f() >= r.f());
    else if constexpr (Op == op_le) return truth(ints ? l.i <= r.i : l.f() <= r.f());
    else if constexpr (Op == op_and) return int_num(l.iv() & r.iv());
    else if constexpr (Op == op_or) return int_num(l.iv() | r.iv());
    else if constexpr (Op == op_eor) return int_num(l.iv() ^ r.iv());
    else static_assert(Op == op_plus, "not a numeric operator");
}

constexpr bool is_array_op(int op) {
    return op == op_plus || op == op_minus || op == op_mul || op == op_div || op == op_intdiv || op == op_mod;
}
constexpr bool takes_temp_left(int op) {
    return op == op_plus || op == op_minus || op == op_mul || op == op_div;
}

void push_num(num v) {
    if (v.is_int) push_int(v.i);
    else push_float(v.d);
}

// ---- array operands ----

[[noreturn]] void bad_stack() { internal_error("evaluate"); }

std::uint32_t element_size(int element_type) { return element_type == vt_intword ? 4 : 8; }

struct array_operand {
    std::int32_t kind;
    waddr item;          // its kind word
    waddr end;           // first byte above its entries
    waddr descriptor;
    waddr elements;
    std::uint32_t total;
    int element_type;    // vt_intword, vt_float or vt_stringdol
    bool temporary;
};

// Reads the array operand whose kind word is at `at`. A temporary's descriptor and element block
// are checked against each other because FN calls inside the expression can poke the stack.
array_operand read_array(waddr at) {
    array_operand a{};
    a.item = at;
    a.kind = gets32(at);
    switch (a.kind) {
    case item_intarray: case item_intarraytemp: a.element_type = vt_intword; break;
    case item_floatarray: case item_floatarraytemp: a.element_type = vt_float; break;
    case item_strarray: case item_strarraytemp: a.element_type = vt_stringdol; break;
    default: bad_stack();
    }
    a.temporary = a.kind == item_intarraytemp || a.kind == item_floatarraytemp || a.kind == item_strarraytemp;
    if (!a.temporary) {
        a.descriptor = checked_descriptor(get32(at + 4), element_size(a.element_type));
        a.end = at + arrayref_entry;
    } else {
        a.descriptor = at + 4;
        std::uint32_t dims = get32(a.descriptor + ad_dimcount);
        if (dims < 1 || dims > max_dimensions) bad_stack();
        std::uint64_t count = 1;
        for (std::uint32_t d = 0; d < dims; ++d) {
            count *= get32(a.descriptor + ad_dims + 4 * d);
            if (count > basicvars.himem) bad_stack();
        }
        waddr mem = at + arraytemp_entry;
        std::int32_t memkind = gets32(mem);
        std::uint32_t size = get32(mem + 4);
        if ((memkind != item_stackmem && memkind != item_stackstrmem) || count != get32(a.descriptor + ad_total) ||
            get32(a.descriptor + ad_elements) != mem + stackmem_header ||
            count * element_size(a.element_type) > size || mem + stackmem_header > basicvars.himem ||
            size > basicvars.himem - mem - stackmem_header)
            bad_stack();
        a.end = mem + stackmem_header + size;
    }
    a.elements = get32(a.descriptor + ad_elements);
    a.total = get32(a.descriptor + ad_total);
    return a;
}

num element_num(const array_operand& a, std::uint32_t k) {
    if (a.element_type == vt_intword) return int_num(gets32(a.elements + 4 * k));
    return float_num(getdouble(a.elements + 8 * k));
}

// Makes a temporary array of `element_type` with the shape of `shape` on top of the stack and
// returns its element block, zeroed unless the caller fills every element at once (numbers
// only). A string array's block is stack string memory, so that whoever discards it (an error
// part way through, a statement that cannot use it) frees the texts in it; a consumer that
// adopts the texts clears the descriptors first.
waddr make_array(int element_type, waddr shape, std::uint32_t total, bool zeroed = true) {
    std::uint64_t bytes = std::uint64_t(total) * element_size(element_type);
    if (bytes > basicvars.himem) error(err_nomemory);
    waddr block = element_type == vt_stringdol ? alloc_stackstrmem(std::uint32_t(bytes))
                                               : alloc_stackmem(std::uint32_t(bytes));
    if (block == null_addr) error(err_nomemory);
    if (zeroed || element_type == vt_stringdol) std::memset(host(block), 0, std::size_t(bytes));
    push_arraytemp(shape, element_type == vt_intword ? vt_intarray
                          : element_type == vt_float ? vt_floatarray : vt_strarray);
    put32(basicvars.stack_top + 4 + ad_elements, block);
    put32(basicvars.stack_top + 4 + ad_total, total);
    note_array_change();
    return block;
}

// The result array on top of the stack ends at `result_end`; the operand entries between it and
// `operands_end` have been released. Moves the result down over them.
void collapse(waddr result_end, waddr operands_end) {
    std::uint32_t delta = operands_end - result_end;
    if (delta == 0) return;
    waddr top = basicvars.stack_top;
    std::memmove(host(top + delta), host(top), result_end - top);
    note_array_change();
    basicvars.stack_top = top + delta;
    std::int32_t kind = gets32(basicvars.stack_top);
    if (kind == item_intarraytemp || kind == item_floatarraytemp || kind == item_strarraytemp) {
        waddr field = basicvars.stack_top + 4 + ad_elements;
        put32(field, get32(field) + delta);
    }
}

// Element-wise arithmetic where at least one operand is an array. `right` is the popped single
// value on the right, or null when the right operand is the array on top of the stack.
template <int Op>
void array_arith(const num* right) {
    array_operand ra{};
    waddr left_at = basicvars.stack_top;
    if (right == nullptr) {
        ra = read_array(basicvars.stack_top);
        left_at = ra.end;
    }
    std::int32_t lk = gets32(left_at);
    bool left_single = lk == item_int || lk == item_float;
    if (!(left_single || lk == item_intarray || lk == item_floatarray ||
          (lk == item_floatarraytemp && takes_temp_left(Op))))
        want_number_for(lk);
    if (left_single && right != nullptr) bad_stack();
    num lv{};
    array_operand la{};
    waddr left_end;
    if (left_single) {
        lv = lk == item_int ? int_num(gets32(left_at + 4)) : float_num(getdouble(left_at + 4));
        left_end = left_at + (lk == item_int ? int_entry : float_entry);
    } else {
        la = read_array(left_at);
        left_end = la.end;
        if (right == nullptr && !check_arrays(la.descriptor, ra.descriptor)) error(err_samedims);
    }
    if (right != nullptr) {   // a single divisor is checked before anything is computed
        if constexpr (Op == op_div) {
            if (right->f() == 0.0) error(err_divzero);
        } else if constexpr (Op == op_intdiv || Op == op_mod) {
            checked_divisor(right->iv());
        }
    }
    bool left_int = left_single ? lv.is_int : la.element_type == vt_intword;
    bool right_int = right != nullptr ? right->is_int : ra.element_type == vt_intword;
    int result_type = Op == op_div ? vt_float
                      : (Op == op_intdiv || Op == op_mod) ? vt_intword
                      : (left_int && right_int) ? vt_intword : vt_float;
    const array_operand& shape = left_single ? ra : la;
    std::uint32_t total = shape.total;
    auto left_value = [&](std::uint32_t k) { return left_single ? lv : element_num(la, k); };
    auto right_value = [&](std::uint32_t k) { return right != nullptr ? *right : element_num(ra, k); };

    // +, - and * with a float array on either side and the other side a float array or a
    // number: the result is float and nothing can fail, so the elements are combined as doubles
    // straight into the result (exactly as combine would).
    if constexpr (Op == op_plus || Op == op_minus || Op == op_mul) {
        bool lf = !left_single && la.element_type == vt_float;
        bool rf = right == nullptr && ra.element_type == vt_float;
        if ((lf && (rf || right != nullptr)) || (left_single && rf)) {
            double ls = left_single ? lv.f() : 0.0, rs = right != nullptr ? right->f() : 0.0;
            auto apply = [](double l, double r) {
                return Op == op_plus ? l + r : Op == op_minus ? l - r : l * r;
            };
            // A loop for each kind of pair, over the checked blocks (total elements of each).
            auto run = [&](waddr out, waddr le, waddr re) {
                std::uint8_t* o = host(out);
                const std::uint8_t* a = host(le);
                const std::uint8_t* b = host(re);
                auto at = [](const std::uint8_t* p, std::size_t k) {
                    double v;
                    std::memcpy(&v, p + 8 * k, sizeof v);
                    return v;
                };
                auto put = [o](std::size_t k, double v) { std::memcpy(o + 8 * k, &v, sizeof v); };
                if (lf && rf) {
                    for (std::size_t k = 0; k < total; ++k) put(k, apply(at(a, k), at(b, k)));
                } else if (lf) {
                    for (std::size_t k = 0; k < total; ++k) put(k, apply(at(a, k), rs));
                } else {
                    for (std::size_t k = 0; k < total; ++k) put(k, apply(ls, at(b, k)));
                }
            };
            if (lk == item_floatarraytemp) {   // updated in place
                run(la.elements, la.elements, ra.elements);
                basicvars.stack_top = left_at;
                return;
            }
            waddr result_end = basicvars.stack_top;
            waddr out = make_array(vt_float, shape.descriptor, total, false);
            if (!left_single) la.elements = get32(la.descriptor + ad_elements);
            run(out, la.elements, ra.elements);
            collapse(result_end, left_end);
            return;
        }
    }

    if (lk == item_floatarraytemp) {   // updated in place
        for (std::uint32_t k = 0; k < total; ++k)
            putdouble(la.elements + 8 * k, combine<Op>(left_value(k), right_value(k)).f());
        basicvars.stack_top = left_at;
        return;
    }
    waddr result_end = basicvars.stack_top;
    waddr out = make_array(result_type, shape.descriptor, total);
    if (!left_single) la.elements = get32(la.descriptor + ad_elements);
    for (std::uint32_t k = 0; k < total; ++k) {
        num v = combine<Op>(left_value(k), right_value(k));
        if (result_type == vt_intword) put32(out + 4 * k, std::uint32_t(v.i));
        else putdouble(out + 8 * k, v.f());
    }
    collapse(result_end, left_end);
}

// ---- routines with a single number on the right ----

num pop_right_int() {
    num r = int_num(gets32(basicvars.stack_top + 4));
    basicvars.stack_top += int_entry;
    return r;
}

num pop_right_float() {
    num r = float_num(getdouble(basicvars.stack_top + 4));
    basicvars.stack_top += float_entry;
    return r;
}

template <int Op>
void value_op(num right) {
    waddr l = basicvars.stack_top;
    std::int32_t lk = gets32(l);
    if (lk == item_int || lk == item_float) {
        num left = lk == item_int ? int_num(gets32(l + 4)) : float_num(getdouble(l + 4));
        num result = combine<Op>(left, right);
        basicvars.stack_top = l + (lk == item_int ? int_entry : float_entry);
        push_num(result);
        return;
    }
    if constexpr (is_array_op(Op)) array_arith<Op>(&right);
    else want_number_for(lk);
}

// Integer on both sides: the left item is overwritten in place (the fast path of + - and the
// comparisons). Returns false when the left operand is not an integer.
template <int Op>
bool both_ints_in_place() {
    waddr t = basicvars.stack_top;
    if (gets32(t + int_entry) != item_int) return false;
    num v = combine<Op>(int_num(gets32(t + int_entry + 4)), int_num(gets32(t + 4)));
    put32(t + int_entry + 4, std::uint32_t(v.i));
    basicvars.stack_top = t + int_entry;
    return true;
}

template <int Op>
void int_value_routine() {
    if constexpr (Op != op_div && Op != op_pow) {
        if (both_ints_in_place<Op>()) return;
    }
    value_op<Op>(pop_right_int());
}

template <int Op>
void float_value_routine() {
    value_op<Op>(pop_right_float());
}

template <int Op>
void array_routine() {
    array_arith<Op>(nullptr);
}

// ---- strings ----

struct string_item {
    std::int32_t kind;
    std::int32_t length;
    waddr text;
};

bool is_string_kind(std::int32_t kind) { return kind == item_string || kind == item_strtemp; }

void check_text(std::int32_t length, waddr text) {
    if (length < 0 || length > max_string_length || (length > 0 && !in_arena(text, std::uint32_t(length))))
        bad_stack();
}

string_item read_string(waddr at) {
    string_item s{gets32(at), gets32(at + 4), get32(at + 8)};
    check_text(s.length, s.text);
    return s;
}

void release_string(const string_item& s) {
    if (s.kind == item_strtemp && s.length > 0) free_string(s.length, s.text);
}

// Frees the texts of a temporary string array's elements (their block itself goes with the stack).
void release_elements(const array_operand& a) {
    if (a.kind != item_strarraytemp) return;
    for (std::uint32_t k = 0; k < a.total; ++k) {
        waddr sd = a.elements + string_descriptor_size * k;
        std::int32_t length = gets32(sd + sd_length);
        if (length > 0) free_string(length, get32(sd + sd_text));
        put32(sd + sd_length, 0);
        put32(sd + sd_text, nullstring);
    }
}

string_item element_string(const array_operand& a, std::uint32_t k) {
    waddr sd = a.elements + string_descriptor_size * k;
    string_item s{item_string, gets32(sd + sd_length), get32(sd + sd_text)};
    check_text(s.length, s.text);
    return s;
}

// A new block holding the two texts joined; "Character string is too long" past the limit.
waddr join_texts(const string_item& l, const string_item& r, std::int32_t& length) {
    length = l.length + r.length;
    if (length > max_string_length) error(err_strlen);
    if (length == 0) return nullstring;
    waddr text = alloc_string(length);
    if (l.length > 0) std::memmove(host(text), host(l.text), std::size_t(l.length));
    if (r.length > 0) std::memmove(host(text + std::uint32_t(l.length)), host(r.text), std::size_t(r.length));
    return text;
}

// Stores a new element text into a result block.
void store_element(waddr elements, std::uint32_t k, std::int32_t length, waddr text) {
    waddr sd = elements + string_descriptor_size * k;
    put32(sd + sd_length, std::uint32_t(length));
    put32(sd + sd_text, text);
}

// Grows element k of a temporary string array by the text of `r`, in its own block.
void extend_element(const array_operand& a, std::uint32_t k, const string_item& r) {
    if (r.length == 0) return;
    string_item l = element_string(a, k);
    std::int32_t length = l.length + r.length;
    if (length > max_string_length) error(err_strlen);
    waddr text = l.length > 0 ? resize_string(l.text, l.length, length) : alloc_string(length);
    std::memmove(host(text + std::uint32_t(l.length)), host(r.text), std::size_t(r.length));
    store_element(a.elements, k, length, text);
}

// String on the right of '+': join two strings, or append to every element of a string array.
void eval_svplus() {
    waddr t = basicvars.stack_top;
    string_item r = read_string(t);
    waddr l = t + string_entry;
    std::int32_t lk = gets32(l);
    if (is_string_kind(lk)) {
        if (r.length == 0) {   // the left string is the result, unchanged
            basicvars.stack_top = l;
            return;
        }
        string_item ls = read_string(l);
        std::int32_t length = ls.length + r.length;
        if (length > max_string_length) error(err_strlen);
        waddr text;
        if (lk == item_strtemp && ls.length > 0) {
            text = resize_string(ls.text, ls.length, length);
        } else {
            text = alloc_string(length);
            if (ls.length > 0) std::memmove(host(text), host(ls.text), std::size_t(ls.length));
        }
        std::memmove(host(text + std::uint32_t(ls.length)), host(r.text), std::size_t(r.length));
        release_string(r);
        basicvars.stack_top = l + string_entry;
        push_strtemp(length, text);
        return;
    }
    if (lk == item_strarray) {
        if (r.length == 0) {   // the array itself is the result
            basicvars.stack_top = l;
            return;
        }
        array_operand la = read_array(l);
        waddr result_end = basicvars.stack_top;
        waddr out = make_array(vt_stringdol, la.descriptor, la.total);
        la.elements = get32(la.descriptor + ad_elements);
        for (std::uint32_t k = 0; k < la.total; ++k) {
            std::int32_t length;
            waddr text = join_texts(element_string(la, k), r, length);
            store_element(out, k, length, text);
        }
        release_string(r);
        collapse(result_end, la.end);
        return;
    }
    if (lk == item_strarraytemp) error(err_badarith);
    want_string_for(lk);
}

// String array on the right of '+'.
void eval_saplus() {
    array_operand ra = read_array(basicvars.stack_top);
    waddr l = ra.end;
    std::int32_t lk = gets32(l);
    if (is_string_kind(lk)) {
        string_item ls = read_string(l);
        if (ls.length == 0) {   // the array operand itself is the result
            collapse(l, l + string_entry);
            return;
        }
        waddr result_end = basicvars.stack_top;
        waddr out = make_array(vt_stringdol, ra.descriptor, ra.total);
        for (std::uint32_t k = 0; k < ra.total; ++k) {
            std::int32_t length;
            waddr text = join_texts(ls, element_string(ra, k), length);
            store_element(out, k, length, text);
        }
        release_elements(ra);
        release_string(ls);
        collapse(result_end, l + string_entry);
        return;
    }
    if (lk == item_strarray || lk == item_strarraytemp) {
        array_operand la = read_array(l);
        if (!check_arrays(la.descriptor, ra.descriptor)) error(err_samedims);
        if (la.temporary) {   // extended in place
            for (std::uint32_t k = 0; k < la.total; ++k) extend_element(la, k, element_string(ra, k));
            release_elements(ra);
            basicvars.stack_top = l;
            return;
        }
        waddr result_end = basicvars.stack_top;
        waddr out = make_array(vt_stringdol, la.descriptor, la.total);
        for (std::uint32_t k = 0; k < la.total; ++k) {
            std::int32_t length;
            waddr text = join_texts(element_string(la, k), element_string(ra, k), length);
            store_element(out, k, length, text);
        }
        release_elements(ra);
        collapse(result_end, la.end);
        return;
    }
    want_string_for(lk);
}

// <0, 0 or >0 as the bytes of l and r compare; a string that is a prefix of the other is smaller.
int compare_strings(const string_item& l, const string_item& r) {
    std::int32_t common = l.length < r.length ? l.length : r.length;
    int c = common > 0 ? std::memcmp(host(l.text), host(r.text), std::size_t(common)) : 0;
    if (c != 0) return c;
    return l.length < r.length ? -1 : l.length > r.length ? 1 : 0;
}

template <int Op>
void string_compare_routine() {
    waddr t = basicvars.stack_top;
    string_item r = read_string(t);
    waddr l = t + string_entry;
    std::int32_t lk = gets32(l);
    if (!is_string_kind(lk)) want_string_for(lk);
    string_item ls = read_string(l);
    bool result;
    if constexpr (Op == op_eq || Op == op_ne) {
        bool same = ls.length == r.length &&
                    (r.length == 0 || std::memcmp(host(ls.text), host(r.text), std::size_t(r.length)) == 0);
        result = Op == op_eq ? same : !same;
    } else {
        int c = compare_strings(ls, r);
        result = Op == op_gt ? c > 0 : Op == op_lt ? c < 0 : Op == op_ge ? c >= 0 : c <= 0;
    }
    release_string(r);
    release_string(ls);
    basicvars.stack_top = l + string_entry;
    push_int(result ? -1 : 0);
}

// ---- the matrix product ----

struct matrix_shape {
    std::uint32_t rows, cols;   // a vector has one dimension: rows = its length, cols = 0
};

matrix_shape shape_of(waddr descriptor) {
    std::uint32_t dims = get32(descriptor + ad_dimcount);
    if (dims == 1) return {get32(descriptor + ad_dims), 0};
    if (dims == 2) return {get32(descriptor + ad_dims), get32(descriptor + ad_dims + 4)};
    error(err_matarray);
}

// The shape of the product of l and r: its dimension count and sizes, and the summed length.
struct product_shape {
    std::uint32_t dims, size1, size2, inner;
};

product_shape check_arraytype(waddr left, waddr right) {
    matrix_shape l = shape_of(left), r = shape_of(right);
    product_shape p{};
    if (l.cols == 0 && r.cols == 0) {   // vector . vector
        if (l.rows != r.rows) error(err_matarray);
        p = {1, 1, 0, l.rows};
    } else if (l.cols == 0) {   // vector . matrix
        if (l.rows != r.rows) error(err_matarray);
        p = {1, r.cols, 0, l.rows};
    } else if (r.cols == 0) {   // matrix . vector
        if (l.cols != r.rows) error(err_matarray);
        p = {1, l.rows, 0, l.cols};
    } else {                    // matrix . matrix
        if (l.cols != r.rows) error(err_matarray);
        p = {2, l.rows, r.cols, l.cols};
    }
    return p;
}

template <bool Integer>
void matrix_product() {
    waddr t = basicvars.stack_top;
    std::int32_t lk = gets32(t + arrayref_entry);
    if (lk != (Integer ? item_intarray : item_floatarray)) error(Integer ? err_intarray : err_floatarray);
    constexpr std::uint32_t size = Integer ? 4 : 8;
    waddr right = checked_descriptor(get32(t + 4), size);
    waddr left = checked_descriptor(get32(t + arrayref_entry + 4), size);
    product_shape p = check_arraytype(left, right);
    bool l_matrix = get32(left + ad_dimcount) == 2, r_matrix = get32(right + ad_dimcount) == 2;
    std::uint32_t rows = p.dims == 2 ? p.size1 : (l_matrix ? p.size1 : 1);
    std::uint32_t cols = p.dims == 2 ? p.size2 : (l_matrix ? 1 : p.size1);
    std::uint64_t total = std::uint64_t(rows) * cols;
    if (total > basicvars.himem) error(err_nomemory);
    std::uint32_t r_cols = r_matrix ? get32(right + ad_dims + 4) : 1;
    waddr le = get32(left + ad_elements), re = get32(right + ad_elements);
    basicvars.stack_top = t + 2 * arrayref_entry;
    waddr out = make_array(Integer ? vt_intword : vt_float, left, std::uint32_t(total));
    waddr desc = basicvars.stack_top + 4;
    put32(desc + ad_dimcount, p.dims);
    put32(desc + ad_dims, p.size1);
    if (p.dims == 2) put32(desc + ad_dims + 4, p.size2);
    for (std::uint32_t i = 0; i < rows; ++i) {
        for (std::uint32_t j = 0; j < cols; ++j) {
            std::uint32_t isum = 0;
            double fsum = 0.0;
            for (std::uint32_t k = 0; k < p.inner; ++k) {
                waddr a = le + size * (i * p.inner + k);
                waddr b = re + size * (k * r_cols + j);
                if constexpr (Integer) isum += get32(a) * get32(b);
                else fsum += getdouble(a) * getdouble(b);
            }
            if constexpr (Integer) put32(out + 4 * (i * cols + j), isum);
            else putdouble(out + 8 * (i * cols + j), fsum);
        }
    }
}

void eval_immul() { matrix_product<true>(); }
void eval_fmmul() { matrix_product<false>(); }

// ---- the named routines ----
void eval_ivplus() { int_value_routine<op_plus>(); }
void eval_ivminus() { int_value_routine<op_minus>(); }
void eval_ivmul() { int_value_routine<op_mul>(); }
void eval_ivdiv() { int_value_routine<op_div>(); }
void eval_ivintdiv() { int_value_routine<op_intdiv>(); }
void eval_ivmod() { int_value_routine<op_mod>(); }
void eval_ivpow() { int_value_routine<op_pow>(); }
void eval_ivlsl() { int_value_routine<op_lsl>(); }
void eval_ivlsr() { int_value_routine<op_lsr>(); }
void eval_ivasr() { int_value_routine<op_asr>(); }
void eval_iveq() { int_value_routine<op_eq>(); }
void eval_ivne() { int_value_routine<op_ne>(); }
void eval_ivgt() { int_value_routine<op_gt>(); }
void eval_ivlt() { int_value_routine<op_lt>(); }
void eval_ivge() { int_value_routine<op_ge>(); }
void eval_ivle() { int_value_routine<op_le>(); }
void eval_ivand() { int_value_routine<op_and>(); }
void eval_ivor() { int_value_routine<op_or>(); }
void eval_iveor() { int_value_routine<op_eor>(); }

void eval_fvplus() { float_value_routine<op_plus>(); }
void eval_fvminus() { float_value_routine<op_minus>(); }
void eval_fvmul() { float_value_routine<op_mul>(); }
void eval_fvdiv() { float_value_routine<op_div>(); }
void eval_fvintdiv() { float_value_routine<op_intdiv>(); }
void eval_fvmod() { float_value_routine<op_mod>(); }
void eval_fvpow() { float_value_routine<op_pow>(); }
void eval_fvlsl() { float_value_routine<op_lsl>(); }
void eval_fvlsr() { float_value_routine<op_lsr>(); }
void eval_fvasr() { float_value_routine<op_asr>(); }
void eval_fveq() { float_value_routine<op_eq>(); }
void eval_fvne() { float_value_routine<op_ne>(); }
void eval_fvgt() { float_value_routine<op_gt>(); }
void eval_fvlt() { float_value_routine<op_lt>(); }
void eval_fvge() { float_value_routine<op_ge>(); }
void eval_fvle() { float_value_routine<op_le>(); }
void eval_fvand() { float_value_routine<op_and>(); }
void eval_fvor() { float_value_routine<op_or>(); }
void eval_fveor() { float_value_routine<op_eor>(); }

// An integer array and a float array on the right share the routines: the element type is read
// from the operand.
void eval_iaplus() { array_routine<op_plus>(); }
void eval_iaminus() { array_routine<op_minus>(); }
void eval_iamul() { array_routine<op_mul>(); }
void eval_iadiv() { array_routine<op_div>(); }
void eval_iaintdiv() { array_routine<op_intdiv>(); }
void eval_iamod() { array_routine<op_mod>(); }
void eval_faplus() { array_routine<op_plus>(); }
void eval_faminus() { array_routine<op_minus>(); }
void eval_famul() { array_routine<op_mul>(); }
void eval_fadiv() { array_routine<op_div>(); }
void eval_faintdiv() { array_routine<op_intdiv>(); }
void eval_famod() { array_routine<op_mod>(); }

void eval_sveq() { string_compare_routine<op_eq>(); }
void eval_svne() { string_compare_routine<op_ne>(); }
void eval_svgt() { string_compare_routine<op_gt>(); }
void eval_svlt() { string_compare_routine<op_lt>(); }
void eval_svge() { string_compare_routine<op_ge>(); }
void eval_svle() { string_compare_routine<op_le>(); }

using row = std::array<operator_routine, operand_kinds>;

// One row of opfunctions: the routines for an integer, a float, a string, an integer array
// (named, temporary), a float array (named, temporary) and a string array on the right.
constexpr row make_row(operator_routine iv, operator_routine fv, operator_routine sv, operator_routine ia,
                       operator_routine iat, operator_routine fa, operator_routine fat, operator_routine sa) {
    return row{eval_badcall, eval_badcall, iv, fv, sv, sv, ia, iat, fa, fat, sa, sa};
}

}  // namespace

const std::array<std::array<operator_routine, operand_kinds>, operator_count> opfunctions = {
    make_row(eval_badcall, eval_badcall, eval_badcall, eval_badcall, eval_badcall, eval_badcall, eval_badcall,
             eval_badcall),
    make_row(eval_ivplus, eval_fvplus, eval_svplus, eval_iaplus, eval_iaplus, eval_faplus, eval_faplus, eval_saplus),
    make_row(eval_ivminus, eval_fvminus, want_number, eval_iaminus, eval_iaminus, eval_faminus, eval_faminus,
             want_number),
    make_row(eval_ivmul, eval_fvmul, want_number, eval_iamul, eval_iamul, eval_famul, eval_famul, want_number),
    make_row(want_array, want_array, want_array, eval_immul, want_array, eval_fmmul, want_array, want_array),
    make_row(eval_ivdiv, eval_fvdiv, want_number, eval_iadiv, eval_iadiv, eval_fadiv, eval_fadiv, want_number),
    make_row(eval_ivintdiv, eval_fvintdiv, want_number, eval_iaintdiv, eval_iaintdiv, eval_faintdiv, eval_faintdiv,
             want_number),
    make_row(eval_ivmod, eval_fvmod, want_number, eval_iamod, eval_iamod, eval_famod, eval_famod, want_number),
    make_row(eval_ivpow, eval_fvpow, want_number, want_number, want_number, want_number, want_number, want_number),
    make_row(eval_ivlsl, eval_fvlsl, want_number, want_number, want_number, want_number, want_number, want_number),
    make_row(eval_ivlsr, eval_fvlsr, want_number, want_number, want_number, want_number, want_number, want_number),
    make_row(eval_ivasr, eval_fvasr, want_number, want_number, want_number, want_number, want_number, want_number),
    make_row(eval_iveq, eval_fveq, eval_sveq, want_number, want_number, want_number, want_number, want_number),
    make_row(eval_ivne, eval_fvne, eval_svne, want_number, want_number, want_number, want_number, want_number),
    make_row(eval_ivgt, eval_fvgt, eval_svgt, want_number, want_number, want_number, want_number, want_number),
    make_row(eval_ivlt, eval_fvlt, eval_svlt, want_number, want_number, want_number, want_number, want_number),
    make_row(eval_ivge, eval_fvge, eval_svge, want_number, want_number, want_number, want_number, want_number),
    make_row(eval_ivle, eval_fvle, eval_svle, want_number, want_number, want_number, want_number, want_number),
    make_row(eval_ivand, eval_fvand, want_number, want_number, want_number, want_number, want_number, want_number),
    make_row(eval_ivor, eval_fvor, want_number, want_number, want_number, want_number, want_number, want_number),
    make_row(eval_iveor, eval_fveor, want_number, want_number, want_number, want_number, want_number, want_number),
};
