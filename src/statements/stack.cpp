// stack.cpp - the Basic stack: operand items and control blocks, growing down from HIMEM.
// Every control push is checked against heap_limit; errors cut the stack back through reset_stack().
//
// Entries
// -------
// The stack occupies [stack_top, himem) of the workspace and grows downwards. Every entry starts
// with a 32-bit kind word (stack_item_kind) at its lowest address, followed by its payload; all
// entries are multiples of 4 bytes and lie end to end, the bottom marker (kind 0 and the bytes
// "STOP") at safe_stack, 8 bytes below himem. Fixed sizes are in `entrysize`; the two stack-memory
// kinds record their block size in the word after the kind. Field offsets are in stack.h.
//
// Operand pushes and pops are unchecked (the evaluator reads the kind first and keeps to the
// spare room make_opstack insists on). Everything else a removal reads back may have been poked
// by the program, since the stack is ordinary workspace memory: kinds, sizes, links and addresses
// are checked before they are used, and garbage raises the internal error naming `stack` after
// the stack has been cut back to its bottom, so that unwinding can always finish.

#include "statements/stack.h"

#include <array>
#include <cstring>
#include <limits>
#include <vector>

#include "core/errors.h"
#include "core/memory.h"
#include "expressions/evaluate.h"
#include "variables/strings.h"
#include "variables/structures.h"

