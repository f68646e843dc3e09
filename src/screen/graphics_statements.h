// graphics_statements.h - the statements that drive the screen and the mouse: MODE, COLOUR, GCOL,
// PLOT and the shapes, VDU, CLS, CLG, and the mouse statements.

#pragma once

void exec_circle();
void exec_clg();
void exec_cls();
void exec_colour();
void exec_draw();
void exec_drawby();
void exec_ellipse();
void exec_fill();
void exec_fillby();
void exec_gcol();
void exec_mode();
void exec_mouse();
void exec_move();
void exec_moveby();
void exec_off();
void exec_origin();
void exec_plot();
void exec_point();
void exec_pointby();
void exec_pointto();
void exec_rectangle();
void exec_tint();
void exec_vdu();
