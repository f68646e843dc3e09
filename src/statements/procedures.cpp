// procedures.cpp - procedure calls, ENDPROC, the function return '=', DEF and LOCAL.
// PROC calls do not nest the interpreter: a PROC block on the Basic stack holds the return
// position, and ENDPROC unwinds to it. FN bodies run in the nested loop of fncall.cpp.
//
// The chain of call blocks: proc_block is the payload of the innermost PROC or FN entry; the
// entry's kind word lies just below it and its first payload word links to the next outer
// block. Older blocks lie at higher addresses, since the stack grows down.
//
// Calls that would leave a nested FN loop in an inconsistent state are refused:
// - ENDPROC while the innermost call is a function: "ENDPROC encountered outside a PROC";
// - '=' with no function on the chain (inside a PROC called from the main program):
//   "'=' (function return) encountered outside a function";
// - RETURN inside a function to a GOSUB made outside it: "RETURN encountered outside a
//   subroutine" (in flow.cpp).

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

#include "core/errors.h"
#include "core/memory.h"
#include "core/statement.h"
#include "expressions/evaluate.h"
#include "expressions/fastexpr.h"
#include "expressions/fncall.h"
#include "program/tokens.h"
#include "statements/assign.h"
#include "statements/statements.h"
#include "statements/flow_internal.h"
#include "statements/stack.h"
#include "variables/strings.h"
#include "variables/structures.h"
#include "variables/variables.h"

