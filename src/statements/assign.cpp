// assign.cpp - the assignment statements: lvalue = expr, += and -=, LET, whole arrays and lists,
// the pseudo-variables (HIMEM, LOMEM, PAGE, TIME, TIME$, FILEPATH$, PTR#, EXT#, LEFT$( ...) and @%.
// Values come off the Basic stack; places come from get_lvalue or from resolved token operands.
//
// Strings: a string variable (or array element) is a string_descriptor, length then text. An empty
// string owns no block. A temporary value (item_strtemp) owns its text and hands it over; any
// other text is copied. A `$` place is CR-terminated text at a Basic address. Descriptors and
// texts live in memory a program can poke, so an old text is only freed when it looks sane.

#include "statements/assign.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/errors.h"
#include "core/heap.h"
#include "core/hooks.h"
#include "core/memory.h"
#include "core/statement.h"
#include "expressions/evaluate.h"
#include "expressions/fastexpr.h"
#include "io/fileio.h"
#include "os/os.h"
#include "program/editor.h"
#include "program/tokens.h"
#include "statements/stack.h"
#include "variables/strings.h"
#include "variables/structures.h"
#include "variables/variables.h"

namespace {

constexpr const char* module_name = "assign";
constexpr const char* anonymous_array = "(";   // whole-array messages name the array "("

struct number {
    bool is_int;
    std::int32_t i;
    double f;
    std::int32_t as_int() const { return is_int ? i : to_int(f); }
    double as_float() const { return is_int ? double(i) : f; }
};

number pop_number() {
    switch (get_topitem()) {
    case item_int: return {true, pop_int(), 0.0};
    case item_float: return {false, 0, pop_float()};
    default: error(err_numeric);
    }
}

std::int32_t pop_intvalue() {
    switch (get_topitem()) {
    case item_int: return pop_int();
    case item_float: return to_int(pop_float());
    default: error(err_numeric);
    }
}

double pop_floatvalue() {
    switch (get_topitem()) {
    case item_int: return double(pop_int());
    case item_float: return pop_float();
    default: error(err_numeric);
    }
}

// The slot of the scratch descriptor that temporary arrays are popped into.
waddr scratch_descriptor() { return basicvars.string_work + string_work_size - 64; }

}  // namespace

// ---- strings shared with the data statements ----

bool sane_text(std::int32_t length, waddr text) {
    return length >= 0 && length <= max_string_length && (length == 0 || in_arena(text, std::uint32_t(length)));
}

void release_text(std::int32_t length, waddr text) {
    if (length > 0 && sane_text(length, text)) free_string(length, text);
}

popped_string pop_stringvalue() {
    stack_item_kind kind = get_topitem();
    if (kind != item_string && kind != item_strtemp) [[unlikely]]
        error(err_string);
    string_value s = pop_string();
    if (!sane_text(s.length, s.text)) [[unlikely]]
        internal_error(module_name);
    return {s.length, s.text, kind == item_strtemp};
}

void free_if_temp(const popped_string& s) {
    if (s.temp && s.length > 0) free_string(s.length, s.text);
}

string_value checked_string(waddr descriptor) {
    string_value s{gets32(descriptor + sd_length), get32(descriptor + sd_text)};
    if (!sane_text(s.length, s.text)) [[unlikely]]
        internal_error(module_name);
    return s;
}

void store_string(waddr descriptor, const popped_string& s) {
    std::int32_t old_length = gets32(descriptor + sd_length);
    waddr old_text = get32(descriptor + sd_text);
    waddr text = nullstring;
    if (s.temp) {
        text = s.length > 0 ? s.text : nullstring;
    } else {
        if (s.text == old_text && s.length == old_length) return;   // A$ = A$
        if (s.length > 0) {
            text = alloc_string(s.length);
            std::memmove(host(text), host(s.text), std::size_t(s.length));
        }
    }
    release_text(old_length, old_text);
    put32(descriptor + sd_length, std::uint32_t(s.length));
    put32(descriptor + sd_text, text);
}

void store_dollar(waddr address, const popped_string& s) {
    check_write(address, std::uint32_t(s.length));   // its bound leaves room for the CR
    std::memmove(host(address), host(s.text), std::size_t(s.length));
    set_byte(address + std::uint32_t(s.length), '\r');
}

