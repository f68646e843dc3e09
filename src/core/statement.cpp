// statement.cpp - statement dispatch through the `statements` table, the running of programs and
// immediate lines, moving from line to line, and the trace output.

#include "core/statement.h"

#include <cstdio>
#include <cstring>

#include "core/errors.h"
#include "core/heap.h"
#include "core/memory.h"
#include "core/tolvan.h"
#include "expressions/evaluate.h"
#include "expressions/fastexpr.h"
#include "io/fileio.h"
#include "io/print_input.h"
#include "io/sound_statements.h"
#include "program/commands.h"
#include "program/editor.h"
#include "program/tokens.h"
#include "screen/graphics_statements.h"
#include "screen/screen.h"
#include "statements/assign.h"
#include "statements/statements.h"
#include "statements/stack.h"
#include "variables/strings.h"
#include "variables/variables.h"

namespace {

// The resumption of carry_on_run: the innermost run or immediate line goes on at current.
constexpr std::uint32_t restart_carry_on = 3;

// Bytes that mark the end of a statement.
constexpr auto ateol = [] {
    std::array<bool, 256> t{};
    t[tk_eol] = t[':'] = t[tk_xelse] = t[tk_else] = true;
    return t;
}();

// The marker of a line that failed to tokenise: raises the error recorded after it. Only errors
// whose messages take no arguments are ever recorded; any other number means the line has been
// overwritten, and its message would read arguments that were never passed.
void flag_badline() {
    int number = byte_at(basicvars.current + 1);
    if (number < 1 || number >= error_count || std::strchr(error_row(number).message, '%') != nullptr)
        bad_token();
    error(number);
}

// Entered with current on the statement's first token; returns with current at the token that
// ends the statement, or at the start of another statement; fails only through error().
constexpr auto statements = [] {
    std::array<handler, 256> t{};
    t.fill(bad_syntax);   // punctuation, constants, operators and keywords that cannot start one
    for (int c = 0x0e; c <= 0x0f; ++c) t[c] = bad_token;
    for (int c = 0x19; c <= 0x1f; ++c) t[c] = bad_token;
    t[tk_bytevar] = t[tk_structref] = t[tk_bytearrayref] = exec_assignment;
    for (int c = '0'; c <= '9'; ++c) t[c] = bad_token;
    for (int c = 'A'; c <= 'Z'; ++c) t[c] = bad_token;
    for (int c = 'a'; c <= 'z'; ++c) t[c] = bad_token;
    for (int c = 0xee; c <= 0xfb; ++c) t[c] = bad_token;
    t[' '] = t[0x7f] = t['_'] = t['`'] = t[tk_fn] = t[tk_rem] = bad_token;
    t['@'] = bad_syntax;   // typed alone ('@%' is a variable): a mistake, not damage
    t[tk_eol] = next_line;
    t[tk_xvar] = exec_variable_statement;   // EXIT and PRIVATE, else an assignment
    for (int c = tk_arrayvar; c <= tk_statindvar; ++c) t[c] = exec_assignment;
    t[tk_arrayref] = t[tk_arrayref2] = assign_element;
    t[tk_staticvar] = assign_staticvar;
    t[tk_intvar] = assign_intvar;
    t[tk_floatvar] = assign_floatvar;
    t[tk_stringvar] = assign_stringvar;
    t[tk_xprocfn] = exec_xproc;
    t[tk_procfn] = exec_proc;
    t['!'] = t['$'] = t['?'] = t['|'] = exec_assignment;
    t[':'] = skip_colon;
    t['='] = exec_fnreturn;
    t['['] = exec_assembler;
    t[']'] = exec_asmend;
    t[tk_star] = exec_oscmd;
    t[tk_command] = exec_command;
    t[tk_badline] = flag_badline;
    t[tk_function] = assign_pseudovar;
    t[tk_beats] = exec_beats;
    t[tk_bput] = exec_bput;
    t[tk_call] = exec_call;
    t[tk_xcase] = exec_xcase;
    t[tk_case] = exec_case;
    t[tk_chain] = exec_chain;
    t[tk_circle] = exec_circle;
    t[tk_clg] = exec_clg;
    t[tk_clear] = exec_clear;
    t[tk_close] = exec_close;
    t[tk_cls] = exec_cls;
    t[tk_colour] = exec_colour;
    t[tk_data] = exec_data;
    t[tk_def] = exec_def;
    t[tk_dim] = exec_dim;
    t[tk_draw] = exec_draw;
    t[tk_drawby] = exec_drawby;
    t[tk_ellipse] = exec_ellipse;
    t[tk_xelse] = exec_xelse;
    t[tk_xlhelse] = exec_xlhelse;
    t[tk_else] = t[tk_lhelse] = exec_elsewhen;
    t[tk_end] = exec_end;
    t[tk_endcase] = t[tk_endif] = exec_endifcase;
    t[tk_endproc] = exec_endproc;
    t[tk_endwhile] = exec_endwhile;
    t[tk_envelope] = exec_envelope;
    t[tk_error] = exec_error;
    t[tk_fill] = exec_fill;
    t[tk_fillby] = exec_fillby;
    t[tk_for] = exec_for;
    t[tk_gcol] = exec_gcol;
    t[tk_gosub] = exec_gosub;
    t[tk_goto] = exec_goto;
    t[tk_xif] = exec_xif;
    t[tk_blockif] = exec_blockif;
    t[tk_singlif] = exec_singlif;
    t[tk_input] = exec_input;
    t[tk_let] = exec_let;
    t[tk_library] = exec_library;
    t[tk_line] = exec_line;
    t[tk_local] = exec_local;
    t[tk_mode] = exec_mode;
    t[tk_mouse] = exec_mouse;
    t[tk_move] = exec_move;
    t[tk_moveby] = exec_moveby;
    t[tk_next] = exec_next;
    t[tk_off] = exec_off;
    t[tk_on] = exec_on;
    t[tk_origin] = exec_origin;
    t[tk_oscli] = exec_oscli;
    t[tk_xotherwise] = t[tk_xwhen] = exec_xwhen;
    t[tk_otherwise] = t[tk_when] = exec_elsewhen;
    t[tk_overlay] = exec_overlay;
    t[tk_plot] = exec_plot;
    t[tk_point] = exec_point;
    t[tk_pointby] = exec_pointby;
    t[tk_pointto] = exec_pointto;
    t[tk_print] = exec_print;
    t[tk_proc] = exec_proc;
    t[tk_quit] = exec_quit;
    t[tk_read] = exec_read;
    t[tk_rectangle] = exec_rectangle;
    t[tk_repeat] = exec_repeat;
    t[tk_report] = exec_report;
    t[tk_restore] = exec_restore;
    t[tk_return] = exec_return;
    t[tk_run] = exec_run;
    t[tk_sound] = exec_sound;
    t[tk_stereo] = exec_stereo;
    t[tk_stop] = exec_stop;
    t[tk_swap] = exec_swap;
    t[tk_sys] = exec_sys;
    t[tk_tempo] = exec_tempo;
    t[tk_tint] = exec_tint;
    t[tk_trace] = exec_trace;
    t[tk_until] = exec_until;
    t[tk_vdu] = exec_vdu;
    t[tk_voice] = exec_voice;
    t[tk_voices] = exec_voices;
    t[tk_wait] = exec_wait;
    t[tk_xwhile] = t[tk_while] = exec_while;
    t[tk_width] = exec_width;
    return t;
}();

// Runs `body`; when a trapped error unwinds to restart_run, runs the ON ERROR handler's
// statements instead, as often as errors are trapped.
// A CHAIN or RUN deep inside PROCs and FNs carries on here, at current, with the host frames of
// those calls gone.
template <class Body>
void with_error_restart(Body body) {
    enum { first, handler, carry_on } next = first;
    for (;;) {
        try {
            if (next == first) body();
            else if (next == handler) exec_statements(basicvars.error_handler);
            else exec_statements(basicvars.current);
            return;
        } catch (const basic_unwind& u) {
            if (u.target != restart_run && u.target != restart_carry_on) throw;
            reset_opstack();
            basicvars.current_depth = 0;
            next = u.target == restart_run ? handler : carry_on;
        }
    }
}

void trace_text(const char* text) {
    if (basicvars.trace_handle != 0)
        fileio_bputstr(basicvars.trace_handle, text, std::int32_t(std::strlen(text)));
    else
        emulate_vdustr(text, 0);
}

// The rare ends of a line step, kept out of its way.
[[noreturn, gnu::noinline, gnu::cold]] void bad_line_step() { error(err_badprog); }
[[gnu::noinline, gnu::cold]] void trace_line_step(waddr line) { trace_line(std::int32_t(get_lineno(line))); }

// From the 0x00 ending a line at current to the next line's first statement.
[[gnu::always_inline]] inline void step_line() {
    waddr line = basicvars.current + 1;
    if (!in_arena(line, 8)) [[unlikely]]
        bad_line_step();
    if (is_end_marker(line)) [[unlikely]]
        end_run();
    std::uint32_t exec = get_exec(line);
    if (exec < 6 || exec >= get_linelen(line)) [[unlikely]]
        bad_line_step();
    if (basicvars.trace_flags & trace_lines) [[unlikely]]
        trace_line_step(line);
    basicvars.current = line + exec;
}

}  // namespace