namespace {

constexpr auto entrysize = [] {
    std::array<std::uint32_t, item_kind_count> t{};
    t[item_bottom] = 0;
    t[item_none] = 0;
    t[item_int] = 8;
    t[item_float] = 12;
    t[item_string] = 12;
    t[item_strtemp] = 12;
    t[item_intarray] = 8;
    t[item_intarraytemp] = 4 + array_descriptor_size;
    t[item_floatarray] = 8;
    t[item_floatarraytemp] = 4 + array_descriptor_size;
    t[item_strarray] = 8;
    t[item_strarraytemp] = 4 + array_descriptor_size;
    t[item_stackmem] = 8;
    t[item_stackstrmem] = 8;
    t[item_gosub] = 12;
    t[item_proc] = 20;
    t[item_fn] = 32;
    t[item_local] = 20;
    t[item_retparm] = 28;
    t[item_while] = while_size;
    t[item_repeat] = repeat_size;
    t[item_intfor] = for_size;
    t[item_floatfor] = for_size;
    t[item_error] = 16;
    t[item_data] = 8;
    t[item_opstack] = opstack_size;
    t[item_restart] = 8;
    return t;
}();
static_assert(entrysize[item_intarraytemp] == 56 && entrysize[item_opstack] == 84);
static_assert(entrysize[item_gosub] == gosub_size);
static_assert(entrysize[item_fn] == fn_entry_size && entrysize[item_restart] == restart_entry_size);

// Kinds a loop search may remove on its way down: all but the bottom and the loops.
constexpr auto disposible = [] {
    std::array<bool, item_kind_count> t{};
    t.fill(true);
    t[item_bottom] = false;
    t[item_while] = false;
    t[item_repeat] = false;
    t[item_intfor] = false;
    t[item_floatfor] = false;
    return t;
}();

// Array kinds by variable type code modulo 8.
constexpr std::array<stack_item_kind, 8> arraytype{item_none,       item_none,     item_intarray,
                                                   item_floatarray, item_strarray, item_none,
                                                   item_none,       item_none};
constexpr std::array<stack_item_kind, 8> arraytemptype{item_none,           item_none,         item_intarraytemp,
                                                       item_floatarraytemp, item_strarraytemp, item_none,
                                                       item_none,           item_none};

// Entry layouts of the saved values.
constexpr std::uint32_t local_type = 4, local_address = 8, local_value = 12;
static_assert(entrysize[item_local] == local_entry_size && local_value + 8 == local_entry_size);
static_assert(entrysize[item_proc] == proc_entry_size);
constexpr std::uint32_t retparm_ftype = 4, retparm_faddress = 8, retparm_ctype = 12, retparm_caddress = 16,
                        retparm_value = 20;
constexpr std::uint32_t error_islocal = 4, error_handler_field = 8, error_level = 12;
constexpr std::uint32_t mem_size = 4, mem_block = 8;

constexpr std::uint32_t opstack_spare = 160;   // room make_opstack keeps for unchecked operands
constexpr std::uint8_t stop_marker[4] = {'S', 'T', 'O', 'P'};
constexpr std::uint8_t carriage_return = 13;

// The stack cannot be trusted any more: cut it back so that unwinding ends, then report.
[[noreturn]] void corrupt() {
    basicvars.stack_top = basicvars.safe_stack;
    basicvars.proc_block = null_addr;
    basicvars.gosub_block = null_addr;
    internal_error("stack");
}

// Lowers stack_top by `size` for a checked push: "Arithmetic stack overflow" when the new top
// would be below heap_limit.
waddr grow(std::uint32_t size) {
    std::uint64_t room = basicvars.stack_top;
    if (room < std::uint64_t(basicvars.heap_limit) + size) [[unlikely]]
        error(err_stackfull);   // the stack is left as it was, so a trapped error unwinds cleanly
    basicvars.stack_top -= size;
    return basicvars.stack_top;
}

// Lowers stack_top for an operand push (no check: see make_opstack).
waddr grow_operand(std::uint32_t size) {
    basicvars.stack_top -= size;
    return basicvars.stack_top;
}

// Removes `size` bytes, which must not pass the bottom marker.
void drop(std::uint32_t size) {
    waddr top = basicvars.stack_top;
    if (top >= basicvars.safe_stack || size > basicvars.safe_stack - top) [[unlikely]]
        corrupt();
    basicvars.stack_top = top + size;
}

stack_item_kind top_kind() { return stack_item_kind(gets32(basicvars.stack_top)); }

// A previous PROC/FN or GOSUB block read back from the stack: 0, or inside the stack above top.
waddr checked_block(waddr block) {
    if (block != null_addr && (block < basicvars.stack_top || block >= basicvars.safe_stack)) corrupt();
    return block;
}

void check_kind(stack_item_kind kind) {
    if (basicvars.stack_top >= basicvars.safe_stack || top_kind() != kind) [[unlikely]]
        corrupt();
}

waddr push_control(stack_item_kind kind) {
    waddr e = grow(entrysize[kind]);
    put32(e, std::uint32_t(kind));
    return e;
}

// Writes `length` bytes of `text` to the Basic address `address` (a `$` location).
void copy_to_location(waddr address, waddr text, std::int32_t length) {
    if (length <= 0) return;
    check_write(address, std::uint32_t(length));
    check_arena(text, std::uint32_t(length), "stack");
    std::memmove(host(address), host(text), std::size_t(length));
}

// The value a RETURN parameter hands back to its caller.
struct captured {
    bool is_string = false;
    bool is_float = false;
    std::int32_t ivalue = 0;
    double fvalue = 0.0;
    std::int32_t length = 0;
    waddr text = null_addr;
    lvalue caller{};
};

void restore_local();                 // removes one item_local
captured restore_one_retparm();       // removes one item_retparm
void write_result(const captured& r);

// Restores `n` LOCAL and parameter entries from the top, capturing the RETURN results, then
// writes the results deepest entry first: every saved value is back before any result goes out.
void restore_entries(int n) {
    std::vector<captured> results;
    while (n > 0 && basicvars.stack_top < basicvars.safe_stack) {
        stack_item_kind kind = top_kind();
        if (kind == item_local) restore_local();
        else if (kind == item_retparm) results.push_back(restore_one_retparm());
        else break;
        --n;
    }
    for (auto it = results.rbegin(); it != results.rend(); ++it) write_result(*it);
}

// Both removals read the entry and drop it before acting on it: a store that fails (a poked
// address, a moved LOMEM) must not leave the entry behind for the error's own unwinding to meet
// again.
void restore_local() {
    check_kind(item_local);
    waddr e = basicvars.stack_top;
    std::int32_t type = gets32(e + local_type);
    waddr address = get32(e + local_address);
    std::uint32_t word = get32(e + local_value);
    double real = getdouble(e + local_value);
    std::int32_t length = gets32(e + local_value + sd_length);
    waddr text = get32(e + local_value + sd_text);
    drop(entrysize[item_local]);
    if ((type & ~0x1f) == vt_private_flag) [[unlikely]]
        return restore_private(type & 0x1f, address, word, text);
    switch (type & 0x1f) {
    case vt_intword:
    case vt_intarray:
    case vt_floatarray:
    case vt_strarray:
        put32(checked_varaddr(address, 4), word);
        break;
    case vt_float:
        putdouble(checked_varaddr(address, 8), real);
        break;
    case vt_struct: {   // the two words of a structure's record
        waddr d = checked_varaddr(address, 8);
        release_local_structure(get32(d), get32(d + 4));
        put32(d, word);
        put32(d + 4, text);
        break;
    }
    case vt_stringdol: {
        waddr d = checked_varaddr(address, string_descriptor_size);
        if (length < 0 || length > max_string_length) corrupt();
        free_string(gets32(d + sd_length), get32(d + sd_text));
        put32(d + sd_length, std::uint32_t(length));
        put32(d + sd_text, text);
        break;
    }
    case vt_intbyteptr:
        check_write(address, 1);
        set_byte(address, std::uint8_t(word));
        break;
    case vt_intwordptr:
        store_integer(address, std::int32_t(word));
        break;
    case vt_floatptr:
        store_float(address, real);
        break;
    case vt_dolstrptr:
        if (length < 0 || length > max_string_length) corrupt();
        copy_to_location(address, text, length);
        free_string(length, text);
        break;
    default:
        corrupt();
    }
}

captured restore_one_retparm() {
    check_kind(item_retparm);
    waddr e = basicvars.stack_top;
    std::int32_t ftype = gets32(e + retparm_ftype);
    waddr faddress = get32(e + retparm_faddress);
    captured r;
    r.caller.type = gets32(e + retparm_ctype);
    r.caller.address = get32(e + retparm_caddress);
    std::uint32_t word = get32(e + retparm_value);
    double real = getdouble(e + retparm_value);
    std::int32_t length = gets32(e + retparm_value + sd_length);
    waddr text = get32(e + retparm_value + sd_text);
    drop(entrysize[item_retparm]);
    switch (ftype & 0x1f) {
    case vt_intword: {
        waddr a = checked_varaddr(faddress, 4);
        r.ivalue = gets32(a);
        put32(a, word);
        break;
    }
    case vt_intbyteptr:
        check_write(faddress, 1);
        r.ivalue = byte_at(faddress);
        set_byte(faddress, std::uint8_t(word));
        break;
    case vt_intwordptr:
        r.ivalue = get_integer(faddress);
        store_integer(faddress, std::int32_t(word));
        break;
    case vt_float: {
        waddr a = checked_varaddr(faddress, 8);
        r.is_float = true;
        r.fvalue = getdouble(a);
        putdouble(a, real);
        break;
    }
    case vt_floatptr:
        r.is_float = true;
        r.fvalue = get_float(faddress);
        store_float(faddress, real);
        break;
    case vt_stringdol: {
        waddr d = checked_varaddr(faddress, string_descriptor_size);
        if (length < 0 || length > max_string_length) corrupt();
        r.is_string = true;
        r.length = gets32(d + sd_length);
        r.text = get32(d + sd_text);
        put32(d + sd_length, std::uint32_t(length));
        put32(d + sd_text, text);
        break;
    }
    case vt_dolstrptr: {
        if (length < 0 || length > max_string_length) corrupt();
        std::int32_t now = get_stringlen(faddress);
        if (now > 0) check_read(faddress, std::uint32_t(now));
        r.is_string = true;
        r.length = now;
        r.text = alloc_string(now);
        if (now > 0) std::memmove(host(r.text), host(faddress), std::size_t(now));
        copy_to_location(faddress, text, length);
        free_string(length, text);
        break;
    }
    default:
        corrupt();
    }
    return r;
}

void write_result(const captured& r) {
    waddr address = r.caller.address;
    switch (r.caller.type & 0x1f) {
    case vt_intword:
        if (r.is_string) corrupt();
        put32(checked_varaddr(address, 4), std::uint32_t(r.is_float ? to_int(r.fvalue) : r.ivalue));
        break;
    case vt_float:
        if (r.is_string) corrupt();
        putdouble(checked_varaddr(address, 8), r.is_float ? r.fvalue : double(r.ivalue));
        break;
    case vt_stringdol: {
        if (!r.is_string) corrupt();
        waddr d = checked_varaddr(address, string_descriptor_size);
        free_string(gets32(d + sd_length), get32(d + sd_text));
        put32(d + sd_length, std::uint32_t(r.length));
        put32(d + sd_text, r.text);
        break;
    }
    case vt_intbyteptr:
        if (r.is_string) corrupt();
        check_write(address, 1);
        set_byte(address, std::uint8_t(std::uint32_t(r.is_float ? to_int(r.fvalue) : r.ivalue)));
        break;
    case vt_intwordptr:
        if (r.is_string) corrupt();
        store_integer(address, r.is_float ? to_int(r.fvalue) : r.ivalue);
        break;
    case vt_floatptr:
        if (r.is_string) corrupt();
        store_float(address, r.is_float ? r.fvalue : double(r.ivalue));
        break;
    case vt_dolstrptr:
        if (!r.is_string) corrupt();
        check_write(address, std::uint32_t(r.length) + 1);
        if (r.length > 0) std::memmove(host(address), host(r.text), std::size_t(r.length));
        set_byte(address + std::uint32_t(r.length), carriage_return);
        free_string(r.length, r.text);
        break;
    case vt_intarray:
    case vt_floatarray:
    case vt_strarray:
        break;
    default:
        corrupt();
    }
}

// Finds the innermost loop entry for which `wanted` holds, removing disposable entries above it.
template <class Wanted> waddr get_loop(Wanted wanted) {
    for (;;) {
        if (basicvars.stack_top >= basicvars.safe_stack) return null_addr;
        stack_item_kind kind = top_kind();
        if (kind < 0 || kind >= item_kind_count) corrupt();
        if (!disposible[kind]) return null_addr;
        discard(kind);
        if (basicvars.stack_top >= basicvars.safe_stack) return null_addr;
        kind = top_kind();
        if (wanted(kind)) return basicvars.stack_top;
        if (kind < 0 || kind >= item_kind_count) corrupt();
        if (!disposible[kind]) return null_addr;
    }
}

// Stack memory: a header (kind, size) and the block above it.
waddr alloc_block(stack_item_kind kind, std::uint32_t size) {
    std::uint64_t need = ((std::uint64_t(size) + 3) & ~std::uint64_t(3)) + 8;
    if (std::uint64_t(basicvars.stack_top) < std::uint64_t(basicvars.heap_limit) + need) return null_addr;
    basicvars.stack_top -= std::uint32_t(need);
    waddr e = basicvars.stack_top;
    put32(e, std::uint32_t(kind));
    put32(e + mem_size, std::uint32_t(need - 8));
    return e + mem_block;
}

// The size of the stack-memory entry on top, checked against the room above it.
std::uint32_t block_size() {
    std::uint32_t size = get32(basicvars.stack_top + mem_size);
    if ((size & 3) != 0 || basicvars.safe_stack - basicvars.stack_top < 8 ||
        size > basicvars.safe_stack - basicvars.stack_top - 8) [[unlikely]]
        corrupt();
    return size;
}

// The heap generation in which the stack was last empty: entries pushed since own strings of the
// current heap only while the generation is unchanged.
std::uint32_t clean_generation = 0;

// Gives back the string texts the entry at `e` (of `size` bytes) owns; false when the entry does
// not look sound, which ends the clearing up.
bool release_owned(waddr e, stack_item_kind kind, std::uint32_t size) {
    auto release_at = [](waddr d) { return release_string(gets32(d + sd_length), get32(d + sd_text)); };
    switch (kind) {
    case item_strtemp:
        return release_at(e + 4);
    case item_stackstrmem:
        for (std::uint32_t offset = 0; offset + string_descriptor_size <= size - 8; offset += string_descriptor_size)
            if (!release_at(e + mem_block + offset)) return false;
        return true;
    case item_local: {
        // A LOCAL string that is never restored leaves the outer value it saved unowned.
        std::int32_t type = gets32(e + local_type) & 0x1f;
        return type != vt_stringdol && type != vt_dolstrptr ? true : release_at(e + local_value);
    }
    case item_retparm: {
        std::int32_t type = gets32(e + retparm_ftype) & 0x1f;
        return type != vt_stringdol && type != vt_dolstrptr ? true : release_at(e + retparm_value);
    }
    default:
        return true;
    }
}

}  // namespace