namespace {

// Appends `length` bytes at `text` to the string whose descriptor is at `descriptor`. The text
// is copied aside first, so that it may be the string's own (A$ += A$).
void append_string(waddr descriptor, std::int32_t length, waddr text) {
    string_value old = checked_string(descriptor);
    if (old.length + length > max_string_length) [[unlikely]]
        error(err_strlen);
    if (length == 0) return;
    // Copied aside only when it lies in the string itself (A$ += A$), which resizing may move.
    bool own_text = text >= old.text && text < old.text + std::uint32_t(old.length);
    if (own_text && text != basicvars.string_work) {
        std::memmove(host(basicvars.string_work), host(text), std::size_t(length));
        text = basicvars.string_work;
    }
    std::int32_t total = old.length + length;
    waddr block = old.length == 0 ? alloc_string(total) : resize_string(old.text, old.length, total);
    std::memmove(host(block + std::uint32_t(old.length)), host(text), std::size_t(length));
    put32(descriptor + sd_length, std::uint32_t(total));
    put32(descriptor + sd_text, block);
}

// ---- handlers of the three assignment tables: entered with the value on the stack ----

using assign_handler = void (*)(waddr);

[[noreturn]] void assignment_invalid(waddr) { internal_error(module_name); }
[[noreturn]] void assiminus_badtype(waddr) { error(err_badarith); }

void assign_intword(waddr a) {
    check_ateol();
    put32(a, std::uint32_t(pop_intvalue()));
}
void assiplus_intword(waddr a) { put32(a, get32(a) + std::uint32_t(pop_intvalue())); }
void assiminus_intword(waddr a) { put32(a, get32(a) - std::uint32_t(pop_intvalue())); }

void assign_float(waddr a) {
    check_ateol();
    putdouble(a, pop_floatvalue());
}
void assiplus_float(waddr a) { putdouble(a, getdouble(a) + pop_floatvalue()); }
void assiminus_float(waddr a) { putdouble(a, getdouble(a) - pop_floatvalue()); }

void assign_stringdol_handler(waddr a) { assign_stringdol(a); }
void assiplus_stringdol_handler(waddr a) { assiplus_stringdol(a); }

void assign_intbyteptr(waddr a) {
    check_ateol();
    std::int32_t v = pop_intvalue();
    check_write(a, 1);
    set_byte(a, std::uint8_t(v));
}
void assiplus_intbyteptr(waddr a) {
    std::int32_t v = pop_intvalue();
    check_write(a, 1);
    set_byte(a, std::uint8_t(byte_at(a) + std::uint32_t(v)));
}
void assiminus_intbyteptr(waddr a) {
    std::int32_t v = pop_intvalue();
    check_write(a, 1);
    set_byte(a, std::uint8_t(byte_at(a) - std::uint32_t(v)));
}

void assign_intwordptr(waddr a) {
    check_ateol();
    store_integer(a, pop_intvalue());
}
void assiplus_intwordptr(waddr a) {
    std::uint32_t v = std::uint32_t(pop_intvalue());
    store_integer(a, std::int32_t(std::uint32_t(get_integer(a)) + v));
}
void assiminus_intwordptr(waddr a) {
    std::uint32_t v = std::uint32_t(pop_intvalue());
    store_integer(a, std::int32_t(std::uint32_t(get_integer(a)) - v));
}

void assign_floatptr(waddr a) {
    check_ateol();
    store_float(a, pop_floatvalue());
}
void assiplus_floatptr(waddr a) {
    double v = pop_floatvalue();
    store_float(a, get_float(a) + v);
}
void assiminus_floatptr(waddr a) {
    double v = pop_floatvalue();
    store_float(a, get_float(a) - v);
}

void assign_dolstrptr(waddr a) {
    check_ateol();
    popped_string s = pop_stringvalue();
    store_dollar(a, s);
    free_if_temp(s);
}

// $a += text: the new text goes where the present one ends (its CR), or at a itself when no CR
// lies within the longest string's reach.
void assiplus_dolstrptr(waddr a) {
    popped_string s = pop_stringvalue();
    std::uint64_t limit = std::uint64_t(a) + std::uint64_t(max_string_length) + 1;
    if (limit > basicvars.workspace_end) limit = basicvars.workspace_end;
    std::uint64_t p = a;
    while (p < limit && byte_at(waddr(p)) != '\r') ++p;
    waddr end = p < limit ? waddr(p) : a;
    store_dollar(end, s);
    free_if_temp(s);
}

// ---- whole arrays ----

struct array_view {
    waddr descriptor;
    std::uint32_t total;
    waddr elements;
};

array_view view_of(waddr descriptor, std::uint32_t element_size) {
    descriptor = checked_descriptor(descriptor, element_size);
    array_view v{descriptor, get32(descriptor + ad_total), get32(descriptor + ad_elements)};
    if (std::uint64_t(v.total) * element_size > 0xffffffffu) [[unlikely]]
        internal_error(module_name);
    check_arena(v.elements, v.total * element_size, module_name);
    return v;
}

array_view target_array(waddr slot, std::uint32_t element_size) {
    waddr descriptor = get32(slot);
    if (descriptor == null_addr) [[unlikely]]
        error(err_nodims, anonymous_array);
    return view_of(descriptor, element_size);
}

// The array on top of the stack, which must match the target's dimensions. A temporary array is
// popped into the scratch descriptor; its element storage stays on the stack for the caller.
array_view source_array(const array_view& target, stack_item_kind kind, std::uint32_t element_size) {
    waddr descriptor;
    if (kind == item_intarraytemp || kind == item_floatarraytemp || kind == item_strarraytemp) {
        descriptor = scratch_descriptor();
        pop_arraytemp(descriptor);
    } else {
        descriptor = pop_array();
        if (descriptor == null_addr) [[unlikely]]
            error(err_nodims, anonymous_array);
    }
    array_view v = view_of(descriptor, element_size);
    if (!check_arrays(target.descriptor, v.descriptor)) [[unlikely]]
        error(err_samedims);
    return v;
}

// Drops the element storage of a temporary array once its elements have been used.
void drop_temp_storage() {
    stack_item_kind kind = get_topitem();
    if (kind == item_stackmem) free_stackmem();
    else if (kind == item_stackstrmem) discard(kind);
    else internal_error(module_name);
}

bool is_temp_array(stack_item_kind kind) {
    return kind == item_intarraytemp || kind == item_floatarraytemp || kind == item_strarraytemp;
}

void put_element(waddr e, bool is_int, const number& n) {
    if (is_int) put32(e, std::uint32_t(n.as_int()));
    else putdouble(e, n.as_float());
}

// Whole integer or float array = number, list of numbers, or array.
void assign_numarray(waddr slot, bool is_int) {
    std::uint32_t size = is_int ? 4 : 8;
    array_view target = target_array(slot, size);
    stack_item_kind kind = get_topitem();
    if (kind == item_int || kind == item_float) {
        number n = pop_number();
        if (byte_at(basicvars.current) == ',') {
            put_element(target.elements, is_int, n);
            std::uint32_t index = 1;
            while (byte_at(basicvars.current) == ',') {
                if (index >= target.total) [[unlikely]]
                    error(err_badindex, int(index), anonymous_array);
                basicvars.current++;
                expression();
                n = pop_number();
                put_element(target.elements + index * size, is_int, n);
                ++index;
            }
            check_ateol();
        } else {
            check_ateol();
            for (std::uint32_t i = 0; i < target.total; ++i) put_element(target.elements + i * size, is_int, n);
        }
        return;
    }
    bool from_int = kind == item_intarray || kind == item_intarraytemp;
    bool from_float = kind == item_floatarray || kind == item_floatarraytemp;
    if (!from_int && !from_float) [[unlikely]]
        error(is_int ? err_intarray : err_floatarray);
    check_ateol();
    std::uint32_t source_size = from_int ? 4 : 8;
    array_view source = source_array(target, kind, source_size);
    if (from_int == is_int) {
        if (source.elements != target.elements)
            std::memmove(host(target.elements), host(source.elements), std::size_t(target.total) * size);
    } else if (is_int) {
        for (std::uint32_t i = 0; i < target.total; ++i)
            put32(target.elements + 4 * i, std::uint32_t(to_int(getdouble(source.elements + 8 * i))));
    } else {
        for (std::uint32_t i = 0; i < target.total; ++i)
            putdouble(target.elements + 8 * i, double(gets32(source.elements + 4 * i)));
    }
    if (is_temp_array(kind)) drop_temp_storage();
}

void assign_intarray(waddr slot) { assign_numarray(slot, true); }
void assign_floatarray(waddr slot) { assign_numarray(slot, false); }

// Gives the element at e its own copy of length bytes at text, freeing its old text.
void copy_into_element(waddr e, std::int32_t length, waddr text) {
    string_value old{gets32(e + sd_length), get32(e + sd_text)};
    waddr block = nullstring;
    if (length > 0) {
        block = alloc_string(length);
        std::memmove(host(block), host(text), std::size_t(length));
    }
    release_text(old.length, old.text);
    put32(e + sd_length, std::uint32_t(length));
    put32(e + sd_text, block);
}

void assign_strarray(waddr slot) {
    array_view target = target_array(slot, string_descriptor_size);
    stack_item_kind kind = get_topitem();
    if (kind == item_string || kind == item_strtemp) {
        popped_string s = pop_stringvalue();
        if (byte_at(basicvars.current) == ',') {
            store_string(target.elements, s);
            std::uint32_t index = 1;
            while (byte_at(basicvars.current) == ',') {
                if (index >= target.total) [[unlikely]]
                    error(err_badindex, int(index), anonymous_array);
                basicvars.current++;
                expression();
                s = pop_stringvalue();
                store_string(target.elements + index * string_descriptor_size, s);
                ++index;
            }
            check_ateol();
            return;
        }
        check_ateol();
        waddr text = s.text;
        if (!s.temp && s.length > 0) {   // it may be one of the elements about to be replaced
            std::memmove(host(basicvars.string_work), host(s.text), std::size_t(s.length));
            text = basicvars.string_work;
        }
        for (std::uint32_t i = 0; i < target.total; ++i)
            copy_into_element(target.elements + i * string_descriptor_size, s.length, text);
        free_if_temp(s);
        return;
    }
    if (kind != item_strarray && kind != item_strarraytemp) [[unlikely]]
        error(err_strarray);
    check_ateol();
    array_view source = source_array(target, kind, string_descriptor_size);
    if (kind == item_strarraytemp) {
        for (std::uint32_t i = 0; i < target.total; ++i) {
            waddr d = target.elements + i * string_descriptor_size;
            waddr from = source.elements + i * string_descriptor_size;
            release_text(gets32(d + sd_length), get32(d + sd_text));
            std::memcpy(host(d), host(from), string_descriptor_size);
            put32(from + sd_length, 0);
            put32(from + sd_text, nullstring);
        }
        drop_temp_storage();
        return;
    }
    if (source.elements == target.elements) return;
    for (std::uint32_t i = 0; i < target.total; ++i) {
        string_value from = checked_string(source.elements + i * string_descriptor_size);
        copy_into_element(target.elements + i * string_descriptor_size, from.length, from.text);
    }
}

// Whole-array += and -= (sign 1 or -1) for the numeric arrays.
void combine_numarray(waddr slot, bool is_int, int sign) {
    std::uint32_t size = is_int ? 4 : 8;
    array_view target = target_array(slot, size);
    stack_item_kind kind = get_topitem();
    if (kind == item_int || kind == item_float) {
        number n = pop_number();
        if (is_int) {
            std::uint32_t v = std::uint32_t(n.as_int());
            for (std::uint32_t i = 0; i < target.total; ++i) {
                waddr e = target.elements + 4 * i;
                put32(e, sign > 0 ? get32(e) + v : get32(e) - v);
            }
        } else {
            double v = n.as_float();
            for (std::uint32_t i = 0; i < target.total; ++i) {
                waddr e = target.elements + 8 * i;
                putdouble(e, sign > 0 ? getdouble(e) + v : getdouble(e) - v);
            }
        }
        return;
    }
    if (kind != (is_int ? item_intarray : item_floatarray)) [[unlikely]]
        error(err_numeric);
    array_view source = source_array(target, kind, size);
    for (std::uint32_t i = 0; i < target.total; ++i) {
        waddr e = target.elements + size * i;
        waddr f = source.elements + size * i;
        if (is_int) put32(e, sign > 0 ? get32(e) + get32(f) : get32(e) - get32(f));
        else putdouble(e, sign > 0 ? getdouble(e) + getdouble(f) : getdouble(e) - getdouble(f));
    }
}

void assiplus_intarray(waddr slot) { combine_numarray(slot, true, 1); }
void assiminus_intarray(waddr slot) { combine_numarray(slot, true, -1); }
void assiplus_floatarray(waddr slot) { combine_numarray(slot, false, 1); }
void assiminus_floatarray(waddr slot) { combine_numarray(slot, false, -1); }

void assiplus_strarray(waddr slot) {
    array_view target = target_array(slot, string_descriptor_size);
    stack_item_kind kind = get_topitem();
    if (kind == item_string || kind == item_strtemp) {
        popped_string s = pop_stringvalue();
        if (s.length > 0 && s.text != basicvars.string_work)
            std::memmove(host(basicvars.string_work), host(s.text), std::size_t(s.length));
        free_if_temp(s);
        for (std::uint32_t i = 0; i < target.total; ++i)
            append_string(target.elements + i * string_descriptor_size, s.length, basicvars.string_work);
        return;
    }
    if (kind != item_strarray) [[unlikely]]
        error(err_string);
    array_view source = source_array(target, kind, string_descriptor_size);
    for (std::uint32_t i = 0; i < target.total; ++i) {
        string_value from = checked_string(source.elements + i * string_descriptor_size);
        append_string(target.elements + i * string_descriptor_size, from.length, from.text);
    }
}

// Indexed by the lvalue's type code.
constexpr std::size_t assign_table_size = 24;

constexpr auto assign_table = [] {
    std::array<assign_handler, assign_table_size> t{};
    t.fill(assignment_invalid);
    t[vt_intword] = assign_intword;
    t[vt_float] = assign_float;
    t[vt_stringdol] = assign_stringdol_handler;
    t[vt_intarray] = assign_intarray;
    t[vt_floatarray] = assign_floatarray;
    t[vt_strarray] = assign_strarray;
    t[vt_intbyteptr] = assign_intbyteptr;
    t[vt_intwordptr] = assign_intwordptr;
    t[vt_floatptr] = assign_floatptr;
    t[vt_dolstrptr] = assign_dolstrptr;
    t[vt_struct] = assign_structure;
    t[vt_structdata] = assign_structure_data;
    t[vt_zstrptr] = assign_zstring;
    return t;
}();

constexpr auto assiplus_table = [] {
    std::array<assign_handler, assign_table_size> t{};
    t.fill(assignment_invalid);
    t[vt_intword] = assiplus_intword;
    t[vt_float] = assiplus_float;
    t[vt_stringdol] = assiplus_stringdol_handler;
    t[vt_intarray] = assiplus_intarray;
    t[vt_floatarray] = assiplus_floatarray;
    t[vt_strarray] = assiplus_strarray;
    t[vt_intbyteptr] = assiplus_intbyteptr;
    t[vt_intwordptr] = assiplus_intwordptr;
    t[vt_floatptr] = assiplus_floatptr;
    t[vt_dolstrptr] = assiplus_dolstrptr;
    t[vt_struct] = t[vt_structdata] = assiminus_badtype;
    t[vt_zstrptr] = assiplus_zstring;
    return t;
}();

constexpr auto assiminus_table = [] {
    std::array<assign_handler, assign_table_size> t{};
    t.fill(assignment_invalid);
    t[vt_intword] = assiminus_intword;
    t[vt_float] = assiminus_float;
    t[vt_stringdol] = assiminus_badtype;
    t[vt_intarray] = assiminus_intarray;
    t[vt_floatarray] = assiminus_floatarray;
    t[vt_strarray] = assiminus_badtype;
    t[vt_intbyteptr] = assiminus_intbyteptr;
    t[vt_intwordptr] = assiminus_intwordptr;
    t[vt_floatptr] = assiminus_floatptr;
    t[vt_dolstrptr] = assiminus_badtype;
    t[vt_struct] = t[vt_structdata] = assiminus_badtype;
    t[vt_zstrptr] = assiminus_badtype;
    return t;
}();

assign_handler pick(const std::array<assign_handler, assign_table_size>& table, std::int32_t type) {
    if (type < 0 || std::size_t(type) >= assign_table_size) [[unlikely]]
        return assignment_invalid;
    return table[std::size_t(type)];
}

// ---- pseudo-variables: entered with current on the second byte of the function token ----

void need_equals() {
    if (byte_at(basicvars.current) != '=') [[unlikely]]
        error(err_eqmiss);
    basicvars.current++;
}

// "= <integer>" and the end of the statement.
std::int32_t integer_rhs() {
    need_equals();
    std::int32_t value = eval_integer();
    check_ateol();
    return value;
}

popped_string string_rhs() {
    need_equals();
    expression();
    check_ateol();
    return pop_stringvalue();
}

std::uint64_t rounded_address(std::int32_t value) {
    std::int64_t v = std::int64_t(basicvars.address_base) + value;
    if (v < 0) return 0;
    return (std::uint64_t(v) + 3) & ~std::uint64_t(3);
}

[[noreturn]] void pseudo_syntax() { error(err_syntax); }
[[noreturn]] void pseudo_invalid() { internal_error(module_name); }

void assign_himem() {
    basicvars.current++;
    std::uint64_t address = rounded_address(integer_rhs());
    // The workspace end itself is allowed: it is where HIMEM starts.
    if (address < std::uint64_t(basicvars.heap_top) + 1024 || address > basicvars.workspace_end) {
        warning(err_himem);
        return;
    }
    if (!safestack()) error(err_himemproc);
    basicvars.himem = waddr(address);
    init_stack();
    init_expressions();
    // An active handler must unwind to the matching level of the new stack.
    if (basicvars.error_handler != null_addr)
        basicvars.error_stack = basicvars.error_is_local ? basicvars.stack_top : basicvars.safe_stack;
}

// The end of the program: the end-marker line that TOP addresses is part of it.
waddr program_end() {
    waddr top = basicvars.top;
    return in_arena(top, end_marker_size) && is_end_marker(top) ? top + end_marker_size : top;
}

void assign_lomem() {
    basicvars.current++;
    std::uint64_t address = rounded_address(integer_rhs());
    if (address < basicvars.top || address >= basicvars.himem) {
        warning(err_lomem);
        return;
    }
    // LOMEM = TOP must not put the heap over the end marker.
    if (address < program_end()) address = (std::uint64_t(program_end()) + 3) & ~std::uint64_t(3);
    if (address >= basicvars.himem) {
        warning(err_lomem);
        return;
    }
    if (basicvars.proc_block != null_addr) error(err_lomemproc);
    basicvars.lomem = waddr(address);
    clear_varlists();
    clear_strings();
    clear_heap();
    clear_varptrs();
    basicvars.heap_top = basicvars.lomem;
    basicvars.heap_limit = basicvars.lomem + 256;
}

void assign_page() {
    basicvars.current++;
    std::int32_t value = integer_rhs();
    if (value < 0 || std::uint32_t(value) >= basicvars.workspace_size) {
        warning(err_page);
        return;
    }
    basicvars.page = basicvars.address_base + std::uint32_t(value);
    clear_program();
    init_expressions();   // clearing the program emptied the stack: the statement needs its level back
}

// PTR#channel = value and EXT#channel = value.
template <void (*setter)(std::int32_t, std::int32_t)>
void assign_channel() {
    basicvars.current++;
    if (byte_at(basicvars.current) != '#') error(err_hashmiss);
    basicvars.current++;
    std::int32_t channel = eval_intfactor();
    std::int32_t value = integer_rhs();
    setter(channel, value);
}

void assign_ptr() { assign_channel<fileio_setptr>(); }
void assign_ext() { assign_channel<fileio_setext>(); }

void assign_time() {
    basicvars.current++;
    emulate_setime(integer_rhs());
}

void assign_timedol() {
    basicvars.current++;
    popped_string s = string_rhs();
    std::string text(reinterpret_cast<const char*>(host(s.text)), std::size_t(s.length));
    free_if_temp(s);
    emulate_setimedol(text.c_str());
}

void assign_filepath() {
    basicvars.current++;
    popped_string s = string_rhs();
    char* path = nullptr;
    if (s.length > 0) {
        path = static_cast<char*>(std::malloc(std::size_t(s.length) + 1));
        if (path == nullptr) {
            free_if_temp(s);
            error(err_nomemory);
        }
        std::memcpy(path, host(s.text), std::size_t(s.length));
        path[s.length] = 0;
    }
    free_if_temp(s);
    std::free(basicvars.load_path);
    basicvars.load_path = path;
}

// ---- LEFT$(, MID$( and RIGHT$( on the left ----

struct substring_target {
    waddr text;
    std::int32_t length;
    bool dollar;
};

substring_target substring_place() {
    lvalue place;
    get_lvalue(place);
    if (place.type == vt_stringdol) {
        string_value s = checked_string(place.address);
        return {s.text, s.length, false};
    }
    if (place.type == vt_dolstrptr) return {place.address, get_stringlen(place.address), true};
    error(err_string);
}

// An optional ", count"; `present` says whether it was there.
std::int32_t optional_count(bool& present) {
    present = byte_at(basicvars.current) == ',';
    if (!present) return 0;
    basicvars.current++;
    return eval_integer();
}

// ") = text" and the end of the statement.
popped_string substring_value() {
    if (byte_at(basicvars.current) != ')') error(err_rparmiss);
    basicvars.current++;
    return string_rhs();
}

// Writes the first `count` characters of s over the target from `offset` on, and lets go of s.
// A `$` place is checked only once a temporary text has been moved aside and freed, so that a
// place out of range does not keep the text's block.
void overwrite(const substring_target& target, std::int32_t offset, const popped_string& s, std::int32_t count) {
    if (count <= 0) {
        free_if_temp(s);
        return;
    }
    waddr destination = target.text + std::uint32_t(offset);
    if (!target.dollar) {
        std::memmove(host(destination), host(s.text), std::size_t(count));
        free_if_temp(s);
        return;
    }
    waddr text = s.text;
    if (s.temp) {
        std::memmove(host(basicvars.string_work), host(s.text), std::size_t(count));
        text = basicvars.string_work;
        free_if_temp(s);
    }
    check_write(destination, std::uint32_t(count));
    std::memmove(host(destination), host(text), std::size_t(count));
}

std::int32_t smallest(std::int32_t a, std::int32_t b) { return a < b ? a : b; }

void assign_left() {
    basicvars.current++;
    substring_target target = substring_place();
    bool present;
    std::int32_t n = optional_count(present);
    popped_string s = substring_value();
    if (!present || n < 0) n = max_string_length;
    else if (n == 0) n = 1;
    overwrite(target, 0, s, smallest(smallest(n, s.length), target.length));
}

void assign_mid() {
    basicvars.current++;
    substring_target target = substring_place();
    if (byte_at(basicvars.current) != ',') error(err_comma);
    basicvars.current++;
    std::int32_t position = eval_integer();
    bool present;
    std::int32_t n = optional_count(present);
    popped_string s = substring_value();
    if (position < 1) position = 1;
    if (!present || n < 0) n = max_string_length;
    else if (n == 0) n = 1;
    std::int32_t count = 0;
    if (position <= target.length) count = smallest(smallest(n, s.length), target.length - position + 1);
    overwrite(target, position - 1, s, count);
}

void assign_right() {
    basicvars.current++;
    substring_target target = substring_place();
    bool present;
    std::int32_t n = optional_count(present);
    popped_string s = substring_value();
    if (!present) n = max_string_length;
    else if (n < 0) n = 0;
    std::int32_t count = smallest(n, s.length);
    if (n == 0 || count > target.length) count = 0;
    overwrite(target, target.length - count, s, count);
}

using pseudo_handler = void (*)();

// Indexed by the second byte of the function token at the start of a statement.
constexpr auto pseudovars = [] {
    std::array<pseudo_handler, 256> t{};
    t.fill(pseudo_invalid);
    for (int c = tf_abs; c <= tf_xlatedol; ++c) t[c] = pseudo_syntax;   // functions: no lvalues
    t[tf_himem] = assign_himem;
    t[tf_ext] = assign_ext;
    t[tf_filepath] = assign_filepath;
    t[tf_left] = assign_left;
    t[tf_lomem] = assign_lomem;
    t[tf_mid] = assign_mid;
    t[tf_page] = assign_page;
    t[tf_ptr] = assign_ptr;
    t[tf_right] = assign_right;
    t[tf_time] = assign_time;
    t[tf_timedol] = assign_timedol;
    return t;
}();

// The operator after a resolved variable: '=', += or -=; 0 for a compound operator, which the
// general assignment does; else the "'=' missing" error.
std::uint8_t assignment_operator(waddr p) {
    std::uint8_t op = byte_at(p);
    if (op != '=' && op != tk_pluseq && op != tk_minuseq) [[unlikely]] {
        if (compound_operator(p) != 0) return 0;
        error(err_eqmiss);
    }
    return op;
}

}  // namespace