void exec_statements(waddr p) {
    basicvars.current = p;
    for (;;) {
        std::uint8_t token = byte_at(basicvars.current);
        if (token == tk_eol) step_line();
        else statements[token]();
    }
}

bool exec_fnstatements(waddr p, waddr frame, fast_number& result) {
    basicvars.current = p;
    // The '=' is run from here, and so are the commonest statements of short bodies, so that the
    // table's call learns the body's other statements.
    for (std::uint8_t token = byte_at(p);; token = byte_at(basicvars.current)) {
        if (token == '=') {
            if (basicvars.stack_top == frame)
                return fn_return_value(frame + restart_entry_size + opstack_size + item_payload, result);
            exec_fnreturn();
            return false;
        }
        if (token == tk_eol) step_line();
        else if (token != tk_singlif || !fast_singlif(basicvars.current)) statements[token]();
    }
}

void exec_thisline() {
    waddr line = basicvars.thisline;
    std::uint32_t length = get_linelen(line);
    if (length == 0) return;
    mark_end(line + length);
    basicvars.def_scan_pos = basicvars.program_start;
    basicvars.current_depth = 0;
    basicvars.data_pointer = null_addr;
    basicvars.run_flags &= ~rf_data_exhausted;
    clear_error();
    abandon_stack();   // what an untrapped error or an END in a PROC left behind
    reset_opstack();
    basicvars.local_restart = restart_run;
    with_error_restart([&] { exec_statements(line + get_exec(line)); });
}