namespace {

constexpr const char* module_name = "mainstate";

// The kind of the call block whose payload is at `block`, after checking it lies in the stack.
stack_item_kind call_kind(waddr block) {
    if (block < get_stacktop() + 4 || block >= basicvars.himem || !in_arena(block, 16))
        internal_error(module_name);
    stack_item_kind kind = stack_item_kind(gets32(block - 4));
    if (kind != item_proc && kind != item_fn) internal_error(module_name);
    return kind;
}

[[gnu::always_inline]] inline void trace_leaving(waddr name, waddr to) {
    if (basicvars.trace_flags & trace_any) [[unlikely]] {
        if (basicvars.trace_flags & trace_procs) trace_proc(name, false);
        if (basicvars.trace_flags & trace_branches) trace_branch(basicvars.current, to);
    }
}

// LOCAL makes get_lvalue create arrays that do not exist yet; the flag goes however the
// statement ends.
struct making_local {
    making_local() { basicvars.run_flags |= rf_making_local; }
    ~making_local() { basicvars.run_flags &= ~rf_making_local; }
    making_local(const making_local&) = delete;
    making_local& operator=(const making_local&) = delete;
};

// Saves the value of one LOCAL lvalue on the Basic stack and resets it.
void make_local(lvalue place) {
    waddr address = place.address;
    switch (place.type) {
        case vt_intword:
            check_arena(address, 4, module_name);
            save_int(place, gets32(address));
            put32(address, 0);
            break;
        case vt_float:
            check_arena(address, 8, module_name);
            save_float(place, getdouble(address));
            putdouble(address, 0.0);
            break;
        case vt_stringdol:
            check_arena(address, string_descriptor_size, module_name);
            save_string(place, gets32(address + sd_length), get32(address + sd_text));  // the text moves
            put32(address + sd_length, 0);
            put32(address + sd_text, nullstring);
            break;
        case vt_intarray:
        case vt_floatarray:
        case vt_strarray:
            check_arena(address, 4, module_name);
            save_array(place);
            put32(address, 0);  // to be dimensioned by DIM, on the stack
            break;
        case vt_intbyteptr:
            check_write(address, 1);
            save_int(place, byte_at(address));
            set_byte(address, 0);
            break;
        case vt_struct:
            make_local_structure(address);
            break;
        case vt_intwordptr:
            save_int(place, get_integer(address));
            store_integer(address, 0);
            break;
        case vt_floatptr:
            save_float(place, get_float(address));
            store_float(address, 0.0);
            break;
        case vt_dolstrptr: {
            check_write(address, 1);
            std::int32_t length = get_stringlen(address) + 1;  // with its CR
            check_read(address, std::uint32_t(length));
            waddr copy = alloc_string(length);
            std::memmove(host(copy), host(address), std::size_t(length));
            save_string(place, length, copy);
            set_byte(address, 13);
            break;
        }
        default:
            internal_error(module_name);
    }
}

// True when the variable token at p names an array in a formal list: "a(" followed by ")".
bool formal_is_array(waddr p) {
    if (byte_at(p) == tk_arrayvar) return true;
    if (byte_at(p) != tk_xvar) return false;
    waddr source = get_srcaddr(p);
    check_arena(source, 1, module_name);
    waddr end = skip_name(source);
    return byte_at(end - 1) == '(' || byte_at(end - 1) == '[';
}

constexpr std::size_t local_pool_limit = 1u << 16;
bool forms_kept = false;

// A LOCAL statement of plain integer and float variables, decoded the first time it runs in a
// program line: the variables' addresses come from the statement's own tokens, so the form holds
// while the program's bytes do (it goes with the other forms).
struct local_var {
    std::uint32_t type;   // vt_intword or vt_float
    waddr address;
};
struct local_form {
    waddr position = null_addr;   // the tk_local token; 0 in an empty slot
    waddr after = null_addr;      // the end of the statement
    std::uint32_t count = 0;
    std::uint32_t room = 0;       // the stack the saves take
    std::uint32_t vars = 0;       // index of the first variable in local_pool
};
constexpr std::uint32_t local_form_count = 1024;   // a power of two
constexpr std::uint32_t most_locals = 16;
local_form local_forms[local_form_count];
std::vector<std::uint32_t> used_local_forms;
std::vector<local_var> local_pool;

// Saves the variables of a LOCAL form below `e` and clears them, the first one deepest, as the
// statement does one by one. The room has been checked.
[[gnu::always_inline]] inline waddr save_locals(const local_form& l, std::uint8_t* memory, waddr e) {
    auto put = [memory](waddr at, std::uint32_t v) { std::memcpy(memory + at, &v, 4); };
    const local_var* vars = local_pool.data() + l.vars;
    for (std::uint32_t n = 0, count = l.count; n < count; n++) {
        const std::uint32_t type = vars[n].type;
        const waddr address = vars[n].address;
        e -= local_entry_size;
        put(e, item_local);
        put(e + 4, type);
        put(e + 8, address);
        if (type == vt_intword) {
            std::memcpy(memory + e + 12, memory + address, 4);
            put(e + 16, 0);
            put(address, 0);
        } else {
            std::memcpy(memory + e + 12, memory + address, 8);
            std::memset(memory + address, 0, 8);
        }
    }
    return e;
}

// The LOCAL form of the statement at `position`, or null.
inline const local_form* local_form_at(waddr position) {
    const local_form& l = local_forms[position & (local_form_count - 1)];
    return l.position == position ? &l : nullptr;
}

// Pushes the PROC block of a call entered through its compiled frame (the room for it has been
// checked), which makes it the innermost one, and starts the body. When the body starts with a
// decoded LOCAL statement and there is room for it too, that statement is made here as well, and
// the body goes on after it.
[[gnu::always_inline]] inline void push_frame_block(const frame_entry& f) {
    std::uint8_t* const memory = basicvars.memory;
    auto put = [memory](waddr at, std::uint32_t v) { std::memcpy(memory + at, &v, 4); };
    const waddr after = f.after, body = f.body, name = f.name;
    const std::uint32_t count = f.count;
    const waddr last = basicvars.proc_block;
    waddr e = basicvars.stack_top - proc_entry_size;
    put(e, item_proc);
    put(e + item_payload + cb_last, last);
    put(e + item_payload + cb_return, after);
    put(e + item_payload + cb_parmcount, count);
    put(e + item_payload + cb_name, name);
    basicvars.proc_block = e + item_payload;
    waddr start = body;
    if (basicvars.trace_flags & trace_any) [[unlikely]] {
        basicvars.stack_top = e;
        basicvars.current = after;
        if (basicvars.trace_flags & trace_procs) trace_proc(name, true);
        if (basicvars.trace_flags & trace_branches) trace_branch(after, body);
    } else if (const local_form* l = local_form_at(body);
               l != nullptr && std::uint64_t(e) >= std::uint64_t(basicvars.heap_limit) + l->room) {
        e = save_locals(*l, memory, e);
        start = l->after;
    }
    basicvars.stack_top = e;
    basicvars.current = start;
}

// The general call: arguments bound one by one through push_parameters, unless the compiled
// frame has handed them to the general binding already (`bound`, current after the ')').
void call_procedure(waddr token, bool from_on, bool bound = false) {
    waddr record = byte_at(token) == tk_xprocfn ? resolve_procfn(token, false) : procfn_record(token, false);
    waddr info = get32(record + vr_value), name = get32(record + vr_name);
    std::int32_t count = gets32(info + pf_parmcount);
    if (!bound) {
        basicvars.current = token + 5;
        if (byte_at(basicvars.current) == '(') {
            push_parameters(info, name);
        } else if (count != 0) {
            error(err_notenuff, procfn_display(name).c_str());
        }
    }
    if (from_on) {
        basicvars.current = statement_end(basicvars.current);
        if (byte_at(basicvars.current) == ':') basicvars.current++;
    } else {
        check_ateol();
    }
    push_proc(name, count);
    waddr body = checked_dest(get32(info + pf_body));
    if (basicvars.trace_flags & trace_any) {
        if (basicvars.trace_flags & trace_procs) trace_proc(name, true);
        if (basicvars.trace_flags & trace_branches) trace_branch(basicvars.current, body);
    }
    basicvars.current = body;
}

// Keeps the form of the plain LOCAL statement at `position`, which ends at `after`.
[[gnu::noinline]] void keep_local_form(waddr position, waddr after, const local_var* vars, std::uint32_t count) {
    if (general_path_only) return;
    if (local_pool.size() > local_pool_limit) forget_call_forms();
    std::uint32_t index = position & (local_form_count - 1);
    local_form& l = local_forms[index];
    if (l.position == null_addr) used_local_forms.push_back(index);
    l.position = position;
    l.after = after;
    l.count = count;
    l.room = local_entry_size * count;
    l.vars = std::uint32_t(local_pool.size());
    local_pool.insert(local_pool.end(), vars, vars + count);
    forms_kept = true;
    keep_fast_forms();   // a write into the lines drops the forms
}

}  // namespace

