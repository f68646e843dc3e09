// fncall.cpp - user-defined function calls and the binding of PROC/FN arguments to formals.
// An FN call nests a statement loop on the native stack, with its own operator stack and its
// own resumption point for ON ERROR LOCAL; the '=' statement ends the loop with the result.
//
// Binding: every argument is evaluated, left to right, before any formal changes. The
// recursion of push_oneparm holds the evaluated values; on the way back each formal's old value
// is saved on the Basic stack and the formal takes its argument, the last formal first, so the
// first formal's saved value ends up on top (where restore_parameters expects it). String
// arguments are always copied into a block of their own as soon as they are evaluated, so a later
// argument that changes the variable they came from cannot pull the text away.

#include "expressions/fncall.h"

#include <pthread.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "core/errors.h"
#include "core/memory.h"
#include "core/statement.h"
#include "expressions/evaluate.h"
#include "expressions/fastexpr.h"
#include "io/keyboard.h"
#include "platform/window_events.h"
#include "program/tokens.h"
#include "statements/assign.h"
#include "statements/stack.h"
#include "statements/statements.h"
#include "variables/strings.h"
#include "variables/structures.h"
#include "variables/variables.h"

namespace {

constexpr const char* module_name = "evaluate";


// ---- the native stack reserve ----
// An FN call fails with "Arithmetic stack overflow" unless more than 74,999 bytes of the native
// stack remain. The lowest usable address comes from the thread's real stack bounds. Sanitizer
// builds have much larger frames, so they keep a larger reserve.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::uintptr_t stack_reserve = 1024 * 1024;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr std::uintptr_t stack_reserve = 1024 * 1024;
#else
constexpr std::uintptr_t stack_reserve = 75000;
#endif
#else
constexpr std::uintptr_t stack_reserve = 75000;
#endif

std::uintptr_t stack_floor = 0;  // lowest address the native stack may reach; 0 until measured

std::uintptr_t frame_address() { return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)); }

void measure_stack() {
    std::uintptr_t here = frame_address();
    pthread_attr_t attr;
    if (pthread_getattr_np(pthread_self(), &attr) == 0) {
        void* base = nullptr;
        std::size_t size = 0;
        if (pthread_attr_getstack(&attr, &base, &size) == 0 && base != nullptr) {
            auto low = reinterpret_cast<std::uintptr_t>(base);
            if (low < here && here - low <= size) stack_floor = low;
        }
        pthread_attr_destroy(&attr);
    }
    rlimit limit;
    bool unlimited = getrlimit(RLIMIT_STACK, &limit) == 0 && limit.rlim_cur == RLIM_INFINITY;
    if (stack_floor == 0) {  // no thread attributes: the stack limit, counted from here
        std::uintptr_t size = 8u << 20;
        if (!unlimited && getrlimit(RLIMIT_STACK, &limit) == 0) size = limit.rlim_cur;
        stack_floor = here > size ? here - size : 1;
    }
    // An unlimited stack is reported as reaching far into the address space; recursion that
    // deep would only eat memory, so it is given a generous fixed depth instead.
    constexpr std::uintptr_t unlimited_depth = std::uintptr_t(256) << 20;
    if (unlimited && here > unlimited_depth && stack_floor < here - unlimited_depth)
        stack_floor = here - unlimited_depth;
}

// The lowest frame address an FN call may have: stack_floor + stack_reserve once measured; the
// highest address until then, so that the first call measures.
std::uintptr_t frame_limit = UINTPTR_MAX;

[[gnu::noinline, gnu::cold]] void native_stack_short(std::uintptr_t here) {
    if (stack_floor == 0) {
        measure_stack();
        frame_limit = stack_floor > UINTPTR_MAX - stack_reserve ? UINTPTR_MAX : stack_floor + stack_reserve;
        if (here >= frame_limit) return;
    }
    error(err_stackfull);
}

[[gnu::always_inline]] inline void check_native_stack() {
    std::uintptr_t here = frame_address();
    if (here < frame_limit) [[unlikely]]
        native_stack_short(here);
}

// ---- parameter types ----
// type_table[formal type mod 16][argument kind]: 0 accepted, -1 impossible, else the error.
constexpr int bad = -1;
constexpr auto type_table = [] {
    std::array<std::array<int, 13>, 16> t{};
    for (auto& row : t) row.fill(bad);
    auto numeric = [&](int r) {
        for (int k = 2; k <= 11; k++) t[r][k] = err_parmnum;
        t[r][item_int] = t[r][item_float] = 0;
    };
    auto stringy = [&](int r) {
        for (int k = 2; k <= 11; k++) t[r][k] = err_parmstr;
        t[r][item_string] = t[r][item_strtemp] = 0;
    };
    numeric(vt_intword);
    numeric(vt_float);
    numeric(vt_intbyteptr % 16);
    stringy(vt_stringdol);
    stringy(vt_dolstrptr % 16);
    for (int r : {vt_intarray, vt_floatarray}) {
        for (int k = 2; k <= 11; k++) t[r][k] = err_parmnum;
    }
    for (int k = 2; k <= 11; k++) t[vt_strarray][k] = err_parmstr;
    t[vt_intarray][item_intarray] = t[vt_intarray][item_intarraytemp] = 0;
    t[vt_floatarray][item_floatarray] = t[vt_floatarray][item_floatarraytemp] = 0;
    t[vt_strarray][item_strarray] = t[vt_strarray][item_strarraytemp] = 0;
    return t;
}();
static_assert(vt_intwordptr % 16 == vt_intword && vt_floatptr % 16 == vt_float);

// An evaluated argument. Strings are always owned here (a block of their own, or empty).
struct argument {
    int kind = item_none;
    std::int32_t ival = 0;
    double fval = 0.0;
    std::int32_t length = 0;
    waddr text = 0;
    waddr array = 0;
};

void free_text(argument& a) {
    if ((a.kind == item_string || a.kind == item_strtemp) && a.length > 0) free_string(a.length, a.text);
    a.length = 0;
}

// Takes a string the argument does not own: copies it into a new block.
void own_copy(argument& a, std::int32_t length, waddr text) {
    a.kind = item_strtemp;
    a.length = length;
    a.text = nullstring;
    if (length > 0) {
        a.text = alloc_string(length);
        std::memmove(host(a.text), host(text), std::size_t(length));
    }
}

bool starts_lvalue(std::uint8_t b) {
    return b == tk_xvar || (b >= tk_staticvar && b <= tk_statindvar) || b == '?' || b == '!' || b == '|' ||
           b == '$';
}

