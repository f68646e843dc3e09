// palette.cpp - colours: logical, physical and console colours, tints, the default palettes and
// VDU 19, and the COLOUR, GCOL and TINT operations, most of them written as VDU sequences so that
// the same rules apply as to the codes.
//
// With graphics on a pixel holds a palette index: in modes of up to 16 colours the logical colour,
// in 256-colour modes logical colour (bits bbggrr) * 4 + tint. On the console the physical colour
// is the console colour that shows the logical one.

#include <algorithm>

#include "core/errors.h"
#include "screen/screen_internal.h"
#include "screen/screen.h"

namespace screen {

namespace {

// Colour numbers 0-15 (black, red, green, yellow, blue, magenta, cyan, white, then the second
// set) as console colours.
constexpr std::array<std::uint8_t, 16> colourmap = {0, 12, 10, 14, 9, 13, 11, 15, 8, 4, 2, 6, 1, 5, 3, 7};

constexpr display::rgb sixteen[16] = {
    {0, 0, 0},   {255, 0, 0},   {0, 255, 0},   {255, 255, 0},   {0, 0, 255},   {255, 0, 255},
    {0, 255, 255}, {255, 255, 255}, {0, 0, 0},   {160, 0, 0},     {0, 160, 0},   {160, 160, 0},
    {0, 0, 160}, {160, 0, 160}, {0, 160, 160}, {160, 160, 160},
};

// The console colour that shows colour `c` of the current mode.
int map_colour(int c) {
    if (st.graphmode == graphics_on) return c;
    if (st.colourdepth <= 16) return colourmap[st.logtophys[std::size_t(c & 15)] & 15];
    int i = ((c >> 1) & 1) + 2 * ((c >> 3) & 1) + 4 * ((c >> 5) & 1);
    return colourmap[std::size_t(i)];
}

}  // namespace

namespace {

// The colour drawn for logical colour `colour` with `tint`.
int physical(int colour, int tint, bool direct) {
    if (direct) return colour;
    if (st.colourdepth == 256 && st.graphmode == graphics_on) return colour * 4 + tint;
    return map_colour(colour);
}

}  // namespace

void recompute_physical() {
    st.text_physforecol = physical(st.text_forecol, st.text_foretint, st.text_fore_direct);
    st.text_physbackcol = physical(st.text_backcol, st.text_backtint, st.text_back_direct);
    st.graph_physforecol = physical(st.graph_forecol, st.graph_foretint, st.graph_fore_direct);
    st.graph_physbackcol = physical(st.graph_backcol, st.graph_backtint, st.graph_back_direct);
}

// Sends the text colours to the console. The console keeps its own colours until a program
// first asks for some, so that output looks as the user's terminal always does. The display
// takes its colours from the physical colours at each character instead.
void show_console_colours() {
    if (st.graphmode == graphics_on) return;
    st.colours_shown = true;
    con().set_colours(st.text_physforecol & 15, st.text_physbackcol & 15);
}

// The mode's default palette, into st.palette (entries the mode does not use are black).
void build_default_palette() {
    st.palette.fill(display::rgb{0, 0, 0});
    switch (st.colourdepth) {
    case 2:
        st.palette[1] = {255, 255, 255};
        break;
    case 4:
        st.palette[1] = {255, 0, 0};
        st.palette[2] = {255, 255, 0};
        st.palette[3] = {255, 255, 255};
        break;
    case 16:
        for (std::size_t i = 0; i < 16; i++) st.palette[i] = sixteen[i];
        break;
    default:
        for (int i = 0; i < 256; i++) {
            int t = i & 3, r = (i >> 2) & 3, g = (i >> 4) & 3, b = (i >> 6) & 3;
            st.palette[std::size_t(i)] = {std::uint8_t(r * 68 + t * 17), std::uint8_t(g * 68 + t * 17),
                                          std::uint8_t(b * 68 + t * 17)};
        }
        break;
    }
}

// Default colours of the mode: VDU 20 and every mode change.
void reset_colours(bool show_them) {
    int fore = 7;
    for (std::size_t i = 0; i < 16; i++) st.logtophys[i] = std::uint8_t(i);
    switch (st.colourdepth) {
    case 2:
        st.logtophys[0] = 0;
        st.logtophys[1] = 7;
        fore = 1;
        break;
    case 4:
        st.logtophys[0] = 0;
        st.logtophys[1] = 1;
        st.logtophys[2] = 3;
        st.logtophys[3] = 7;
        fore = 3;
        break;
    case 16: fore = 7; break;
    default: fore = 63; break;
    }
    st.colourmask = st.colourdepth == 256 ? 63 : st.colourdepth - 1;
    st.text_forecol = st.graph_forecol = fore;
    st.text_backcol = st.graph_backcol = 0;
    bool deep = st.colourdepth == 256;
    st.text_foretint = st.graph_foretint = deep ? 3 : 0;
    st.text_backtint = st.graph_backtint = 0;
    st.text_fore_direct = st.text_back_direct = st.graph_fore_direct = st.graph_back_direct = false;
    recompute_physical();
    build_default_palette();
    load_palette();
    if (show_them) show_console_colours();
}

// VDU 17: text colour; 128 and above is the background.
void set_text_colour(int n) {
    bool background = n >= 128;
    int colour = (background ? n - 128 : n) & st.colourmask;
    if (background) {
        st.text_backcol = colour;
        st.text_back_direct = false;
    } else {
        st.text_forecol = colour;
        st.text_fore_direct = false;
    }
    recompute_physical();
    show_console_colours();
}

// VDU 18: graphics action and colour, recorded in every display state.
void set_graphics_colour(int action, int n) {
    if (st.graphmode == graphics_failed) no_graphics();
    if (action > 7) error(err_unsupported);   // the actions 0-7; patterns are not drawn
    bool background = n >= 128;
    int colour = (background ? n - 128 : n) & st.colourmask;
    if (background) {
        st.graph_backcol = colour;
        st.graph_back_action = action;
        st.graph_back_direct = false;
    } else {
        st.graph_forecol = colour;
        st.graph_fore_action = action;
        st.graph_fore_direct = false;
    }
    recompute_physical();
}

// VDU 19: logical colour l shown as physical colour p, or (p = 16) a palette entry.
void set_palette(int l, int p, int r, int g, int b) {
    if (st.teletext) return;   // teletext's eight colours are fixed
    l &= st.colourmask;
    if (p <= 15 && st.colourdepth <= 16) {
        st.logtophys[std::size_t(l & 15)] = std::uint8_t(p);
        // On the display, logical colour l takes the colour that physical colour p has by
        // default, as programs expect of VDU 19,l,p,0,0,0 (a blue background: VDU 19,0,4,0,0,0).
        if (st.graphmode == graphics_on || st.graphmode == console_pending) {
            st.palette[std::size_t(l)] = sixteen[p];
            load_palette();
        }
        return;
    }
    if (p == 16) {
        // Palette entries are shown only on the display; a mode that will start it keeps them.
        if (st.graphmode != graphics_on && st.graphmode != console_pending) return;
        st.palette[std::size_t(l)] = display::rgb{std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)};
        load_palette();
        return;
    }
    if (basicvars.run_flags & rf_flag_unsupported) error(err_unsupported);
}