// ---- set-up and inspection ----

void abandon_stack() {
    waddr level = basicvars.safe_stack - opstack_size;
    bool free_strings = clean_generation == heap_generation();
    for (waddr e = basicvars.stack_top; free_strings && e < level;) {
        std::int32_t kind = gets32(e);
        if (kind <= item_bottom || kind >= item_kind_count) break;
        std::uint32_t size = entrysize[kind];
        if (kind == item_stackmem || kind == item_stackstrmem) {
            std::uint32_t block = get32(e + mem_size);
            size = (block & 3) == 0 && block <= level - e - 8 ? block + 8 : 0;
        }
        if (size == 0 || size > level - e) break;
        if (!release_owned(e, stack_item_kind(kind), size)) break;
        e += size;
    }
    // The prompt's own expression level, rebuilt in place.
    put32(level, item_opstack);
    basicvars.stack_top = level;
    basicvars.operator_top = level + item_payload;
    basicvars.operator_limit = level + item_payload + 4 * (opstack_words - 1);
    put32(basicvars.operator_top, 0);
    basicvars.proc_block = null_addr;
    basicvars.gosub_block = null_addr;
    clean_generation = heap_generation();
}

void init_stack() {
    waddr bottom = basicvars.himem - 8;
    put32(bottom, item_bottom);
    std::memcpy(host(bottom + 4), stop_marker, 4);
    basicvars.stack_top = bottom;
    basicvars.safe_stack = bottom;
    basicvars.proc_block = null_addr;
    basicvars.gosub_block = null_addr;
    clean_generation = heap_generation();
}

