// keyboard.cpp - keys for GET and INKEY, the function-key strings of *KEY, and the line editor
// with its history. Redirected standard input is read a line at a time, with no editing or echo.
//
// Keys come from the terminal in raw mode (no echo, no line buffering, signals kept so that the
// interrupt key still sets escape_flag), which stays on while Tolvan runs. The terminal's escape
// sequences for cursor, editing and function keys are decoded to PC scan codes and mapped to
// Basic key codes through dostable. While a graphics window is open, keys typed in it are read
// as well (the window reports extended keys as PC scan codes too), so that a person at the
// window, at the terminal or at both is the keyboard; with standard input redirected the window
// is then the only keyboard, and GET, INKEY and the line editor work in it.
// Internally a key is its character code (0-255), or extended + its Basic code for those keys,
// so the line editor can tell the Delete key from the DEL character; GET and INKEY hand an
// extended key out as 0 followed by its code.

#include "io/keyboard.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/hooks.h"
#include "core/tolvan.h"
#include "io/key_scan.h"
#include "io/redirected_input.h"
#include "platform/console.h"
#include "platform/window_events.h"
#include "screen/screen.h"

namespace {

bool escape_key_on = true;   // *ESC ON: the Escape key interrupts
bool cursor_key_codes = false;   // *FX 4,1: cursor keys give codes 135-139 to GET and INKEY

constexpr int extended = 0x100;   // marks a mapped extended key in the internal key value
constexpr int escape_key = 27;
constexpr int max_history = 500;          // lines kept, here and in the history file
constexpr int history_size = 1 << 18;    // bytes the kept lines may take, zero bytes included
constexpr int fn_key_count = 16;

// PC scan code of an extended key to its Basic key code; unlisted codes map to themselves.
constexpr auto dostable = [] {
    std::array<std::uint8_t, 256> t{};
    for (int i = 0; i < 256; i++) t[std::size_t(i)] = std::uint8_t(i);
    for (int i = 0; i < 9; i++) {
        t[std::size_t(59 + i)] = std::uint8_t(129 + i);   // F1-F9
        t[std::size_t(84 + i)] = std::uint8_t(145 + i);   // Shift+F1-F9
        t[std::size_t(94 + i)] = std::uint8_t(161 + i);   // Ctrl+F1-F9
    }
    t[68] = 202; t[133] = 203; t[134] = 204;
    t[93] = 218; t[135] = 219; t[136] = 220;
    t[103] = 234; t[137] = 235; t[138] = 236;
    t[71] = 30; t[119] = 30;
    t[79] = 139;
    t[75] = 140; t[77] = 141; t[80] = 142; t[72] = 143;
    t[81] = 158; t[73] = 159;
    t[82] = 205;
    t[83] = 127; t[147] = 127;
    t[117] = 171;
    t[115] = 172; t[116] = 173;
    t[145] = 174; t[141] = 175;
    t[118] = 190; t[132] = 191;
    t[146] = 237;
    t[153] = 0;
    return t;
}();

// Function key number of a Basic code: F1-F9 are 1-9, F10-F12 are 10-12, else 0.
int is_fn_key(int code) {
    if (code >= 129 && code <= 137) return code - 128;
    if (code >= 202 && code <= 204) return code - 192;
    return 0;
}

struct keyboard_state {
    std::array<std::string, fn_key_count> fn_key;   // defined texts (empty: undefined)
    std::array<bool, fn_key_count> fn_defined{};
    std::string fn_pending;                         // rest of a function-key text being delivered
    std::size_t fn_next = 0;
    std::vector<int> holdstack;                     // extended keys held back for the next read
    std::vector<std::string> history;               // oldest first
    std::size_t highbuffer = 0;                     // bytes the history takes, zero bytes included
    bool enable_insert = true;
    bool stdin_terminal = false;                    // standard input is a terminal to read keys from
    std::string utf8_pending;                       // the rest of a character typed as UTF-8
    bool commands = false;                          // the lines read are the prompt's commands
    completion_source completions = nullptr;        // the words Tab completes
    std::string history_file;                       // where the prompt's lines are kept, or ""
    std::size_t file_lines = 0;                     // lines in that file
    bool history_loaded = false;
};

keyboard_state kb;

// ---- the terminal ----

// Waits up to `ms` milliseconds (-1: for ever) for a byte; -1 when none came. Gives up early
// with -1 when Escape is pressed (the caller looks at escape_flag).
int read_byte(int ms) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms < 0 ? 0 : ms);
    for (;;) {
        int c = read_keyboard_byte(ms, basicvars.escape_flag);
        if (c != -2) return c;
        if (basicvars.escape_flag) return -1;
        if (ms >= 0) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
            ms = left.count() > 0 ? int(left.count()) : 0;
        }
    }
}