// VDU 23,17: tints, and exchanging the text colours.
void set_tint_or_swap(int which, int value) {
    int tint = (value >> 6) & 3;
    switch (which) {
    case 0: st.text_foretint = tint; break;
    case 1: st.text_backtint = tint; break;
    case 2: st.graph_foretint = tint; break;
    case 3: st.graph_backtint = tint; break;
    case 5:
        std::swap(st.text_forecol, st.text_backcol);
        std::swap(st.text_foretint, st.text_backtint);
        std::swap(st.text_physforecol, st.text_physbackcol);
        std::swap(st.text_fore_direct, st.text_back_direct);
        return;
    default: return;
    }
    if (st.colourdepth == 256) recompute_physical();   // a direct colour keeps its number
}

}  // namespace screen

using namespace screen;

// The nearest colour of the palette. On the console in a mode without graphics, or after graphics
// failed, there is no palette to search: the answer is the mode's highest colour.
std::int32_t emulate_colourfn(std::int32_t r, std::int32_t g, std::int32_t b) {
    start_if_needed();
    if (st.graphmode == console_pending) switch_graphics();
    if (st.graphmode != graphics_on) return st.colourdepth - 1;
    // The palette's components are 0-255: nearer than that the search cannot come, and clamped
    // the distances cannot overflow.
    r = std::clamp(r, 0, 255);
    g = std::clamp(g, 0, 255);
    b = std::clamp(b, 0, 255);
    std::int64_t best = -1;
    int found = 0;
    for (int i = 0; i < st.colourdepth; i++) {
        const display::rgb& c = st.palette[std::size_t(i)];
        std::int64_t dr = std::int64_t(c.r) - r, dg = std::int64_t(c.g) - g, db = std::int64_t(c.b) - b;
        std::int64_t distance = 2 * dr * dr + 4 * dg * dg + db * db;
        if (best < 0 || distance < best) {
            best = distance;
            found = i;
            if (distance == 0) break;
        }
    }
    return found;
}