void clear_stack() {
    basicvars.stack_top = basicvars.safe_stack;
    basicvars.proc_block = null_addr;
    basicvars.gosub_block = null_addr;
    clean_generation = heap_generation();
}

bool safestack() {
    return basicvars.proc_block == null_addr && basicvars.stack_top < basicvars.safe_stack &&
           top_kind() == item_opstack;
}

void stack_full() { error(err_stackfull); }

waddr checked_position(waddr p) {
    if (!in_arena(p, 1)) [[unlikely]]
        corrupt();
    return p;
}

waddr checked_varaddr(waddr p, std::uint32_t size) {
    bool in_workspace = p >= basicvars.lomem && p <= basicvars.workspace_end &&
                        size <= basicvars.workspace_end - p;
    bool in_statics = p >= basicvars.statics_base && p - basicvars.statics_base <= 8 * static_var_count &&
                      size <= 8 * static_var_count - (p - basicvars.statics_base);
    if (!in_workspace && !in_statics) [[unlikely]]
        corrupt();
    return p;
}

// ---- operands (fast path: no checks) ----

void push_int(std::int32_t value) {
    waddr e = grow_operand(8);
    put32(e, item_int);
    put32(e + 4, std::uint32_t(value));
}

void push_float(double value) {
    waddr e = grow_operand(12);
    put32(e, item_float);
    putdouble(e + 4, value);
}

namespace {
void push_text(stack_item_kind kind, std::int32_t length, waddr text) {
    waddr e = grow_operand(12);
    put32(e, kind);
    put32(e + 4, std::uint32_t(length));
    put32(e + 8, text);
}
}  // namespace

void push_string(std::int32_t length, waddr text) { push_text(item_string, length, text); }
void push_dolstring(std::int32_t length, waddr text) { push_text(item_string, length, text); }
void push_strtemp(std::int32_t length, waddr text) { push_text(item_strtemp, length, text); }

void push_array(waddr descriptor, std::int32_t vartype) {
    waddr e = grow_operand(8);
    put32(e, arraytype[std::uint32_t(vartype) & 7]);
    put32(e + 4, descriptor);
}

void push_arraytemp(waddr descriptor, std::int32_t vartype) {
    check_arena(descriptor, array_descriptor_size, "stack");
    waddr e = grow_operand(4 + array_descriptor_size);
    put32(e, arraytemptype[std::uint32_t(vartype) & 7]);
    std::memmove(host(e + 4), host(descriptor), array_descriptor_size);
}

std::int32_t pop_int() {
    std::int32_t v = gets32(basicvars.stack_top + 4);
    basicvars.stack_top += 8;
    return v;
}

double pop_float() {
    double v = getdouble(basicvars.stack_top + 4);
    basicvars.stack_top += 12;
    return v;
}

string_value pop_string() {
    string_value v{gets32(basicvars.stack_top + 4), get32(basicvars.stack_top + 8)};
    basicvars.stack_top += 12;
    return v;
}

waddr pop_array() {
    waddr v = get32(basicvars.stack_top + 4);
    basicvars.stack_top += 8;
    return v;
}

void pop_arraytemp(waddr destination) {
    check_arena(destination, array_descriptor_size, "stack");
    std::memmove(host(destination), host(basicvars.stack_top + 4), array_descriptor_size);
    basicvars.stack_top += 4 + array_descriptor_size;
}

// ---- expression levels ----

waddr make_opstack() {
    std::uint64_t need = std::uint64_t(opstack_size) + opstack_spare;
    if (std::uint64_t(basicvars.stack_top) < std::uint64_t(basicvars.heap_limit) + need) [[unlikely]]
        error(err_stackfull);
    basicvars.stack_top -= opstack_size;
    waddr e = basicvars.stack_top;
    put32(e, item_opstack);
    return e + item_payload;
}

waddr make_restart(std::uint32_t id) {
    waddr e = push_control(item_restart);
    put32(e + 4, id);
    return e + item_payload;
}

// ---- calls ----

