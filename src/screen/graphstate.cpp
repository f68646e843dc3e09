// graphstate.cpp - the statements that drive the screen: VDU, CLS and OFF so far; the graphics,
// sound and mouse statements report themselves unsupported for now. All output is VDU bytes.

#include "screen/graphstate.h"

#include "core/errors.h"
#include "core/statement.h"
#include "expressions/evaluate.h"
#include "screen/textgraph.h"

void exec_beats() { error(err_unsupstate); }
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
void exec_envelope() { error(err_unsupstate); }
void exec_fill() { error(err_unsupstate); }
void exec_fillby() { error(err_unsupstate); }
void exec_gcol() { error(err_unsupstate); }
void exec_mode() { error(err_unsupstate); }
void exec_mouse() { error(err_unsupstate); }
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
void exec_sound() { error(err_unsupstate); }
void exec_stereo() { error(err_unsupstate); }
void exec_tempo() { error(err_unsupstate); }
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
void exec_voice() { error(err_unsupstate); }
void exec_voices() { error(err_unsupstate); }