// The colour-number forms store the colour as both logical and physical colour.
void emulate_setcolnum(bool background, std::int32_t colour) {
    start_if_needed();
    int c = colour & (st.colourdepth - 1);
    if (background) {
        st.text_backcol = st.text_physbackcol = c;
        st.text_back_direct = true;
    } else {
        st.text_forecol = st.text_physforecol = c;
        st.text_fore_direct = true;
    }
    show_console_colours();
}

void emulate_setcolour(bool background, std::int32_t red, std::int32_t green, std::int32_t blue) {
    emulate_setcolnum(background, emulate_colourfn(red, green, blue));
}

void emulate_colourtint(std::int32_t colour, std::int32_t tint) {
    emulate_vdu(17);
    emulate_vdu(colour);
    emulate_tint((colour & 0xff) >= 128 ? 1 : 0, tint);   // the byte VDU 17 receives
}

void emulate_mapcolour(std::int32_t logical, std::int32_t physical) {
    const int bytes[] = {19, logical, physical, 0, 0, 0};
    for (int b : bytes) emulate_vdu(b);
}

void emulate_defcolour(std::int32_t logical, std::int32_t red, std::int32_t green, std::int32_t blue) {
    const int bytes[] = {19, logical, 16, red, green, blue};
    for (int b : bytes) emulate_vdu(b);
}

void emulate_gcol(std::int32_t action, std::int32_t colour, std::int32_t tint) {
    emulate_vdu(18);
    emulate_vdu(action);
    emulate_vdu(colour);
    emulate_tint((colour & 0xff) >= 128 ? 3 : 2, tint);
}

void emulate_gcolnum(std::int32_t action, bool background, std::int32_t colour) {
    start_if_needed();
    int c = colour & (st.colourdepth - 1);
    if (background) {
        st.graph_backcol = st.graph_physbackcol = c;
        st.graph_back_action = action;
        st.graph_back_direct = true;
    } else {
        st.graph_forecol = st.graph_physforecol = c;
        st.graph_fore_action = action;
        st.graph_fore_direct = true;
    }
}

void emulate_gcolrgb(std::int32_t action, bool background, std::int32_t red, std::int32_t green,
                     std::int32_t blue) {
    emulate_gcolnum(action, background, emulate_colourfn(red, green, blue));
}

// TINT which, t: a tint of 0-3 is sent as t * 64, anything else as it is (its low byte; the
// product is formed without signed overflow).
void emulate_tint(std::int32_t which, std::int32_t tint) {
    emulate_vdu(23);
    emulate_vdu(17);
    emulate_vdu(which);
    emulate_vdu(tint <= 3 ? int((std::uint32_t(tint) * 64u) & 0xffu) : tint);
    for (int i = 0; i < 7; i++) emulate_vdu(0);
}