// Scan code of a "ESC [ n ~" key.
int tilde_key(int n) {
    switch (n) {
    case 1: case 7: return 71;    // Home
    case 2: return 82;            // Insert
    case 3: return 83;            // Delete
    case 4: case 8: return 79;    // End
    case 5: return 73;            // Page Up
    case 6: return 81;            // Page Down
    case 11: return 59; case 12: return 60; case 13: return 61; case 14: return 62;
    case 15: return 63; case 17: return 64; case 18: return 65; case 19: return 66;
    case 20: return 67; case 21: return 68; case 23: return 133; case 24: return 134;
    default: return 0;
    }
}

// Applies the modifiers held with an extended key (display::mod_... bits) to its scan code, as
// the PC keyboard numbers them: Ctrl wins over Alt, and Alt over Shift.
int modified_key(int scan, int modifiers) {
    bool ctrl = modifiers & display::mod_ctrl;
    bool alt = !ctrl && (modifiers & display::mod_alt);
    bool shift = !ctrl && !alt && (modifiers & display::mod_shift);
    if (scan >= 59 && scan <= 67) return shift ? scan + 25 : ctrl ? scan + 35 : alt ? scan + 45 : scan;
    if (scan == 68) return shift ? 93 : ctrl ? 103 : alt ? 113 : scan;
    if (scan == 133 || scan == 134) return shift ? scan + 2 : ctrl ? scan + 4 : alt ? scan + 6 : scan;
    if (ctrl) {
        switch (scan) {
        case 71: return 119; case 79: return 117; case 75: return 115; case 77: return 116;
        case 80: return 145; case 72: return 141; case 81: return 118; case 73: return 132;
        case 82: return 146; case 83: return 147;
        default: return scan;
        }
    }
    if (alt) {
        switch (scan) {
        case 71: return 151; case 72: return 152; case 73: return 153; case 75: return 155;
        case 77: return 157; case 79: return 159; case 80: return 160; case 81: return 161;
        case 82: return 162; case 83: return 163;
        default: return scan;
        }
    }
    return scan;
}

// Decodes the rest of an escape sequence after ESC; the scan code, or 0 for an unknown one.
int read_escape_sequence() {
    int c = read_byte(30);
    if (c < 0) return -1;   // a lone Escape
    if (c != '[' && c != 'O') return 0;
    int intro = c;
    std::array<int, 4> params{};
    std::size_t count = 0;
    int value = -1;
    for (int guard = 0; guard < 16; guard++) {
        c = read_byte(30);
        if (c < 0) return 0;
        if (c >= '0' && c <= '9') {
            value = (value < 0 ? 0 : value) * 10 + (c - '0');
            if (value > 9999) value = 9999;
            continue;
        }
        if (c == ';') {
            if (count < params.size()) params[count++] = value < 0 ? 1 : value;
            value = -1;
            continue;
        }
        if (value >= 0 && count < params.size()) params[count++] = value;
        // A late answer to a cursor position query (ESC [ row ; col R) is not a key.
        if (intro == '[' && c == 'R' && count >= 2 && params[0] != 1) return 0;
        // The terminal's modifier parameter is 1 + the Shift (1), Alt (2) and Ctrl (4) bits.
        int modifier = count >= 2 && params[1] >= 1 ? params[1] - 1 : 0;
        int scan = 0;
        switch (c) {
        case 'A': scan = 72; break;
        case 'B': scan = 80; break;
        case 'C': scan = 77; break;
        case 'D': scan = 75; break;
        case 'H': scan = 71; break;
        case 'F': scan = 79; break;
        case 'P': scan = 59; break;
        case 'Q': scan = 60; break;
        case 'R': scan = 61; break;
        case 'S': scan = 62; break;
        case '~': scan = count >= 1 ? tilde_key(params[0]) : 0; break;
        default: return 0;
        }
        return scan == 0 ? 0 : modified_key(scan, modifier);
    }
    return 0;
}