// A RETURN argument: it must be assignable; its current value is what the formal receives. A
// constant or anything else that cannot begin a place is a syntax error, as wherever a place is
// needed; a place followed by more of an expression is not a valid RETURN argument.
argument fetch_return(lvalue& caller, int n) {
    if (!starts_lvalue(byte_at(basicvars.current))) error(err_syntax);
    get_lvalue(caller);
    std::uint8_t after = byte_at(basicvars.current);
    if (after != ',' && after != ')') error(err_notreturnparm, n);
    argument a;
    waddr address = caller.address;
    switch (caller.type) {
        case vt_intword:
            check_arena(address, 4, module_name);
            a.kind = item_int;
            a.ival = gets32(address);
            break;
        case vt_float:
            check_arena(address, 8, module_name);
            a.kind = item_float;
            a.fval = getdouble(address);
            break;
        case vt_stringdol: {
            check_arena(address, string_descriptor_size, module_name);
            std::int32_t length = gets32(address + sd_length);
            waddr text = get32(address + sd_text);
            if (length < 0 || length > max_string_length) internal_error(module_name);
            if (length > 0) check_arena(text, std::uint32_t(length), module_name);
            own_copy(a, length, text);
            break;
        }
        case vt_intarray:
        case vt_floatarray:
        case vt_strarray:
            check_arena(address, 4, module_name);
            a.kind = caller.type == vt_intarray     ? item_intarray
                     : caller.type == vt_floatarray ? item_floatarray
                                                    : item_strarray;
            a.array = get32(address);
            break;
        case vt_intbyteptr:
            check_write(address, 1);
            a.kind = item_int;
            a.ival = byte_at(address);
            break;
        case vt_intwordptr:
            a.kind = item_int;
            a.ival = get_integer(address);
            break;
        case vt_floatptr:
            a.kind = item_float;
            a.fval = get_float(address);
            break;
        case vt_dolstrptr: {
            check_write(address, 1);
            std::int32_t length = get_stringlen(address);
            check_read(address, std::uint32_t(length));
            own_copy(a, length, address);
            break;
        }
        default:
            internal_error(module_name);
    }
    return a;
}

// The operand on top of the stack, taken off as an argument.
argument take_value() {
    argument a;
    a.kind = get_topitem();
    switch (a.kind) {
        case item_int:
            a.ival = pop_int();
            break;
        case item_float:
            a.fval = pop_float();
            break;
        case item_string: {
            string_value s = pop_string();
            own_copy(a, s.length, s.text);
            break;
        }
        case item_strtemp: {
            string_value s = pop_string();
            a.length = s.length;
            a.text = s.text;
            break;
        }
        case item_intarray:
        case item_floatarray:
        case item_strarray:
            a.array = pop_array();
            break;
        case item_intarraytemp:
        case item_floatarraytemp:
        case item_strarraytemp:
            // The storage of an array expression does not outlive the argument list, so it cannot
            // stand for an array formal. The stack unwinding releases it.
            error(err_unsupported);
        default:
            internal_error(module_name);
    }
    return a;
}

// An ordinary argument: any expression.
argument fetch_value() {
    fast_number fast;
    if (fast_expression(fast)) {
        argument a;
        a.kind = fast.is_int ? item_int : item_float;
        a.ival = fast.i;
        a.fval = fast.d;
        return a;
    }
    general_expression();
    return take_value();
}

// A structure argument, by reference: its record's two words.
argument fetch_structure() {
    argument a;
    std::uint32_t layout = 0, data = 0;
    structure_argument(layout, data);
    a.ival = std::int32_t(layout);
    a.array = data;
    return a;
}

std::int32_t int_of(const argument& a) { return a.kind == item_int ? a.ival : to_int(a.fval); }
double float_of(const argument& a) { return a.kind == item_int ? double(a.ival) : a.fval; }

// Saves the formal's old value (as a RETURN parameter when `ret`) and gives it the argument.
void bind(lvalue formal, argument& a, bool ret, lvalue caller) {
    waddr address = formal.address;
    switch (formal.type) {
        case vt_intword: {
            std::int32_t v = int_of(a);
            check_arena(address, 4, module_name);
            std::int32_t old = gets32(address);
            ret ? save_retint(caller, formal, old) : save_int(formal, old);
            put32(address, std::uint32_t(v));
            break;
        }
        case vt_float: {
            double v = float_of(a);
            check_arena(address, 8, module_name);
            double old = getdouble(address);
            ret ? save_retfloat(caller, formal, old) : save_float(formal, old);
            putdouble(address, v);
            break;
        }
        case vt_stringdol: {
            check_arena(address, string_descriptor_size, module_name);
            std::int32_t length = gets32(address + sd_length);
            waddr text = get32(address + sd_text);
            ret ? save_retstring(caller, formal, length, text) : save_string(formal, length, text);
            put32(address + sd_length, std::uint32_t(a.length));
            put32(address + sd_text, a.length > 0 ? a.text : nullstring);
            a.length = 0;  // the formal owns the text now
            break;
        }
        case vt_intarray:
        case vt_floatarray:
        case vt_strarray:
            check_arena(address, 4, module_name);
            save_array(formal);
            put32(address, a.array);
            break;
        case vt_struct:
            bind_structure(address, std::uint32_t(a.ival), a.array);
            break;
        case vt_intbyteptr: {
            std::int32_t v = int_of(a);
            check_write(address, 1);
            std::int32_t old = byte_at(address);
            ret ? save_retint(caller, formal, old) : save_int(formal, old);
            set_byte(address, std::uint8_t(v));
            break;
        }
        case vt_intwordptr: {
            std::int32_t v = int_of(a);
            std::int32_t old = get_integer(address);
            ret ? save_retint(caller, formal, old) : save_int(formal, old);
            store_integer(address, v);
            break;
        }
        case vt_floatptr: {
            double v = float_of(a);
            double old = get_float(address);
            ret ? save_retfloat(caller, formal, old) : save_float(formal, old);
            store_float(address, v);
            break;
        }
        case vt_dolstrptr: {
            check_write(address, std::uint32_t(a.length) + 1);
            std::int32_t old_length = get_stringlen(address) + 1;  // the CR goes with it
            check_read(address, std::uint32_t(old_length));
            waddr old = alloc_string(old_length);
            std::memmove(host(old), host(address), std::size_t(old_length));
            ret ? save_retstring(caller, formal, old_length, old) : save_string(formal, old_length, old);
            if (a.length > 0) std::memmove(host(address), host(a.text), std::size_t(a.length));
            set_byte(address + std::uint32_t(a.length), 13);
            free_text(a);
            break;
        }
        default:
            internal_error(module_name);
    }
}

waddr checked_formal(waddr formal) {
    check_arena(formal, formal_param_size, module_name);
    return formal;
}

// Arguments evaluated before the general binding took over (see hand_over): the n-th of them is
// used for the n-th formal instead of evaluating it again, with current set to where it ended.
struct given_argument {
    argument a;
    lvalue caller;
    waddr end;
};
struct given_arguments {
    const given_argument* args;
    std::uint32_t count;
};

void push_oneparm(waddr formal, int n, waddr name, const given_arguments* given) {
    std::int32_t type = gets32(formal + fp_type);
    bool ret = (type & vt_return_flag) != 0;
    lvalue caller{vt_nothing, 0};
    argument a;
    const bool structure = (type & ~vt_return_flag) == vt_struct;
    if (given != nullptr && std::uint32_t(n) <= given->count) {
        const given_argument& g = given->args[n - 1];
        a = g.a;
        caller = g.caller;
        basicvars.current = g.end;
    } else {
        a = structure ? fetch_structure() : ret ? fetch_return(caller, n) : fetch_value();
    }
    int verdict = structure ? 0 : type_table[std::uint32_t(type) % 16][std::uint32_t(a.kind) % 13];
    if (verdict != 0) {
        free_text(a);
        if (verdict == bad) internal_error(module_name);
        error(verdict, n);
    }
    waddr next = get32(formal + fp_next);
    switch (byte_at(basicvars.current)) {
        case ',':
            basicvars.current++;
            if (byte_at(basicvars.current) == ')') {
                free_text(a);
                bad_syntax();
            }
            if (next == 0) {
                free_text(a);
                error(err_toomany, procfn_display(name).c_str());
            }
            push_oneparm(checked_formal(next), n + 1, name, given);
            break;
        case ')':
            if (next != 0) {
                free_text(a);
                error(err_notenuff, procfn_display(name).c_str());
            }
            basicvars.current++;
            break;
        default:
            free_text(a);
            error(err_corpnext);
    }
    bind(lvalue{type & ~vt_return_flag, get32(formal + fp_address)}, a, ret, caller);
}

