// graphstate.cpp - placeholder: raises "Unsupported" until the module is written.
// Replaced wholesale by the module's owner.

#include "screen/graphstate.h"
#include "core/errors.h"

void exec_beats() { error(err_unsupstate); }
void exec_circle() { error(err_unsupstate); }
void exec_clg() { error(err_unsupstate); }
void exec_cls() { error(err_unsupstate); }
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
void exec_off() { error(err_unsupstate); }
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
void exec_vdu() { error(err_unsupstate); }
void exec_voice() { error(err_unsupstate); }
void exec_voices() { error(err_unsupstate); }