// The character whose UTF-8 form starts with `lead`, as its Latin-1 code, or -1 for one that has
// no such code (its bytes are dropped).
// A character beyond Latin-1 is kept as its UTF-8 bytes: the first is returned, and the others
// wait in utf8_pending for the next reads (the line editor takes them at once), so that text
// typed as "♛" is the same three bytes as the program's own string "♛".
int read_utf8(int lead) {
    int more = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : 1;
    int code = lead & (0x3f >> more);
    std::string rest;
    for (int i = 0; i < more; i++) {
        int c = read_byte(30);
        if (c < 0x80 || c > 0xbf) return -1;   // a broken sequence (a byte after it is lost)
        code = code << 6 | (c & 0x3f);
        rest.push_back(char(c));
    }
    if (code >= 0x80 && code <= 0xff) return code;
    static constexpr int least[4] = {0, 0x80, 0x800, 0x10000};   // shorter forms are overlong
    if (code < least[more] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff) || lead > 0xf4) return -1;
    kb.utf8_pending += rest;
    return lead;
}

// One key from the terminal within `ms` milliseconds: a character code or extended + Basic code;
// -1 when none came. The Escape key (an ESC byte that no sequence follows) is the interrupt key:
// it sets escape_flag, as the interrupt signal does, and gives -1.
int read_terminal_key(int ms) {
    set_keyboard_raw(true);
    for (;;) {
        int c = read_byte(ms);
        if (c >= 0xc0 && terminal_uses_utf8()) {
            c = read_utf8(c);
            if (c < 0) continue;   // no character of its own here: nothing typed
            return c;
        }
        if (c != escape_key) return c;
        int scan = read_escape_sequence();
        if (scan < 0) {
            if (!escape_key_on) return escape_key;
            basicvars.escape_flag = 1;
            return -1;
        }
        if (scan == 0) continue;   // a sequence we do not know: ignore it
        return extended + dostable[std::size_t(scan)];
    }
}

// A key typed in the window, in the internal form.
int window_key_code(const display::window_key& key) {
    if (key.character >= 0) return key.character & 0xff;
    return extended + dostable[std::size_t(modified_key(key.scan, key.modifiers) & 0xff)];
}

// One key from the window or, when standard input is a terminal, from the terminal, within `ms`
// milliseconds (-1: for ever); -1 when none came or Escape was pressed. The window is waited on
// in short steps between looks at the terminal.
int read_window_or_terminal_key(int ms) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms < 0 ? 0 : ms);
    for (;;) {
        display::attend_window(0);
        if (basicvars.escape_flag) return -1;
        display::window_key key;
        if (display::next_window_key(key)) return window_key_code(key);
        if (kb.stdin_terminal) {
            int c = read_terminal_key(0);
            if (c >= 0 || basicvars.escape_flag) return c;
        }
        int left = -1;
        if (ms >= 0) {
            auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
            if (rest.count() <= 0) return -1;
            left = int(rest.count());
        }
        if (!display::window_open()) {
            // The window has gone: the terminal is the keyboard again, if there is one.
            return kb.stdin_terminal ? read_terminal_key(left) : -1;
        }
        int step = kb.stdin_terminal ? 10 : 100;
        display::attend_window(left >= 0 && left < step ? left : step);
    }
}

// One key from wherever keys come from, within `ms` milliseconds (-1: for ever); -1 if none.
// A wait that may last shows first all that the program has written and drawn.
int read_host_key(int ms) {
    active_console().flush();
    if (display::window_open()) {
        if (ms != 0) display::flush_window();
        return read_window_or_terminal_key(ms);
    }
    return read_terminal_key(ms);
}

// ---- function keys and held codes ----