// The short path: the only formal is a plain integer variable.
[[gnu::always_inline]] inline void push_singleparm(waddr formal, waddr name) {
    fast_number fast;
    bool known = fast_expression(fast);
    if (!known) general_expression();
    if (byte_at(basicvars.current) != ')') {
        if (byte_at(basicvars.current) == ',') error(err_toomany, procfn_display(name).c_str());
        error(err_rparmiss);
    }
    basicvars.current++;
    std::int32_t v;
    if (known) v = fast.is_int ? fast.i : to_int(fast.d);
    else switch (get_topitem()) {
        case item_int:
            v = pop_int();
            break;
        case item_float:
            v = to_int(pop_float());
            break;
        default:
            error(err_parmnum, 1);
    }
    waddr address = get32(formal + fp_address);
    check_arena(address, 4, module_name);
    save_int(lvalue{vt_intword, address}, gets32(address));
    put32(address, std::uint32_t(v));
}

// Sets up the fresh operator stack of an FN call (the same shape init_expressions gives the
// first one: 20 words, the base entry holding the 0 marker).
void new_operator_stack() {
    waddr base = make_opstack();
    put32(base, 0);
    basicvars.operator_top = base;
    basicvars.operator_limit = base + 19 * 4;
}

[[gnu::always_inline]] inline waddr checked_record(waddr token, bool is_fn) {
    waddr record = get_address(token);
    check_arena(record, variable_record_size, module_name);
    std::int32_t type = gets32(record + vr_type);
    if (type != (is_fn ? vt_fn : vt_proc)) {
        if (type == vt_proc) error(err_notafn);
        if (type == vt_fn) error(err_notaproc);
        internal_error(module_name);
    }
    waddr info = get32(record + vr_value);
    check_arena(info, procfn_info_size, module_name);
    std::int32_t count = gets32(info + pf_parmcount);
    if (count < 0 || (count == 0) != (get32(info + pf_parms) == 0)) internal_error(module_name);
    check_arena(get32(record + vr_name), 1, module_name);
    return record;
}

[[gnu::always_inline]] inline void bind_parameters(waddr info, waddr name) {
    basicvars.current++;  // the '('
    waddr formal = get32(info + pf_parms);
    if (formal == 0) error(err_toomany, procfn_display(name).c_str());
    checked_formal(formal);
    if (get32(info + pf_simple) != 0 && gets32(formal + fp_type) == vt_intword) {
        push_singleparm(formal, name);
    } else {
        push_oneparm(formal, 1, name, nullptr);
    }
}

// ---- compiled frames ----
// The first time a PROC or FN call in a program line runs, its site is compiled into a
// frame_site kept in host memory by the position of its call token: the words of the
// definition's records as they were then, and for each formal a slot: the formal's record and
// variable, whether it is a plain integer or float variable or of another kind (string, array,
// RETURN, indirection), and how this site's argument for it is found (a variable or a constant
// read straight, a decoded expression, a call of a function that is the whole argument, or the
// general evaluator) with where the argument ends.
//
// A later call compares the records with the site (a program can poke them), evaluates the
// arguments left to right as push_oneparm does, checks the room for every save and the call's
// block once, and writes the saves in one step, the last formal first, in the layout the general
// binding gives them (formals of other kinds are bound by `bind`, as the general binding binds
// them). Its caller then pushes the block. Nothing is evaluated before the records are found
// sound, so a call that does not match goes the general way with nothing changed. Once an
// argument has been evaluated by the general evaluator or a call (which can do anything: poke the
// records, rewrite the program's lines, drop the sites), the records are compared again before
// binding, and when anything is amiss the values evaluated so far are handed to push_oneparm,
// which binds them with the rest and gives the general path's result or error.

enum slot_kind : std::uint8_t { slot_int, slot_float, slot_other };
// How an argument is found: an integer or float variable, an integer or float constant, an
// integer variable plus a constant (wrapping, as the decoded form of `N%+1` or `N%-1` adds), a
// decoded expression, a call of a function that is the whole argument, the general evaluator.
enum source_kind : std::uint8_t { from_int, from_float, from_iconst, from_fconst, from_ishift, from_fast, from_call,
                                  from_general };

struct frame_slot {
    waddr formal = null_addr;    // the formal_param record
    std::uint64_t link = 0;      // its next and type words, as one read
    waddr address = null_addr;   // the formal's variable or location
    waddr source = null_addr;    // the argument's variable, or where its expression starts
    waddr end = null_addr;       // where the argument ends: at its ',' or ')'
    std::int32_t k = 0;          // from_iconst, from_ishift: the constant
    std::uint32_t save = 0;      // the room its save takes
    std::uint32_t mask = 0;      // an integer formal's direct read: (the word at source & mask) + k
    slot_kind slot = slot_other;
    source_kind from = from_general;
    double f = 0.0;              // from_fconst: the constant
};

struct frame_site {
    // the words compared on every call, two at a time: the record's type and name, the info's
    // body and formal count, and its simple flag and first formal
    std::uint64_t type_name = 0, body_count = 0, simple_first = 0;
    waddr position = null_addr;     // the tk_procfn token; 0 in an empty slot
    std::uint32_t generation = 0;   // frame_generation when it was made
    waddr record = null_addr, info = null_addr;
    waddr after = null_addr;        // the end of the call, after its ')': an FN's return position
    std::uint32_t slots = 0;        // the first slot in slot_pool
    std::uint32_t count = 0;
    std::uint32_t room = 0;         // the saves and the call's block
    std::uint8_t tries = 0;         // failed attempts to compile
    bool usable = false;
    // Every formal plain, every argument a variable or constant that no formal bound before it
    // (a later one) is, read without a conversion that can fail: each is read as its formal is
    // bound, and nothing can fail once the room is checked.
    bool direct = false;
    // Direct, with every formal an integer variable: each value is (the word at source & mask) + k.
    bool integers = false;
    // Every formal an integer variable (the arguments may be of any source).
    bool int_formals = false;
};

constexpr std::uint32_t site_count = 2048;   // a power of two
constexpr std::uint8_t site_tries = 3;
constexpr std::uint32_t slot_capacity = 1u << 15;
constexpr std::uint32_t small_frame = 8;     // arguments held in the C++ frame; more go to the heap
frame_site sites[site_count];
// The slots of every site, in storage that never moves once made: a call made by an argument may
// compile other sites while a call through this one is evaluating its arguments. It is made, whole,
// when the first site is kept, so that a program that calls nothing never pays for it.
std::vector<frame_slot> slot_pool;
std::uint32_t slots_used = 0;
// Counts the droppings of the sites: a site is current while its generation is this one.
std::uint32_t frame_generation = 1;

