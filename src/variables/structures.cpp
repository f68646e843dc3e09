// structures.cpp - structures, byte variables, the address of a variable and zero-terminated
// strings at an address: the forms the later dialect added to BASIC V's variables.
//
// A structure variable is a variable record named "s{" whose 8-byte value is the structure's
// two-word record: the first word locates its layout, the second its data. ^s{} is the address of
// that record, and a program may write the second word to make s name other data. An array of
// structures keeps, in its first word, an array header (the element layout and the count) and in
// its second the data of all the elements one after another.
//
// A layout lives in the heap: a magic word, the data size, the member count, then one entry per
// member (name, kind, offset, size, extra: the dimensions of an array member or the layout of a
// nested structure, element count). Members lie in order with no padding: integers 4 bytes,
// floats 8, bytes 1, strings a string descriptor (8), arrays their elements, nested structures
// their data. All of it, and the data, is memory a program can poke: every layout is checked
// when it is used, every member against its layout, the data against the workspace, and a bad
// one is an error that names the structure.
//
// In a line, s.a% is kept as the name s, a ".", and the member name a% as a name of its own; the
// executable form has the dialect's reading of that (s, the number ".", a%), which is what it
// means when there is no structure s{}. The first evaluation decides: with a structure s{} the
// reference becomes tk_structref and the "." and member tokens after it are read from here on.

#include "variables/structures.h"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/errors.h"
#include "core/heap.h"
#include "core/memory.h"
#include "core/statement.h"
#include "expressions/evaluate.h"
#include "program/tokens.h"
#include "statements/assign.h"
#include "statements/stack.h"
#include "variables/strings.h"
#include "variables/variables.h"

