// osbyte.cpp - *FX and OSBYTE: the numbers old programs set, done by the keyboard, the sound and
// the window modules. The rest are accepted and do nothing, so that a program's set-up lines pass.
//
//   4   cursor keys: 0 edit (as always), 1 give the codes 135-139 (Copy, Left, Right, Down, Up)
//   9   flash rate of the first colour, 10 of the second: accepted (nothing flashes)
//   15  empty the buffers: X = 0 every one (the keyboard and the sound queues), else the keyboard
//   19  wait for the display's next frame, as WAIT
//   21  empty buffer X: 0 the keyboard, 4-7 the queues of sound channels 0-3
//   200 bit 0 of the value set: Escape does not interrupt (it is the key code 27)
//   229 a value other than 0: Escape is the key code 27
// For 4, 200 and 229 the new value is (old AND Y) EOR X, and X gives back the old one.

#include "os/osbyte.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include "core/errors.h"
#include "io/keyboard.h"
#include "os/sound.h"
#include "os/star_commands.h"
#include "platform/window_events.h"
#include "screen/screen.h"

namespace {

int cursor_keys = 0;        // *FX 4
int escape_setting = 0;     // *FX 200
int escape_is_code = 0;     // *FX 229

void set_escape() { set_escape_key((escape_setting & 1) == 0 && escape_is_code == 0); }

// A number of *FX: decimal or &hex; false when the text is not one.
bool fx_number(const char*& p, std::int32_t& value) {
    while (*p == ' ') p++;
    const char* start = p;
    long v = 0;
    if (*p == '&') {
        p++;
        if (!std::isxdigit(static_cast<unsigned char>(*p))) return false;
        while (std::isxdigit(static_cast<unsigned char>(*p))) {
            int d = std::isdigit(static_cast<unsigned char>(*p)) ? *p - '0' : std::toupper(*p) - 'A' + 10;
            v = (v * 16 + d) & 0xffffffffL;
            p++;
        }
    } else {
        while (std::isdigit(static_cast<unsigned char>(*p))) {
            v = std::min(v * 10 + (*p - '0'), 0xffffffffL);
            p++;
        }
    }
    value = std::int32_t(v & 0xff);
    while (*p == ' ') p++;
    return p != start;
}

// *FX n[,x[,y]]: commas or spaces between the numbers.
void star_fx(const char* args, std::string&) {
    const char* p = args;
    std::int32_t v[3] = {0, 0, 0};
    int count = 0;
    while (*p != 0) {
        if (count == 3 || !fx_number(p, v[count])) error(err_syntax);
        count++;
        if (*p == ',') {
            p++;
            if (*p == 0) error(err_syntax);
        }
    }
    if (count == 0) error(err_syntax);
    emulate_osbyte(v[0], v[1], v[2]);
}

// *REFRESH brings the window up to date now; *REFRESH OFF leaves it to be brought up to date only
// then or when a key is awaited; *REFRESH ON goes back to every frame.
void star_refresh(const char* args, std::string&) {
    std::string word;
    for (const char* p = args; *p != 0; p++)
        if (*p != ' ') word += char(std::toupper(static_cast<unsigned char>(*p)));
    if (word == "OFF") {
        display::set_window_refresh(false);
        return;
    }
    if (word == "ON") display::set_window_refresh(true);
    else if (!word.empty()) error(err_syntax);
    display::flush_window();
}

}  // namespace

void init_osbyte() {
    star_table.push_back({"FX", star_fx});
    star_table.push_back({"REFRESH", star_refresh});
}

std::int32_t emulate_osbyte(std::int32_t a, std::int32_t x, std::int32_t y) {
    a &= 0xff;
    x &= 0xff;
    y &= 0xff;
    auto update = [&](int& setting) {
        int old = setting;
        setting = (old & y) ^ x;
        x = old;
    };
    switch (a) {
    case 4:
        std::swap(cursor_keys, x);
        set_cursor_key_codes(cursor_keys == 1);
        break;
    case 15:
        flush_keyboard();
        if (x == 0) sound_flush_all();
        break;
    case 19: emulate_wait(); break;
    case 21:
        if (x == 0) flush_keyboard();
        else if (x >= 4 && x <= 7) sound_flush_queue(x - 4);
        break;
    case 200:
        update(escape_setting);
        set_escape();
        break;
    case 229:
        update(escape_is_code);
        set_escape();
        break;
    default: break;   // 9, 10 and the rest: accepted
    }
    return a | x << 8 | y << 16;
}
