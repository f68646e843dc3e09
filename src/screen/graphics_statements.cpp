// graphics_statements.cpp - the statements that drive the screen and the mouse: they parse their
// operands and hand them to the VDU driver or to the OS stubs; none keeps state of its own.

#include "screen/graphics_statements.h"

#include <string>

#include "core/errors.h"
#include "core/statement.h"
#include "expressions/evaluate.h"
#include "os/mouse.h"
#include "os/os.h"
#include "program/tokens.h"
#include "screen/screen.h"
#include "statements/assign.h"
#include "statements/stack.h"
#include "variables/strings.h"

namespace {

// Up to `most` integer operands separated by commas, stopping before TINT; their count.
int integer_list(std::int32_t* values, int most) {
    int n = 0;
    for (;;) {
        if (n >= most) bad_syntax();
        values[n++] = eval_integer();
        if (byte_at(basicvars.current) != ',') return n;
        basicvars.current++;
    }
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Reads the decimal number at p (at most 9 digits count); p is left after the digits.
std::int32_t descriptor_number(const char*& p) {
    std::int32_t n = 0;
    int digits = 0;
    while (is_digit(*p)) {
        if (digits < 9) n = n * 10 + (*p - '0');
        digits++;
        p++;
    }
    return n;
}

// MODE "X640 Y480 C16": items in either case, separated by blanks and commas. A string that
// starts with a digit is a mode number.
void mode_descriptor(const std::string& text) {
    const char* p = text.c_str();
    while (*p == ' ' || *p == ',') p++;
    if (*p == 0) return;
    if (is_digit(*p)) {
        emulate_mode(descriptor_number(p));
        return;
    }
    std::int32_t x = 0, y = 0, colours = 0, greys = 0, xeig = 1, yeig = 1, rate = -1;
    while (*p != 0) {
        char item = char(*p >= 'a' && *p <= 'z' ? *p - 32 : *p);
        p++;
        switch (item) {
        case 'X':
            x = descriptor_number(p);
            if (x <= 0) error(err_badmode);
            break;
        case 'Y':
            y = descriptor_number(p);
            if (y <= 0) error(err_badmode);
            break;
        case 'C': {
            if (greys != 0) error(err_badmode);
            colours = descriptor_number(p);
            if (colours <= 0) error(err_badmode);
            char suffix = char(*p >= 'a' && *p <= 'z' ? *p - 32 : *p);
            if (suffix == 'K') {
                if (colours != 32) error(err_badmode);
                colours = 32768;
                p++;
            } else if (suffix == 'M') {
                if (colours != 16) error(err_badmode);
                colours = 16777216;
                p++;
            }
            break;
        }
        case 'G':
            if (colours != 0) error(err_badmode);
            greys = descriptor_number(p);
            if (greys <= 0) error(err_badmode);
            break;
        case 'F':
            if (p[0] == '-' && p[1] == '1' && !is_digit(p[2])) {
                rate = -1;
                p += 2;
            } else {
                rate = descriptor_number(p);
                if (rate <= 0) error(err_badmode);
            }
            break;
        case 'E': {
            char axis = char(*p >= 'a' && *p <= 'z' ? *p - 32 : *p);
            if ((axis != 'X' && axis != 'Y') || !is_digit(p[1]) || is_digit(p[2])) error(err_badmode);
            (axis == 'X' ? xeig : yeig) = p[1] - '0';
            p += 2;
            break;
        }
        default: error(err_badmode);
        }
        while (*p == ' ' || *p == ',') p++;
    }
    emulate_modestr(x, y, colours, greys, xeig, yeig, rate);
}

// One part of COLOUR OF/ON: a colour number or red, green, blue.
void colour_part(bool background) {
    std::int32_t v[3];
    int n = integer_list(v, 3);
    if (n == 1) {
        emulate_setcolnum(background, v[0]);
    } else if (n == 3) {
        emulate_setcolour(background, v[0], v[1], v[2]);
    } else {
        bad_syntax();
    }
}

// One part of GCOL OF/ON: [action,] colour or [action,] red, green, blue.
void gcol_part(bool background) {
    std::int32_t v[4];
    int n = integer_list(v, 4);
    switch (n) {
    case 1: emulate_gcolnum(0, background, v[0]); break;
    case 2: emulate_gcolnum(v[0], background, v[1]); break;
    case 3: emulate_gcolrgb(0, background, v[0], v[1], v[2]); break;
    default: emulate_gcolrgb(v[0], background, v[1], v[2], v[3]); break;
    }
}

// The OF and ON forms of COLOUR and GCOL, entered after the keyword: `part` reads the foreground
// (OF) and the background (ON) operands. False, with current unmoved, when neither form is there.
bool of_on_parts(void (*part)(bool background)) {
    std::uint8_t token = byte_at(basicvars.current);
    if (token != tk_of && token != tk_on) return false;
    if (token == tk_of) {
        basicvars.current++;
        part(false);
    }
    if (byte_at(basicvars.current) == tk_on) {
        basicvars.current++;
        part(true);
    }
    check_ateol();
    return true;
}

// Two coordinates after the keyword, then the end of the statement.
void point_operands(std::int32_t& x, std::int32_t& y) {
    basicvars.current++;
    std::int32_t v[2];
    if (integer_list(v, 2) != 2) error(err_comma);
    check_ateol();
    x = v[0];
    y = v[1];
}

// Steps over the keyword and an optional FILL after it; true when FILL was there.
bool keyword_and_fill() {
    basicvars.current++;
    if (byte_at(basicvars.current) != tk_fill) return false;
    basicvars.current++;
    return true;
}

std::int32_t next_integer() {
    if (byte_at(basicvars.current) != ',') error(err_comma);
    basicvars.current++;
    return eval_integer();
}

}   // namespace

// MODE n, MODE x, y [, bpp [, rate]], MODE "descriptor".
void exec_mode() {
    basicvars.current++;
    expression();
    stack_item_kind kind = get_topitem();
    if (kind == item_string || kind == item_strtemp) {
        string_value text = pop_string();
        std::string descriptor;
        if (text.length > 0) {
            check_arena(text.text, std::uint32_t(text.length), "graphstate");
            descriptor.assign(reinterpret_cast<const char*>(host(text.text)), std::size_t(text.length));
        }
        if (kind == item_strtemp) free_string(text.length, text.text);
        check_ateol();
        mode_descriptor(descriptor);
    } else if (kind == item_int || kind == item_float) {
        std::int32_t first = kind == item_int ? pop_int() : to_int(pop_float());
        if (byte_at(basicvars.current) == ',') {
            basicvars.current++;
            std::int32_t y = eval_integer(), bpp = 6, rate = -1;
            if (byte_at(basicvars.current) == ',') {
                basicvars.current++;
                bpp = eval_integer();
                if (byte_at(basicvars.current) == ',') {
                    basicvars.current++;
                    rate = eval_integer();
                }
            }
            check_ateol();
            emulate_newmode(first, y, bpp, rate);
        } else {
            check_ateol();
            emulate_mode(first);
        }
    } else {
        error(err_numstr);
    }
    basicvars.print_count = 0;
}

// COLOUR n [TINT t], COLOUR l, p, COLOUR [l,] r, g, b, COLOUR [OF ...] [ON ...].
void exec_colour() {
    basicvars.current++;
    if (of_on_parts(colour_part)) return;
    std::int32_t v[4];
    int n = integer_list(v, 4);
    if (n == 1 && byte_at(basicvars.current) == tk_tint) {
        basicvars.current++;
        std::int32_t tint = eval_integer();
        check_ateol();
        emulate_colourtint(v[0], tint);
        return;
    }
    check_ateol();
    switch (n) {
    case 1:
        emulate_vdu(17);
        emulate_vdu(v[0]);
        break;
    case 2: emulate_mapcolour(v[0], v[1]); break;
    case 3: emulate_setcolour(false, v[0], v[1], v[2]); break;
    default: emulate_defcolour(v[0], v[1], v[2], v[3]); break;
    }
}

// GCOL [a,] n [TINT t], GCOL [a,] r, g, b, GCOL [OF ...] [ON ...].
void exec_gcol() {
    basicvars.current++;
    if (of_on_parts(gcol_part)) return;
    std::int32_t v[4];
    int n = integer_list(v, 4);
    std::int32_t tint = 0;
    if (n <= 2 && byte_at(basicvars.current) == tk_tint) {
        basicvars.current++;
        tint = eval_integer();
    }
    check_ateol();
    switch (n) {
    case 1: emulate_gcol(0, v[0], tint); break;
    case 2: emulate_gcol(v[0], v[1], tint); break;
    case 3: emulate_gcolrgb(0, false, v[0], v[1], v[2]); break;
    default: emulate_gcolrgb(v[0], false, v[1], v[2], v[3]); break;
    }
}

void exec_tint() {
    basicvars.current++;
    std::int32_t which = eval_integer();
    if (byte_at(basicvars.current) != ',') error(err_comma);
    basicvars.current++;
    std::int32_t tint = eval_integer();
    check_ateol();
    emulate_tint(which, tint);
}

void exec_cls() {
    basicvars.current++;
    check_ateol();
    emulate_vdu(12);
    basicvars.print_count = 0;
}
void exec_off() {
    basicvars.current++;
    check_ateol();
    emulate_off();
}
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

// MOUSE: the forms are told apart by the token after the keyword; anything else is the position
// form, MOUSE x, y, buttons [, time], which reads the pointer before it looks at the variables.
void exec_mouse() {
    basicvars.current++;
    std::int32_t v[4] = {};
    switch (byte_at(basicvars.current)) {
    case tk_on:
        basicvars.current++;
        if (!isateol(basicvars.current)) v[0] = eval_integer();
        check_ateol();
        emulate_mouse_on(v[0]);
        return;
    case tk_off:
        basicvars.current++;
        check_ateol();
        emulate_mouse_off();
        return;
    case tk_to:
        basicvars.current++;
        v[0] = eval_integer();
        v[1] = next_integer();
        check_ateol();
        emulate_mouse_to(v[0], v[1]);
        return;
    case tk_step:
        basicvars.current++;
        v[0] = v[1] = eval_integer();
        if (byte_at(basicvars.current) == ',') v[1] = next_integer();
        check_ateol();
        emulate_mouse_step(v[0], v[1]);
        return;
    case tk_colour:
    case tk_rectangle: {
        bool colour = byte_at(basicvars.current) == tk_colour;
        basicvars.current++;
        v[0] = eval_integer();
        for (int i = 1; i < 4; i++) v[i] = next_integer();
        check_ateol();
        if (colour) emulate_mouse_colour(v[0], v[1], v[2], v[3]);
        else emulate_mouse_rectangle(v[0], v[1], v[2], v[3]);
        return;
    }
    default: break;
    }
    mouse_reading m = emulate_mouse();
    const std::int32_t values[4] = {m.x, m.y, m.buttons, m.time};
    for (int i = 0; i < 4; i++) {
        if (i > 0) {
            if (byte_at(basicvars.current) != ',') {
                if (i == 3) break;   // the time is optional
                error(err_comma);
            }
            basicvars.current++;
        }
        lvalue place;
        get_lvalue(place);
        store_value(place, values[i], true);
    }
    check_ateol();
}

// ---- graphics ----

void exec_clg() {
    basicvars.current++;
    check_ateol();
    emulate_vdu(16);
}

void exec_plot() {
    basicvars.current++;
    std::int32_t code = eval_integer();
    std::int32_t x = next_integer();
    if (isateol(basicvars.current)) {
        emulate_plot(69, code, x);   // PLOT x, y: a point at x, y
        return;
    }
    std::int32_t y = next_integer();
    check_ateol();
    emulate_plot(code, x, y);
}

void exec_move() {
    std::int32_t x, y;
    point_operands(x, y);
    emulate_move(x, y);
}

void exec_moveby() {
    std::int32_t x, y;
    point_operands(x, y);
    emulate_moveby(x, y);
}

void exec_draw() {
    std::int32_t x, y;
    point_operands(x, y);
    emulate_draw(x, y);
}

void exec_drawby() {
    std::int32_t x, y;
    point_operands(x, y);
    emulate_drawby(x, y);
}

void exec_point() {
    std::int32_t x, y;
    point_operands(x, y);
    emulate_point(x, y);
}

void exec_pointby() {
    std::int32_t x, y;
    point_operands(x, y);
    emulate_pointby(x, y);
}

// POINT TO x, y moves the mouse pointer, as MOUSE TO does.
void exec_pointto() {
    std::int32_t x, y;
    point_operands(x, y);
    emulate_mouse_to(x, y);
}

void exec_fill() {
    std::int32_t x, y;
    point_operands(x, y);
    emulate_fill(x, y);
}

void exec_fillby() {
    std::int32_t x, y;
    point_operands(x, y);
    emulate_fillby(x, y);
}

void exec_origin() {
    std::int32_t x, y;
    point_operands(x, y);
    emulate_origin(x, y);
}

// CIRCLE [FILL] x, y, r
void exec_circle() {
    bool filled = keyword_and_fill();
    std::int32_t x = eval_integer();
    std::int32_t y = next_integer();
    std::int32_t r = next_integer();
    check_ateol();
    emulate_circle(x, y, r, filled);
}

// ELLIPSE [FILL] x, y, a, b [, angle]: the angle may be a float.
void exec_ellipse() {
    bool filled = keyword_and_fill();
    std::int32_t x = eval_integer();
    std::int32_t y = next_integer();
    std::int32_t a = next_integer();
    std::int32_t b = next_integer();
    double angle = 0.0;
    if (byte_at(basicvars.current) == ',') {
        basicvars.current++;
        expression();
        stack_item_kind kind = get_topitem();
        if (kind == item_int) {
            angle = pop_int();
        } else if (kind == item_float) {
            angle = pop_float();
        } else {
            want_number();
        }
    }
    check_ateol();
    emulate_ellipse(x, y, a, b, angle, filled);
}

// RECTANGLE [FILL] x, y, w [, h] [TO nx, ny]
void exec_rectangle() {
    bool filled = keyword_and_fill();
    std::int32_t x = eval_integer();
    std::int32_t y = next_integer();
    std::int32_t w = next_integer();
    std::int32_t h = w;
    if (byte_at(basicvars.current) == ',') {
        basicvars.current++;
        h = eval_integer();
    }
    if (byte_at(basicvars.current) == tk_to) {
        basicvars.current++;
        std::int32_t nx = eval_integer();
        std::int32_t ny = next_integer();
        check_ateol();
        emulate_moverect(x, y, w, h, nx, ny, filled);
        return;
    }
    check_ateol();
    emulate_drawrect(x, y, w, h, filled);
}