namespace {

constexpr const char* module_name = "structures";

constexpr std::uint32_t layout_magic = 0x4c525453;   // "STRL"
constexpr std::uint32_t array_magic = 0x41525453;    // "STRA"
// layout: magic, size, count, members
constexpr std::uint32_t ly_magic = 0, ly_size = 4, ly_count = 8, ly_members = 12;
// member: name, kind, offset, size, extra, element count
constexpr std::uint32_t mb_name = 0, mb_kind = 4, mb_offset = 8, mb_size = 12, mb_extra = 16, mb_count = 20,
                        member_size = 24;
// array header: magic, element layout, count
constexpr std::uint32_t ah_magic = 0, ah_layout = 4, ah_count = 8, array_header_size = 12;
// dimensions of an array member: count, then the sizes
constexpr int max_nesting = 32;
constexpr std::uint32_t largest_structure = 1u << 24;

bool in_heap(waddr p, std::uint32_t n) {
    return p >= basicvars.lomem && p <= basicvars.heap_top && n <= basicvars.heap_top - p;
}

bool in_data(waddr p, std::uint64_t n) {
    return p >= basicvars.lomem && p <= basicvars.workspace_end && n <= basicvars.workspace_end - p;
}

// ---- names ----

// The name a variable token refers back to (the source form), checked.
waddr token_source(waddr token) {
    if (get16(token + 1) > token) [[unlikely]]
        internal_error(module_name);
    waddr name = get_srcaddr(token);
    check_arena(name, 1, module_name);
    return name;
}

std::string name_at(waddr name, std::uint32_t length) {
    check_arena(name, length, module_name);
    return std::string(reinterpret_cast<const char*>(host(name)), length);
}

std::string token_name(waddr token) {
    waddr name = token_source(token);
    return name_at(name, skip_name(name) - name);
}

// A structure record's name for messages, without its "{".
std::string shown_name(waddr record) {
    std::string s = variable_name(record);
    if (!s.empty() && s.back() == '{') s.pop_back();
    return s;
}

// Whether the source form continues after the name ending at `end` with ".member".
bool member_after(waddr end) { return byte_at(end) == '.' && byte_at(end + 1) == tk_xvar; }

// Whether the executable form at p is a member step: the number "." made of a "." typed right
// before a member name.
bool member_step(waddr p) {
    if (byte_at(p) != tk_intzero || byte_at(p + 1) != tk_xvar) return false;
    waddr name = token_source(p + 1);
    return name >= 2 && byte_at(name - 1) == tk_xvar && byte_at(name - 2) == '.';
}

// ---- layouts and views ----

struct member {
    std::string_view name;
    std::int32_t kind;
    std::uint32_t offset, size, extra, count;
};

struct view {
    waddr record;   // for messages
    waddr layout;
    waddr data;
    std::uint32_t size;
};

[[noreturn]] void broken_layout(waddr record) { error(err_structbroken, shown_name(record).c_str()); }

// Checks the layout at `layout` and returns its data size.
std::uint32_t layout_size(waddr layout, waddr record) {
    if (!in_heap(layout, ly_members) || get32(layout + ly_magic) != layout_magic) [[unlikely]]
        broken_layout(record);
    std::uint32_t count = get32(layout + ly_count);
    std::uint32_t size = get32(layout + ly_size);
    if (count == 0 || count > (basicvars.heap_top - layout - ly_members) / member_size || size == 0 ||
        size > largest_structure) [[unlikely]]
        broken_layout(record);
    return size;
}

bool valid_kind(std::int32_t kind) {
    switch (kind) {
    case vt_intword: case vt_float: case vt_stringdol: case vt_bytevar: case vt_intarray: case vt_floatarray:
    case vt_strarray: case vt_bytearray: case vt_struct: return true;
    default: return false;
    }
}

std::uint32_t element_bytes(std::int32_t kind) {
    switch (kind) {
    case vt_intword: case vt_intarray: return 4;
    case vt_bytevar: case vt_bytearray: return 1;
    default: return 8;
    }
}

// Member i of a layout already checked by layout_size, itself checked against the layout.
member member_at(waddr layout, std::uint32_t i, waddr record) {
    waddr m = layout + ly_members + i * member_size;
    member r;
    r.kind = gets32(m + mb_kind);
    r.offset = get32(m + mb_offset);
    r.size = get32(m + mb_size);
    r.extra = get32(m + mb_extra);
    r.count = get32(m + mb_count);
    waddr name = get32(m + mb_name);
    if (!valid_kind(r.kind) || std::uint64_t(r.offset) + r.size > get32(layout + ly_size) || !in_heap(name, 1))
        [[unlikely]]
        broken_layout(record);
    const void* end = std::memchr(host(name), 0, basicvars.heap_top - name);
    if (end == nullptr) [[unlikely]]
        broken_layout(record);
    r.name = {reinterpret_cast<const char*>(host(name)),
              std::size_t(static_cast<const std::uint8_t*>(end) - host(name))};
    if (r.kind == vt_struct) {
        if (layout_size(r.extra, record) != r.size) [[unlikely]]
            broken_layout(record);
    } else if (r.kind & vt_array_flag) {
        if (std::uint64_t(r.count) * element_bytes(r.kind) != r.size || !in_heap(r.extra, 4)) [[unlikely]]
            broken_layout(record);
        std::uint32_t dims = get32(r.extra);
        if (dims < 1 || dims > max_dimensions || !in_heap(r.extra, 4 + 4 * dims)) [[unlikely]]
            broken_layout(record);
    } else if (r.size != element_bytes(r.kind)) [[unlikely]] {
        broken_layout(record);
    }
    return r;
}

bool find_member(const view& v, std::string_view name, member& found) {
    std::uint32_t count = get32(v.layout + ly_count);
    for (std::uint32_t i = 0; i < count; ++i) {
        member m = member_at(v.layout, i, v.record);
        if (m.name == name) {
            found = m;
            return true;
        }
    }
    return false;
}

waddr checked_record(waddr record) {
    check_arena(record, variable_record_size, module_name);
    if (gets32(record + vr_type) != vt_struct) [[unlikely]]
        internal_error(module_name);
    return record;
}

bool is_array_header(waddr word) { return in_heap(word, array_header_size) && get32(word + ah_magic) == array_magic; }

// The view of a plain structure, or of element `index` of an array of structures (index < 0:
// the structure must be a plain one).
view structure_view(waddr record, std::int64_t index) {
    waddr slot = record + vr_value;
    waddr first = get32(slot);
    waddr data = get32(slot + 4);
    if (first == null_addr) error(err_structdims, shown_name(record).c_str());
    view v{record, first, data, 0};
    std::uint64_t count = 1;
    if (is_array_header(first)) {
        if (index < 0) error(err_syntax);
        v.layout = get32(first + ah_layout);
        count = get32(first + ah_count);
        if (index >= std::int64_t(count)) error(err_badindex, int(index), (shown_name(record) + "{(").c_str());
    } else if (index >= 0) {
        error(err_syntax);   // p{(i)} of a structure that is not an array
    }
    v.size = layout_size(v.layout, record);
    if (!in_data(data, count * v.size)) error(err_structaddr, shown_name(record).c_str());
    if (index > 0) v.data = data + std::uint32_t(index) * v.size;
    return v;
}

// What a reference comes to: a member's place, or a whole structure.
struct reference {
    bool whole = false;
    lvalue place{vt_nothing, 0};   // a member, or for a whole structure {vt_struct, its record's slot or 0}
    view v{};
};

// Subscripts of an array member, from current (after its name's "("), to the element's address.
waddr member_element(const view& v, const member& m) {
    std::uint32_t dims = get32(m.extra);
    // The member as the program names it, "s.a(" (the messages add the ")").
    auto name = [&] {
        return (v.record != null_addr ? shown_name(v.record) + "." : std::string()) + std::string(m.name);
    };
    std::uint64_t position = 0;
    std::uint32_t n = 0;
    for (;;) {
        std::int32_t index = eval_integer();
        std::uint32_t size = get32(m.extra + 4 + 4 * n);
        if (index < 0 || std::uint32_t(index) >= size)
            error(err_badindex, index, name().c_str());
        position = position * size + std::uint32_t(index);
        ++n;
        if (byte_at(basicvars.current) != ',') break;
        if (n >= dims) error(err_indexcount, name().c_str());
        ++basicvars.current;
    }
    if (byte_at(basicvars.current) != ')') error(err_rparmiss);
    if (n != dims) error(err_indexcount, std::string(m.name.substr(0, m.name.size() - 1)).c_str());
    ++basicvars.current;
    std::uint32_t bytes = element_bytes(m.kind);
    if ((position + 1) * bytes > m.size) [[unlikely]]
        broken_layout(v.record);
    return v.data + m.offset + std::uint32_t(position) * bytes;
}

lvalue place_of(std::int32_t kind, waddr address) {
    switch (kind) {
    case vt_intword: case vt_intarray: return {vt_intword, address};
    case vt_float: case vt_floatarray: return {vt_float, address};
    case vt_stringdol: case vt_strarray: return {vt_stringdol, address};
    default: return {vt_intbyteptr, address};
    }
}

// The member steps from current on (at least one), starting in the structure `v`.
reference member_chain(view v) {
    for (int depth = 0;; ++depth) {
        if (depth > max_nesting || !member_step(basicvars.current)) error(err_syntax);
        waddr token = basicvars.current + 1;
        waddr name = token_source(token);
        waddr end = skip_name(name);
        std::string key = name_at(name, end - name);
        basicvars.current = token + 5;
        bool nested = member_after(end);
        if (nested) key += '{';
        member m;
        if (!find_member(v, key, m)) {
            if (nested && find_member(v, key.substr(0, key.size() - 1), m)) error(err_structwanted);   // s.a%.x
            error(err_nomember, key.c_str(), shown_name(v.record).c_str());
        }
        waddr at = v.data + m.offset;
        if (m.kind == vt_struct) {
            v = {v.record, m.extra, at, m.size};
            if (nested) continue;
            // s.f{}: the nested structure as a whole
            if (byte_at(basicvars.current) != '}') error(err_syntax);
            ++basicvars.current;
            reference r;
            r.whole = true;
            r.place = {vt_struct, null_addr};
            r.v = v;
            if (member_step(basicvars.current)) return member_chain(v);
            return r;
        }
        if (nested) error(err_nomember, key.c_str(), shown_name(v.record).c_str());
        reference r;
        r.place = place_of(m.kind, (m.kind & vt_array_flag) ? member_element(v, m) : at);
        std::uint8_t op = byte_at(basicvars.current);
        if (op == '?' || op == '!') {
            // s.p%?i, s.p%!i: the member as the base address of an indirection
            std::int32_t base;
            if (r.place.type == vt_intword) base = gets32(r.place.address);
            else if (r.place.type == vt_float) base = to_int(getdouble(r.place.address));
            else if (r.place.type == vt_intbyteptr) base = byte_at(r.place.address);
            else error(err_numvar);
            ++basicvars.current;
            std::uint32_t target = std::uint32_t(base) + std::uint32_t(eval_intfactor());
            r.place = {op == '?' ? vt_intbyteptr : vt_intwordptr, target};
        }
        return r;
    }
}

// A resolved structure reference: current after its token.
reference structure_reference(waddr record) {
    checked_record(record);
    std::uint8_t b = byte_at(basicvars.current);
    if (b == tk_intzero) return member_chain(structure_view(record, -1));
    reference r;
    r.whole = true;
    if (b == '}') {
        ++basicvars.current;
        waddr first = get32(record + vr_value);
        if (is_array_header(first)) {
            // p{} as a whole: only its record can be used
            r.place = {vt_structarray, record + vr_value};
            r.v = {record, null_addr, null_addr, 0};
            return r;
        }
        r.v = structure_view(record, -1);
        r.place = {vt_struct, record + vr_value};
    } else if (b == '(') {
        ++basicvars.current;
        std::int32_t index = eval_integer();
        if (byte_at(basicvars.current) != ')') error(err_rparmiss);
        ++basicvars.current;
        if (byte_at(basicvars.current) != '}') error(err_syntax);
        ++basicvars.current;
        if (index < 0) error(err_badindex, index, (shown_name(record) + "{(").c_str());
        r.v = structure_view(record, index);
        r.place = {vt_struct, null_addr};
    } else {
        error(err_syntax);
    }
    if (member_step(basicvars.current)) return member_chain(r.v);
    return r;
}

// The whole structure that an evaluation last gave as a number, so that t{} = s{} can check the
// layouts.
struct {
    bool valid = false;
    view v{};
    std::uint32_t generation = 0;
} last_whole;

// The places p{(i)} and s.f{} on the left of an assignment, which are known by their data
// address alone, with their views until the value has been evaluated (an FN in the value may
// take other places meanwhile).
struct target_entry {
    bool valid = false;
    view v{};
    std::uint32_t generation = 0;
};
constexpr std::size_t target_count = 16;
target_entry targets[target_count];
std::size_t next_target = 0;

void push_place(const lvalue& place) {
    switch (place.type) {
    case vt_intword: push_int(gets32(place.address)); break;
    case vt_float: push_float(getdouble(place.address)); break;
    case vt_intbyteptr:
        check_read(place.address, 1);
        push_int(byte_at(place.address));
        break;
    case vt_intwordptr: push_int(get_integer(place.address)); break;
    case vt_stringdol: {
        string_value s = checked_string(place.address);
        push_string(s.length, s.text);
        break;
    }
    default: internal_error(module_name);
    }
}

// ---- byte arrays ----

waddr byte_descriptor(waddr record) {
    check_arena(record, variable_record_size, module_name);
    if (gets32(record + vr_type) != vt_bytearray) [[unlikely]]
        internal_error(module_name);
    waddr descriptor = get32(record + vr_value);
    if (descriptor == null_addr) error(err_nodims, variable_name(record));
    return checked_descriptor(descriptor, 1);
}

// name(i, j, ...) of a byte array: current at the first subscript; the element's address.
waddr byte_element(waddr record) {
    waddr descriptor = byte_descriptor(record);
    std::uint32_t dims = get32(descriptor + ad_dimcount);
    std::uint32_t position = 0, n = 0;
    for (;;) {
        std::int32_t index = eval_integer();
        descriptor = byte_descriptor(record);   // a function in the subscript may have changed it
        std::uint32_t size = get32(descriptor + ad_dims + 4 * n);
        if (index < 0 || std::uint32_t(index) >= size) error(err_badindex, index, variable_name(record));
        position = position * size + std::uint32_t(index);
        ++n;
        if (byte_at(basicvars.current) != ',') break;
        if (n >= dims) error(err_indexcount, variable_name(record));
        ++basicvars.current;
    }
    if (byte_at(basicvars.current) != ')') error(err_rparmiss);
    if (n != dims) error(err_indexcount, variable_name(record));
    ++basicvars.current;
    if (position >= get32(descriptor + ad_total)) [[unlikely]]
        internal_error(module_name);
    return get32(descriptor + ad_elements) + position;
}

// ---- resolution ----

// Rewrites the tk_xvar at `token` as `resolved` with operand `target`.
void resolve(waddr token, std::uint8_t resolved, waddr target) {
    set_byte(token, resolved);
    set_address(token, target);
}

// The structure a reference names: "s{" itself, or "s" followed by a member.
waddr structure_record(waddr name, std::uint32_t length, bool braced) {
    std::string text = name_at(name, length);
    if (!braced) text += '{';
    return find_variable_named(text, name);
}

}  // namespace

