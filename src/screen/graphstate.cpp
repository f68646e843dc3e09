// graphstate.cpp - the statements that drive the screen: VDU, CLS and OFF so far; the graphics,
// sound and mouse statements report themselves unsupported for now. All output is VDU bytes.

#include "screen/graphstate.h"

#include "core/errors.h"
#include "core/statement.h"
#include "expressions/evaluate.h"
#include "os/emulate.h"
#include "program/tokens.h"
#include "screen/textgraph.h"
#include "statements/stack.h"
#include "variables/strings.h"

namespace {

// Evaluates `count` integer operands separated by commas ("',' missing" when one is absent).
void integer_operands(int count) {
    for (int i = 0; i < count; i++) {
        if (i > 0) {
            if (byte_at(basicvars.current) != ',') error(err_comma);
            basicvars.current++;
        }
        (void)eval_integer();
    }
}

// As integer_operands, then up to `optional` more, each after a comma.
void integer_operands(int count, int optional) {
    integer_operands(count);
    for (int i = 0; i < optional && byte_at(basicvars.current) == ','; i++) {
        basicvars.current++;
        (void)eval_integer();
    }
}

}   // namespace

void exec_circle() { error(err_unsupstate); }
void exec_clg() { error(err_unsupstate); }
void exec_cls() {
    basicvars.current++;
    check_ateol();
    emulate_vdu(12);
    basicvars.print_count = 0;
}
void exec_colour() { error(err_unsupstate); }
void exec_draw() { error(err_unsupstate); }
void exec_drawby() { error(err_unsupstate); }
void exec_ellipse() { error(err_unsupstate); }
void exec_fill() { error(err_unsupstate); }
void exec_fillby() { error(err_unsupstate); }
void exec_gcol() { error(err_unsupstate); }
void exec_mode() { error(err_unsupstate); }
void exec_move() { error(err_unsupstate); }
void exec_moveby() { error(err_unsupstate); }
void exec_off() {
    basicvars.current++;
    check_ateol();
    emulate_off();
}
void exec_origin() { error(err_unsupstate); }
void exec_plot() { error(err_unsupstate); }
void exec_point() { error(err_unsupstate); }
void exec_pointby() { error(err_unsupstate); }
void exec_pointto() { error(err_unsupstate); }
void exec_rectangle() { error(err_unsupstate); }
void exec_tint() { error(err_unsupstate); }
// VDU n, n; n| ...: each item is a byte, a 16-bit word (`;`, low byte first) or a byte and nine
// zeros (`|`). Items need no separator and a trailing `,` is allowed.
void exec_vdu() {
    basicvars.current++;
    while (!isateol(basicvars.current)) {
        std::int32_t n = eval_integer();
        std::uint8_t next = byte_at(basicvars.current);
        if (next == ';') {
            emulate_vdu(n & 0xff);
            emulate_vdu((n >> 8) & 0xff);
            basicvars.current++;
            continue;
        }
        emulate_vdu(n & 0xff);
        if (next == ',') {
            basicvars.current++;
        } else if (next == '|') {
            for (int i = 0; i < 9; i++) emulate_vdu(0);
            basicvars.current++;
        }
    }
}

// The sound statements check their operands, then do nothing or report themselves unsupported.

void exec_sound() {
    basicvars.current++;
    std::uint8_t token = byte_at(basicvars.current);
    if (token == tk_on || token == tk_off) {
        basicvars.current++;
    } else {
        integer_operands(4, 1);
    }
    check_ateol();
    emulate_sound_unsupported();
}

void exec_envelope() {
    basicvars.current++;
    integer_operands(14);
    check_ateol();
}

void exec_beats() {
    basicvars.current++;
    integer_operands(1);
    check_ateol();
    emulate_sound_unsupported();
}

void exec_tempo() { exec_beats(); }

void exec_voices() { exec_beats(); }

void exec_stereo() {
    basicvars.current++;
    integer_operands(2);
    check_ateol();
    emulate_sound_unsupported();
}

void exec_voice() {
    basicvars.current++;
    integer_operands(1);
    if (byte_at(basicvars.current) != ',') error(err_comma);
    basicvars.current++;
    expression();
    stack_item_kind kind = get_topitem();
    if (kind != item_string && kind != item_strtemp) want_string();
    string_value name = pop_string();
    if (kind == item_strtemp) free_string(name.length, name.text);
    check_ateol();
    emulate_sound_unsupported();
}

// MOUSE in every form is unsupported; the operands of the forms that take values are checked
// first. The position form fails before its variables are looked at.
void exec_mouse() {
    basicvars.current++;
    switch (byte_at(basicvars.current)) {
    case tk_on:
        basicvars.current++;
        if (!isateol(basicvars.current)) integer_operands(1);
        break;
    case tk_off: basicvars.current++; break;
    case tk_to:
        basicvars.current++;
        integer_operands(2);
        break;
    case tk_step:
        basicvars.current++;
        integer_operands(1, 1);
        break;
    case tk_colour:
    case tk_rectangle:
        basicvars.current++;
        integer_operands(4);
        break;
    default: emulate_mouse_unsupported();
    }
    check_ateol();
    emulate_mouse_unsupported();
}
