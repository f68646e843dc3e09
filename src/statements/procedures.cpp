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

#include <cstring>
#include <limits>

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
#include "variables/variables.h"

namespace {

constexpr const char* module_name = "mainstate";
constexpr std::uint32_t trace_on = 0x01, trace_procs = 0x04, trace_goto = 0x10;

// The kind of the call block whose payload is at `block`, after checking it lies in the stack.
stack_item_kind call_kind(waddr block) {
    if (block < get_stacktop() + 4 || block >= basicvars.himem || !in_arena(block, 16))
        internal_error(module_name);
    stack_item_kind kind = stack_item_kind(gets32(block - 4));
    if (kind != item_proc && kind != item_fn) internal_error(module_name);
    return kind;
}

[[gnu::always_inline]] inline void trace_leaving(waddr name, waddr to) {
    if (basicvars.trace_flags & trace_on) [[unlikely]] {
        if (basicvars.trace_flags & trace_procs) trace_proc(name, false);
        if (basicvars.trace_flags & trace_goto) trace_branch(basicvars.current, to);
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

}  // namespace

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
    waddr record = byte_at(token) == tk_xprocfn ? resolve_procfn(token, false) : procfn_record(token, false);
    waddr info = get32(record + vr_value), name = get32(record + vr_name);
    std::int32_t count = gets32(info + pf_parmcount);
    basicvars.current = token + 5;
    if (byte_at(basicvars.current) == '(') {
        push_parameters(info, name);
    } else if (count != 0) {
        error(err_notenuff, procfn_display(name).c_str());
    }
    if (from_on) {
        basicvars.current = statement_end(basicvars.current);
        if (byte_at(basicvars.current) == ':') basicvars.current++;
    } else {
        check_ateol();
    }
    push_proc(name, count);
    waddr body = checked_dest(get32(info + pf_body));
    if (basicvars.trace_flags & trace_on) {
        if (basicvars.trace_flags & trace_procs) trace_proc(name, true);
        if (basicvars.trace_flags & trace_goto) trace_branch(basicvars.current, body);
    }
    basicvars.current = body;
}

// ---- statement handlers ----
// Entered with current at their token; they leave current at the end of the statement or at
// the statement control passes to; failures go through error().

void exec_xproc() { enter_procedure(basicvars.current, false); }

void exec_proc() {
    if (byte_at(basicvars.current) != tk_procfn) bad_syntax();
    enter_procedure(basicvars.current, false);
}

void exec_endproc() {
    waddr block = basicvars.proc_block;
    if (block == 0) error(err_endproc);
    call_block back;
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
    if (back.parm_count > 0) restore_parameters(back.parm_count);
    drop_finished_handler();
    waddr to = checked_position(back.return_pos);
    trace_leaving(back.name, to);
    basicvars.current = to;
}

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
    stack_item_kind kind;
    std::int32_t ival = 0;
    double fval = 0.0;
    string_value text{0, nullstring};
    if (fast_expression(fast)) [[likely]] {
        kind = fast.is_int ? item_int : item_float;
        ival = fast.i;
        fval = fast.d;
    } else {
        general_expression();
        kind = get_topitem();
        switch (kind) {
            case item_int:
                ival = pop_int();
                break;
            case item_float:
                fval = pop_float();
                break;
            case item_string: {
                // The text may belong to a LOCAL or a parameter that is about to be restored.
                string_value s = pop_string();
                text.length = s.length;
                if (s.length > 0) {
                    text.text = alloc_string(s.length);
                    std::memmove(host(text.text), host(s.text), std::size_t(s.length));
                }
                kind = item_strtemp;
                break;
            }
            case item_strtemp:
                text = pop_string();
                break;
            default:
                error(err_numstr);
        }
    }
    call_block back;
    if (!pop_fn_call(back)) [[unlikely]] {
        restore_plain_locals(std::numeric_limits<int>::max());
        if (get_topitem() != item_fn) empty_stack(item_fn);
        back = pop_fn();
    }
    if (back.parm_count > 0) restore_fn_parameters(back.parm_count);
    drop_finished_handler();
    if (kind == item_int) {
        push_int(ival);
    } else if (kind == item_float) [[likely]] {
        push_float(fval);
    } else {
        push_strtemp(text.length, text.text);
    }
    waddr to = checked_position(back.return_pos);
    trace_leaving(back.name, to);
    basicvars.current = to;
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
    basicvars.current++;
    std::uint8_t b = byte_at(basicvars.current);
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
    for (;;) {
        // Plain integer and float variables, the usual LOCALs, need no general lvalue parse.
        waddr p = basicvars.current;
        std::uint8_t token = byte_at(p);
        if (token == tk_staticvar && byte_at(p + 1) < static_var_count) {
            basicvars.current = p + 2;
            waddr address = static_value(byte_at(p + 1));   // always in the static area
            save_int(lvalue{vt_intword, address}, gets32(address));
            put32(address, 0);
        } else if ((token == tk_intvar || token == tk_floatvar) &&
                   in_arena(get_address(p), token == tk_intvar ? 4 : 8)) {
            basicvars.current = p + 5;
            make_local(lvalue{token == tk_intvar ? vt_intword : vt_float, get_address(p)});
        } else {
            lvalue place;
            {
                making_local flag;
                get_lvalue(place);
            }
            make_local(place);
        }
        if (byte_at(basicvars.current) != ',') break;
        basicvars.current++;
    }
    check_ateol();
}