bool extended_name(waddr name, std::uint32_t length) {
    if (length == 0) return false;
    std::uint8_t last = byte_at(name + length - 1);
    if (last == '{' || last == '&') return true;
    if (last == '(' && length >= 2 && byte_at(name + length - 2) == '&') return true;
    return member_after(name + length);
}

bool extended_factor() {
    waddr token = basicvars.current;
    waddr name = token_source(token);
    std::uint32_t length = skip_name(name) - name;
    std::uint8_t last = byte_at(name + length - 1);
    if (last == '&') {
        waddr record = find_variable(name, length);
        if (record == null_addr) error(err_varmiss, name_at(name, length).c_str());
        resolve(token, tk_bytevar, record + vr_value);
        factor_bytevar();
        return true;
    }
    if (last == '(') {
        waddr record = find_variable(name, length);
        if (record == null_addr) error(err_arraymiss, name_at(name, length - 1).c_str());
        if (byte_at(token + 5) == ')') error(err_bytewhole);
        resolve(token, tk_bytearrayref, record);
        factor_bytearray();
        return true;
    }
    bool braced = last == '{';
    waddr record = structure_record(name, length, braced);
    if (record == null_addr) {
        if (braced) error(err_structmiss, name_at(name, length - 1).c_str());
        // a.b with no structure a{}: the older reading, unless there is no a either
        if (find_variable(name, length) != null_addr) return false;
        error(err_structmiss, name_at(name, length).c_str());
    }
    resolve(token, tk_structref, record);
    factor_structure();
    return true;
}

