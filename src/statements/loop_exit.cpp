// loop_exit.cpp - EXIT FOR [v], EXIT REPEAT and EXIT WHILE, and the statements that start with a
// word which is not a keyword of the dialect (EXIT, PRIVATE).
//
// EXIT and PRIVATE are not tokens: they are stored as variable names, so programs keep them as
// names (EXIT = 3, PRIVATE% ...), saved files hold nothing new, and a listing shows them as
// typed. A statement that starts with an unresolved variable comes here first: only the name
// EXIT followed by FOR, REPEAT or WHILE, and the name PRIVATE followed by a variable, are taken;
// both of those are errors as assignments ("'=' missing"). Neither token is ever resolved, so the
// check is made each time; plain assignments resolve their variable at their first run and do
// not come here again.
//
// EXIT leaves the loop as its normal end would: the loop blocks down to the one left, and what
// lies above them, come off the stack the way NEXT, UNTIL and ENDWHILE take them off, and the
// run goes on after the NEXT, UNTIL or ENDWHILE that closes that loop, found by a scan of the
// program from the EXIT on. The loop's variable keeps the value it has. A loop started outside
// the PROC, FN or GOSUB that is running is not reachable: "Not in a 'FOR' loop" and the like.

#include <cstring>

#include "core/errors.h"
#include "core/memory.h"
#include "core/statement.h"
#include "program/tokens.h"
#include "statements/assign.h"
#include "statements/flow_internal.h"
#include "statements/stack.h"
#include "statements/statements.h"