void push_proc(waddr name, std::int32_t parm_count) {
    waddr e = push_control(item_proc);
    waddr p = e + item_payload;
    put32(p + cb_last, basicvars.proc_block);
    put32(p + cb_return, basicvars.current);
    put32(p + cb_parmcount, std::uint32_t(parm_count));
    put32(p + cb_name, name);
    basicvars.proc_block = p;
}

namespace {

// Fills in the FN call block of the entry at `e` and makes it the innermost call.
void write_fn_block(waddr e, waddr name, std::int32_t parm_count) {
    waddr p = e + item_payload;
    put32(p + cb_last, basicvars.proc_block);
    put32(p + cb_return, basicvars.current);
    put32(p + cb_parmcount, std::uint32_t(parm_count));
    put32(p + cb_name, name);
    put32(p + cb_optop, basicvars.operator_top);
    put32(p + cb_oplimit, basicvars.operator_limit);
    put32(p + cb_restart, basicvars.local_restart);
    basicvars.proc_block = p;
}

}  // namespace

void push_fn(waddr name, std::int32_t parm_count) { write_fn_block(push_control(item_fn), name, parm_count); }

namespace {

[[gnu::always_inline]] inline waddr write_fn_frame(waddr top, waddr name, std::int32_t parm_count,
                                                   std::uint32_t restart_id, fn_frame& frame) {
    constexpr std::uint32_t fn_size = entrysize[item_fn], restart_size = entrysize[item_restart];
    // Everything is read before the first store: the stores go through a byte pointer, after
    // which the compiler would read basicvars again.
    const waddr e = top - fn_size, p = e + item_payload, ops = e - opstack_size, r = ops - restart_size;
    const waddr last = basicvars.proc_block, back = basicvars.current, optop = basicvars.operator_top,
                oplimit = basicvars.operator_limit;
    const std::uint32_t restart = basicvars.local_restart;
    std::uint8_t* const memory = basicvars.memory;
    auto word = [memory](waddr a, std::uint32_t v) { std::memcpy(memory + a, &v, 4); };
    // The block and its image are written word by word, each from the values: copying the image
    // just written, in wider loads, would wait for the stores to reach it.
    word(e, item_fn);
    word(p + cb_last, last);
    word(p + cb_return, back);
    word(p + cb_parmcount, std::uint32_t(parm_count));
    word(p + cb_name, name);
    word(p + cb_optop, optop);
    word(p + cb_oplimit, oplimit);
    word(p + cb_restart, restart);
    std::uint32_t* const image = frame.image;
    image[0] = item_fn;
    image[1 + cb_last / 4] = last;
    image[1 + cb_return / 4] = back;
    image[1 + cb_parmcount / 4] = std::uint32_t(parm_count);
    image[1 + cb_name / 4] = name;
    image[1 + cb_optop / 4] = optop;
    image[1 + cb_oplimit / 4] = oplimit;
    image[1 + cb_restart / 4] = restart;
    word(ops, item_opstack);
    word(ops + item_payload, 0);
    word(r, item_restart);
    word(r + 4, restart_id);
    frame.top = r;
    frame.restart_id = restart_id;
    basicvars.proc_block = p;
    basicvars.operator_top = ops + item_payload;
    basicvars.operator_limit = ops + item_payload + 19 * 4;
    basicvars.stack_top = r;
    return r + item_payload;
}

// make_opstack, called after the call block, is the strictest of the three checks
static_assert(fn_frame_room == entrysize[item_fn] + opstack_size + opstack_spare);

}  // namespace

waddr push_fn_frame(waddr name, std::int32_t parm_count, std::uint32_t restart_id, fn_frame& frame) {
    const waddr top = basicvars.stack_top;
    if (std::uint64_t(top) < std::uint64_t(basicvars.heap_limit) + fn_frame_room) [[unlikely]]
        return null_addr;
    return write_fn_frame(top, name, parm_count, restart_id, frame);
}

namespace {
call_block read_call(stack_item_kind kind) {
    check_kind(kind);
    waddr p = basicvars.stack_top + item_payload;
    call_block b{get32(p + cb_last), get32(p + cb_return), gets32(p + cb_parmcount), get32(p + cb_name)};
    checked_position(b.return_pos);
    drop(entrysize[kind]);
    b.last_block = checked_block(b.last_block);
    return b;
}
}  // namespace

call_block pop_proc() {
    call_block b = read_call(item_proc);
    basicvars.proc_block = b.last_block;
    return b;
}

call_block pop_fn() {
    waddr p = basicvars.stack_top + item_payload;
    waddr optop = get32(p + cb_optop);
    waddr oplimit = get32(p + cb_oplimit);
    std::uint32_t restart = get32(p + cb_restart);
    call_block b = read_call(item_fn);
    // The caller's operator stack lies in an item_opstack further down the stack.
    if (optop > oplimit || optop < basicvars.stack_top || oplimit >= basicvars.safe_stack ||
        oplimit - optop > 4 * opstack_words) [[unlikely]]
        corrupt();
    basicvars.operator_top = optop;
    basicvars.operator_limit = oplimit;
    basicvars.local_restart = restart;
    basicvars.proc_block = b.last_block;
    return b;
}