void extended_lvalue(lvalue& place) {
    waddr token = basicvars.current;
    waddr name = token_source(token);
    std::uint32_t length = skip_name(name) - name;
    std::uint8_t last = byte_at(name + length - 1);
    bool making_local = (basicvars.run_flags & rf_making_local) != 0;
    if (last == '&') {
        waddr record = find_variable(name, length);
        if (record == null_addr) record = create_variable(name, length, null_addr);
        resolve(token, tk_bytevar, record + vr_value);
        lvalue_bytevar(place);
        return;
    }
    if (last == '(') {
        waddr record = find_variable(name, length);
        if (byte_at(token + 5) == ')') error(err_bytewhole);
        if (record == null_addr) error(err_arraymiss, name_at(name, length - 1).c_str());
        resolve(token, tk_bytearrayref, record);
        lvalue_bytearray(place);
        return;
    }
    bool braced = last == '{';
    waddr record = structure_record(name, length, braced);
    if (record == null_addr) {
        if (!(braced && making_local)) error(err_structmiss, name_at(name, braced ? length - 1 : length).c_str());
        record = create_variable(name, length, null_addr);
    }
    if (making_local && braced) {
        // LOCAL t{} or a formal a{}: the record itself, whatever it holds now
        if (byte_at(token + 5) != '}') error(err_syntax);
        resolve(token, tk_structref, record);
        basicvars.current = token + 6;
        place = {vt_struct, record + vr_value};
        return;
    }
    resolve(token, tk_structref, record);
    lvalue_structure(place);
}

void factor_bytevar() {
    waddr a = get_address(basicvars.current);
    check_arena(a, 1, module_name);
    push_int(byte_at(a));
    basicvars.current += 5;
}

void lvalue_bytevar(lvalue& place) {
    waddr a = get_address(basicvars.current);
    check_arena(a, 1, module_name);
    place = {vt_intbyteptr, a};
    basicvars.current += 5;
}

void factor_bytearray() {
    waddr record = get_address(basicvars.current);
    basicvars.current += 5;
    push_int(byte_at(byte_element(record)));
}

void lvalue_bytearray(lvalue& place) {
    waddr record = get_address(basicvars.current);
    basicvars.current += 5;
    place = {vt_intbyteptr, byte_element(record)};
}