int start_fn_string(int key) {
    const std::string& text = kb.fn_key[std::size_t(key)];
    kb.fn_pending = text;
    kb.fn_next = 1;
    if (kb.fn_next >= kb.fn_pending.size()) kb.fn_pending.clear();
    return static_cast<unsigned char>(text[0]);
}

int read_fn_string() {
    int c = static_cast<unsigned char>(kb.fn_pending[kb.fn_next++]);
    if (kb.fn_next >= kb.fn_pending.size()) {
        kb.fn_pending.clear();
        kb.fn_next = 0;
    }
    return c;
}

// Turns a host key into what reading delivers: a defined function key starts its text.
int expand_key(int key) {
    if (key >= extended) {
        int code = key - extended;
        int fk = is_fn_key(code);
        if (fk != 0 && kb.fn_defined[std::size_t(fk)] && !kb.fn_key[std::size_t(fk)].empty())
            return start_fn_string(fk);
    }
    return key;
}

// Next key in the internal form, waiting at most `ms` milliseconds (-1: for ever); -1 if none.
// `held` tells whether it is a key that GET has already announced with a 0.
int next_key(int ms, bool* held = nullptr) {
    if (held != nullptr) *held = false;
    if (!kb.utf8_pending.empty()) {
        int c = static_cast<unsigned char>(kb.utf8_pending[0]);
        kb.utf8_pending.erase(0, 1);
        return c;
    }
    if (!kb.fn_pending.empty()) return read_fn_string();
    if (!kb.holdstack.empty()) {
        int c = kb.holdstack.back();
        kb.holdstack.pop_back();
        if (held != nullptr) *held = true;
        return c;
    }
    int key = read_host_key(ms);
    if (key < 0) return -1;
    return expand_key(key);
}

// GET's view of a key: extended keys other than Home give 0 now and their code next time. The
// held key stays an extended key, so that the line editor, should it read it, acts on the key
// instead of taking its code for a character.
int deliver(int key, bool held) {
    if (key < extended) return key;
    int code = key - extended;
    if (cursor_key_codes && !held) {
        switch (code) {
        case 139: return 135;   // Copy (End)
        case 140: return 136;   // Left
        case 141: return 137;   // Right
        case 142: return 138;   // Down
        case 143: return 139;   // Up
        default: break;
        }
    }
    if (code == 30 || held) return code;
    kb.holdstack.push_back(key);
    return 0;
}

// ---- history ----

void remove_history(std::size_t n) {
    n = std::min(n, kb.history.size());
    for (std::size_t i = 0; i < n; i++) kb.highbuffer -= kb.history[i].size() + 1;
    kb.history.erase(kb.history.begin(), kb.history.begin() + std::ptrdiff_t(n));
}

void add_history(const std::string& line) {
    std::size_t length = line.size();
    if (length >= history_size) return;   // could never fit
    if (kb.highbuffer + length >= history_size) {
        std::size_t need = kb.highbuffer + length - (history_size - 1), freed = 0, n = 0;
        while (n < kb.history.size() && freed < need) freed += kb.history[n++].size() + 1;
        remove_history(freed < need ? kb.history.size() : n);
    } else if (kb.history.size() >= max_history) {
        remove_history(1);
    }
    kb.history.push_back(line);
    kb.highbuffer += length + 1;
}

// ---- the history file ----
// One line of text per command typed at a terminal's prompt, oldest first, bytes as typed.
// Each line is added to the end as it is entered (so that two sessions at once both keep
// theirs); the next session starts with the newest max_history lines, and once the file holds
// twice that many it is written afresh with only those.

std::string history_path() {
    const char* state = std::getenv("XDG_STATE_HOME");
    std::string base;
    if (state != nullptr && state[0] == '/') {
        base = state;
    } else {
        const char* home = std::getenv("HOME");
        if (home == nullptr || *home == 0) return "";
        base = std::string(home) + "/.local/state";
    }
    return base + "/tolvan/history";
}

// Makes the folders of `path` (mode 0700, as state folders are) that are missing.
void make_folders(const std::string& path) {
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        mkdir(path.substr(0, slash).c_str(), 0700);
}

