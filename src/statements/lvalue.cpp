// lvalue.cpp - turns the tokens at current into an lvalue: a type code and an arena address.
// Every statement that stores into a variable or an indirection comes through get_lvalue.
//
// The first time a variable reference (tk_xvar) is met its name is looked up, or created, and
// the token is rewritten in place as its resolved form, whose operand is the arena offset of the
// value (scalars) or of the variable record (arrays). Those operands, the records they lead to and
// the array descriptors behind them all live in memory a program can reach, so every offset read
// back is checked before it is followed; a bad one is an error, never a stray access.

#include <array>
#include <cstdio>
#include <cstring>

#include "core/errors.h"
#include "core/memory.h"
#include "expressions/evaluate.h"
#include "program/tokens.h"
#include "statements/assign.h"
#include "variables/structures.h"
#include "variables/variables.h"

namespace {

using lvalue_handler = void (*)(lvalue&);

constexpr const char* module_name = "lvalue";


bool is_array_type(std::int32_t type) {
    return type == vt_intarray || type == vt_floatarray || type == vt_strarray;
}

// Checks a cached variable record offset and returns the record's array type.
std::int32_t checked_array_record(waddr record) {
    check_arena(record, variable_record_size, module_name);
    std::int32_t type = gets32(record + vr_type);
    if (!is_array_type(type)) [[unlikely]]
        internal_error(module_name);
    return type;
}

// The value of a static integer variable named by the operand byte at p.
waddr static_address(waddr p) {
    std::uint32_t index = byte_at(p);
    if (index >= std::uint32_t(static_var_count)) [[unlikely]]
        internal_error(module_name);
    return static_value(int(index));
}

// The "?" or "!" after a resolved base variable, and the address it leads to.
void indirect_from(lvalue& destination, std::int32_t base) {
    std::uint8_t op = byte_at(basicvars.current);
    if (op != '?' && op != '!') [[unlikely]]
        error(err_syntax);
    destination.type = op == '?' ? vt_intbyteptr : vt_intwordptr;
    basicvars.current++;
    destination.address = std::uint32_t(base) + std::uint32_t(eval_intfactor());
}

[[noreturn]] void lv_syntax(lvalue&) { error(err_syntax); }

[[noreturn]] void lv_badtoken(lvalue&) { internal_error(module_name); }

void do_staticvar(lvalue& destination) {
    destination.type = vt_intword;
    destination.address = static_address(basicvars.current + 1);
    basicvars.current += 2;
}

void do_intvar(lvalue& destination) {
    waddr a = get_address(basicvars.current);
    check_arena(a, 4, module_name);
    destination = {vt_intword, a};
    basicvars.current += 5;
}

void do_floatvar(lvalue& destination) {
    waddr a = get_address(basicvars.current);
    check_arena(a, 8, module_name);
    destination = {vt_float, a};
    basicvars.current += 5;
}

void do_stringvar(lvalue& destination) {
    waddr a = get_address(basicvars.current);
    check_arena(a, string_descriptor_size, module_name);
    destination = {vt_stringdol, a};
    basicvars.current += 5;
}

// A whole array: name() . The lvalue addresses the record's descriptor slot.
void do_arrayvar(lvalue& destination) {
    waddr record = get_address(basicvars.current);
    destination.type = checked_array_record(record);
    destination.address = record + vr_value;
    basicvars.current += 5;
    if (byte_at(basicvars.current) != ')') [[unlikely]]
        error(err_rparmiss);
    basicvars.current++;
}

// An array element, name(i, j, ...), possibly the base of a following ? or ! indirection.
void do_elementvar(lvalue& destination) {
    waddr record = get_address(basicvars.current);
    std::int32_t type = checked_array_record(record);
    basicvars.current += 5;
    waddr descriptor = get32(record + vr_value);
    if (descriptor == null_addr) [[unlikely]]
        error(err_nodims, variable_name(record));
    descriptor = checked_descriptor(descriptor, array_element_size(type));
    std::uint32_t dimcount = get32(descriptor + ad_dimcount);
    std::uint32_t position = 0;
    std::uint32_t n = 0;
    for (;;) {
        std::int32_t index = eval_integer();
        std::uint32_t size = get32(descriptor + ad_dims + 4 * n);
        if (index < 0 || std::uint32_t(index) >= size) [[unlikely]]
            error(err_badindex, index, variable_name(record));
        position = position * size + std::uint32_t(index);   // below the checked total
        ++n;
        if (byte_at(basicvars.current) != ',') break;
        if (n >= dimcount) [[unlikely]]
            error(err_indexcount, variable_name(record));
        basicvars.current++;
    }
    if (byte_at(basicvars.current) != ')') [[unlikely]]
        error(err_rparmiss);
    if (n != dimcount) [[unlikely]]
        error(err_indexcount, variable_name(record));
    basicvars.current++;
    std::int32_t element_type = type - vt_array_flag;
    std::uint32_t element_size = element_type == vt_intword ? 4 : 8;
    waddr element = get32(descriptor + ad_elements) + position * element_size;
    check_arena(element, element_size, module_name);
    std::uint8_t next = byte_at(basicvars.current);
    if (next == '?' || next == '!') {
        std::int32_t base;
        if (element_type == vt_intword) base = gets32(element);
        else if (element_type == vt_float) base = to_int(getdouble(element));
        else error(err_numvar);
        indirect_from(destination, base);
        return;
    }
    destination = {element_type, element};
}

void do_intindvar(lvalue& destination) {
    waddr a = get_address(basicvars.current);
    check_arena(a, 4, module_name);
    basicvars.current += 5;
    indirect_from(destination, gets32(a));
}

void do_floatindvar(lvalue& destination) {
    waddr a = get_address(basicvars.current);
    check_arena(a, 8, module_name);
    basicvars.current += 5;
    indirect_from(destination, to_int(getdouble(a)));
}

void do_statindvar(lvalue& destination) {
    waddr a = static_address(basicvars.current + 1);
    basicvars.current += 2;
    indirect_from(destination, gets32(a));
}

// ?addr, !addr, |addr, $addr at the start of the lvalue.
void do_unaryind(lvalue& destination) {
    switch (byte_at(basicvars.current)) {
    case '?': destination.type = vt_intbyteptr; break;
    case '!': destination.type = vt_intwordptr; break;
    case '|': destination.type = vt_floatptr; break;
    default:
        destination.type = vt_dolstrptr;
        if (byte_at(basicvars.current + 1) == '$') {   // $$p: a zero-terminated string
            // (not a LOCAL or a formal: only assignment stores into it)
            if (basicvars.run_flags & rf_making_local) [[unlikely]]
                error(err_syntax);
            destination.type = vt_zstrptr;
            basicvars.current++;
        }
        break;
    }
    basicvars.current++;
    destination.address = std::uint32_t(eval_intfactor());
}

void fix_address(lvalue& destination);

// Entered with current on the first byte of an lvalue; fills the lvalue and leaves current
// after it. Bytes a line can hold that start no lvalue are a syntax error; bytes that never
// appear in an executable form are the internal error.
constexpr auto lvalue_table = [] {
    std::array<lvalue_handler, 256> t{};
    t.fill(lv_syntax);
    for (int c = 0x0e; c <= 0x0f; ++c) t[c] = lv_badtoken;
    for (int c = 0x19; c <= 0x1d; ++c) t[c] = lv_badtoken;
    t[tk_bytevar] = lvalue_bytevar;
    t[tk_structref] = lvalue_structure;
    t[tk_bytearrayref] = lvalue_bytearray;
    for (int c = '0'; c <= '9'; ++c) t[c] = lv_badtoken;
    for (int c = 'A'; c <= 'Z'; ++c) t[c] = lv_badtoken;
    for (int c = 'a'; c <= 'z'; ++c) t[c] = lv_badtoken;
    for (int c = 0xee; c <= 0xfb; ++c) t[c] = lv_badtoken;
    t[' '] = t['"'] = t[0x7f] = lv_badtoken;
    t[tk_xvar] = fix_address;
    t[tk_staticvar] = do_staticvar;
    t[tk_intvar] = do_intvar;
    t[tk_floatvar] = do_floatvar;
    t[tk_stringvar] = do_stringvar;
    t[tk_arrayvar] = do_arrayvar;
    t[tk_arrayref] = t[tk_arrayref2] = do_elementvar;
    t[tk_intindvar] = do_intindvar;
    t[tk_floatindvar] = do_floatindvar;
    t[tk_statindvar] = do_statindvar;
    t['!'] = t['$'] = t['?'] = t['|'] = do_unaryind;
    return t;
}();

// First use of a variable reference: find or create the variable, rewrite the token as its
// resolved form and carry on as that form.
void fix_address(lvalue& destination) {
    waddr token = basicvars.current;
    waddr name = get_srcaddr(token);
    if (get16(token + 1) > token || !in_arena(name, 1)) [[unlikely]]
        internal_error(module_name);
    std::uint32_t length = skip_name(name) - name;
    if (extended_name(name, length)) return extended_lvalue(destination);
    std::uint8_t last = byte_at(name + length - 1);
    bool is_array = last == '(' || last == '[';
    bool making_local = (basicvars.run_flags & rf_making_local) != 0;
    waddr record = find_variable(name, length);
    if (record == null_addr) {
        if (is_array && !(making_local && byte_at(token + 5) == ')'))
            error(err_arraymiss, tocstring(name, length));
        record = create_variable(name, length, null_addr);
    } else if (is_array && !making_local && get32(record + vr_value) == null_addr) {
        error(err_nodims, variable_name(record));
    }
    std::int32_t type = gets32(record + vr_type);
    std::uint8_t next = byte_at(token + 5);
    if (is_array_type(type)) {
        set_byte(token, next == ')' ? tk_arrayvar : tk_arrayref);
        set_address(token, record);
    } else if (next == '?' || next == '!') {
        if (type == vt_intword) set_byte(token, tk_intindvar);
        else if (type == vt_float) set_byte(token, tk_floatindvar);
        else error(err_numvar);
        set_address(token, record + vr_value);
    } else {
        switch (type) {
        case vt_intword: set_byte(token, tk_intvar); break;
        case vt_float: set_byte(token, tk_floatvar); break;
        case vt_stringdol: set_byte(token, tk_stringvar); break;
        default: internal_error(module_name);
        }
        set_address(token, record + vr_value);
    }
    lvalue_table[byte_at(token)](destination);
}

}  // namespace

void get_lvalue(lvalue& destination) { lvalue_table[byte_at(basicvars.current)](destination); }