namespace {

constexpr const char* module_name = "exit";

// True when the unresolved variable token at p names exactly `word` (no "%", "$" or other
// character of a longer name after it).
bool names_word(waddr p, const char* word) {
    if (byte_at(p) != tk_xvar) return false;
    waddr name = get_srcaddr(p);
    std::size_t length = std::strlen(word);
    if (name == null_addr || !in_arena(name, std::uint32_t(length) + 1)) return false;
    for (std::size_t i = 0; i < length; ++i)
        if (byte_at(name + std::uint32_t(i)) != std::uint8_t(word[i])) return false;
    std::uint8_t after = byte_at(name + std::uint32_t(length));
    return !(after >= 'A' && after <= 'Z') && !(after >= 'a' && after <= 'z') && !(after >= '0' && after <= '9') &&
           after != '_' && after != '`' && after != '$' && after != '%' && after != '&' && after != '#' &&
           after != '(' && after != '{' && after != '.';
}

bool is_variable_token(std::uint8_t b) { return b >= tk_xvar && b <= tk_statindvar; }

enum class loop_kind { for_loop, repeat_loop, while_loop };

// The size of the stack entry at p, for the kinds a loop body may leave between its block and
// the top; 0 for anything that ends the search (a call, a subroutine, the bottom).
std::uint32_t entry_size(waddr p) {
    switch (gets32(p)) {
    case item_int:
    case item_data:
    case item_repeat: return 8;
    case item_float:
    case item_string:
    case item_strtemp:
    case item_while: return 12;
    case item_error: return 16;
    case item_local: return 20;
    case item_intfor:
    case item_floatfor: return for_size;
    case item_stackmem:
    case item_stackstrmem: return 8 + get32(p + 4);
    default: return 0;
    }
}

struct exit_plan {
    int loops = 0;        // loop blocks to take off, the one left included
    int for_loops = 0;    // how many of them are FOR loops
};

// Walks the stack down from the top to the loop to leave: for FOR loops the innermost one, or the
// one whose variable is at `control` when that is not 0.
exit_plan plan_exit(loop_kind kind, waddr control) {
    exit_plan plan;
    waddr p = basicvars.stack_top;
    for (;;) {
        if (p >= basicvars.safe_stack || !in_arena(p, 8)) break;
        std::int32_t item = gets32(p);
        bool is_for = item == item_intfor || item == item_floatfor;
        if (is_for || item == item_repeat || item == item_while) {
            plan.loops++;
            if (is_for) plan.for_loops++;
            if (kind == loop_kind::for_loop && is_for && (control == null_addr || get32(p + for_address) == control))
                return plan;
            if (kind == loop_kind::repeat_loop && item == item_repeat) return plan;
            if (kind == loop_kind::while_loop && item == item_while) return plan;
        }
        std::uint32_t size = entry_size(p);
        if (size == 0 || size > basicvars.safe_stack - p) break;
        p += size;
    }
    error(kind == loop_kind::for_loop ? err_notfor : kind == loop_kind::repeat_loop ? err_notrepeat : err_notwhile);
}

// Takes the loop blocks of the plan off the stack, innermost first, as their ends would: what
// lies above each is discarded first, as NEXT, UNTIL and ENDWHILE discard it.
void take_off_loops(int loops) {
    for (int k = 0; k < loops; ++k) {
        std::int32_t top = gets32(basicvars.stack_top);
        auto is_loop = [](std::int32_t kind) {
            return kind == item_intfor || kind == item_floatfor || kind == item_repeat || kind == item_while;
        };
        if (!is_loop(top)) {
            get_for();   // discards down to the first loop block, of whatever kind
            top = gets32(basicvars.stack_top);
            if (!is_loop(top)) [[unlikely]]
                internal_error(module_name);
        }
        if (top == item_intfor || top == item_floatfor) pop_for();
        else if (top == item_repeat) pop_repeat();
        else pop_while();
    }
}

// The first token of the line after the one whose 0x00 is at eol; `missing` at the end.
waddr scan_next_line(waddr eol, int missing) {
    waddr line = eol + 1;
    if (!in_arena(line, end_marker_size)) [[unlikely]]
        error(err_badprog);
    if (is_end_marker(line)) error(missing);
    return line + get_exec(line);
}

// A FOR, REPEAT or WHILE token at p starts a loop unless it follows a variable token: that is
// the word of an EXIT.
struct loop_scanner {
    waddr p;
    waddr previous = null_addr;
    int missing;
    std::uint8_t step() {   // the token at p, after moving to the next line where needed
        while (byte_at(p) == tk_eol) {
            p = scan_next_line(p, missing);
            previous = null_addr;
        }
        return byte_at(p);
    }
    bool starts_loop() const { return previous == null_addr || !names_word(previous, "EXIT"); }
    void advance() {
        previous = p;
        p = skip_token(p);
    }
};

// The statement after the end of the statement that holds token p.
waddr after_statement(waddr p) { return statement_after(statement_end(p), true); }

void go_to(waddr from, waddr to) {
    if (basicvars.trace_flags & (trace_lines | trace_branches)) trace_jump(from, to);
    basicvars.current = to;
}

// EXIT REPEAT and EXIT WHILE: after the UNTIL (with its condition) or the ENDWHILE.
void exit_simple(waddr token, loop_kind kind) {
    const bool repeat = kind == loop_kind::repeat_loop;
    exit_plan plan = plan_exit(kind, null_addr);
    const std::uint8_t opens_a = repeat ? tk_repeat : tk_xwhile, opens_b = repeat ? tk_repeat : tk_while;
    const std::uint8_t closes = repeat ? tk_until : tk_endwhile;
    loop_scanner scan{statement_end(basicvars.current), null_addr, repeat ? err_untilmiss : err_endwhilemiss};
    int depth = 1;
    for (;;) {
        std::uint8_t b = scan.step();
        if ((b == opens_a || b == opens_b) && scan.starts_loop()) depth++;
        else if (b == closes && --depth == 0) break;
        scan.advance();
    }
    take_off_loops(plan.loops);
    go_to(token, after_statement(scan.p + 1));
}

// EXIT FOR [v]: after the variable of the NEXT that closes the loop; when that NEXT names more
// loops after it ("NEXT j, i"), the rest of the NEXT runs for them.
void exit_for(waddr token) {
    waddr control = null_addr;
    if (!isateol(basicvars.current)) {
        lvalue named;
        get_lvalue(named);
        control = named.address;
        check_ateol();
    }
    exit_plan plan = plan_exit(loop_kind::for_loop, control);
    loop_scanner scan{statement_end(basicvars.current), null_addr, err_nextmiss};
    int depth = plan.for_loops;
    for (;;) {
        std::uint8_t b = scan.step();
        if (b == tk_for && scan.starts_loop()) {
            depth++;
        } else if (b == tk_next) {
            // one loop for NEXT alone or for each variable of its list
            waddr q = scan.p + 1;
            int brackets = 0;
            for (;;) {
                if (isateol(q)) {
                    if (--depth <= 0) {
                        take_off_loops(plan.loops);
                        go_to(token, statement_after(q, true));
                        return;
                    }
                    break;
                }
                std::uint8_t c = byte_at(q);
                if (c == '(' || c == '[') brackets++;
                else if ((c == ')' || c == ']') && brackets > 0) brackets--;
                else if (c == ',' && brackets == 0 && --depth <= 0) {
                    take_off_loops(plan.loops);
                    if (basicvars.trace_flags & (trace_lines | trace_branches)) trace_jump(token, q);
                    next_from_list(q);
                    return;
                }
                q = skip_token(q);
            }
            scan.p = q;
            scan.previous = null_addr;
            continue;
        }
        scan.advance();
    }
}

}  // namespace

bool is_exit_word(waddr p) { return names_word(p, "EXIT"); }

void exec_variable_statement() {
    const waddr token = basicvars.current;
    const std::uint8_t next = byte_at(token + 1 + std::uint32_t(skiptable[tk_xvar]));
    if (is_variable_token(next) && names_word(token, "PRIVATE")) {
        basicvars.current = token + 1 + std::uint32_t(skiptable[tk_xvar]);
        exec_private(token);
        return;
    }
    if ((next == tk_for || next == tk_repeat || next == tk_xwhile || next == tk_while) && names_word(token, "EXIT")) {
        waddr word = token + 1 + std::uint32_t(skiptable[tk_xvar]);
        basicvars.current = skip_token(word);
        if (next == tk_for) {
            exit_for(token);
        } else {
            check_ateol();
            exit_simple(token, next == tk_repeat ? loop_kind::repeat_loop : loop_kind::while_loop);
        }
        return;
    }
    exec_assignment();
}
