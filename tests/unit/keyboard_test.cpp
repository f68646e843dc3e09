// keyboard_test.cpp - keys and the line editor on a terminal: a pseudo-terminal stands in as
// standard input, so the bytes a real terminal sends drive GET, INKEY and the editor.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "core/basicdefs.h"
#include "core/errors.h"
#include "io/keyboard.h"
#include "os/os.h"
#include "platform/console.h"
#include "screen/screen.h"
#include "test_support.h"

namespace {

// Echo goes nowhere but a record of the characters and line feeds; bells are counted.
class quiet_console final : public null_console {
public:
    int bells = 0;
    std::string text;
    void put_char(unsigned char c) override { text.push_back(char(c)); }
    void put_text(const char* s, std::size_t n) override { text.append(s, n); }
    void line_feed() override { text.push_back('\n'); }
    void bell() override { bells++; }
};

class pty_keyboard {
public:
    pty_keyboard() {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return;
        int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
        if (slave < 0) return;
        saved_stdin = dup(STDIN_FILENO);
        dup2(slave, STDIN_FILENO);
        close(slave);
        auto owned = std::make_unique<quiet_console>();
        screen = owned.get();
        end_screen();
        replace_console(std::move(owned));
        init_screen();
        init_keyboard();
        ready = true;
    }
    ~pty_keyboard() {
        end_keyboard();
        end_screen();
        if (saved_stdin >= 0) {
            dup2(saved_stdin, STDIN_FILENO);
            close(saved_stdin);
        }
        if (master >= 0) close(master);
        init_keyboard();   // back to the redirected standard input of the other tests
    }
    void type(const std::string& keys) {
        ASSERT_EQ(write(master, keys.data(), keys.size()), ssize_t(keys.size()));
    }
    std::string line(const std::string& keys, int size = 256) {
        type(keys);
        std::string buffer(std::size_t(size), '\0');
        readstate state = emulate_readline(buffer.data(), size);
        EXPECT_EQ(state, read_ok);
        return buffer.c_str();
    }
    bool ready = false;
    quiet_console* screen = nullptr;

private:
    int master = -1;
    int saved_stdin = -1;
};

// Holds SIGIO off, as a read does while it waits: keys typed meanwhile go to the reads, not to
// the handler that takes in keys typed while a program runs.
class sigio_held {
public:
    sigio_held() {
        sigset_t io;
        sigemptyset(&io);
        sigaddset(&io, SIGIO);
        sigprocmask(SIG_BLOCK, &io, &old);
    }
    ~sigio_held() { sigprocmask(SIG_SETMASK, &old, nullptr); }

private:
    sigset_t old;
};

const std::string left = "\x1b[D", right = "\x1b[C", up = "\x1b[A", down = "\x1b[B", home = "\x1b[H",
                  end = "\x1b[F", insert = "\x1b[2~", del = "\x1b[3~", f1 = "\x1bOP";

TEST(line_editor, editing_keys) {
    pty_keyboard kb;
    if (!kb.ready) GTEST_SKIP() << "no pseudo-terminal here";
    EXPECT_FALSE(basicvars.run_flags & rf_input_redirected);
    struct row {
        std::string keys, result;
    };
    const row rows[] = {
        {"ABC" + left + left + "X\r", "AXBC"},
        {"ABC" + insert + left + left + "X" + insert + "\r", "AXC"},
        {"ABC" + home + "\x0b\r", ""},
        {"ABC" + left + "\x15Z\r", "Z"},
        {"ABC\x7f\x7f" "D\r", "AD"},
        {"ABC" + home + del + "\r", "BC"},
        {"ABC\x01\x04\x05" "D\r", "BCD"},
        {"AB\x02\x02\x06Q\r", "AQB"},
        {"A" + end + right + "\x07\tB\n", "A\tB"},
        {"ABCDEFGH\r", "ABCD"},   // size 6 leaves room for four characters
    };
    for (const row& r : rows) {
        int size = r.result == "ABCD" ? 6 : 256;
        EXPECT_EQ(kb.line(r.keys, size), r.result) << r.keys;
    }
    EXPECT_GE(kb.screen->bells, 5);   // Ctrl+G, and each character beyond the room
}

TEST(line_editor, history_recalls_older_and_newer_lines) {
    pty_keyboard kb;
    if (!kb.ready) GTEST_SKIP() << "no pseudo-terminal here";
    kb.line("one\r");
    kb.line("two\r");
    kb.line("\r");   // empty lines are not kept
    kb.line("three\r");
    EXPECT_EQ(kb.line(up + "\r"), "three");
    EXPECT_EQ(kb.line(up + up + up + "\r"), "two");
    EXPECT_EQ(kb.line(up + up + up + up + up + "\r"), "one");
    EXPECT_EQ(kb.line(up + down + "x\r"), "x");
    EXPECT_EQ(kb.line(up + "!\r"), "x!");
}

TEST(line_editor, history_keeps_five_hundred_lines) {
    pty_keyboard kb;
    if (!kb.ready) GTEST_SKIP() << "no pseudo-terminal here";
    for (int i = 0; i < 501; i++) kb.line("line" + std::to_string(i) + "\r");
    EXPECT_EQ(kb.line(std::string(505, '\x10') + "\r"), "line1");   // Ctrl-P, the Up key's byte
}

TEST(keys, extended_keys_come_as_zero_then_their_code) {
    pty_keyboard kb;
    if (!kb.ready) GTEST_SKIP() << "no pseudo-terminal here";
    kb.type(f1 + home + left + "q");
    EXPECT_EQ(emulate_get(), 0);
    EXPECT_EQ(emulate_get(), 129);
    EXPECT_EQ(emulate_get(), 30);
    EXPECT_EQ(emulate_get(), 0);
    EXPECT_EQ(emulate_inkey(0), 140);
    EXPECT_EQ(emulate_inkey(0), 'q');
    EXPECT_EQ(emulate_inkey(0), -1);
    EXPECT_EQ(emulate_inkey(-256), 250);
}

TEST(keys, function_keys_deliver_their_strings) {
    pty_keyboard kb;
    if (!kb.ready) GTEST_SKIP() << "no pseudo-terminal here";
    emulate_key("key 1 AB");
    kb.type(f1);
    EXPECT_EQ(emulate_get(), 'A');
    EXPECT_EQ(emulate_inkey(0), 'B');
    EXPECT_EQ(emulate_inkey(0), -1);
    emulate_key("key 2 \"LIST|M\"");
    EXPECT_EQ(kb.line("\x1bOQ"), "LIST");
}

// The Escape key alone (no sequence after the ESC byte) interrupts: the editor gives up and
// leaves the cursor on a fresh line below all that was typed; GET and INKEY raise "Escape".
TEST(keys, escape_key_interrupts) {
    pty_keyboard kb;
    if (!kb.ready) GTEST_SKIP() << "no pseudo-terminal here";
    sigio_held reading;
    kb.type("abc" + left + left + "\x1b");
    std::string buffer(256, '\0');
    kb.screen->text.clear();
    EXPECT_EQ(emulate_readline(buffer.data(), 256), read_escape);
    EXPECT_EQ(kb.screen->text, "abcbc\n");
    EXPECT_TRUE(basicvars.escape_flag);
    basicvars.escape_flag = 0;
    for (int inkey = 0; inkey < 2; inkey++) {
        kb.type("\x1b");
        bool raised = false;
        try {
            if (inkey) emulate_inkey(100);
            else emulate_get();
        } catch (const basic_unwind&) {
            raised = true;
        }
        EXPECT_TRUE(raised) << (inkey ? "INKEY" : "GET");
        EXPECT_EQ(basicvars.error_number, 17);
        basicvars.escape_flag = 0;
    }
    EXPECT_EQ(kb.line("ok\r"), "ok");   // and the keyboard goes on as before
}

// Keys typed while nothing reads the keyboard (a program running) are taken in at once: the
// Escape key sets escape_flag straight away, so that the program can be stopped, and a GET made
// after it raises "Escape" instead of waiting; other keys are kept for the reads to come.
TEST(keys, escape_key_interrupts_a_running_program) {
    pty_keyboard kb;
    if (!kb.ready) GTEST_SKIP() << "no pseudo-terminal here";
    basicvars.escape_flag = 0;
    kb.type("\x1b");
    for (int i = 0; i < 500 && !basicvars.escape_flag; i++) usleep(10000);
    ASSERT_TRUE(basicvars.escape_flag);
    bool raised = false;
    try {
        emulate_get();
    } catch (const basic_unwind&) {
        raised = true;
    }
    EXPECT_TRUE(raised);
    basicvars.escape_flag = 0;
    kb.type("ab" + left);
    for (int i = 0; i < 20; i++) usleep(1000);   // let the keys come in by the handler, mostly
    EXPECT_EQ(emulate_get(), 'a');
    EXPECT_EQ(emulate_get(), 'b');
    EXPECT_EQ(emulate_get(), 0);
    EXPECT_EQ(emulate_get(), 140);
    EXPECT_FALSE(basicvars.escape_flag);
}

// Keys that come while a read waits are that read's, one at a time: what it does not take stays
// in the terminal, so that the rest of a pasted text after QUIT goes to the shell and before a
// host command to the command. (SIGIO is held off here while typing, as it is while the editor
// waits, so the handler of keys typed during a run is not the one that sees them.)
TEST(keys, keys_a_read_does_not_take_stay_in_the_terminal) {
    pty_keyboard kb;
    if (!kb.ready) GTEST_SKIP() << "no pseudo-terminal here";
    sigio_held reading;
    kb.type("one\rtwo\r");
    EXPECT_EQ(kb.line(""), "one");
    std::string rest;
    for (;;) {
        pollfd p{STDIN_FILENO, POLLIN, 0};
        char c;
        if (poll(&p, 1, 1000) <= 0 || read(STDIN_FILENO, &c, 1) != 1) break;
        rest.push_back(c);
        if (c == '\r') break;
    }
    EXPECT_EQ(rest, "two\r");
}

// On a UTF-8 terminal a character typed as UTF-8 comes as its Latin-1 code, the code that is
// shown as that character; one with no such code is dropped.
// Latin-1 characters typed as UTF-8 come as their codes; others are kept as their UTF-8 bytes.
TEST(keys, utf8_keys_come_as_latin1_codes_or_their_bytes) {
    pty_keyboard kb;
    if (!kb.ready) GTEST_SKIP() << "no pseudo-terminal here";
    const char* saved = std::getenv("LC_ALL");
    std::string old = saved != nullptr ? saved : "";
    setenv("LC_ALL", "C.UTF-8", 1);
    EXPECT_EQ(kb.line("\xc2\xa3" "5\xe2\x82\xac\xc3\xa9\r"), "\xa3" "5\xe2\x82\xac\xe9");
    kb.type("\xc3\x9c");
    EXPECT_EQ(emulate_get(), 0xdc);
    kb.type("\xe2\x99\x9b");
    EXPECT_EQ(emulate_get(), 0xe2);
    EXPECT_EQ(emulate_get(), 0x99);
    EXPECT_EQ(emulate_inkey(0), 0x9b);
    // the cursor goes over a character whatever its bytes: Left twice then X lands before the
    // crown, and Backspace takes the whole character
    EXPECT_EQ(kb.line("a\xe2\x99\x9b" "b" + left + left + "X\r"), "aX\xe2\x99\x9b" "b");
    EXPECT_EQ(kb.line("a\xe2\x99\x9b" "b" + left + "\x7f\r"), "ab");
    // a broken or overlong sequence is no character: nothing is typed
    EXPECT_EQ(kb.line("x\xe0\x80\xaf" "y\r"), "xy");
    setenv("LC_ALL", "C", 1);
    EXPECT_EQ(kb.line("\xc3\xa9\r"), "\xc3\xa9");   // not UTF-8: the bytes as they come
    if (saved != nullptr) setenv("LC_ALL", old.c_str(), 1);
    else unsetenv("LC_ALL");
}

// The code that GET holds back after the 0 of a cursor key is still that key when the line
// editor is the next to read: it moves the cursor, it is not typed as a character.
TEST(keys, a_held_cursor_key_is_not_typed_into_the_next_line) {
    pty_keyboard kb;
    if (!kb.ready) GTEST_SKIP() << "no pseudo-terminal here";
    kb.type(left);
    EXPECT_EQ(emulate_get(), 0);
    EXPECT_EQ(kb.line("AB\r"), "AB");
    kb.type(up);
    EXPECT_EQ(emulate_inkey(0), 0);
    EXPECT_EQ(kb.line("Q\r"), "ABQ");   // Up recalls the line before
    kb.type(right);
    EXPECT_EQ(emulate_get(), 0);
    EXPECT_EQ(emulate_get(), 141);   // GET itself still has the code next
}

}   // namespace