void load_history_file() {
    kb.history_file = history_path();
    if (kb.history_file.empty()) return;
    std::FILE* f = std::fopen(kb.history_file.c_str(), "r");
    if (f == nullptr) return;
    std::vector<std::string> lines;
    char buffer[1100];
    while (std::fgets(buffer, sizeof buffer, f) != nullptr) {
        std::size_t n = std::strlen(buffer);
        if (n > 0 && buffer[n - 1] == '\n') buffer[--n] = 0;
        if (n > 0) lines.emplace_back(buffer, n);
    }
    std::fclose(f);
    std::size_t first = lines.size() > std::size_t(max_history) ? lines.size() - max_history : 0;
    for (std::size_t i = first; i < lines.size(); i++) add_history(lines[i]);
    kb.file_lines = lines.size();
    if (lines.size() >= 2 * std::size_t(max_history)) {
        // written afresh beside the old file, then put in its place
        std::string temp = kb.history_file + ".new";
        std::FILE* out = std::fopen(temp.c_str(), "w");
        if (out == nullptr) return;
        for (std::size_t i = first; i < lines.size(); i++) std::fprintf(out, "%s\n", lines[i].c_str());
        if (std::fclose(out) == 0 && std::rename(temp.c_str(), kb.history_file.c_str()) == 0)
            kb.file_lines = lines.size() - first;
        else
            std::remove(temp.c_str());
    }
}