void forget_call_forms() {
    forget_frames();
    if (!forms_kept) return;
    forms_kept = false;
    for (std::uint32_t index : used_local_forms) local_forms[index] = local_form{};
    used_local_forms.clear();
    local_pool.clear();
}

waddr innermost_fn_block() {
    waddr block = basicvars.proc_block;
    while (block != 0) {
        if (call_kind(block) == item_fn) return block;
        waddr outer = get32(block);
        if (outer != 0 && outer <= block) internal_error(module_name);
        block = outer;
    }
    return 0;
}

void enter_procedure(waddr token, bool from_on) {
    check_escape();
    call_procedure(token, from_on);
}

// ---- statement handlers ----
// Entered with current at their token; they leave current at the end of the statement or at
// the statement control passes to; failures go through error().

void exec_xproc() { enter_procedure(basicvars.current, false); }

void exec_proc() {
    waddr token = basicvars.current;
    if (byte_at(token) != tk_procfn) bad_syntax();
    check_escape();
    frame_entry entry;
    const frame_result how = enter_frame(token, false, entry);
    if (how == frame_result::entered) [[likely]] {
        push_frame_block(entry);
        return;
    }
    call_procedure(token, false, how == frame_result::bound);
}

namespace {

// ENDPROC when the innermost call is not a PROC block right under its plain LOCALs: the general
// removal. Returns how many parameter saves are left to restore.
[[gnu::noinline]] int end_call_generally(call_block& back) {
    waddr block = basicvars.proc_block;
    if (block == 0) error(err_endproc);
    // LOCALs above the call block are usually plain variables: restored before the block is read.
    waddr top = get_stacktop();
    if (top < basicvars.safe_stack && gets32(top) != item_proc && block != top + 4) {
        if (call_kind(block) == item_fn) error(err_endproc);
        restore_plain_locals(std::numeric_limits<int>::max());
    }
    if (!pop_proc_frame(back)) {
        if (call_kind(block) == item_fn) error(err_endproc);
        restore_plain_locals(std::numeric_limits<int>::max());
        if (!pop_proc_frame(back)) {
            if (get_topitem() != item_proc) empty_stack(item_proc);
            back = pop_proc();
        }
    }
    return back.parm_count;
}

}  // namespace

void exec_endproc() {
    call_block back;
    int left = end_proc_call(back);
    if (left < 0) [[unlikely]]
        left = end_call_generally(back);
    if (left > 0) restore_parameters(left);
    drop_finished_handler();
    waddr to = checked_position(back.return_pos);
    trace_leaving(back.name, to);
    basicvars.current = to;
}