void factor_structure() {
    waddr record = get_address(basicvars.current);
    basicvars.current += 5;
    reference r = structure_reference(record);
    if (!r.whole) {
        push_place(r.place);
        return;
    }
    if (r.place.type == vt_structarray) error(err_structwanted);
    last_whole = {true, r.v, heap_generation()};
    push_int(std::int32_t(r.v.data));
}

void lvalue_structure(lvalue& place) {
    waddr record = get_address(basicvars.current);
    basicvars.current += 5;
    if ((basicvars.run_flags & rf_making_local) && byte_at(basicvars.current) == '}') {
        // LOCAL t{} again: the record itself, whatever it holds now
        checked_record(record);
        ++basicvars.current;
        place = {vt_struct, record + vr_value};
        return;
    }
    reference r = structure_reference(record);
    if (r.place.type == vt_structarray) error(err_structwanted);   // p{} of an array of structures
    if (r.whole && r.place.address == null_addr) {
        // p{(i)} or s.f{}: assigned through its data, with the view kept for the assignment
        if (basicvars.run_flags & rf_making_local) error(err_syntax);
        targets[next_target] = {true, r.v, heap_generation()};
        next_target = (next_target + 1) % target_count;
        place = {vt_structdata, r.v.data};
        return;
    }
    place = r.place;
}

// ---- ^ and $$ ----

void factor_addressof() {
    ++basicvars.current;
    std::uint8_t b = byte_at(basicvars.current);
    if (b == tk_xvar) {
        // ^ of a name never creates it
        waddr name = token_source(basicvars.current);
        std::uint32_t length = skip_name(name) - name;
        std::uint8_t last = byte_at(name + length - 1);
        bool braced = last == '{';
        if (braced || member_after(name + length)) {
            waddr record = structure_record(name, length, braced);
            if (record == null_addr) error(err_structmiss, name_at(name, braced ? length - 1 : length).c_str());
            resolve(basicvars.current, tk_structref, record);
            b = tk_structref;
        } else if (find_variable(name, length) == null_addr) {
            if (last == '(' || last == '[') error(err_arraymiss, name_at(name, length - 1).c_str());
            error(err_varmiss, name_at(name, length).c_str());
        }
    }
    if (b == tk_structref) {
        waddr record = get_address(basicvars.current);
        basicvars.current += 5;
        reference r = structure_reference(record);
        if (r.whole && r.place.address == null_addr) {
            push_int(std::int32_t(r.v.data));   // ^p{(i)}, ^s.f{}: no record of their own: their data
            return;
        }
        push_int(std::int32_t(r.place.address));
        return;
    } else if (b == tk_staticvar) {
        // @% and A%..Z% live outside the workspace, where indirection cannot reach: an address
        // of theirs could not be used, so asking for one is the error
        error(err_addressrange);
    } else if (!(b == tk_xvar || (b >= tk_intvar && b <= tk_statindvar) || b == tk_bytevar ||
                 b == tk_bytearrayref || b == '?' || b == '!' || b == '|' || b == '$')) {
        error(err_syntax);
    }
    lvalue place;
    get_lvalue(place);
    push_int(std::int32_t(place.address));
}

void factor_zstring() {
    basicvars.current += 2;
    std::uint32_t a = std::uint32_t(eval_intfactor());
    check_read(a, 1);
    std::uint32_t limit = basicvars.workspace_end - a;
    if (limit > std::uint32_t(max_string_length) + 1) limit = std::uint32_t(max_string_length) + 1;
    const void* end = std::memchr(host(a), 0, limit);
    if (end == nullptr) error(err_strlen);
    std::int32_t length = std::int32_t(static_cast<const std::uint8_t*>(end) - host(a));
    push_dolstring(length, a);
}

namespace {

// Writes s and a zero byte at a (checked once a temporary text has been moved aside).
void write_zstring(waddr a, const popped_string& s) {
    waddr text = s.text;
    std::int32_t length = s.length;
    if (s.temp && length > 0) {
        std::memmove(host(basicvars.string_work), host(s.text), std::size_t(length));
        text = basicvars.string_work;
    }
    free_if_temp(s);
    check_write(a, std::uint32_t(length) + 1);
    if (length > 0) std::memmove(host(a), host(text), std::size_t(length));
    set_byte(a + std::uint32_t(length), 0);
}

std::int32_t zstring_length(waddr a) {
    check_read(a, 1);
    std::uint32_t limit = basicvars.workspace_end - a;
    if (limit > std::uint32_t(max_string_length) + 1) limit = std::uint32_t(max_string_length) + 1;
    const void* end = std::memchr(host(a), 0, limit);
    if (end == nullptr) error(err_strlen);
    return std::int32_t(static_cast<const std::uint8_t*>(end) - host(a));
}

}  // namespace

void assign_zstring(waddr address) {
    check_ateol();
    write_zstring(address, pop_stringvalue());
}

void assiplus_zstring(waddr address) {
    popped_string s = pop_stringvalue();
    std::int32_t old = zstring_length(address);
    if (old + s.length > max_string_length) {
        free_if_temp(s);
        error(err_strlen);
    }
    write_zstring(address + std::uint32_t(old), s);
}

// ---- DIM ----

