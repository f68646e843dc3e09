// os_test.cpp - the emulated operating system: which commands are *KEY, the *KEY syntax and
// its errors, the clock arithmetic, and the two machine-code entry points.

#include <gtest/gtest.h>

#include "test_support.h"

#include <string>

#include "core/errors.h"
#include "core/heap.h"
#include "os/os.h"
#include "variables/variables.h"

namespace {

TEST(star_commands, key_is_recognised_by_its_first_word) {
    struct row {
        const char* command;
        bool is_key;
    };
    // Case does not matter, and the word must end where "key" ends: a space, a quote or the end of
    // the text will do, but a digit or another letter makes it a different command, so "key1 x" is
    // not one.
    const row rows[] = {
        {"key 1 x", true}, {"KEY", true}, {"Key\"x\"", true}, {"key1 x", false},
        {"keys", false},   {"ke", false}, {"echo key", false}, {"", false},
    };
    for (const row& r : rows) EXPECT_EQ(check_command(r.command), r.is_key) << r.command;
}

TEST(star_commands, key_definitions_and_their_errors) {
    struct row {
        const char* command;
        const char* error;   // null: accepted
    };
    // Numbers 0 to 15 are accepted. Blanks alone count as no string, a missing closing quote is
    // tolerated, and a '|' with nothing after it is an error whether or not the string is quoted.
    const row rows[] = {
        {"key 1 \"HELLO|M\"", nullptr},
        {"key 2 LIST|M", nullptr},
        {"key 15 abc  ", nullptr},
        {"key 0 ||x|\"", nullptr},
        {"key 7 \"unterminated", nullptr},
        {"key 16 X", "Key number is outside range 0 to 15"},
        {"key 100 X", "Key number is outside range 0 to 15"},
        {"key", "Key number is missing"},
        {"key x", "Key number is missing"},
        {"key 3", "Key string is missing"},
        {"key 3    ", "Key string is missing"},
        {"key 4 \"a|", "Character missing after '|' in key string"},
        {"key 4 a|", "Character missing after '|' in key string"},
    };
    for (const row& r : rows) {
        bool failed = raises([&] { emulate_key(r.command); });
        EXPECT_EQ(failed, r.error != nullptr) << r.command;
        // The text is compared only when a row failed as intended; a row with a null error has
        // nothing to compare with.
        if (failed && r.error != nullptr) {
            EXPECT_STREQ(get_lasterror(), r.error) << r.command;
        }
    }
}

TEST(clock, setting_time_moves_the_origin) {
    init_emulation();
    // Readings get a margin of 100 units because the clock runs on between the calls.
    std::int32_t t = emulate_time();
    EXPECT_GE(t, 0);
    EXPECT_LT(t, 100);
    emulate_setime(500000);
    t = emulate_time();
    EXPECT_GE(t, 500000);
    EXPECT_LT(t, 500100);
    emulate_setime(-20);
    EXPECT_LT(emulate_time(), 100);
    // Setting the time from a string raises nothing here and leaves the reading below 100.
    emulate_setimedol("anything");
    EXPECT_LT(emulate_time(), 100);
}

TEST(entry_points, write_character_and_os_version) {
    release_workspace();
    ASSERT_TRUE(init_workspace(0));
    put32(static_value(1), 0);    // A%
    put32(static_value(24), 1);   // X%
    EXPECT_EQ(emulate_usr(0xfff4), 0x2000);
    // The address is the same as before; only X% changes, from 1 to 0, and that alone turns the
    // result 0x2000 into an error.
    put32(static_value(24), 0);
    EXPECT_TRUE(raises([] { emulate_usr(0xfff4); }));
    EXPECT_TRUE(raises([] { emulate_usr(0x1000); }));
    EXPECT_TRUE(raises([] { emulate_call(0xffe3, false); }));
    EXPECT_TRUE(raises([] { emulate_call(0xffee, true); }));
    EXPECT_TRUE(raises([] { emulate_sys(0); }));
}

}   // namespace