inline std::uint32_t word_at(const std::uint8_t* memory, waddr a) {
    std::uint32_t v;
    std::memcpy(&v, memory + a, 4);
    return v;
}
inline std::uint64_t pair_at(const std::uint8_t* memory, waddr a) {
    std::uint64_t v;
    std::memcpy(&v, memory + a, 8);
    return v;
}
constexpr std::uint64_t both(std::uint32_t low, std::uint32_t high) { return low | std::uint64_t(high) << 32; }
inline waddr high_word(std::uint64_t v) { return waddr(v >> 32); }

static_assert(vr_name == vr_type + 4 && pf_parmcount == pf_body + 4 && pf_parms == pf_simple + 4 &&
              fp_type == fp_next + 4);

// True when a variable of `bytes` at `address` is a static variable or lies in the heap.
inline bool placed(waddr address, std::uint32_t bytes) {
    const waddr statics = basicvars.statics_base, lomem = basicvars.lomem, end = basicvars.workspace_end;
    return address - statics <= 8 * static_var_count - bytes ||
           (address >= lomem && address <= end && bytes <= end - address);
}

// The current site of the call at `token`, or null.
inline const frame_site* site_at(waddr token) {
    const frame_site& s = sites[token & (site_count - 1)];
    return s.position == token && s.generation == frame_generation && s.usable ? &s : nullptr;
}

// True when the records are still those the site was compiled from: the first `count` formals'
// (N of them when N is not 0, so that the usual counts are unrolled).
template <std::uint32_t N = 0>
[[gnu::always_inline]] inline bool records_hold(const frame_site& s, const frame_slot* slots) {
    const std::uint8_t* const memory = basicvars.memory;
    const waddr record = s.record, info = s.info;
    if (word_at(memory, s.position + 1) != record || pair_at(memory, record + vr_type) != s.type_name ||
        word_at(memory, record + vr_value) != info || pair_at(memory, info + pf_body) != s.body_count ||
        pair_at(memory, info + pf_simple) != s.simple_first)
        return false;
    const std::uint32_t count = N != 0 ? N : s.count;
    bool differ = false;
    for (std::uint32_t n = 0; n < count; n++) {
        const frame_slot& q = slots[n];
        // both words read, with no branch between them
        differ |= (int(pair_at(memory, q.formal + fp_next) != q.link) |
                   int(word_at(memory, q.formal + fp_address) != q.address)) != 0;
    }
    return !differ;
}

// An evaluated argument, left unset until it is evaluated: a number for a plain formal, anything
// the general binding takes for the others.
struct frame_value {
    int kind;
    std::int32_t i;
    double d;
    std::int32_t length;
    waddr text, array;
    lvalue caller;   // a RETURN argument's place
    waddr end;       // where it ended
};

argument as_argument(const frame_value& v) {
    argument a;
    a.kind = v.kind;
    a.ival = v.i;
    a.fval = v.d;
    a.length = v.length;
    a.text = v.text;
    a.array = v.array;
    return a;
}

// Evaluates the argument at current for the formal of slot `q` (the n-th) by the general way, as
// push_oneparm does, with the same errors.
void general_argument(const frame_slot& q, frame_value& v, int n) {
    std::int32_t type = high_word(q.link);
    bool ret = (type & vt_return_flag) != 0;
    lvalue caller{vt_nothing, 0};
    argument a;
    if (q.from == from_call) {
        do_function();
        const waddr top = basicvars.stack_top;
        const std::int32_t kind = gets32(top);
        if (kind == item_int && q.slot != slot_other) [[likely]] {   // as take_value and the table take it
            v.kind = item_int;
            v.i = gets32(top + 4);
            basicvars.stack_top = top + 8;
            return;
        }
        a = take_value();
    } else {
        a = ret ? fetch_return(caller, n) : fetch_value();
    }
    int verdict = type_table[std::uint32_t(type) % 16][std::uint32_t(a.kind) % 13];
    if (verdict != 0) {
        free_text(a);
        if (verdict == bad) internal_error(module_name);
        error(verdict, n);
    }
    v.kind = a.kind;
    v.i = a.ival;
    v.d = a.fval;
    v.length = a.length;
    v.text = a.text;
    v.array = a.array;
    v.caller = caller;
}

// The general binding of the call, given the first `given` arguments already evaluated (the
// last of them ending at `last_end`, the others where their `end` says): push_oneparm binds them with the rest and reports what is
// wrong as it would have. Leaves current after the ')'.
[[gnu::noinline]] void hand_over(const frame_site& s, const frame_value* values, std::uint32_t given, waddr last_end) {
    std::vector<given_argument> args(given);
    for (std::uint32_t n = 0; n < given; n++) args[n] = {as_argument(values[n]), values[n].caller, values[n].end};
    args[given - 1].end = last_end;
    // The only formal a plain integer: the general way binds it by push_singleparm, which wants
    // the ')' straight after the argument.
    const waddr first = checked_formal(high_word(s.simple_first));
    if (given == 1 && s.count == 1 && waddr(s.simple_first) != 0 && gets32(first + fp_type) == vt_intword &&
        byte_at(last_end) != ',' && byte_at(last_end) != ')') {
        basicvars.current = last_end;
        error(err_rparmiss);
    }
    given_arguments list{args.data(), given};
    push_oneparm(first, 1, high_word(s.type_name), &list);
}

// Writes the saves of the formals and gives them their values, the last formal first, after
// the room for all of them and the block has been checked.
void write_saves(const frame_site& s, const frame_slot* slots, frame_value* values) {
    std::uint8_t* const memory = basicvars.memory;
    auto put = [memory](waddr at, std::uint32_t v) { std::memcpy(memory + at, &v, 4); };
    basicvars.current = s.after;   // where the general binding stands when a conversion fails
    waddr e = basicvars.stack_top;
    for (std::uint32_t n = s.count; n-- > 0;) {
        const frame_slot& q = slots[n];
        const frame_value& v = values[n];
        const waddr address = q.address;
        if (q.slot == slot_int) {
            std::int32_t i;
            if (v.kind == item_int) {
                i = v.i;
            } else {
                basicvars.stack_top = e;   // the saves made so far are unwound with the error
                i = to_int(v.d);
            }
            e -= local_entry_size;
            put(e, item_local);
            put(e + 4, vt_intword);
            put(e + 8, address);
            std::memcpy(memory + e + 12, memory + address, 4);
            put(e + 16, 0);
            put(address, std::uint32_t(i));
        } else if (q.slot == slot_float) {
            const double d = v.kind == item_int ? double(v.i) : v.d;
            e -= local_entry_size;
            put(e, item_local);
            put(e + 4, vt_float);
            put(e + 8, address);
            std::memcpy(memory + e + 12, memory + address, 8);
            std::memcpy(memory + address, &d, 8);
        } else {
            basicvars.stack_top = e;
            std::int32_t type = high_word(q.link);
            argument a = as_argument(v);
            bind(lvalue{type & ~vt_return_flag, address}, a, (type & vt_return_flag) != 0, v.caller);
            e = basicvars.stack_top;
        }
    }
    basicvars.stack_top = e;
}