bool pop_fn_call(call_block& back) {
    constexpr std::uint32_t above = entrysize[item_restart] + opstack_size;
    // Everything in locals: reads through the byte pointer would otherwise be repeated.
    std::uint8_t* const memory = basicvars.memory;
    const waddr top = basicvars.stack_top, p = basicvars.proc_block, limit = basicvars.safe_stack;
    auto word = [memory](waddr a) {
        std::uint32_t v;
        std::memcpy(&v, memory + a, 4);
        return v;
    };
    waddr after = p + entrysize[item_fn] - item_payload;   // the end of the call block
    if (p != top + above + item_payload || after > limit || word(top) != item_restart ||
        word(top + entrysize[item_restart]) != item_opstack || word(p - item_payload) != item_fn)
        return false;
    waddr last = word(p + cb_last), optop = word(p + cb_optop), oplimit = word(p + cb_oplimit);
    waddr to = word(p + cb_return);
    // (unsigned differences: optop above oplimit makes the second one huge)
    if ((last != null_addr && last - after >= limit - after) || optop < after || oplimit >= limit ||
        oplimit - optop > 4 * opstack_words || !in_arena(to, 1))
        return false;   // the general removal reports it
    back = {last, to, std::int32_t(word(p + cb_parmcount)), word(p + cb_name)};
    basicvars.operator_top = optop;
    basicvars.operator_limit = oplimit;
    basicvars.local_restart = word(p + cb_restart);
    basicvars.proc_block = last;
    basicvars.stack_top = after;
    return true;
}

namespace {
[[gnu::always_inline]] inline int restore_plain(int n) {
    // The bounds live in locals: the stores below go through a byte pointer, and the compiler
    // would otherwise read every one of them back from basicvars after each store.
    std::uint8_t* const memory = basicvars.memory;
    const waddr limit = basicvars.safe_stack, statics = basicvars.statics_base, lomem = basicvars.lomem,
                end = basicvars.workspace_end;
    constexpr std::uint32_t size = entrysize[item_local];
    // the kind and type words of a save, read as one
    constexpr std::uint64_t int_save = item_local | std::uint64_t(vt_intword) << 32,
                            float_save = item_local | std::uint64_t(vt_float) << 32;
    waddr e = basicvars.stack_top;
    // as many saves as lie whole in the stack, at most n
    if (n <= 0) return 0;
    int most = n;
    if (e >= limit || std::uint64_t(limit - e) < std::uint64_t(size) * std::uint32_t(n)) [[unlikely]]
        most = e < limit ? int((limit - e) / size) : 0;
    // a static variable, or one in the workspace above LOMEM: anything else is the general removal's
    const std::int64_t heap = std::int64_t(end) - std::int64_t(lomem);
    int done = 0;
    for (; done < most; done++, e += size) {
        std::uint64_t head;
        std::memcpy(&head, memory + e, 8);
        waddr address;
        std::memcpy(&address, memory + e + local_address, 4);
        if (head == int_save) {
            if (address - statics > 8 * static_var_count - 4 && std::int64_t(address - lomem) + 4 > heap) break;
            std::memcpy(memory + address, memory + e + local_value, 4);
        } else if (head == float_save) {
            if (address - statics > 8 * static_var_count - 8 && std::int64_t(address - lomem) + 8 > heap) break;
            std::memcpy(memory + address, memory + e + local_value, 8);
        } else {
            break;
        }
    }
    basicvars.stack_top = e;
    return done;
}
}  // namespace

namespace {
// pop_fn_known without the formals' saves, which are left on top.
bool pop_fn_block(const fn_frame& f) {
    const waddr top = f.top, e = top + restart_entry_size + opstack_size, end = e + fn_entry_size;
    if (basicvars.stack_top != top || basicvars.proc_block != e + item_payload || end > basicvars.safe_stack)
        return false;
    const std::uint8_t* const at = basicvars.memory + top;
    auto word = [at](std::uint32_t offset) {
        std::uint32_t v;
        std::memcpy(&v, at + offset, 4);
        return v;
    };
    auto pair = [at](std::uint32_t offset) {
        std::uint64_t v;
        std::memcpy(&v, at + offset, 8);
        return v;
    };
    const std::uint32_t* const image = f.image;
    auto written = [image](int n) {
        std::uint64_t v;
        std::memcpy(&v, image + n, 8);
        return v;
    };
    constexpr std::uint32_t block = restart_entry_size + opstack_size;
    const std::uint64_t differ = (word(0) ^ item_restart) | (word(4) ^ f.restart_id) |
                                 (word(restart_entry_size) ^ item_opstack) | (pair(block) ^ written(0)) |
                                 (pair(block + 8) ^ written(2)) | (pair(block + 16) ^ written(4)) |
                                 (pair(block + 24) ^ written(6));
    if (differ != 0) return false;
    basicvars.operator_top = image[1 + cb_optop / 4];
    basicvars.operator_limit = image[1 + cb_oplimit / 4];
    basicvars.local_restart = image[1 + cb_restart / 4];
    basicvars.proc_block = f.last_block();
    basicvars.stack_top = end;
    return true;
}
}  // namespace

bool pop_fn_known(const fn_frame& f) {
    if (!pop_fn_block(f)) return false;
    if (const int count = int(f.parm_count()); count > 0) {
        const int left = count - restore_plain(count);   // as restore_parameters starts
        if (left > 0) [[unlikely]]
            restore_parameters(left);
    }
    return true;
}


bool pop_proc_frame(call_block& back) {
    waddr top = basicvars.stack_top;
    waddr p = basicvars.proc_block;
    waddr after = top + entrysize[item_proc];
    if (p != top + item_payload || top >= basicvars.safe_stack || after > basicvars.safe_stack ||
        gets32(top) != item_proc)
        return false;
    waddr last = get32(p + cb_last), to = get32(p + cb_return);
    if ((last != null_addr && (last < after || last >= basicvars.safe_stack)) || !in_arena(to, 1))
        return false;   // the general removal reports it
    back = {last, to, gets32(p + cb_parmcount), get32(p + cb_name)};
    basicvars.proc_block = last;
    basicvars.stack_top = after;
    return true;
}

waddr push_gosub() {
    waddr e = push_control(item_gosub);
    waddr p = e + item_payload;
    put32(p + gb_last, basicvars.gosub_block);
    put32(p + gb_return, basicvars.current);
    basicvars.gosub_block = p;
    return p;
}