namespace {

struct member_decl {
    std::string name;
    std::int32_t kind;
    std::uint32_t offset, size, count;
    waddr extra;
};

waddr copy_text(const std::string& text) {
    waddr block = allocmem(std::uint32_t(text.size()) + 1);
    std::memcpy(host(block), text.data(), text.size());
    set_byte(block + std::uint32_t(text.size()), 0);
    return block;
}

// The members from current (after the "{") to the matching "}", written as a layout in the heap.
waddr parse_layout(const std::string& shown, int depth) {
    if (depth > max_nesting) error(err_syntax);
    std::vector<member_decl> members;
    std::uint64_t offset = 0;
    for (;;) {
        if (byte_at(basicvars.current) != tk_xvar) error(err_novarname);
        std::string name = token_name(basicvars.current);
        basicvars.current += 5;
        for (const member_decl& m : members)
            if (m.name == name) error(err_dupstruct, (shown + "." + name).c_str());
        member_decl m{name, vt_float, std::uint32_t(offset), 8, 1, null_addr};
        char last = name.back();
        if (last == '{') {
            m.kind = vt_struct;
            if (byte_at(basicvars.current) == '}') error(err_syntax);   // f{} declares nothing
            m.extra = parse_layout(shown + "." + name.substr(0, name.size() - 1), depth + 1);
            m.size = get32(m.extra + ly_size);
        } else if (last == '(' || last == '[') {
            char before = name.size() >= 2 ? name[name.size() - 2] : 0;
            m.kind = before == '%' ? vt_intarray : before == '$' ? vt_strarray : before == '&' ? vt_bytearray : vt_floatarray;
            std::vector<std::uint32_t> sizes;
            std::uint64_t total = 1;
            std::string array_name = name.substr(0, name.size() - 1);
            for (;;) {
                if (sizes.size() == std::size_t(max_dimensions)) error(err_dimcount, array_name.c_str());
                std::int32_t bound = eval_integer();
                if (bound < 0) error(err_negdim, array_name.c_str());
                sizes.push_back(std::uint32_t(bound) + 1);
                total *= std::uint64_t(bound) + 1;
                if (total > largest_structure) error(err_badarraydim, array_name.c_str());
                std::uint8_t c = byte_at(basicvars.current);
                ++basicvars.current;
                if (c == ',') continue;
                if (c == ')' || c == ']') break;
                error(err_corpnext);
            }
            m.count = std::uint32_t(total);
            m.size = m.count * element_bytes(m.kind);
            m.extra = allocmem(4 + 4 * std::uint32_t(sizes.size()));
            put32(m.extra, std::uint32_t(sizes.size()));
            for (std::size_t i = 0; i < sizes.size(); ++i) put32(m.extra + 4 + 4 * std::uint32_t(i), sizes[i]);
        } else {
            m.kind = last == '%' ? vt_intword : last == '$' ? vt_stringdol : last == '&' ? vt_bytevar : vt_float;
            m.size = element_bytes(m.kind);
        }
        offset += m.size;
        if (offset > largest_structure) error(err_nomemory);
        members.push_back(m);
        std::uint8_t c = byte_at(basicvars.current);
        ++basicvars.current;
        if (c == '}') break;
        if (c != ',') error(err_syntax);
    }
    waddr layout = allocmem(ly_members + member_size * std::uint32_t(members.size()));
    put32(layout + ly_magic, layout_magic);
    put32(layout + ly_size, std::uint32_t(offset));
    put32(layout + ly_count, std::uint32_t(members.size()));
    for (std::size_t i = 0; i < members.size(); ++i) {
        const member_decl& m = members[i];
        waddr e = layout + ly_members + member_size * std::uint32_t(i);
        put32(e + mb_name, copy_text(m.name));
        put32(e + mb_kind, std::uint32_t(m.kind));
        put32(e + mb_offset, m.offset);
        put32(e + mb_size, m.size);
        put32(e + mb_extra, m.extra);
        put32(e + mb_count, m.count);
    }
    return layout;
}

// The whole structure named at current (s{}, p{(i)}, s.f{}), as its view; current after it.
view whole_structure() {
    std::uint8_t b = byte_at(basicvars.current);
    waddr record = null_addr;
    if (b == tk_structref) {
        record = get_address(basicvars.current);
    } else if (b == tk_xvar) {
        waddr name = token_source(basicvars.current);
        std::uint32_t length = skip_name(name) - name;
        bool braced = byte_at(name + length - 1) == '{';
        if (!braced && !member_after(name + length)) error(err_structwanted);
        record = structure_record(name, length, braced);
        if (record == null_addr) error(err_structmiss, name_at(name, braced ? length - 1 : length).c_str());
        resolve(basicvars.current, tk_structref, record);
    } else {
        error(err_structwanted);
    }
    basicvars.current += 5;
    reference r = structure_reference(record);
    if (!r.whole || r.place.type == vt_structarray) error(err_structwanted);
    return r.v;
}

}  // namespace