bool is_direct(const frame_slot* slots, std::uint32_t count) {
    if (count > small_frame) return false;
    for (std::uint32_t n = 0; n < count; n++) {
        const frame_slot& q = slots[n];
        if (q.slot == slot_other || q.from > from_ishift) return false;
        if (q.slot == slot_int && (q.from == from_float || q.from == from_fconst)) return false;
    }
    return true;
}

// The saves of a direct site whose formals are all integer variables, as write_direct makes them
// (N of them when N is not 0).
template <std::uint32_t N = 0>
[[gnu::always_inline]] inline void write_integers(const frame_site& s, const frame_slot* slots) {
    std::uint8_t* const memory = basicvars.memory;
    auto put = [memory](waddr at, std::uint32_t v) { std::memcpy(memory + at, &v, 4); };
    const std::uint32_t count = N != 0 ? N : s.count;
    if (N == 0) {   // the commonest counts, without the loops
        if (count == 1) return write_integers<1>(s, slots);
        if (count == 2) return write_integers<2>(s, slots);
        if (count == 3) return write_integers<3>(s, slots);
    }
    std::uint32_t values[small_frame];
    for (std::uint32_t n = 0; n < count; n++) {
        const frame_slot& q = slots[n];
        values[n] = (word_at(memory, q.source) & q.mask) + std::uint32_t(q.k);
    }
    waddr e = basicvars.stack_top;
    for (std::uint32_t n = count; n-- > 0;) {
        const waddr address = slots[n].address;
        e -= local_entry_size;
        std::uint8_t* const at = memory + e;
        const std::uint64_t head = item_local | std::uint64_t(vt_intword) << 32;
        std::memcpy(at, &head, 8);
        put(e + 8, address);
        const std::uint64_t old = word_at(memory, address);   // with the 0 of the slot's high word
        std::memcpy(at + 12, &old, 8);
        put(address, values[n]);
    }
    basicvars.stack_top = e;
    basicvars.current = s.after;
}

// The saves of a direct site's formals: the arguments read, then the formals bound, the last
// first. The room has been checked.
[[gnu::always_inline]] inline void write_direct(const frame_site& s, const frame_slot* slots) {
    std::uint8_t* const memory = basicvars.memory;
    auto put = [memory](waddr at, std::uint32_t v) { std::memcpy(memory + at, &v, 4); };
    const std::uint32_t count = s.count;
    // each value as its formal takes it: an integer in the low word, or a float's bits
    std::uint64_t values[small_frame];
    for (std::uint32_t n = 0; n < count; n++) {
        const frame_slot& q = slots[n];
        const std::uint32_t i = (q.from == from_iconst ? 0 : word_at(memory, q.source)) + std::uint32_t(q.k);
        if (q.slot == slot_int) {
            values[n] = i;   // from_int has k 0
        } else {
            double d;
            if (q.from == from_float) std::memcpy(&d, memory + q.source, 8);
            else if (q.from == from_fconst) d = q.f;
            else d = double(std::int32_t(i));
            std::memcpy(&values[n], &d, 8);
        }
    }
    waddr e = basicvars.stack_top;
    for (std::uint32_t n = count; n-- > 0;) {
        const frame_slot& q = slots[n];
        const waddr address = q.address;
        e -= local_entry_size;
        put(e, item_local);
        put(e + 8, address);
        if (q.slot == slot_int) {
            put(e + 4, vt_intword);
            std::memcpy(memory + e + 12, memory + address, 4);
            put(e + 16, 0);
            put(address, std::uint32_t(values[n]));
        } else {
            put(e + 4, vt_float);
            std::memcpy(memory + e + 12, memory + address, 8);
            std::memcpy(memory + address, &values[n], 8);
        }
    }
    basicvars.stack_top = e;
    basicvars.current = s.after;
}

frame_entry entry_of(const frame_site& s) {
    return {high_word(s.type_name), waddr(s.body_count), s.after, s.count};
}

// Binds the evaluated arguments through the site: the records compared again when an argument
// may have changed them, and the room checked for all.
frame_result bind_through(const frame_site& s, const frame_slot* slots, frame_value* values, bool effects,
                          frame_entry& entry) {
    if ((effects && !records_hold(s, slots)) || !stack_room(s.room)) [[unlikely]] {
        if (s.count == 0) {
            // nothing evaluated: the general way fails at the push that overflows
            basicvars.current = s.position;
            return frame_result::general;
        }
        for (std::uint32_t n = 0; n < s.count; n++) values[n].end = slots[n].end;
        hand_over(s, values, s.count, values[s.count - 1].end);   // fails at the push that overflows
        return frame_result::bound;
    }
    write_saves(s, slots, values);
    entry = entry_of(s);
    return frame_result::entered;
}

// What the argument from `p` to `end`, with a decoded form, consists of.
void classify(frame_slot& q, waddr p, waddr end) {
    q.from = from_fast;
    q.k = 0;
    std::uint32_t length = end - p;
    switch (byte_at(p)) {
    case tk_staticvar:
        if (length == 2 && byte_at(p + 1) < static_var_count) {
            q.from = from_int;
            q.source = static_value(byte_at(p + 1));
        }
        break;
    case tk_intvar:
    case tk_floatvar: {
        bool is_int = byte_at(p) == tk_intvar;
        waddr a = get_address(p);
        if (length == 5 && in_arena(a, is_int ? 4 : 8)) {
            q.from = is_int ? from_int : from_float;
            q.source = a;
        }
        break;
    }
    case tk_intzero:
    case tk_intone:
        if (length == 1) {
            q.from = from_iconst;
            q.k = byte_at(p) == tk_intone ? 1 : 0;
        }
        break;
    case tk_smallconst:
        if (length == 2) {
            q.from = from_iconst;
            q.k = std::int32_t(byte_at(p + 1)) + 1;
        }
        break;
    case tk_intconst:
        if (length == 5) {
            q.from = from_iconst;
            q.k = get_intvalue(p);
        }
        break;
    case tk_floatzero:
    case tk_floatone:
        if (length == 1) {
            q.from = from_fconst;
            q.f = byte_at(p) == tk_floatone ? 1.0 : 0.0;
        }
        break;
    case tk_floatconst:
        if (length == 9) {
            q.from = from_fconst;
            q.f = get_fpvalue(p);
        }
        break;
    default:
        break;
    }
}

// The length of the variable or constant token at `p`, or 0.
std::uint32_t operand_length(std::uint8_t token) {
    switch (token) {
    case tk_intzero:
    case tk_intone:
    case tk_floatzero:
    case tk_floatone:
        return 1;
    case tk_staticvar:
    case tk_smallconst:
        return 2;
    case tk_intvar:
    case tk_floatvar:
    case tk_intconst:
        return 5;
    case tk_floatconst:
        return 9;
    default:
        return 0;
    }
}