gosub_record pop_gosub() {
    check_kind(item_gosub);
    waddr p = basicvars.stack_top + item_payload;
    gosub_record g{get32(p + gb_last), get32(p + gb_return)};
    checked_position(g.return_pos);
    drop(entrysize[item_gosub]);
    g.last_block = checked_block(g.last_block);
    basicvars.gosub_block = g.last_block;
    return g;
}

// ---- loops ----

void push_while(waddr condition) {
    waddr e = push_control(item_while);
    put32(e + while_cond, condition);
    put32(e + while_body, basicvars.current);
}

void push_repeat() {
    waddr e = push_control(item_repeat);
    put32(e + repeat_body, basicvars.current);
}

void push_intfor(std::int32_t type, waddr address, waddr body, std::int32_t limit, std::int32_t step,
                 bool simple) {
    waddr e = push_control(item_intfor);
    put32(e + for_simple, simple ? 1 : 0);
    put32(e + for_type, std::uint32_t(type));
    put32(e + for_address, address);
    put32(e + for_body, body);
    put32(e + for_limit, std::uint32_t(limit));
    put32(e + for_limit + 4, 0);
    put32(e + for_step, std::uint32_t(step));
    put32(e + for_step + 4, 0);
}

void push_floatfor(std::int32_t type, waddr address, waddr body, double limit, double step, bool simple) {
    waddr e = push_control(item_floatfor);
    put32(e + for_simple, simple ? 1 : 0);
    put32(e + for_type, std::uint32_t(type));
    put32(e + for_address, address);
    put32(e + for_body, body);
    putdouble(e + for_limit, limit);
    putdouble(e + for_step, step);
}

waddr get_while() {
    return get_loop([](stack_item_kind k) { return k == item_while; });
}
waddr get_repeat() {
    return get_loop([](stack_item_kind k) { return k == item_repeat; });
}
waddr get_for() {
    return get_loop([](stack_item_kind k) { return k == item_intfor || k == item_floatfor; });
}

void pop_while() { drop(while_size); }
void pop_repeat() { drop(repeat_size); }
void pop_for() { drop(for_size); }

// ---- saved handler and DATA pointer ----

void push_error(bool is_local, waddr handler, waddr stack_level) {
    waddr e = push_control(item_error);
    put32(e + error_islocal, is_local ? 1 : 0);
    put32(e + error_handler_field, handler);
    put32(e + error_level, stack_level);
}

error_save pop_error() {
    check_kind(item_error);
    waddr e = basicvars.stack_top;
    error_save s{get32(e + error_islocal) != 0, get32(e + error_handler_field), get32(e + error_level)};
    if (s.handler != null_addr) checked_position(s.handler);
    drop(entrysize[item_error]);
    return s;
}

void push_data(waddr pointer) {
    waddr e = push_control(item_data);
    put32(e + 4, pointer);
}

waddr pop_data() {
    check_kind(item_data);
    waddr p = get32(basicvars.stack_top + 4);
    if (p != null_addr) checked_position(p);
    drop(entrysize[item_data]);
    return p;
}

// ---- saved values ----

namespace {
waddr push_local(lvalue where) {
    waddr e = push_control(item_local);
    put32(e + local_type, std::uint32_t(where.type));
    put32(e + local_address, where.address);
    return e;
}
waddr push_retparm(lvalue caller, lvalue formal) {
    waddr e = push_control(item_retparm);
    put32(e + retparm_ftype, std::uint32_t(formal.type));
    put32(e + retparm_faddress, formal.address);
    put32(e + retparm_ctype, std::uint32_t(caller.type));
    put32(e + retparm_caddress, caller.address);
    return e;
}
}  // namespace

void save_string(lvalue where, std::int32_t length, waddr text) {
    waddr e = push_local(where);
    put32(e + local_value + sd_length, std::uint32_t(length));
    put32(e + local_value + sd_text, text);
}

void save_array(lvalue where) {
    waddr descriptor = get32(checked_varaddr(where.address, 4));
    waddr e = push_local(where);
    put32(e + local_value, descriptor);
    put32(e + local_value + 4, 0);
}

void save_retint(lvalue caller, lvalue formal, std::int32_t old) {
    waddr e = push_retparm(caller, formal);
    put32(e + retparm_value, std::uint32_t(old));
    put32(e + retparm_value + 4, 0);
}

void save_retfloat(lvalue caller, lvalue formal, double old) {
    waddr e = push_retparm(caller, formal);
    putdouble(e + retparm_value, old);
}

void save_retstring(lvalue caller, lvalue formal, std::int32_t length, waddr text) {
    waddr e = push_retparm(caller, formal);
    put32(e + retparm_value + sd_length, std::uint32_t(length));
    put32(e + retparm_value + sd_text, text);
}

void restore(int n) {
    if (n <= 0) return;
    check_kind(item_local);
    restore_entries(n);
}

void restore_retparm(int n) {
    if (n <= 0) return;
    check_kind(item_retparm);
    restore_entries(n);
}


int restore_plain_locals(int n) { return restore_plain(n); }