// ---- statements ----

// Entered at a statement that starts with an lvalue; leaves current at the end of the statement.
void exec_assignment() {
    lvalue place;
    get_lvalue(place);
    std::uint8_t op = byte_at(basicvars.current);
    if (op == '=') {
        basicvars.current++;
        expression();
        pick(assign_table, place.type)(place.address);
    } else if (op == tk_pluseq || op == tk_minuseq) {
        basicvars.current++;
        expression();
        check_ateol();
        pick(op == tk_pluseq ? assiplus_table : assiminus_table, place.type)(place.address);
    } else {
        compound_assignment(place);
    }
}

void assign_to_place(const lvalue& place) { pick(assign_table, place.type)(place.address); }

namespace {

// An element of a one-dimensional integer or float array at the start of a statement that has
// no decoded form of its own: its subscript and value evaluated through their decoded forms;
// any other case (more dimensions, an indirection after the element, an expression the decoded
// forms cannot do, anything an error will be reported for) is left to the general assignment,
// which then starts afresh: up to that point nothing has been changed.
[[gnu::noinline]] void assign_element_general() {
    waddr start = basicvars.current;
    waddr record = get_address(start);
    if (!in_arena(record, variable_record_size)) [[unlikely]]
        return exec_assignment();
    std::int32_t type = gets32(record + vr_type);
    if (type != vt_intarray && type != vt_floatarray) return exec_assignment();
    waddr descriptor = get32(record + vr_value);
    if (descriptor == null_addr) [[unlikely]]
        return exec_assignment();
    std::uint32_t size = array_element_size(type);
    checked_descriptor(descriptor, size);   // as the general path checks it, before the subscript
    if (get32(descriptor + ad_dimcount) != 1) return exec_assignment();
    basicvars.current = start + 5;
    fast_number index;
    if (!fast_expression(index)) [[unlikely]] {
        basicvars.current = start;
        return exec_assignment();
    }
    std::int32_t subscript = index.is_int ? index.i : to_int(index.d);
    waddr after = basicvars.current;
    std::uint8_t op = byte_at(after + 1);
    if (std::uint32_t(subscript) >= get32(descriptor + ad_dims) || byte_at(after) != ')' ||
        (op != '=' && op != tk_pluseq && op != tk_minuseq)) [[unlikely]] {
        basicvars.current = start;
        return exec_assignment();
    }
    waddr element = get32(descriptor + ad_elements) + std::uint32_t(subscript) * size;
    check_arena(element, size, module_name);
    basicvars.current = after + 2;
    fast_number value;
    if (!fast_expression(value)) {
        expression();
        if (op != '=') check_ateol();
        std::int32_t kind = type - vt_array_flag;
        if (op == '=') pick(assign_table, kind)(element);
        else pick(op == tk_pluseq ? assiplus_table : assiminus_table, kind)(element);
        return;
    }
    check_ateol();
    if (type == vt_intarray) {
        std::uint32_t v = std::uint32_t(value.is_int ? value.i : to_int(value.d));
        if (op == '=') put32(element, v);
        else if (op == tk_pluseq) put32(element, get32(element) + v);
        else put32(element, get32(element) - v);
    } else {
        double v = value.is_int ? double(value.i) : value.d;
        if (op == '=') putdouble(element, v);
        else if (op == tk_pluseq) putdouble(element, getdouble(element) + v);
        else putdouble(element, getdouble(element) - v);
    }
}

}  // namespace