// When the argument at `p` is one variable or constant, ending at its ',' or ')': the slot reads
// it straight, and `v` has its value now.
bool read_plain(frame_slot& q, waddr p, frame_value& v) {
    const std::uint32_t length = operand_length(byte_at(p));
    if (length == 0 || (byte_at(p + length) != ',' && byte_at(p + length) != ')')) return false;
    classify(q, p, p + length);
    q.end = p + length;
    switch (q.from) {
    case from_int:
        v.kind = item_int;
        v.i = gets32(q.source);
        return true;
    case from_float:
        v.kind = item_float;
        v.d = getdouble(q.source);
        return true;
    case from_iconst:
        v.kind = item_int;
        v.i = q.k;
        return true;
    case from_fconst:
        v.kind = item_float;
        v.d = q.f;
        return true;
    default:
        q.from = from_general;
        return false;
    }
}

// The first call at a site: compiles it while making the call, or returns general with nothing
// changed. The site is put together in locals and kept only when the call has gone through it
// whole: the arguments' calls can compile and drop other sites.
[[gnu::noinline]] frame_result first_call(waddr token, bool is_fn, frame_entry& entry) {
    if (general_path_only) return frame_result::general;
    if (token < basicvars.program_start || token >= basicvars.top) return frame_result::general;
    const std::uint32_t index = token & (site_count - 1);
    {
        const frame_site& at = sites[index];
        if (at.position == token && at.generation == frame_generation && at.tries >= site_tries)
            return frame_result::general;
    }
    auto give_up = [token, index](bool for_good) {
        basicvars.current = token;
        frame_site& at = sites[index];
        if (at.position != token || at.generation != frame_generation) {
            at = frame_site{};
            at.position = token;
            at.generation = frame_generation;
        }
        at.usable = false;
        at.tries = for_good ? site_tries : std::uint8_t(at.tries + 1);
        return frame_result::general;
    };
    waddr record = get_address(token);
    if (!in_arena(record, variable_record_size) || gets32(record + vr_type) != (is_fn ? vt_fn : vt_proc))
        return give_up(true);
    frame_site s;
    s.position = token;
    s.record = record;
    s.info = get32(record + vr_value);
    waddr name = get32(record + vr_name);
    if (!in_arena(s.info, procfn_info_size) || !in_arena(name, 1)) return give_up(true);
    const std::uint32_t count = get32(s.info + pf_parmcount);
    const waddr first = get32(s.info + pf_parms), body = get32(s.info + pf_body);
    if (count > 255 || (count == 0) != (first == null_addr) || !in_arena(body, 1)) return give_up(true);
    s.count = count;
    s.type_name = both(is_fn ? vt_fn : vt_proc, name);
    s.body_count = both(body, count);
    s.simple_first = both(get32(s.info + pf_simple), first);
    s.room = is_fn ? fn_frame_room : proc_entry_size;
    std::vector<frame_slot> slots(count);
    waddr p = token + 5;
    if (count == 0) {
        if (byte_at(p) == '(') return give_up(true);
    } else {
        if (byte_at(p) != '(') return give_up(true);
        waddr formal = first;
        for (std::uint32_t n = 0; n < count; n++) {
            if (!in_arena(formal, formal_param_size)) return give_up(true);
            frame_slot& q = slots[n];
            q.formal = formal;
            const waddr next = get32(formal + fp_next);
            const std::uint32_t type = get32(formal + fp_type);
            q.link = both(next, type);
            q.address = get32(formal + fp_address);
            if ((next == null_addr) != (n == count - 1)) return give_up(true);
            if ((type & ~vt_return_flag) == vt_struct) return give_up(true);   // the general way binds them
            q.slot = type == vt_intword ? slot_int : type == vt_float ? slot_float : slot_other;
            // a plain formal is a static variable or one in the heap, as the general removal wants it
            if (q.slot != slot_other && !placed(q.address, q.slot == slot_int ? 4 : 8)) return give_up(true);
            q.save = (type & vt_return_flag) != 0 ? 28 : local_entry_size;
            s.room += q.save;
            formal = next;
        }
        p++;
    }
    // Nothing has been evaluated so far; from here on, the arguments are.
    const std::uint32_t generation = frame_generation;
    std::vector<frame_value> values(count);
    bool effects = false;
    for (std::uint32_t n = 0; n < count; n++) {
        frame_slot& q = slots[n];
        frame_value& v = values[n];
        basicvars.current = q.source = p;
        fast_number r;
        if (q.slot != slot_other && read_plain(q, p, v)) {
            basicvars.current = q.end;
        } else if (q.slot != slot_other && fast_expression(r)) {
            classify(q, p, basicvars.current);
            const fast_slot& form = fast_slots[p & (fast_slot_count - 1)];
            if (q.from == from_fast && form.position == p && form.position + form.length == basicvars.current &&
                (form.shape == sh_iload || form.shape == sh_iaddk || form.shape == sh_isubk)) {
                q.from = from_ishift;
                q.source = form.address;
                q.k = form.shape == sh_iload  ? 0
                      : form.shape == sh_iaddk ? form.k
                                               : std::int32_t(0u - std::uint32_t(form.k));
            }
            v.kind = r.is_int ? item_int : item_float;
            v.i = r.i;
            v.d = r.d;
        } else {
            effects = true;
            general_argument(q, v, int(n) + 1);
            if (q.slot != slot_other && byte_at(p) == tk_procfn) {
                const frame_site* inner = site_at(p);
                if (inner != nullptr && inner->after == basicvars.current) q.from = from_call;
            }
        }
        const waddr end = basicvars.current;
        q.end = v.end = end;
        const std::uint8_t b = byte_at(end);
        if (n == count - 1 ? b != ')' : b != ',' || byte_at(end + 1) == ')') {
            hand_over(s, values.data(), n + 1, end);   // which reports it
            return frame_result::bound;
        }
        p = end + 1;
    }
    s.after = p;
    if (frame_generation != generation || (!is_fn && !isateol(p))) {
        // the sites went with the forms, or the PROC statement goes on: the general way, which
        // reports it after binding
        if (count == 0) return give_up(true);
        hand_over(s, values.data(), count, values[count - 1].end);
        return frame_result::bound;
    }
    // A plain formal's argument that took the general evaluator may have had references still to
    // resolve: such a site is kept only after a few tries.
    bool settled = true;
    for (const frame_slot& q : slots) settled &= q.slot == slot_other || q.from != from_general;
    if (!settled) {
        frame_site& at = sites[index];
        if (at.position != token || at.generation != frame_generation) {
            at = frame_site{};
            at.position = token;
            at.generation = frame_generation;
        }
        if (++at.tries < site_tries) return bind_through(s, slots.data(), values.data(), effects, entry);
    }
    if (slots_used + count > slot_capacity) {
        forget_frames();
        if (count > slot_capacity) return bind_through(s, slots.data(), values.data(), effects, entry);
    }
    s.direct = is_direct(slots.data(), count);
    s.integers = s.direct;
    s.int_formals = count <= small_frame;
    for (frame_slot& q : slots) {
        s.integers &= q.slot == slot_int;
        s.int_formals &= q.slot == slot_int;
        q.mask = q.from == from_iconst ? 0 : ~0u;
        if (q.from == from_iconst) q.source = q.address;   // any word that can be read
    }
    if (slot_pool.empty()) [[unlikely]] slot_pool.resize(slot_capacity);
    s.slots = slots_used;
    std::copy(slots.begin(), slots.end(), slot_pool.begin() + slots_used);
    slots_used += count;
    s.usable = true;
    s.generation = frame_generation;
    sites[index] = s;
    keep_fast_forms();   // a write into the lines drops the sites
    return bind_through(s, slots.data(), values.data(), effects, entry);
}