void dim_structure(waddr record, bool on_stack) {
    checked_record(record);
    waddr slot = record + vr_value;
    std::string shown = shown_name(record);
    if (get32(slot) != null_addr) error(err_dupstruct, shown.c_str());
    waddr layout = null_addr;
    std::uint64_t count = 0;   // 0: a plain structure
    std::uint8_t b = byte_at(basicvars.current);
    if (b == '}') {
        ++basicvars.current;
        if (byte_at(basicvars.current) != '=') error(err_eqmiss);
        ++basicvars.current;
        layout = whole_structure().layout;
    } else {
        if (b == '(') {
            ++basicvars.current;
            std::int32_t bound = eval_integer();
            if (bound < 0) error(err_negdim, (shown + "{").c_str());
            if (byte_at(basicvars.current) != ')') error(err_rparmiss);
            ++basicvars.current;
            count = std::uint64_t(bound) + 1;
        }
        layout = parse_layout(shown, 0);
    }
    std::uint64_t bytes = std::uint64_t(get32(layout + ly_size)) * (count == 0 ? 1 : count);
    if (bytes > 0x7fffffffu) error(err_nomemory);
    waddr first = layout;
    if (count > 0) {
        first = allocmem(array_header_size);
        put32(first + ah_magic, array_magic);
        put32(first + ah_layout, layout);
        put32(first + ah_count, std::uint32_t(count));
    }
    waddr data = on_stack ? alloc_stackmem(std::uint32_t(bytes)) : condalloc(std::uint32_t(bytes));
    if (data == null_addr) error(err_nomemory);
    std::memset(host(data), 0, std::size_t(bytes));   // 0, 0.0 and empty strings
    put32(slot, first);
    put32(slot + 4, data);
}

bool structure_size() {
    std::uint8_t b = byte_at(basicvars.current);
    if (b == tk_xvar) {
        waddr name = token_source(basicvars.current);
        std::uint32_t length = skip_name(name) - name;
        if (byte_at(name + length - 1) != '{' && !member_after(name + length)) return false;
    } else if (b != tk_structref) {
        return false;
    }
    view v = whole_structure();
    if (byte_at(basicvars.current) != ')') error(err_rparmiss);
    ++basicvars.current;
    push_int(std::int32_t(v.size));
    return true;
}

// ---- copying ----

namespace {

void copy_members(waddr to, waddr from, waddr layout, waddr record, int depth) {
    if (depth > max_nesting) broken_layout(record);
    std::uint32_t count = get32(layout + ly_count);
    for (std::uint32_t i = 0; i < count; ++i) {
        member m = member_at(layout, i, record);
        waddr t = to + m.offset, f = from + m.offset;
        if (m.kind == vt_stringdol || m.kind == vt_strarray) {
            for (std::uint32_t e = 0; e < m.size; e += string_descriptor_size) {
                string_value s = checked_string(f + e);
                store_string(t + e, {s.length, s.text, false});
            }
        } else if (m.kind == vt_struct) {
            layout_size(m.extra, record);
            copy_members(t, f, m.extra, record, depth + 1);
        } else {
            std::memmove(host(t), host(f), m.size);
        }
    }
}

// Whether two layouts describe the same members in the same places.
bool same_layout(waddr a, waddr b, waddr record, int depth) {
    if (a == b) return true;
    if (depth > max_nesting) return false;
    if (layout_size(a, record) != layout_size(b, record) || get32(a + ly_count) != get32(b + ly_count)) return false;
    std::uint32_t count = get32(a + ly_count);
    for (std::uint32_t i = 0; i < count; ++i) {
        member x = member_at(a, i, record), y = member_at(b, i, record);
        if (x.kind != y.kind || x.offset != y.offset || x.size != y.size || x.name != y.name) return false;
        if (x.kind == vt_struct && !same_layout(x.extra, y.extra, record, depth + 1)) return false;
    }
    return true;
}

}  // namespace

namespace {

void copy_structure(const view& target);

}  // namespace

void assign_structure(waddr slot) {
    waddr record = slot - vr_value;
    checked_record(record);
    copy_structure(structure_view(record, -1));
}

void assign_structure_data(waddr data) {
    target_entry* found = nullptr;
    for (std::size_t i = 1; i <= target_count && found == nullptr; ++i) {
        target_entry& e = targets[(next_target + target_count - i) % target_count];
        if (e.valid && e.v.data == data && e.generation == heap_generation()) found = &e;
    }
    if (found == nullptr) error(err_structwanted);   // nested too deeply to be told apart
    found->valid = false;
    view to = found->v;
    layout_size(to.layout, to.record);
    if (!in_data(to.data, to.size)) error(err_structaddr, shown_name(to.record).c_str());
    copy_structure(to);
}

namespace {

// Copies the structure that the evaluation just gave as a number into `target`.
void copy_structure(const view& target) {
    check_ateol();
    std::int32_t value = pop_anyint();
    view to = target;
    waddr record = to.record;
    if (!last_whole.valid || last_whole.generation != heap_generation() || std::uint32_t(value) != last_whole.v.data)
        error(err_structwanted);
    last_whole.valid = false;
    view from = last_whole.v;
    // the source may have been re-pointed or damaged since it was evaluated: look again
    layout_size(from.layout, from.record);
    if (!in_data(from.data, from.size)) error(err_structaddr, shown_name(from.record).c_str());
    if (!same_layout(to.layout, from.layout, record, 0)) error(err_structlayout);
    if (to.data == from.data) return;
    copy_members(to.data, from.data, to.layout, record, 0);
}

}  // namespace

// ---- LOCAL and parameters ----

void make_local_structure(waddr slot) {
    checked_record(slot - vr_value);
    if (!stack_room(local_entry_size)) stack_full();
    save_plain_unchecked(vt_struct, slot, get32(slot), get32(slot + 4));
    put32(slot, 0);
    put32(slot + 4, 0);
}