void save_history_line(const std::string& line) {
    if (kb.history_file.empty()) return;
    make_folders(kb.history_file);
    int fd = open(kb.history_file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return;   // a history that cannot be kept is no reason to stop
    std::string text = line + "\n";
    ssize_t written = write(fd, text.data(), text.size());
    (void)written;
    close(fd);
    kb.file_lines++;
}

// ---- the line editor on a terminal ----

void display(int code, std::size_t count) {
    echo_off();
    for (std::size_t i = 0; i < count; i++) emulate_vdu(code);
    echo_on();
}

void write_text(const std::string& s, std::size_t from) {
    if (from < s.size()) emulate_vdustr(s.data() + from, int(s.size() - from));
}

// The length of the UTF-8 sequence that `c` begins (as the console groups bytes), else 0.
int sequence_length(unsigned char c) {
    if (c >= 0xc2 && c <= 0xdf) return 2;
    if (c >= 0xe0 && c <= 0xef) return 3;
    if (c >= 0xf0 && c <= 0xf4) return 4;
    return 0;
}

// The line being edited. At a UTF-8 terminal the bytes of a UTF-8 sequence are one character
// on the screen, taking one column, as the console shows them: the cursor moves over whole
// characters, and a deletion takes all of a character's bytes.
struct line_editor {
    std::string line;
    std::size_t place = 0;
    std::size_t limit;   // most bytes the line may hold
    std::size_t recalline;
    bool utf8 = false;
    std::string search;   // the text Ctrl-R looks for, while a search is on
    bool searching = false;
    std::size_t found = 0;   // the history line the search shows

    // The bytes of the character that starts at `p`.
    std::size_t char_length(std::size_t p) const {
        if (!utf8 || p >= line.size()) return 1;
        int need = sequence_length(static_cast<unsigned char>(line[p]));
        if (need == 0 || p + std::size_t(need) > line.size()) return 1;
        for (int i = 1; i < need; i++)
            if ((static_cast<unsigned char>(line[p + std::size_t(i)]) & 0xc0) != 0x80) return 1;
        return std::size_t(need);
    }
    // The start of the character before `p`.
    std::size_t previous(std::size_t p) const {
        std::size_t q = 0, last = 0;
        while (q < p) {
            last = q;
            q += char_length(q);
        }
        return last;
    }
    // The columns that the bytes [from, to) take on the screen.
    std::size_t columns(std::size_t from, std::size_t to) const {
        std::size_t n = 0;
        for (std::size_t q = from; q < to; q += char_length(q)) n++;
        return n;
    }

    // Deletes the character at `place`; the cursor stays.
    void delete_here() {
        if (place >= line.size()) return;
        line.erase(place, char_length(place));
        write_text(line, place);
        emulate_vdu(127);
        display(8, columns(place, line.size()) + 1);
    }
    void insert_text(const std::string& c) {
        if (kb.enable_insert && place < line.size()) {
            line.insert(place, c);
            write_text(line, place);
            place += c.size();
            display(8, columns(place, line.size()));
        } else {
            if (place < line.size()) line.erase(place, char_length(place));
            line.insert(place, c);
            write_text(c, 0);
            place += c.size();
        }
    }
    void move_left() {
        if (place == 0) return;
        place = previous(place);
        emulate_vdu(8);
    }
    void move_right() {
        if (place >= line.size()) return;
        std::size_t n = char_length(place);
        write_text(line.substr(place, n), 0);
        place += n;
    }
    void replace_line(const std::string& text) {
        display(8, columns(0, place));
        std::size_t old = columns(0, line.size());
        line = text;
        write_text(line, 0);
        std::size_t now = columns(0, line.size());
        if (old > now) {
            display(127, old - now);
            display(8, old - now);
        }
        place = line.size();
    }
    void recall(int direction) {
        if (direction < 0) {
            if (recalline == 0) return;
            recalline--;
        } else {
            if (recalline >= kb.history.size()) return;
            recalline++;
        }
        std::string text = recalline < kb.history.size() ? kb.history[recalline] : std::string();
        if (text.size() > limit) text.resize(limit);
        replace_line(text);
    }

    // Ctrl-R: looks back through the history, from the line before `from`, for the newest line
    // holding the search text, and shows it; false (the line unchanged) when none does.
    bool search_back(std::size_t from) {
        for (std::size_t i = from; i-- > 0;) {
            if (kb.history[i].find(search) != std::string::npos) {
                found = i;
                recalline = i;
                std::string text = kb.history[i];
                if (text.size() > limit) text.resize(limit);
                replace_line(text);
                return true;
            }
        }
        return false;
    }
    // A key while a search is on: true when the search took it. Typed characters extend the
    // search text, Backspace shortens it, Ctrl-R looks further back; any other key ends the
    // search, leaving the line found to be edited or entered, and is then acted on as usual.
    bool searched(int key) {
        if (key == 18) {
            if (!search.empty() && !search_back(found)) emulate_vdu(7);
            return true;
        }
        if (key == 8 || key == 127) {
            if (!search.empty()) search.pop_back();
            if (!search.empty()) search_back(kb.history.size());
            return true;
        }
        if (key >= 32 && key < extended && key != 127) {
            search.push_back(char(key));
            if (!search_back(kb.history.size())) {
                search.pop_back();
                emulate_vdu(7);
            }
            return true;
        }
        searching = false;
        return false;
    }

    // Tab at the prompt: completes the word before the cursor from the keywords and the names of
    // the program, as far as all the words that start so agree; the bell when that adds nothing.
    void complete() {
        std::size_t start = place;
        auto is_name = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '`'; };
        while (start > 0 && is_name(line[start - 1])) start--;
        std::string prefix = line.substr(start, place - start);
        std::vector<std::string> words;
        if (!prefix.empty() && !std::isdigit(static_cast<unsigned char>(prefix[0])) && kb.completions != nullptr)
            kb.completions(words);
        std::string common;
        bool any = false;
        for (const std::string& w : words) {
            if (w.size() <= prefix.size() || w.compare(0, prefix.size(), prefix) != 0) continue;
            if (!any) {
                common = w;
                any = true;
            } else {
                std::size_t n = 0;
                while (n < common.size() && n < w.size() && common[n] == w[n]) n++;
                common.resize(n);
            }
        }
        if (!any || common.size() <= prefix.size() || line.size() + common.size() - prefix.size() > limit) {
            emulate_vdu(7);
            return;
        }
        bool insert = kb.enable_insert;
        kb.enable_insert = true;
        insert_text(common.substr(prefix.size()));
        kb.enable_insert = insert;
    }
};