// ---- '=' of one or two FN calls ----
// An FN body's '=' whose expression is one FN call, or two joined by one binary operator (the
// commonest shapes of a recursive function's result), is kept by the expression's position, so
// that the calls are made from here and the operator applied as the expression loop would do it,
// without the loop. The first call finds the stack as the loop would (the FN's own frame on top,
// nothing for the factor's string keeping to do).

// The shapes that could not be made, so that each is tried only a few times.
struct fn_attempt {
    waddr position = null_addr;
    std::uint32_t generation = 0;
    std::uint8_t tries = 0;
};

struct fn_pair {
    waddr position = null_addr;    // the first call's token; 0 in an empty slot
    std::uint32_t generation = 0;  // fast_generation when it was made
    waddr second = null_addr;      // the second call's token, after the operator (0: the call alone)
    std::uint8_t op = 0;           // the operator between them (0: the call alone)
};
constexpr std::uint32_t fn_pair_count = 1024;   // a power of two
constexpr std::uint8_t fn_pair_tries = 200;     // the recursion runs deep before a second call is made
fn_pair fn_pairs[fn_pair_count];
fn_attempt fn_pair_attempts[fn_pair_count];

// Makes the pair at `q` when the expression there has that shape and both calls have sites.
[[gnu::noinline]] void make_fn_pair(waddr q) {
    if (general_path_only) return;
    fn_attempt& attempt = fn_pair_attempts[q & (fn_pair_count - 1)];
    if (attempt.position == q && attempt.generation == fast_generation && attempt.tries >= fn_pair_tries) return;
    auto give_up = [q](bool for_good) {
        fn_attempt& a = fn_pair_attempts[q & (fn_pair_count - 1)];
        if (a.position != q || a.generation != fast_generation) a = {q, fast_generation, 0};
        a.tries = for_good ? fn_pair_tries : std::uint8_t(a.tries + 1);
    };
    if (q < basicvars.program_start || q >= basicvars.top) return give_up(true);
    if (byte_at(q) != tk_procfn) return give_up(byte_at(q) != tk_xprocfn);   // (resolved by its first call)
    const frame_site* first = site_at(q);
    if (first == nullptr) return give_up(false);   // not called yet
    const waddr op = first->after, second = op + 1;
    if (isateol(op)) {   // the call alone
        fn_pairs[q & (fn_pair_count - 1)] = {q, fast_generation, null_addr, 0};
        keep_fast_forms();
        return;
    }
    if (!binary_operator(byte_at(op)) || (byte_at(second) != tk_procfn && byte_at(second) != tk_xprocfn))
        return give_up(true);
    if (byte_at(second) != tk_procfn) return give_up(false);
    const frame_site* other = site_at(second);
    if (other == nullptr) return give_up(false);
    if (binary_operator(byte_at(other->after))) return give_up(true);
    fn_pairs[q & (fn_pair_count - 1)] = {q, fast_generation, second, byte_at(op)};
    keep_fast_forms();   // a write into the lines drops the forms
}

// A new resumption id for an FN call's context.
[[gnu::always_inline]] inline std::uint32_t new_restart_id() {
    std::uint32_t id = basicvars.next_restart_id++;
    if (id < restart_fn_base) {
        id = restart_fn_base;
        basicvars.next_restart_id = id + 1;
    }
    return id;
}

}  // namespace

void forget_frames() {
    ++frame_generation;
    slots_used = 0;
}

namespace {

// A call through a site whose arguments must be evaluated first.
[[gnu::noinline]] frame_result enter_evaluated(const frame_site& at, frame_entry& entry) {
    const frame_site s = at;   // (an argument's call can take the slot)
    const frame_slot* const slots = slot_pool.data() + s.slots;
    const std::uint32_t count = s.count;
    frame_value small[small_frame];
    std::unique_ptr<frame_value[]> large;
    frame_value* values = small;
    if (count > small_frame) [[unlikely]] {
        large.reset(new frame_value[count]);
        values = large.get();
    }
    const std::uint8_t* const memory = basicvars.memory;
    const std::uint32_t generation = frame_generation;
    bool effects = false;
    std::uint32_t ends = 0;   // values whose end is set
    for (std::uint32_t n = 0; n < count; n++) {
        const frame_slot& q = slots[n];
        frame_value& v = values[n];
        switch (q.from) {
        case from_int:
            v.kind = item_int;
            v.i = std::int32_t(word_at(memory, q.source));
            continue;
        case from_float:
            v.kind = item_float;
            std::memcpy(&v.d, memory + q.source, 8);
            continue;
        case from_iconst:
            v.kind = item_int;
            v.i = q.k;
            continue;
        case from_fconst:
            v.kind = item_float;
            v.d = q.f;
            continue;
        case from_ishift:
            v.kind = item_int;
            v.i = std::int32_t(word_at(memory, q.source) + std::uint32_t(q.k));
            continue;
        case from_fast: {
            basicvars.current = q.source;
            fast_number r;
            if (fast_expression(r) && basicvars.current == q.end) [[likely]] {
                v.kind = r.is_int ? item_int : item_float;
                v.i = r.i;
                v.d = r.d;
                continue;
            }
            break;   // the general evaluator gives the exact result or error
        }
        default:
            break;
        }
        // the ends of the arguments so far, while the slots surely hold
        for (; ends < n; ends++) values[ends].end = slots[ends].end;
        effects = true;
        basicvars.current = q.source;
        general_argument(q, v, int(n) + 1);
        if (basicvars.current != q.end || frame_generation != generation) [[unlikely]] {
            // the program's lines or the sites changed under the call
            hand_over(s, values, n + 1, basicvars.current);
            return frame_result::bound;
        }
        v.end = basicvars.current;
        ends = n + 1;
    }
    if (s.int_formals) {
        // integers to integer formals, the usual case, written straight
        bool all_int = true;
        for (std::uint32_t n = 0; n < count; n++) all_int &= values[n].kind == item_int;
        if (all_int && (!effects || records_hold(s, slots)) && stack_room(s.room)) [[likely]] {
            std::uint8_t* const bytes = basicvars.memory;
            waddr e = basicvars.stack_top;
            constexpr std::uint64_t head = item_local | std::uint64_t(vt_intword) << 32;
            for (std::uint32_t n = count; n-- > 0;) {
                const waddr address = slots[n].address;
                e -= local_entry_size;
                std::uint8_t* const save = bytes + e;
                std::memcpy(save, &head, 8);
                std::memcpy(save + 8, &address, 4);
                const std::uint64_t old = word_at(bytes, address);   // with the 0 of the high word
                std::memcpy(save + 12, &old, 8);
                std::memcpy(bytes + address, &values[n].i, 4);
            }
            basicvars.stack_top = e;
            basicvars.current = s.after;
            entry = entry_of(s);
            return frame_result::entered;
        }
    }
    return bind_through(s, slots, values, effects, entry);
}

}  // namespace