void prepare_run() {
    if (basicvars.misc_flags & mf_bad_program) error(err_badprog);
    clear_error();
    clear_varptrs();   // whatever the flags say: no reference may survive into the new run
    if (basicvars.run_flags & rf_has_variables) clear_varlists();
    clear_strings();
    clear_heap();
    clear_stack();
    init_expressions();
    basicvars.def_scan_pos = basicvars.program_start;
    basicvars.current_depth = 0;
    basicvars.print_count = 0;
    basicvars.data_pointer = null_addr;
    basicvars.run_flags = (basicvars.run_flags & ~rf_data_exhausted) | rf_running;
    basicvars.local_restart = restart_run;
}

void run_program(waddr start) {
    prepare_run();
    if (start == null_addr) start = basicvars.program_start;
    with_error_restart([&] { exec_statements(start + get_exec(start)); });
}

void next_line() { step_line(); }

void end_run() {
    basicvars.run_flags &= ~rf_running;
    basicvars.escape_flag = 0;
    basicvars.proc_block = null_addr;
    basicvars.gosub_block = null_addr;
    basicvars.current = null_addr;
    clear_error();
    if (basicvars.run_flags & rf_quit_at_end) exit_interpreter(0);
    throw basic_unwind{restart_command_loop};
}

void carry_on_run() {
    basicvars.current_depth = 0;
    throw basic_unwind{restart_carry_on};
}

