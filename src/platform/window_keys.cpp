// window_keys.cpp - which keys of a PC keyboard answer the dialect's key-scanning numbers
// (INKEY with a negative number): the table of key positions, and the window's key state.
// The keyboard module asks window_key_held; the state is SDL's, kept up to date as the window
// attends its events.

#include <array>

#include "platform/sdl_loader.h"
#include "platform/window_events.h"

namespace display {

namespace {

// INKEY(-n) for n = 1 to 127: the keys that count as the key of internal number n - 1 (at most
// two: "either Shift", or a key the dialect's keyboard had and a PC's has in two places).
// Numbers with no key here read FALSE.
struct key_place {
    SDL_Scancode first, second;
};

constexpr auto inkey_keys = [] {
    std::array<key_place, 128> t{};
    for (auto& k : t) k = {SDL_SCANCODE_UNKNOWN, SDL_SCANCODE_UNKNOWN};
    auto set = [&t](int n, SDL_Scancode a, SDL_Scancode b = SDL_SCANCODE_UNKNOWN) { t[std::size_t(n)] = {a, b}; };
    set(1, SDL_SCANCODE_LSHIFT, SDL_SCANCODE_RSHIFT);
    set(2, SDL_SCANCODE_LCTRL, SDL_SCANCODE_RCTRL);
    set(3, SDL_SCANCODE_LALT, SDL_SCANCODE_RALT);
    set(4, SDL_SCANCODE_LSHIFT);
    set(5, SDL_SCANCODE_LCTRL);
    set(6, SDL_SCANCODE_LALT);
    set(7, SDL_SCANCODE_RSHIFT);
    set(8, SDL_SCANCODE_RCTRL);
    set(9, SDL_SCANCODE_RALT);
    // 10-12 are the mouse buttons, answered by the pointer.
    set(17, SDL_SCANCODE_Q);
    set(18, SDL_SCANCODE_3);
    set(19, SDL_SCANCODE_4);
    set(20, SDL_SCANCODE_5);
    set(21, SDL_SCANCODE_F4);
    set(22, SDL_SCANCODE_8);
    set(23, SDL_SCANCODE_F7);
    set(24, SDL_SCANCODE_MINUS);                       // _
    set(25, SDL_SCANCODE_EQUALS, SDL_SCANCODE_6);      // ^: the key in its place, and the PC's ^
    set(26, SDL_SCANCODE_LEFT);
    set(29, SDL_SCANCODE_F11);
    set(30, SDL_SCANCODE_F12);
    set(31, SDL_SCANCODE_F10);
    set(32, SDL_SCANCODE_SCROLLLOCK);
    set(33, SDL_SCANCODE_PRINTSCREEN);                 // f0
    set(34, SDL_SCANCODE_W);
    set(35, SDL_SCANCODE_E);
    set(36, SDL_SCANCODE_T);
    set(37, SDL_SCANCODE_7);
    set(38, SDL_SCANCODE_I);
    set(39, SDL_SCANCODE_9);
    set(40, SDL_SCANCODE_0);
    set(41, SDL_SCANCODE_MINUS);
    set(42, SDL_SCANCODE_DOWN);
    set(49, SDL_SCANCODE_1);
    set(50, SDL_SCANCODE_2);
    set(51, SDL_SCANCODE_D);
    set(52, SDL_SCANCODE_R);
    set(53, SDL_SCANCODE_6);
    set(54, SDL_SCANCODE_U);
    set(55, SDL_SCANCODE_O);
    set(56, SDL_SCANCODE_P);
    set(57, SDL_SCANCODE_LEFTBRACKET);
    set(58, SDL_SCANCODE_UP);
    set(65, SDL_SCANCODE_CAPSLOCK);
    set(66, SDL_SCANCODE_A);
    set(67, SDL_SCANCODE_X);
    set(68, SDL_SCANCODE_F);
    set(69, SDL_SCANCODE_Y);
    set(70, SDL_SCANCODE_J);
    set(71, SDL_SCANCODE_K);
    set(72, SDL_SCANCODE_APOSTROPHE);                  // @, on a UK PC keyboard
    set(73, SDL_SCANCODE_SEMICOLON);                   // :, Shift and the ; key on a PC
    set(74, SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER);
    set(82, SDL_SCANCODE_S);
    set(83, SDL_SCANCODE_C);
    set(84, SDL_SCANCODE_G);
    set(85, SDL_SCANCODE_H);
    set(86, SDL_SCANCODE_N);
    set(87, SDL_SCANCODE_L);
    set(88, SDL_SCANCODE_SEMICOLON);
    set(89, SDL_SCANCODE_RIGHTBRACKET);
    set(90, SDL_SCANCODE_BACKSPACE);                   // Delete
    set(97, SDL_SCANCODE_TAB);
    set(98, SDL_SCANCODE_Z);
    set(99, SDL_SCANCODE_SPACE);
    set(100, SDL_SCANCODE_V);
    set(101, SDL_SCANCODE_B);
    set(102, SDL_SCANCODE_M);
    set(103, SDL_SCANCODE_COMMA);
    set(104, SDL_SCANCODE_PERIOD);
    set(105, SDL_SCANCODE_SLASH);
    set(106, SDL_SCANCODE_END);                        // Copy
    set(113, SDL_SCANCODE_ESCAPE);
    set(114, SDL_SCANCODE_F1);
    set(115, SDL_SCANCODE_F2);
    set(116, SDL_SCANCODE_F3);
    set(117, SDL_SCANCODE_F5);
    set(118, SDL_SCANCODE_F6);
    set(119, SDL_SCANCODE_F8);
    set(120, SDL_SCANCODE_F9);
    set(121, SDL_SCANCODE_BACKSLASH, SDL_SCANCODE_NONUSBACKSLASH);
    set(122, SDL_SCANCODE_RIGHT);
    return t;
}();

}  // namespace

bool window_key_held(int n) {
    const sdl::library* lib = sdl::loaded();
    if (!window_open() || lib == nullptr || n < 1 || n > 127) return false;
    int count = 0;
    const Uint8* state = lib->get_keyboard_state(&count);
    const key_place& k = inkey_keys[std::size_t(n)];
    auto down = [&](SDL_Scancode s) { return s != SDL_SCANCODE_UNKNOWN && int(s) < count && state[s] != 0; };
    return down(k.first) || down(k.second);
}

}  // namespace display