int end_proc_call(call_block& back) {
    // All in locals, as in restore_plain: the stores go through a byte pointer.
    std::uint8_t* const memory = basicvars.memory;
    const waddr block = basicvars.proc_block, limit = basicvars.safe_stack;
    waddr e = basicvars.stack_top;
    auto word = [memory](waddr at) {
        std::uint32_t v;
        std::memcpy(&v, memory + at, 4);
        return v;
    };
    constexpr std::uint32_t size = entrysize[item_local];
    // the innermost call must be a PROC whose block lies in the stack
    if (block < e + item_payload || limit < proc_entry_size || block > limit - (proc_entry_size - item_payload) ||
        word(block - item_payload) != item_proc)
        return -1;
    const waddr statics = basicvars.statics_base, lomem = basicvars.lomem, end = basicvars.workspace_end;
    // Restores the plain save at `at`, as restore_plain does; false for anything else.
    auto restore_save = [memory, statics, lomem, end](waddr at) {
        constexpr std::uint64_t int_save = item_local | std::uint64_t(vt_intword) << 32,
                                float_save = item_local | std::uint64_t(vt_float) << 32;
        std::uint64_t head;
        std::memcpy(&head, memory + at, 8);
        waddr address;
        std::memcpy(&address, memory + at + local_address, 4);
        auto placed = [address, statics, lomem, end](std::uint32_t bytes) {
            return address - statics <= 8 * static_var_count - bytes ||
                   (address >= lomem && address <= end && bytes <= end - address);
        };
        if (head == int_save && placed(4)) {
            std::memcpy(memory + address, memory + at + local_value, 4);
            return true;
        }
        if (head == float_save && placed(8)) {
            std::memcpy(memory + address, memory + at + local_value, 8);
            return true;
        }
        return false;
    };
    // The LOCALs above the block (restore_plain_locals). Every save that starts below the block
    // ends inside the stack, since the block does; stopping at the block restores a first part
    // of what restore_plain_locals would, and the general way carries on from there.
    const waddr entry = block - item_payload;
    while (e < entry && restore_save(e)) e += size;
    basicvars.stack_top = e;
    if (e != entry) return -1;
    // the block (pop_proc_frame)
    const waddr after = e + proc_entry_size;
    const waddr last = word(block + cb_last), to = word(block + cb_return);
    if ((last != null_addr && (last < after || last >= limit)) || !in_arena(to, 1)) return -1;
    back = {last, to, std::int32_t(word(block + cb_parmcount)), word(block + cb_name)};
    basicvars.proc_block = last;
    // the parameters (the plain part of restore_parameters), when all their saves fit in the stack
    e = after;
    basicvars.stack_top = e;
    int left = back.parm_count;
    if (left <= 0) return 0;
    if (std::uint64_t(e) + std::uint64_t(size) * std::uint32_t(left) > limit) return left;
    while (left > 0 && restore_save(e)) {
        e += size;
        left--;
    }
    basicvars.stack_top = e;
    return left;
}

void restore_parameters(int n) {
    n -= restore_plain(n);
    if (n <= 0) return;
    if (n == 1 && basicvars.stack_top < basicvars.safe_stack && top_kind() == item_local) {
        restore_local();   // the common single value parameter
        return;
    }
    if (basicvars.stack_top < basicvars.safe_stack && top_kind() == item_local) restore(n);
    else restore_retparm(n);
}

// ---- stack memory ----

waddr alloc_stackmem(std::uint32_t size) { return alloc_block(item_stackmem, size); }
waddr alloc_stackstrmem(std::uint32_t size) { return alloc_block(item_stackstrmem, size); }

void free_stackmem() {
    check_kind(item_stackmem);
    drop(8 + block_size());
}

// ---- unwinding ----

void discard(stack_item_kind kind) {
    if (basicvars.stack_top >= basicvars.safe_stack) [[unlikely]]
        corrupt();
    switch (kind) {
    case item_strtemp: {
        std::int32_t length = gets32(basicvars.stack_top + 4);
        waddr text = get32(basicvars.stack_top + 8);
        drop(entrysize[item_strtemp]);
        if (length < 0 || length > max_string_length) corrupt();
        free_string(length, text);
        return;
    }
    case item_stackmem:
        drop(8 + block_size());
        return;
    case item_stackstrmem: {
        std::uint32_t size = block_size();
        waddr block = basicvars.stack_top + mem_block;
        drop(8 + size);
        discard_strings(block, size);
        return;
    }
    case item_gosub:
        pop_gosub();
        return;
    case item_proc:
        pop_proc();
        return;
    case item_fn:
        pop_fn();
        return;
    case item_local:
        restore_local();
        return;
    case item_retparm:
        restore_retparm(1);
        return;
    case item_error: {
        error_save s = pop_error();
        basicvars.error_is_local = s.is_local;
        basicvars.error_handler = s.handler;
        basicvars.error_stack = s.stack_level;
        return;
    }
    case item_data:
        basicvars.data_pointer = pop_data();
        return;
    default:
        break;
    }
    if (kind <= item_bottom || kind >= item_kind_count || entrysize[kind] == 0) [[unlikely]]
        corrupt();
    drop(entrysize[kind]);
}

void empty_stack(stack_item_kind kind) {
    // The error context and the operator stack an FN call leaves above its block own nothing:
    // they go without the general removal.
    if (kind == item_fn && basicvars.stack_top + entrysize[item_restart] + opstack_size < basicvars.safe_stack &&
        top_kind() == item_restart && gets32(basicvars.stack_top + entrysize[item_restart]) == item_opstack) {
        basicvars.stack_top += entrysize[item_restart] + opstack_size;
        if (top_kind() == kind) return;
    }
    do {
        discard(top_kind());
    } while (basicvars.stack_top < basicvars.safe_stack && top_kind() != kind);
    if (basicvars.stack_top >= basicvars.safe_stack && kind != item_bottom) corrupt();
}

void reset_stack(waddr level) {
    while (basicvars.stack_top < level && basicvars.stack_top < basicvars.safe_stack) discard(top_kind());
    if (basicvars.stack_top != level && basicvars.stack_top != basicvars.safe_stack) corrupt();
}