readstate edit_line(char* buffer, int size) {
    follow_console_size();
    line_editor ed;
    ed.utf8 = terminal_uses_utf8();
    ed.limit = size > 2 ? std::size_t(size - 2) : 0;
    ed.line.assign(buffer, strnlen(buffer, std::size_t(size > 0 ? size - 1 : 0)));
    if (ed.line.size() > ed.limit) ed.line.resize(ed.limit);
    write_text(ed.line, 0);
    ed.place = ed.line.size();
    ed.recalline = kb.history.size();
    for (;;) {
        int key = next_key(-1);
        if (basicvars.escape_flag) {
            // The report of the Escape starts on a line of its own, below all that was typed.
            write_text(ed.line, ed.place);
            emulate_newline();
            return read_escape;
        }
        if (key < 0) {
            // The terminal went away: what was typed so far is the last line.
            if (ed.line.empty()) {
                buffer[0] = 0;
                return read_eof;
            }
            key = 13;
        }
        if (ed.searching && ed.searched(key)) continue;
        if (key == 13 || key == 10) {
            emulate_newline();
            std::memcpy(buffer, ed.line.data(), ed.line.size());
            buffer[ed.line.size()] = 0;
            if (!ed.line.empty()) {
                add_history(ed.line);
                if (kb.commands) save_history_line(ed.line);
            }
            return read_ok;
        }
        if (key >= extended) {
            switch (key - extended) {
            case 127: ed.delete_here(); break;
            case 140: key = 2; break;
            case 141: key = 6; break;
            case 30: key = 1; break;
            case 139: key = 5; break;
            case 143: key = 16; break;
            case 142: key = 14; break;
            case 205:
                kb.enable_insert = !kb.enable_insert;
                set_cursor(kb.enable_insert);
                break;
            default: emulate_vdu(7); break;
            }
            if (key >= extended) continue;
        }
        switch (key) {
        case 8:
        case 127:
            if (ed.place > 0) {
                ed.move_left();
                ed.delete_here();
            }
            break;
        case 4:
            if (ed.line.empty()) {
                // Ctrl-D on an empty line is the end of the input, as at a shell's prompt.
                emulate_newline();
                buffer[0] = 0;
                return read_eof;
            }
            ed.delete_here();
            break;
        case 2: ed.move_left(); break;
        case 6: ed.move_right(); break;
        case 1:
            display(8, ed.columns(0, ed.place));
            ed.place = 0;
            break;
        case 5:
            write_text(ed.line, ed.place);
            ed.place = ed.line.size();
            break;
        case 11: {
            std::size_t n = ed.columns(ed.place, ed.line.size());
            display(127, n);
            display(8, n);
            ed.line.resize(ed.place);
            break;
        }
        case 21: {
            display(8, ed.columns(0, ed.place));
            std::size_t n = ed.columns(0, ed.line.size());
            display(127, n);
            display(8, n);
            ed.line.clear();
            ed.place = 0;
            break;
        }
        case 16: ed.recall(-1); break;
        case 14: ed.recall(1); break;
        case 18:
            ed.searching = true;
            ed.search.clear();
            ed.found = kb.history.size();
            break;
        case 9:
            if (kb.commands) {
                ed.complete();
                break;
            }
            [[fallthrough]];
        default: {
            if ((key < 32 && key != 9) || ed.line.size() >= ed.limit) {
                emulate_vdu(7);
                break;
            }
            std::string typed(1, char(key));
            if (ed.utf8 && sequence_length(static_cast<unsigned char>(key)) > 0) {
                // the rest of a character typed as UTF-8 comes with it
                typed += kb.utf8_pending;
                kb.utf8_pending.clear();
                if (ed.line.size() + typed.size() > ed.limit) {
                    emulate_vdu(7);
                    break;
                }
            }
            ed.insert_text(typed);
            break;
        }
        }
    }
}

// The Escape key, taken in while a program runs.
void escape_pressed() {
    if (escape_key_on) basicvars.escape_flag = 1;
}

// Closing the window ends Tolvan the orderly way, files closed.
// Closing the window ends the run at once: what was queued to happen (music) is dropped too.
void window_closed() {
    announce_event(hook_event::escape);
    exit_interpreter(0);
}

// Whether keys can be read one at a time: from a terminal, or from an open window.
bool keys_at_hand() { return !(basicvars.run_flags & rf_input_redirected) || display::window_open(); }

}   // namespace