void structure_argument(std::uint32_t& layout, std::uint32_t& data) {
    view v = whole_structure();
    layout = v.layout;
    data = v.data;
}

void bind_structure(waddr slot, std::uint32_t layout, std::uint32_t data) {
    checked_record(slot - vr_value);
    if (!stack_room(local_entry_size)) stack_full();
    save_plain_unchecked(vt_struct, slot, get32(slot), get32(slot + 4));
    put32(slot, layout);
    put32(slot + 4, data);
}

// ---- the end of a LOCAL structure ----

namespace {

// Frees the strings of the structure data at `data` with layout `layout`, quietly: anything that
// does not look sound is left alone (this runs while the stack unwinds).
void release_strings(waddr layout, waddr data, int depth) {
    if (depth > max_nesting || !in_heap(layout, ly_members) || get32(layout + ly_magic) != layout_magic) return;
    std::uint32_t count = get32(layout + ly_count), size = get32(layout + ly_size);
    if (count > (basicvars.heap_top - layout - ly_members) / member_size) return;
    for (std::uint32_t i = 0; i < count; ++i) {
        waddr m = layout + ly_members + i * member_size;
        std::int32_t kind = gets32(m + mb_kind);
        std::uint32_t offset = get32(m + mb_offset), bytes = get32(m + mb_size);
        if (std::uint64_t(offset) + bytes > size) return;
        waddr at = data + offset;
        if (kind == vt_stringdol || kind == vt_strarray) {
            for (std::uint32_t e = 0; e + string_descriptor_size <= bytes; e += string_descriptor_size) {
                std::int32_t length = gets32(at + e + sd_length);
                waddr text = get32(at + e + sd_text);
                if (length > 0 && length <= max_string_length && in_arena(text, std::uint32_t(length)))
                    release_string(length, text);
                put32(at + e + sd_length, 0);
                put32(at + e + sd_text, nullstring);
            }
        } else if (kind == vt_struct) {
            release_strings(get32(m + mb_extra), at, depth + 1);
        }
    }
}

}  // namespace

void release_local_structure(std::uint32_t first, std::uint32_t data) {
    waddr layout = first;
    std::uint64_t count = 1;
    if (is_array_header(first)) {
        layout = get32(first + ah_layout);
        count = get32(first + ah_count);
    }
    if (!in_heap(layout, ly_members) || get32(layout + ly_magic) != layout_magic) return;
    std::uint64_t size = get32(layout + ly_size);
    // only data on the part of the stack just given up: what the routine's own DIM put there
    if (data < basicvars.heap_top || data + size * count > basicvars.stack_top || size == 0) return;
    for (std::uint64_t i = 0; i < count; ++i) release_strings(layout, data + waddr(i * size), 0);
}

// ---- scans ----

namespace {

// After the bracketed part that starts after p's token: the token after its closing ')'; 0 when
// the statement ends first.
waddr skip_bracketed(waddr p, bool (*opens)(waddr)) {
    int depth = 1;
    for (p = skip_token(p); depth > 0; p = skip_token(p)) {
        std::uint8_t b = byte_at(p);
        if (b == tk_eol || b == ':') return null_addr;
        if (opens(p)) ++depth;
        else if (b == ')') --depth;
    }
    return p;
}

}  // namespace

waddr structure_operand_end(waddr p, bool (*opens)(waddr)) {
    std::uint8_t b = byte_at(p);
    if (b == tk_xvar) {
        waddr name = get_srcaddr(p);
        if (!in_arena(name, 1)) return null_addr;
        waddr end = skip_name(name);
        if (byte_at(end - 1) != '{' && !member_after(end)) return null_addr;
    } else if (b != tk_structref) {
        return null_addr;
    }
    waddr q = p + 5;
    if (byte_at(q) == '}') {
        ++q;
    } else if (byte_at(q) == '(') {
        q = skip_bracketed(q, opens);
        if (q == null_addr || byte_at(q) != '}') return null_addr;
        ++q;
    }
    for (int steps = 0; member_step(q) && steps < 1000; ++steps) {
        waddr token = q + 1;
        waddr name = get_srcaddr(token);
        waddr end = skip_name(name);
        q = token + 5;
        std::uint8_t last = byte_at(end - 1);
        if (last == '(' || last == '[') {
            q = skip_bracketed(token, opens);
            if (q == null_addr) return null_addr;
        } else if (last == '{') {
            if (byte_at(q) != '}') return null_addr;
            ++q;
        }
    }
    return q;
}

// ---- LVAR ----

std::string structure_entry(waddr record) {
    std::string s = variable_name(record);
    waddr first = get32(record + vr_value);
    if (first == null_addr) return s + "}";
    if (is_array_header(first)) {
        waddr layout = get32(first + ah_layout);
        std::uint32_t size = in_heap(layout, ly_members) && get32(layout) == layout_magic ? get32(layout + ly_size) : 0;
        return s + "(" + std::to_string(get32(first + ah_count) - 1) + ")} [" + std::to_string(size) + " bytes each]";
    }
    std::uint32_t size = in_heap(first, ly_members) && get32(first) == layout_magic ? get32(first + ly_size) : 0;
    return s + "} [" + std::to_string(size) + " bytes]";
}