// An array element at the start of a statement: through the statement's decoded form when it
// has one.
void assign_element() {
    if (fast_element_store()) [[likely]] return;
    assign_element_general();
}

void exec_let() {
    basicvars.current++;
    lvalue place;
    get_lvalue(place);
    if (byte_at(basicvars.current) != '=') error(err_eqmiss);
    basicvars.current++;
    expression();
    pick(assign_table, place.type)(place.address);
}

// Fast path: a resolved integer variable at the start of a statement.
namespace {

// The statement when its decoded form cannot do it.
[[gnu::noinline]] void assign_intvar_general() {
    waddr a = get_address(basicvars.current);
    check_arena(a, 4, module_name);
    std::uint8_t op = assignment_operator(basicvars.current + 5);
    if (op == 0) return exec_assignment();
    basicvars.current += 6;
    std::uint32_t v;
    fast_number fast;
    if (fast_expression(fast)) {
        check_ateol();
        v = std::uint32_t(fast.is_int ? fast.i : to_int(fast.d));
    } else {
        general_expression();
        check_ateol();
        v = std::uint32_t(pop_intvalue());
    }
    if (op == '=') put32(a, v);
    else if (op == tk_pluseq) put32(a, get32(a) + v);
    else put32(a, get32(a) - v);
}

}  // namespace