bool init_keyboard() {
    add_hook(hook_event::shutdown, end_keyboard);
    completion_source completions = kb.completions;   // registered once, by the program store
    kb = keyboard_state{};
    kb.completions = completions;
    set_escape_hook(escape_pressed);
    display::set_window_hooks(escape_pressed, window_closed);
    kb.stdin_terminal = isatty(STDIN_FILENO);
    if (kb.stdin_terminal) {
        basicvars.run_flags &= ~rf_input_redirected;
        set_keyboard_raw(true);   // no echo or line editing by the terminal while Tolvan runs
    } else {
        basicvars.run_flags |= rf_input_redirected;
    }
    set_cursor(kb.enable_insert);
    return true;
}

void end_keyboard() { set_keyboard_raw(false); }

// With the Escape key off, the typed-ahead ESC byte stays in the input for GET and INKEY instead
// of being taken for the interrupt; in the window, too, Escape is then the code 27.
void set_escape_key(bool on) {
    escape_key_on = on;
    set_escape_hook(on ? escape_pressed : nullptr);
    display::set_window_escape_is_key(!on);
}

void set_cursor_key_codes(bool on) { cursor_key_codes = on; }

void flush_keyboard() {
    kb.holdstack.clear();
    kb.fn_pending.clear();
    kb.fn_next = 0;
    display::flush_window_keys();
    if (kb.stdin_terminal) {
        for (int i = 0; i < 4096 && read_byte(0) >= 0; i++) {}
    }
}

bool keyboard_interactive() { return keys_at_hand(); }

void poll_escape() {
    if (display::window_attention) display::attend_window(0);
    if (basicvars.escape_flag) error(err_escape);
}

// The next byte of redirected standard input for GET and INKEY, within `ms` milliseconds (-1:
// for ever): the byte, or -1 when none came in time or the input has ended (`at_end` tells which).
int redirected_key(int ms, bool& at_end) {
    active_console().flush();
    int c = redirected_byte(ms);
    if (c == input_interrupted || basicvars.escape_flag) error(err_escape);
    at_end = c == input_end;
    return c < 0 ? -1 : c;
}

std::int32_t emulate_get() {
    bool at_end = false;
    if (!keys_at_hand()) {
        int c = redirected_key(-1, at_end);
        if (c < 0) error(err_inputend);
        return c;
    }
    bool held = false;
    int key = next_key(-1, &held);
    if (basicvars.escape_flag) error(err_escape);
    if (key < 0) error(err_inputend);   // the terminal has gone
    return deliver(key, held);
}

std::int32_t emulate_inkey(std::int32_t n) {
    if (n < 0) {
        if (n == -256) return 250;
        return scan_key(-std::int64_t(n) > 0x7fffffff ? 0x7fffffff : -n);
    }
    if (n > 32767) n = 32767;
    if (!keys_at_hand()) {
        bool at_end = false;
        return redirected_key(n * 10, at_end);
    }
    bool held = false;
    int key = next_key(n * 10, &held);
    if (basicvars.escape_flag) error(err_escape);
    if (key < 0) return -1;
    return deliver(key, held);
}

void set_completion_source(completion_source source) { kb.completions = source; }

void keyboard_reading_commands(bool on) {
    kb.commands = on;
    // The history file comes in when the prompt first reads a line a person types.
    if (on && !kb.history_loaded && kb.stdin_terminal) {
        kb.history_loaded = true;
        load_history_file();
    }
}

void set_fn_string(int key, const char* text, int length) {
    if (key < 0 || key >= fn_key_count) return;
    std::size_t k = std::size_t(key);
    kb.fn_key[k].assign(text != nullptr && length > 0 ? text : "", length > 0 ? std::size_t(length) : 0);
    kb.fn_defined[k] = true;
}

readstate emulate_readline(char* buffer, int size) {
    if (buffer == nullptr || size <= 0) return read_eof;
    if (!keys_at_hand()) {
        active_console().flush();
        // A line longer than the buffer is cut there, as the editor refuses more characters; its
        // rest is dropped so that it is never taken for the next line. The interrupt key breaks
        // off the read: that is Escape, not the end of the input.
        int n = redirected_line(buffer, size);
        if (n == input_interrupted) return read_escape;
        return n == input_end ? read_eof : read_ok;
    }
    return edit_line(buffer, size);
}
