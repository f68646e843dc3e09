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

#include <array>
#include <cstring>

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

// An ordinary argument: any expression.
argument fetch_value() {
    argument a;
    fast_number fast;
    if (fast_expression(fast)) {
        a.kind = fast.is_int ? item_int : item_float;
        a.ival = fast.i;
        a.fval = fast.d;
        return a;
    }
    general_expression();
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

void push_oneparm(waddr formal, int n, waddr name) {
    std::int32_t type = gets32(formal + fp_type);
    bool ret = (type & vt_return_flag) != 0;
    lvalue caller{vt_nothing, 0};
    bool structure = (type & ~vt_return_flag) == vt_struct;
    argument a = structure ? fetch_structure() : ret ? fetch_return(caller, n) : fetch_value();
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
            push_oneparm(checked_formal(next), n + 1, name);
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

// The short path for several formals that are all plain integer or float variables, when every
// argument has a decoded form: the arguments are evaluated left to right, then bound last first,
// as push_oneparm does. False, with nothing evaluated that could matter (decoded forms have no
// effects) and current where it was, when the general path must do it (or report the error).
bool push_simpleparms(waddr first) {
    constexpr int most = 8;
    // Plain arrays, left unset: only the first `count` entries are ever read.
    waddr formals[most];
    bool is_float[most], value_int[most];
    std::int32_t ints[most];
    double reals[most];
    int count = 0;
    waddr start = basicvars.current;
    auto give_up = [start] {
        basicvars.current = start;
        return false;
    };
    for (waddr formal = first;;) {
        std::int32_t type = gets32(formal + fp_type);
        if ((type != vt_intword && type != vt_float) || count == most) return give_up();
        fast_number value;
        if (!fast_expression(value)) return give_up();
        formals[count] = formal;
        is_float[count] = type == vt_float;
        value_int[count] = value.is_int;
        ints[count] = value.i;
        reals[count] = value.d;
        count++;
        waddr next = get32(formal + fp_next);
        std::uint8_t b = byte_at(basicvars.current);
        if (b == ')' && next == 0) break;
        if (b != ',' || next == 0 || byte_at(basicvars.current + 1) == ')') return give_up();
        basicvars.current++;
        formal = checked_formal(next);
    }
    basicvars.current++;   // the ')'
    // One room check for all the saves; when short they are pushed one at a time, so that the
    // failure comes at the same one.
    bool room = stack_room(local_entry_size * std::uint32_t(count));
    for (int n = count - 1; n >= 0; --n) {
        waddr address = get32(formals[n] + fp_address);
        if (!is_float[n]) {
            std::int32_t v = value_int[n] ? ints[n] : to_int(reals[n]);
            check_arena(address, 4, module_name);
            std::int32_t old = gets32(address);
            if (room) save_plain_unchecked(vt_intword, address, std::uint32_t(old), 0);
            else save_int(lvalue{vt_intword, address}, old);
            put32(address, std::uint32_t(v));
        } else {
            double v = value_int[n] ? double(ints[n]) : reals[n];
            check_arena(address, 8, module_name);
            double old = getdouble(address);
            if (room) {
                std::uint32_t words[2];
                std::memcpy(words, &old, 8);
                save_plain_unchecked(vt_float, address, words[0], words[1]);
            } else {
                save_float(lvalue{vt_float, address}, old);
            }
            putdouble(address, v);
        }
    }
    return true;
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
    } else if (!push_simpleparms(formal)) {
        push_oneparm(formal, 1, name);
    }
}

// ---- decoded FN calls ----
// The first time an FN call in a program line runs, a call of a function with no formal or one
// plain integer or float formal, whose argument has a decoded form that ends at the ')', is
// decoded into an fn_form kept in host memory by the position of its call token: the words of
// the definition's records as they were then, and where the argument starts and ends. Later
// calls compare the records with the form (a program can poke them), evaluate the argument
// through its decoded form and push the formal's save and the whole frame after one room check;
// the '=' ending the body then leaves the number to end_fn_call, which compares the frame with
// what was written before removing it. Whatever does not match goes the general way, which
// gives the exact result or error. The forms hold while the decoded expressions do.

struct alignas(64) fn_form {
    // the words compared on every call, two at a time: the record's type and name, the info's
    // body and formal count, its simple flag and first formal, and the formal's link and type
    std::uint64_t type_name = 0, body_count = 0, simple_first = 0, link = 0;
    waddr position = null_addr;    // the tk_procfn token; 0 in an empty slot or one not usable
    std::uint32_t generation = 0;  // fast_generation when it was made
    waddr record = null_addr, info = null_addr;
    waddr address = null_addr;     // the formal
    waddr back = null_addr;        // the end of the call: the return position
    // When the argument's decoded form is an integer variable plus a constant (or minus, or
    // alone): the variable and the constant, so that the value is read straight; else 0.
    waddr source = null_addr;
    std::int32_t k = 0;
};
// The argument starts after the token and its '('.
constexpr std::uint32_t fn_argument = 6;
static_assert(sizeof(fn_form) == 64);
inline waddr high_word(std::uint64_t v) { return waddr(v >> 32); }

// The calls that could not be decoded, so that each is tried only a few times.
struct fn_attempt {
    waddr position = null_addr;
    std::uint32_t generation = 0;
    std::uint8_t tries = 0;
};

constexpr std::uint32_t fn_form_count = 1024;   // a power of two
constexpr std::uint8_t fn_form_tries = 3;
fn_form fn_forms[fn_form_count];
fn_attempt fn_attempts[fn_form_count];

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

static_assert(vr_name == vr_type + 4 && pf_parmcount == pf_body + 4 && pf_parms == pf_simple + 4 &&
              fp_type == fp_next + 4);

// Decodes the form of the call at `token` when it has one; leaves current at the token.
[[gnu::noinline]] void make_fn_form(waddr token) {
    if (general_path_only) return;
    fn_attempt& attempt = fn_attempts[token & (fn_form_count - 1)];
    if (attempt.position == token && attempt.generation == fast_generation && attempt.tries >= fn_form_tries) return;
    auto give_up = [token](bool for_good) {
        basicvars.current = token;
        fn_attempt& a = fn_attempts[token & (fn_form_count - 1)];
        if (a.position != token || a.generation != fast_generation) a = {token, fast_generation, 0};
        a.tries = for_good ? fn_form_tries : std::uint8_t(a.tries + 1);
    };
    if (token < basicvars.program_start || token >= basicvars.top) return;   // forms are for program lines
    waddr record = get_address(token);
    if (!in_arena(record, variable_record_size) || gets32(record + vr_type) != vt_fn) return give_up(true);
    fn_form f;
    f.record = record;
    f.info = get32(record + vr_value);
    waddr name = get32(record + vr_name);
    if (!in_arena(f.info, procfn_info_size) || !in_arena(name, 1)) return give_up(true);
    std::uint32_t count = get32(f.info + pf_parmcount);
    waddr first = get32(f.info + pf_parms), body = get32(f.info + pf_body);
    if (count > 1 || (count == 0) != (first == null_addr) || !in_arena(body, 1)) return give_up(true);
    f.type_name = both(vt_fn, name);
    f.body_count = both(body, count);
    f.simple_first = both(get32(f.info + pf_simple), first);
    waddr p = token + 5;
    if (count == 0) {
        if (byte_at(p) == '(') return give_up(true);
        f.back = p;
    } else {
        if (byte_at(p) != '(' || !in_arena(first, formal_param_size)) return give_up(true);
        std::uint32_t type = get32(first + fp_type);
        f.address = get32(first + fp_address);
        waddr next = get32(first + fp_next);
        f.link = both(next, type);
        if ((type != vt_intword && type != vt_float) || next != null_addr ||
            !in_arena(f.address, type == vt_intword ? 4 : 8))
            return give_up(true);
        const waddr argument = token + fn_argument;
        basicvars.current = argument;
        fast_number value;   // decoded forms have no effects: it is evaluated again by the call
        if (!fast_expression(value)) return give_up(false);
        if (byte_at(basicvars.current) != ')') return give_up(true);
        f.back = basicvars.current + 1;
        // the shapes that are the variable plus a constant, wrapping, as fast_short runs them
        const fast_slot& slot = fast_slots[argument & (fast_slot_count - 1)];
        if (slot.position == argument && slot.position + slot.length == basicvars.current &&
            (slot.shape == sh_iload || slot.shape == sh_iaddk || slot.shape == sh_isubk)) {
            f.source = slot.address;
            f.k = slot.shape == sh_iload  ? 0
                  : slot.shape == sh_iaddk ? slot.k
                                           : std::int32_t(0u - std::uint32_t(slot.k));
        }
    }
    basicvars.current = token;
    // made after the argument's decoding, which can drop every form
    f.position = token;
    f.generation = fast_generation;
    fn_forms[token & (fn_form_count - 1)] = f;
    keep_fast_forms();   // a write into the lines drops the forms
}

// The call at current through its form: the records compared, the argument evaluated, the
// formal bound and the frame pushed, with `frame` saying what was written; false, with nothing
// changed, when the general way must make the call.
[[gnu::always_inline]] inline bool enter_by_form(const fn_form& f, fn_frame& frame) {
    // Everything in locals first: the stores through the byte pointer could alias the form.
    const std::uint8_t* const memory = basicvars.memory;
    const waddr position = f.position, back = f.back, address = f.address, record = f.record, info = f.info;
    const std::uint64_t type_name = f.type_name, body_count = f.body_count, simple_first = f.simple_first,
                        link = f.link;
    const std::uint32_t type = high_word(link);
    if (word_at(memory, position + 1) != record || pair_at(memory, record + vr_type) != type_name ||
        word_at(memory, record + vr_value) != info || pair_at(memory, info + pf_body) != body_count ||
        pair_at(memory, info + pf_simple) != simple_first)
        return false;
    fast_number value;
    if (type != 0) {
        const waddr formal = high_word(simple_first);
        if (pair_at(memory, formal + fp_next) != link || word_at(memory, formal + fp_address) != address)
            return false;
        if (const waddr source = f.source; source != null_addr) [[likely]] {
            value.is_int = true;
            value.i = std::int32_t(word_at(memory, source) + std::uint32_t(f.k));
        } else {
            basicvars.current = position + fn_argument;
            if (!fast_expression(value) || basicvars.current + 1 != back) [[unlikely]] {
                basicvars.current = position;
                return false;
            }
        }
    }
    const waddr top = basicvars.stack_top;
    const std::uint32_t saves = type != 0 ? local_entry_size : 0;
    if (std::uint64_t(top) < std::uint64_t(basicvars.heap_limit) + saves + fn_frame_room) [[unlikely]] {
        basicvars.current = position;   // the general way fails at the push that overflows
        return false;
    }
    basicvars.current = back;   // where the general binding stands when a conversion fails
    // The save of the formal at `s`, the block below it, then the operator stack and the context.
    const waddr save = top - saves;
    std::uint8_t* const s = basicvars.memory + save;
    std::uint8_t* const variable = basicvars.memory + address;
    auto put = [](std::uint8_t* at, std::uint32_t v) { std::memcpy(at, &v, 4); };
    auto put2 = [](std::uint8_t* at, std::uint64_t v) { std::memcpy(at, &v, 8); };
    if (type == vt_intword) {
        const std::int32_t v = value.is_int ? value.i : to_int(value.d);
        put(s, item_local);
        put(s + 4, vt_intword);
        put(s + 8, address);
        std::memcpy(s + 12, variable, 4);
        put(s + 16, 0);
        put(variable, std::uint32_t(v));
    } else if (type == vt_float) {
        const double d = value.is_int ? double(value.i) : value.d;
        put(s, item_local);
        put(s + 4, vt_float);
        put(s + 8, address);
        std::memcpy(s + 12, variable, 8);
        std::memcpy(variable, &d, 8);
    }
    std::uint32_t id = basicvars.next_restart_id;
    if (id < restart_fn_base) id = restart_fn_base;
    basicvars.next_restart_id = id + 1;
    constexpr std::uint32_t block_at = fn_entry_size, ops_at = block_at + opstack_size,
                            context_at = ops_at + restart_entry_size;
    const std::uint32_t count = type != 0 ? 1 : 0, last = basicvars.proc_block, optop = basicvars.operator_top,
                        oplimit = basicvars.operator_limit, restart = basicvars.local_restart;
    std::uint8_t* const block = s - block_at;
    put(block, item_fn);
    put(block + item_payload + cb_last, last);
    put(block + item_payload + cb_return, back);
    put(block + item_payload + cb_parmcount, count);
    put(block + item_payload + cb_name, high_word(type_name));
    put(block + item_payload + cb_optop, optop);
    put(block + item_payload + cb_oplimit, oplimit);
    put(block + item_payload + cb_restart, restart);
    put2(s - ops_at, item_opstack);   // with the 0 marker of the operator stack's base
    put(s - context_at, item_restart);
    put(s - context_at + 4, id);
    frame.top = save - context_at;
    frame.restart_id = id;
    std::uint32_t* const image = frame.image;
    image[0] = item_fn;
    image[1 + cb_last / 4] = last;
    image[1 + cb_return / 4] = back;
    image[1 + cb_parmcount / 4] = count;
    image[1 + cb_name / 4] = high_word(type_name);
    image[1 + cb_optop / 4] = optop;
    image[1 + cb_oplimit / 4] = oplimit;
    image[1 + cb_restart / 4] = restart;
    image[8] = item_local;
    image[9] = type;
    image[10] = address;
    basicvars.proc_block = save - block_at + item_payload;
    basicvars.operator_top = save - ops_at + item_payload;
    basicvars.operator_limit = save - ops_at + item_payload + 19 * 4;
    basicvars.stack_top = save - context_at;
    return true;
}

// ---- '=' of two FN calls ----
// An FN body's '=' whose expression is two decoded FN calls joined by one binary operator (the
// commonest shape of a recursive function's result) is kept by the expression's position, so
// that the calls are made from here and the operator applied as the expression loop would do it,
// without the loop. The first call finds the stack as the loop would (the FN's own frame on top,
// nothing for the factor's string keeping to do).

struct fn_pair {
    waddr position = null_addr;    // the first call's token; 0 in an empty slot
    std::uint32_t generation = 0;  // fast_generation when it was made
    waddr second = null_addr;      // the second call's token, after the operator
    std::uint8_t op = 0;
};
constexpr std::uint32_t fn_pair_count = 1024;   // a power of two
constexpr std::uint8_t fn_pair_tries = 200;     // the recursion runs deep before a second call is made
fn_pair fn_pairs[fn_pair_count];
fn_attempt fn_pair_attempts[fn_pair_count];

// Makes the pair at `q` when the expression there has that shape and both calls have forms.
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
    const fn_form& first = fn_forms[q & (fn_form_count - 1)];
    if (first.position != q || first.generation != fast_generation) return give_up(false);   // not called yet
    const waddr op = first.back, second = op + 1;
    if (!binary_operator(byte_at(op)) || (byte_at(second) != tk_procfn && byte_at(second) != tk_xprocfn))
        return give_up(true);
    if (byte_at(second) != tk_procfn) return give_up(false);
    const fn_form& other = fn_forms[second & (fn_form_count - 1)];
    if (other.position != second || other.generation != fast_generation) return give_up(false);
    if (binary_operator(byte_at(other.back))) return give_up(true);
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
    waddr token = basicvars.current;
    fn_frame frame;
    frame.top = null_addr;
    waddr name, start, context, return_pos;
    std::uint32_t id;
    const fn_form& f = fn_forms[token & (fn_form_count - 1)];
    if (f.position != token || f.generation != fast_generation) [[unlikely]]
        make_fn_form(token);
    // (read again: making it fills the slot)
    if (f.position == token && f.generation == fast_generation && enter_by_form(f, frame)) [[likely]] {
        id = frame.restart_id;
        name = high_word(f.type_name);
        start = waddr(f.body_count);
        return_pos = frame.return_position();
        context = frame.top + item_payload;
    } else {
        waddr record = checked_record(token, true);
        waddr info = get32(record + vr_value);
        name = get32(record + vr_name);
        std::int32_t count = gets32(info + pf_parmcount);
        basicvars.current = token + 5;
        if (byte_at(basicvars.current) == '(') {
            bind_parameters(info, name);
        } else if (count != 0) {
            error(err_notenuff, procfn_display(name).c_str());
        }
        return_pos = basicvars.current;
        id = new_restart_id();
        context = push_fn_frame(name, count, id);
        if (context == null_addr) [[unlikely]] {   // short of room: fails at the step that overflows
            push_fn(name, count);
            new_operator_stack();
            context = make_restart(id);
        }
        start = get32(info + pf_body);
        check_arena(start, 1, module_name);
    }
    basicvars.local_restart = id;
    std::int32_t depth = basicvars.current_depth;
    if (basicvars.trace_flags & trace_any) [[unlikely]] {
        if (basicvars.trace_flags & trace_procs) trace_proc(name, true);
        if (basicvars.trace_flags & trace_branches) trace_branch(basicvars.current, start);
    }
    const waddr known = frame.top;   // 0 for a call made the general way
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