void assign_intvar() {
    if (fast_assignment()) [[likely]]
        return;
    assign_intvar_general();
}

namespace {

// The statement when its decoded form cannot do it.
[[gnu::noinline]] void assign_floatvar_general() {
    waddr a = get_address(basicvars.current);
    check_arena(a, 8, module_name);
    std::uint8_t op = assignment_operator(basicvars.current + 5);
    if (op == 0) return exec_assignment();
    basicvars.current += 6;
    double v;
    fast_number fast;
    if (fast_expression(fast)) {
        check_ateol();
        v = fast.is_int ? double(fast.i) : fast.d;
    } else {
        general_expression();
        check_ateol();
        v = pop_floatvalue();
    }
    if (op == '=') putdouble(a, v);
    else if (op == tk_pluseq) putdouble(a, getdouble(a) + v);
    else putdouble(a, getdouble(a) - v);
}

}  // namespace

void assign_floatvar() {
    if (fast_assignment()) [[likely]]
        return;
    assign_floatvar_general();
}

namespace {

// True when the expression at p is `V$ + ...` on the string variable whose descriptor is at
// `descriptor`, and nothing after the '+' can change V$ (no FN, no EVAL): `V$ = V$ + e` is then
// V$ += e, appended in place instead of copied.
// What the scan of the rest found, by position (direct-mapped; dropped when the program changes).
struct append_check {
    waddr position = null_addr;
    bool plain = false;
};
std::array<append_check, 256> append_checks;

void forget_append_checks() { append_checks.fill(append_check{}); }

bool plain_rest(waddr p) {
    for (; !isateol(p); p = skip_token(p)) {
        std::uint8_t token = byte_at(p);
        if (token == tk_xprocfn || token == tk_procfn || token == tk_fn) return false;
        if (token == tk_function && byte_at(p + 1) == tf_eval) return false;
    }
    return true;
}

bool appends_to(waddr p, waddr descriptor) {
    if (byte_at(p) != tk_stringvar || get_address(p) != descriptor || byte_at(p + 5) != '+') return false;
    append_check& known = append_checks[(p >> 2) & (append_checks.size() - 1)];
    if (known.position != p) {
        add_hook(hook_event::program_changed, forget_append_checks);
        known.position = p;
        known.plain = plain_rest(p + 6);
    }
    return known.plain;
}

}  // namespace