namespace {

// A call through a current site of N formals (any number when N is 0).
template <std::uint32_t N>
[[gnu::always_inline]] inline frame_result enter_site(const frame_site& s, frame_entry& entry) {
    const frame_slot* const slots = slot_pool.data() + s.slots;
    const std::uint32_t count = s.count;
    const bool hold = count == 1 ? records_hold<1>(s, slots)
                      : count == 2 ? records_hold<2>(s, slots)
                      : count == 3 ? records_hold<3>(s, slots)
                                   : records_hold<N>(s, slots);
    if (!hold) [[unlikely]]
        return frame_result::general;
    if (!s.direct) return enter_evaluated(s, entry);
    if (!stack_room(s.room)) [[unlikely]]
        return frame_result::general;   // which fails at the push that overflows
    if (s.integers) write_integers<N>(s, slots);
    else write_direct(s, slots);
    entry = entry_of(s);
    return frame_result::entered;
}

}  // namespace

namespace {

[[gnu::always_inline]] inline frame_result enter_any(waddr token, bool is_fn, frame_entry& entry) {
    const frame_site& s = sites[token & (site_count - 1)];
    if (s.position != token || s.generation != frame_generation || !s.usable) [[unlikely]]
        return first_call(token, is_fn, entry);
    return enter_site<0>(s, entry);
}

}  // namespace

frame_result enter_frame(waddr token, bool is_fn, frame_entry& entry) { return enter_any(token, is_fn, entry); }

std::string procfn_display(waddr name) {
    check_arena(name, 1, module_name);
    std::string shown = byte_at(name) == tk_proc ? "PROC" : "FN";
    for (waddr p = name + 1; in_arena(p, 1) && byte_at(p) != 0 && shown.size() < 255; p++)
        shown += char(byte_at(p));
    return shown;
}

waddr procfn_record(waddr token, bool is_fn) { return checked_record(token, is_fn); }

waddr resolve_procfn(waddr token, bool is_fn) {
    waddr source = get_srcaddr(token);
    check_arena(source, 2, module_name);
    if (byte_at(source) != (is_fn ? tk_fn : tk_proc)) error(is_fn ? err_notafn : err_notaproc);
    waddr end = skip_name(source);
    std::uint32_t length = end - source;
    if (byte_at(end - 1) == '(') length--;
    waddr record = find_fnproc(source, length);
    set_address(token, record);
    set_byte(token, tk_procfn);
    record = procfn_record(token, is_fn);
    waddr info = get32(record + vr_value);
    bool has_list = byte_at(token + 5) == '(';
    std::int32_t count = gets32(info + pf_parmcount);
    if (has_list && count == 0) error(err_toomany, procfn_display(get32(record + vr_name)).c_str());
    if (!has_list && count != 0) error(err_notenuff, procfn_display(get32(record + vr_name)).c_str());
    return record;
}

void push_parameters(waddr info, waddr name) { bind_parameters(info, name); }

void do_xfunction() {
    resolve_procfn(basicvars.current, true);
    do_function();
}

int fn_pair_expression(fast_number& out) {
    const waddr q = basicvars.current;
    const fn_pair& pair = fn_pairs[q & (fn_pair_count - 1)];
    if (pair.position != q || pair.generation != fast_generation) [[unlikely]] {
        make_fn_pair(q);
        if (pair.position != q || pair.generation != fast_generation) return 0;
    }
    const waddr second = pair.second;   // (the calls can refill the slot)
    const std::uint8_t op = pair.op;
    do_function();
    if (op == 0) {   // the call alone: its number taken off
        const waddr top = basicvars.stack_top;
        if (gets32(top) != item_int) return 1;
        out.is_int = true;
        out.i = gets32(top + 4);
        basicvars.stack_top = top + 8;
        return 2;
    }
    // The factor's keeping of string operands before the second call has nothing to do when the
    // first result is a number with no operand under it.
    const waddr t = basicvars.stack_top;
    const std::int32_t kind = gets32(t);
    if (kind == item_int || kind == item_float) {
        const waddr next = t + (kind == item_int ? 8 : 12);
        if (next < basicvars.himem && std::uint32_t(gets32(next) - item_int) <= item_stackstrmem - item_int)
            pin_operands();
    } else {
        pin_operands();
    }
    basicvars.current = second;
    do_function();
    if (op == '+' || op == '-') {
        // two integers, as the operator's routine adds them in place, and taken off
        const waddr top = basicvars.stack_top;
        std::uint8_t* const at = basicvars.memory + top;
        if (word_at(at, 0) == item_int && word_at(at, 8) == item_int) [[likely]] {
            const std::uint32_t l = word_at(at, 12), r = word_at(at, 4), v = op == '+' ? l + r : l - r;
            std::memcpy(at + 12, &v, 4);
            basicvars.stack_top = top + 16;
            out.is_int = true;
            out.i = std::int32_t(v);
            return 2;
        }
    }
    apply_binary(op);
    return 1;
}

// Runs the function body in a nested statement loop until its '=' has left the result on the
// Basic stack; an error trapped by ON ERROR LOCAL inside it restarts the loop at the handler.
void do_function() {
    if (basicvars.escape_flag | display::window_attention) [[unlikely]]
        poll_escape();
    check_native_stack();
    const waddr token = basicvars.current;
    frame_entry entry;
    const frame_result how = enter_any(token, true, entry);
    waddr name, start;
    std::int32_t count;
    if (how == frame_result::entered) [[likely]] {
        name = entry.name;
        start = entry.body;
        count = std::int32_t(entry.count);
    } else {
        waddr record = checked_record(token, true);
        waddr info = get32(record + vr_value);
        name = get32(record + vr_name);
        count = gets32(info + pf_parmcount);
        if (how == frame_result::general) {
            basicvars.current = token + 5;
            if (byte_at(basicvars.current) == '(') {
                bind_parameters(info, name);
            } else if (count != 0) {
                error(err_notenuff, procfn_display(name).c_str());
            }
        }
        start = get32(info + pf_body);
        check_arena(start, 1, module_name);
    }
    const waddr return_pos = basicvars.current;
    const std::uint32_t id = new_restart_id();
    fn_frame frame;
    waddr context = push_fn_frame(name, count, id, frame);
    if (context == null_addr) [[unlikely]] {   // short of room: fails at the step that overflows
        push_fn(name, count);
        new_operator_stack();
        context = make_restart(id);
    }
    basicvars.local_restart = id;
    std::int32_t depth = basicvars.current_depth;
    if (basicvars.trace_flags & trace_any) [[unlikely]] {
        if (basicvars.trace_flags & trace_procs) trace_proc(name, true);
        if (basicvars.trace_flags & trace_branches) trace_branch(basicvars.current, start);
    }
    const waddr known = frame.top;   // 0 when the frame was pushed step by step
    for (;;) {
        try {
            fast_number result;
            if (exec_fnstatements(start, known, result)) end_fn_call(frame, result);
            break;
        } catch (const basic_unwind& u) {
            if (u.target != id) throw;
            if (get_stacktop() > context) {
                // The trap cut the stack below this call: it is not this call's handler.
                if (basicvars.local_restart == id) throw;
                throw basic_unwind{basicvars.local_restart};
            }
            basicvars.current_depth = depth;
            reset_opstack();
            start = basicvars.error_handler;
        }
    }
    basicvars.current = return_pos;
}