void init_interpreter() {
    basicvars.current = null_addr;
    init_stack();
    init_expressions();
    init_staticvars();
}

void skip_colon() { ++basicvars.current; }

bool isateol(waddr p) { return ateol[byte_at(p)]; }

void check_ateol() {
    if (!ateol[byte_at(basicvars.current)]) [[unlikely]]
        error(err_syntax);
}

void bad_syntax() { error(err_syntax); }

void bad_token() { internal_error("statement"); }

void store_value(lvalue destination, std::int32_t value, bool nostring) {
    switch (destination.type) {
    case vt_intword:
        check_arena(destination.address, 4, "statement");
        put32(destination.address, std::uint32_t(value));
        break;
    case vt_float:
        check_arena(destination.address, 8, "statement");
        putdouble(destination.address, double(value));
        break;
    case vt_stringdol: {
        if (nostring) error(err_numvar);
        check_arena(destination.address, 8, "statement");
        std::uint32_t text = std::uint32_t(value);
        std::uint32_t n = 0;
        while (text + n < basicvars.workspace_end && byte_at(text + n) != 0) {
            if (++n > std::uint32_t(max_string_length)) error(err_strlen);
        }
        if (text + n >= basicvars.workspace_end) error(err_addressrange);
        std::int32_t oldlen = gets32(destination.address + sd_length);
        free_string(oldlen, get32(destination.address + sd_text));
        waddr copy = alloc_string(std::int32_t(n));
        std::memmove(host(copy), host(text), n);
        put32(destination.address + sd_length, n);
        put32(destination.address + sd_text, copy);
        break;
    }
    case vt_intbyteptr:
        check_write(destination.address, 1);
        set_byte(destination.address, std::uint8_t(value));
        break;
    case vt_intwordptr:
        store_integer(destination.address, value);
        break;
    case vt_floatptr:
        store_float(destination.address, double(value));
        break;
    case vt_dolstrptr: {
        if (nostring) error(err_numvar);
        std::uint32_t text = std::uint32_t(value);
        std::uint32_t n = 0;
        while (text + n < basicvars.workspace_end && byte_at(text + n) != 0) ++n;
        check_write(destination.address, n + 1);
        std::memmove(host(destination.address), host(text), n);
        set_byte(destination.address + n, 13);
        break;
    }
    default:
        error(err_numvar);
    }
}

void trace_line(std::int32_t lineno) {
    char text[24];
    std::snprintf(text, sizeof text, "[%d]", lineno);
    trace_text(text);
}

void trace_proc(waddr name, bool entering) {
    if (!in_arena(name, 2)) return;
    const char* rest = arena_cstr(name + 1);
    char text[300];
    if (entering) std::snprintf(text, sizeof text, "==>%s%.250s ", procfn(name), rest);
    else std::snprintf(text, sizeof text, "%s%.250s--> ", procfn(name), rest);
    trace_text(text);
}

void trace_branch(waddr from, waddr to) {
    waddr a = find_linestart(from);
    waddr b = find_linestart(to);
    if (a == null_addr || b == null_addr) return;
    char text[32];
    std::snprintf(text, sizeof text, "[%u->%u]", unsigned(get_lineno(a)), unsigned(get_lineno(b)));
    trace_text(text);
}