void assign_stringvar() {
    waddr a = get_address(basicvars.current);
    check_arena(a, string_descriptor_size, module_name);
    std::uint8_t op = assignment_operator(basicvars.current + 5);
    if (op == 0) return exec_assignment();
    if (op == tk_minuseq) error(err_badarith);
    basicvars.current += 6;
    if (op == '=' && appends_to(basicvars.current, a)) {
        basicvars.current += 6;
        op = tk_pluseq;
    }
    expression();
    if (op == '=') {
        assign_stringdol(a);
    } else {
        check_ateol();
        assiplus_stringdol(a);
    }
}

// @% and A%..Z%. A string assigned to @% is a format description.
namespace {

// The statement when its decoded form cannot do it.
[[gnu::noinline]] void assign_staticvar_general() {
    std::uint32_t index = byte_at(basicvars.current + 1);
    if (index >= std::uint32_t(static_var_count)) [[unlikely]]
        internal_error(module_name);
    waddr a = static_value(int(index));
    std::uint8_t op = assignment_operator(basicvars.current + 2);
    if (op == 0) return exec_assignment();
    basicvars.current += 3;
    fast_number fast;
    if (fast_expression(fast)) {
        check_ateol();
        std::uint32_t v = std::uint32_t(fast.is_int ? fast.i : to_int(fast.d));
        if (op == '=') put32(a, v);
        else if (op == tk_pluseq) put32(a, get32(a) + v);
        else put32(a, get32(a) - v);
        return;
    }
    general_expression();
    check_ateol();
    if (index == 0 && op == '=') {
        stack_item_kind kind = get_topitem();
        if (kind == item_string || kind == item_strtemp) {
            popped_string s = pop_stringvalue();
            std::int32_t format = decode_format(s.length, s.text);
            free_if_temp(s);
            put32(a, std::uint32_t(format));
            return;
        }
        if (kind != item_int && kind != item_float) error(err_numstr);
    }
    std::uint32_t v = std::uint32_t(pop_intvalue());
    if (op == '=') put32(a, v);
    else if (op == tk_pluseq) put32(a, get32(a) + v);
    else put32(a, get32(a) - v);
}

}  // namespace