namespace {

// The removal of the call when more than its own frame lies above its block.
[[gnu::noinline]] call_block pop_fn_general() {
    restore_plain_locals(std::numeric_limits<int>::max());
    if (get_topitem() != item_fn) empty_stack(item_fn);
    return pop_fn();
}

// The end of '=' with anything but a number on the stack: a string is taken off before the call is
// removed and given back after, anything else is the error.
[[gnu::noinline]] void return_string(stack_item_kind kind) {
    string_value text{0, nullstring};
    if (kind == item_string) {
        // The text may belong to a LOCAL or a parameter that is about to be restored.
        string_value s = pop_string();
        text.length = s.length;
        if (s.length > 0) {
            text.text = alloc_string(s.length);
            std::memmove(host(text.text), host(s.text), std::size_t(s.length));
        }
    } else if (kind == item_strtemp) {
        text = pop_string();
    } else {
        error(err_numstr);
    }
    call_block back = pop_fn_general();   // as pop_fn_call would, by the general way
    if (back.parm_count > 0) restore_parameters(back.parm_count);
    drop_finished_handler();
    push_strtemp(text.length, text.text);
    trace_leaving(back.name, back.return_pos);
    basicvars.current = back.return_pos;
}

}  // namespace

// '=' ends the innermost function with the value that follows; the nested statement loop of
// the call returns when this statement has run.
void exec_fnreturn() {
    waddr block = basicvars.proc_block;
    // Usually the innermost call is the function itself; otherwise the chain is searched.
    bool in_fn = block != 0 && block >= get_stacktop() + 4 && block < basicvars.himem && in_arena(block, 16) &&
                 gets32(block - 4) == item_fn;
    if (!in_fn && (block == 0 || innermost_fn_block() == 0)) error(err_fnreturn);
    basicvars.current++;
    fast_number fast;
    if (!fast_expression(fast)) {
        general_expression();
        stack_item_kind kind = get_topitem();
        if (kind == item_int) {
            fast.is_int = true;
            fast.i = pop_int();
        } else if (kind == item_float) {
            fast.is_int = false;
            fast.d = pop_float();
        } else {
            return_string(kind);
            return;
        }
    }
    call_block back;
    if (!pop_fn_call(back)) [[unlikely]]
        back = pop_fn_general();
    if (back.parm_count > 0) restore_parameters(back.parm_count);
    drop_finished_handler();
    if (fast.is_int) push_int(fast.i);
    else push_float(fast.d);
    // The removal checked the return position.
    trace_leaving(back.name, back.return_pos);
    basicvars.current = back.return_pos;
}

bool fn_return_value(waddr block, fast_number& out) {
    // exec_fnreturn's check that the innermost call is a function
    if (basicvars.proc_block != block || gets32(block - item_payload) != item_fn) [[unlikely]] {
        exec_fnreturn();
        return false;
    }
    basicvars.current++;
    if (fast_expression(out)) return true;
    const int pair = fn_pair_expression(out);
    if (pair == 2) return true;
    if (pair == 0) general_expression();
    stack_item_kind kind = get_topitem();
    if (kind == item_int) {
        out.is_int = true;
        out.i = pop_int();
        return true;
    }
    if (kind == item_float) {
        out.is_int = false;
        out.d = pop_float();
        return true;
    }
    return_string(kind);
    return false;
}

void end_fn_call(const fn_frame& frame, const fast_number& value) {
    call_block back{frame.last_block(), frame.return_position(), 0, frame.name()};
    if (!pop_fn_known(frame)) [[unlikely]] {
        if (!pop_fn_call(back)) back = pop_fn_general();
        if (back.parm_count > 0) restore_parameters(back.parm_count);
    }
    drop_finished_handler();
    if (value.is_int) push_int(value.i);
    else push_float(value.d);
    trace_leaving(back.name, back.return_pos);
    basicvars.current = back.return_pos;
}