void assign_staticvar() {
    if (fast_assignment()) [[likely]]
        return;
    assign_staticvar_general();
}

void assign_pseudovar() {
    basicvars.current++;
    pseudovars[byte_at(basicvars.current)]();
}

void assign_stringdol(waddr descriptor) {
    check_ateol();
    store_string(descriptor, pop_stringvalue());
}

void assiplus_stringdol(waddr descriptor) {
    popped_string s = pop_stringvalue();
    string_value old = checked_string(descriptor);
    if (old.length + s.length > max_string_length) {
        free_if_temp(s);
        error(err_strlen);
    }
    append_string(descriptor, s.length, s.text);
    free_if_temp(s);
}

// @% format strings: [+][E|F|G][width][(.|,)[digits]]. A string that does not fit leaves @%
// as it was.
std::int32_t decode_format(std::int32_t length, waddr text) {
    std::uint32_t original = get32(static_value(0));
    if (length <= 0) return std::int32_t(original & ~0x01000000u);
    std::uint32_t format = original;
    std::int32_t p = 0;
    auto at = [&](std::int32_t i) { return int(byte_at(text + std::uint32_t(i))); };
    auto digits = [&](std::uint32_t& value) {
        value = 0;
        while (p < length && at(p) >= '0' && at(p) <= '9') value = (value * 10 + std::uint32_t(at(p++) - '0')) & 0xff;
    };
    if (at(0) == '+') {
        format |= 0x01000000u;
        if (++p == length) return std::int32_t(format);
    } else {
        format &= ~0x01000000u;
    }
    int letter = at(p) & ~0x20;
    if (letter == 'E' || letter == 'F' || letter == 'G') {
        std::uint32_t kind = letter == 'E' ? 1 : letter == 'F' ? 2 : 0;
        format = (format & ~0x00ff0000u) | kind << 16;
        if (++p == length) return std::int32_t(format);
    }
    if (at(p) >= '0' && at(p) <= '9') {
        std::uint32_t width;
        digits(width);
        format = (format & ~0xffu) | width;
        if (p == length) return std::int32_t(format);
    }
    if (at(p) == ',') format |= 0x80000000u;
    else if (at(p) == '.') format &= ~0x80000000u;
    else return std::int32_t(original);
    if (++p == length) return std::int32_t(format);
    if (at(p) < '0' || at(p) > '9') return std::int32_t(original);
    std::uint32_t places;
    digits(places);
    if (p != length) return std::int32_t(original);
    return std::int32_t((format & ~0xff00u) | places << 8);
}