// DEF reached by execution: a one-line function is stepped over, anything else stops the run.
void exec_def() {
    waddr p = basicvars.current + 1;
    std::uint8_t b = byte_at(p);
    if (b != tk_xprocfn && b != tk_procfn) {
        basicvars.current = statement_end(p);
        return;
    }
    bool is_proc;
    if (b == tk_xprocfn) {
        waddr source = get_srcaddr(p);
        check_arena(source, 1, module_name);
        is_proc = byte_at(source) == tk_proc;
    } else {
        waddr record = get_address(p);
        check_arena(record, variable_record_size, module_name);
        is_proc = gets32(record + vr_type) == vt_proc;
    }
    if (is_proc) error(err_procfnrun);
    p += 5;
    if (byte_at(p) == '(') {
        do {
            p++;
            if (byte_at(p) == tk_return) p++;
            std::uint8_t v = byte_at(p);
            if (v == tk_staticvar) {
                p += 2;
            } else if (v == tk_xvar || (v >= tk_intvar && v <= tk_floatindvar)) {
                bool array = formal_is_array(p);
                p += 5;
                if (array && byte_at(p) == ')') p++;
            } else {
                bad_syntax();
            }
        } while (byte_at(p) == ',');
        if (byte_at(p) == ')') {
            p++;
        } else if (!isateol(p)) {
            bad_syntax();
        }
    }
    if (byte_at(p) != '=') error(err_procfnrun);
    basicvars.current = statement_end(p);
}

void exec_local() {
    waddr position = basicvars.current;
    if (const local_form* l = local_form_at(position);
        l != nullptr && basicvars.proc_block != 0 && stack_room(l->room)) [[likely]] {
        basicvars.stack_top = save_locals(*l, basicvars.memory, basicvars.stack_top);
        basicvars.current = l->after;
        return;
    }
    waddr p = position + 1;
    basicvars.current = p;
    std::uint8_t b = byte_at(p);
    if (b == tk_data) {
        basicvars.current = skip_token(basicvars.current);  // DATA keeps the rest of the line
        check_ateol();
        push_data(basicvars.data_pointer);
        return;
    }
    if (b == tk_error) {
        basicvars.current++;
        check_ateol();
        push_error(basicvars.error_is_local, basicvars.error_handler, basicvars.error_stack);
        return;
    }
    if (basicvars.proc_block == 0) error(err_local);
    {
        // Plain integer and float variables, the usual LOCALs, are saved straight; the state is
        // kept in locals, since the stores through the byte pointer could alias basicvars. A
        // statement of nothing else is decoded for the next time.
        std::uint8_t* const memory = basicvars.memory;
        auto put = [memory](waddr at, std::uint32_t v) { std::memcpy(memory + at, &v, 4); };
        const waddr statics = basicvars.statics_base, floor = basicvars.heap_limit;
        waddr e = basicvars.stack_top;
        local_var seen[most_locals];
        std::uint32_t count = 0;
        for (;;) {
            std::uint8_t token = memory[p];
            waddr address, next;
            std::uint32_t type;
            if (token == tk_staticvar && memory[p + 1] < static_var_count) {
                address = statics + 8 * std::uint32_t(memory[p + 1]);
                type = vt_intword;
                next = p + 2;
            } else if (token == tk_intvar || token == tk_floatvar) {
                address = get_address(p);
                type = token == tk_intvar ? vt_intword : vt_float;
                if (!in_arena(address, type == vt_intword ? 4 : 8)) break;
                next = p + 5;
            } else {
                break;
            }
            if (std::uint64_t(e) < std::uint64_t(floor) + local_entry_size) [[unlikely]] {
                basicvars.stack_top = e;
                basicvars.current = next;
                stack_full();
            }
            e -= local_entry_size;
            put(e, item_local);
            put(e + 4, type);
            put(e + 8, address);
            if (type == vt_intword) {
                std::memcpy(memory + e + 12, memory + address, 4);
                put(e + 16, 0);
                put(address, 0);
            } else {
                std::memcpy(memory + e + 12, memory + address, 8);
                std::memset(memory + address, 0, 8);
            }
            if (count < most_locals) seen[count] = {type, address};
            count++;
            p = next;
            if (memory[p] != ',') {
                basicvars.stack_top = e;
                basicvars.current = p;
                check_ateol();
                if (count <= most_locals && position >= basicvars.program_start && position < basicvars.top)
                    keep_local_form(position, p, seen, count);
                return;
            }
            p++;
        }
        basicvars.stack_top = e;
        basicvars.current = p;
    }
    for (;;) {
        lvalue place;
        {
            making_local flag;
            get_lvalue(place);
        }
        make_local(place);
        if (byte_at(basicvars.current) != ',') break;
        basicvars.current++;
    }
    check_ateol();
}
