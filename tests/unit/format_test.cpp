// format_test.cpp - the number formats shared by PRINT and STR$: field widths, digits, the three
// forms, hexadecimal, and the lengths of the longest texts.

#include <gtest/gtest.h>

#include "test_support.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <string>

#include "io/print_input.h"

namespace {

// Checks number formatting and file channels by comparing exact text and exact bytes, with tables
// of cases driving the formatting tests. The channel tests write records through an output
// channel, then move its pointer back or open a second channel to see what reached the file. They
// share one process-wide interpreter state, so the fixture rebuilds the workspace and channel
// table before each test and closes every channel afterwards. Failing operations are expected to
// raise a Basic error, and many checks depend on the pointer position left by the call before.
struct int_case {
    std::int32_t value;
    // Low byte is the field width, the next the digit count, the third the form. 0x90a is
    // therefore width 10, 9 digits, general form.
    std::int32_t format;
    bool hex;
    const char* text;
};

// Hexadecimal shows the 32-bit two's complement pattern, so -1 gives eight F digits and no sign.
// INT_MAX has ten digits and exactly fills the ten-wide field of 0x90a.
constexpr int_case int_cases[] = {
    {1, 0x90a, false, "         1"},
    {1, 0x900, false, "1"},
    {-1, 0x90a, false, "        -1"},
    {INT_MIN, 0, false, "-2147483648"},
    {INT_MAX, 0x90a, false, "2147483647"},       // wider than the field: natural width
    {255, 0x90a, true, "        FF"},
    {255, 0, true, "FF"},
    {-1, 0, true, "FFFFFFFF"},
    {INT_MIN, 0, true, "80000000"},
    {0, 3, false, "  0"},
    {42, 0x020203, false, " 42"},                 // digits and form do not touch integers
};

TEST(FormatInteger, FieldsAndHex) {
    for (const auto& c : int_cases) {
        char out[number_text_size];
        const int n = format_integer(out, c.value, c.format, c.hex);
        EXPECT_STREQ(out, c.text) << c.value << " with &" << std::hex << c.format;
        // The returned length excludes the terminating NUL and includes the padding.
        EXPECT_EQ(n, int(std::strlen(c.text)));
    }
}

// The digit count changes meaning with the form: significant digits in the general form, digits
// after the point in the fixed and exponent forms.
struct float_case {
    double value;
    std::int32_t format;
    const char* text;
};

// 0x1030c splits into form 1, 3 digits and width 12, so the nine characters of 1.500E+03 get three
// leading blanks. Under 0x90a, one third has nine digits plus "0.", eleven characters in a
// ten-wide field, and is printed whole.
const float_case float_cases[] = {
    {1.5, 0x90a, "       1.5"},                   // general form drops trailing zeros
    {M_PI, 0x20208, "    3.14"},                  // fixed, 2 digits, width 8
    {1.0 / 3.0, 0x90a, "0.333333333"},            // longer than the field
    {1.0 / 3.0, 0xa00, "0.3333333333"},
    {100.0, 0xa00, "100"},
    {3.14159, 0x1020200, "3.14"},                 // STR$ with its own word: no field
    {1e10, 0x90a, "     1E+10"},                  // upper-case exponent
    {1500.0, 0x10300, "1.500E+03"},
    {1500.0, 0x1030c, "   1.500E+03"},
    {0.5, 0x20000, "0.5000000000"},               // digits 0 means 10
    {2.0 / 3.0, 0, "0.6666666667"},
    {-2.5, 0x20105, " -2.5"},
    {0.0, 0x90a, "         0"},
    {123456789012.0, 0x90a, "1.23456789E+11"},
    {7.0, 0x030a05, "    7"},                     // form 3 counts as general
};

TEST(FormatFloat, ThreeForms) {
    for (const auto& c : float_cases) {
        char out[number_text_size];
        const int n = format_float(out, c.value, c.format);
        EXPECT_STREQ(out, c.text) << c.value << " with &" << std::hex << c.format;
        EXPECT_EQ(n, int(std::strlen(c.text)));
    }
}

TEST(FormatFloat, LongestTextsFit) {
    char out[number_text_size];
    // fixed form of the largest double with 255 digits: 309 + 1 + 255 characters
    int n = format_float(out, -1.7976931348623157e308, 0x2ff00);
    // The minus sign adds one to the 565 characters counted above, giving 566. The buffer also
    // needs room for the NUL.
    EXPECT_EQ(n, 566);
    EXPECT_EQ(n, int(std::strlen(out)));
    EXPECT_EQ(out[0], '-');
    // widest field
    n = format_float(out, 1.0, 0x90ff);
    EXPECT_EQ(n, 255);
    // The text is right-aligned: 254 blanks fill indexes 0 to 253 and the digit is at index 254.
    EXPECT_EQ(std::string(out).substr(254), "1");
    n = format_integer(out, 5, 0xff, true);
    EXPECT_EQ(n, 255);
}

}  // namespace

// ---- the byte layout of file records ----

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "core/errors.h"
#include "core/heap.h"
#include "io/fileio.h"
#include "variables/variables.h"

namespace {

// A fresh workspace (for the error machinery), a private directory and no open channels.
struct channel_fixture : ::testing::Test {
    std::string dir;
    channel_fixture() {
        release_workspace();
        // An ASSERT macro cannot be used here because it returns from the function, which a
        // constructor does not allow.
        EXPECT_TRUE(init_workspace(0));
        basicvars.run_flags = 0;   // errors must not close the channels under test
        // basicvars outlives a single test, so values left by an earlier one are cleared before
        // any error is provoked.
        basicvars.error_handler = null_addr;
        basicvars.local_restart = 0;
        init_fileio();
        // mkdtemp replaces the X characters in place, so the pattern must be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/tolvan-fileio-XXXXXX";
        dir = mkdtemp(pattern);
    }
    ~channel_fixture() override {
        // Handle 0 closes all open channels, including those a test left open. This comes before
        // their directory is removed.
        fileio_close(0);
        std::filesystem::remove_all(dir);
    }
    std::string path(const char* name) const { return dir + "/" + name; }
    std::int32_t open_out(const char* name) {
        const std::string p = path(name);
        return fileio_openout(p.c_str(), std::int32_t(p.size()));
    }
    // The bytes of the file behind output channel h, read through a channel of its own.
    std::vector<int> bytes(std::int32_t h, const char* name) {
        std::vector<int> out;
        // The length comes from the writing channel and the data from the reading one, so bytes
        // written through h must be visible in the file by the time r reads them.
        const std::int32_t n = fileio_getext(h);
        const std::string p = path(name);
        const std::int32_t r = fileio_openin(p.c_str(), std::int32_t(p.size()));
        for (std::int32_t k = 0; k < n; k++) out.push_back(fileio_bget(r));
        fileio_close(r);
        return out;
    }
};

TEST_F(channel_fixture, RecordsWrittenByPrint) {
    const std::int32_t h = open_out("rec");
    fileio_printint(h, 1);
    fileio_printint(h, -1);
    fileio_printfloat(h, 1.0);
    fileio_printstring(h, "AB", 2);
    fileio_printstring(h, "", 0);
    // Integers are tag 0x40 and four bytes, high byte first. Floats are tag 0x88 and the double's
    // high word before its low word, each low byte first: 1.0 is 0x3ff00000 00000000, hence 0, 0,
    // 0xf0, 0x3f and four zeros. Short strings are tag 0, a length byte and the characters
    // reversed, so "AB" is 0, 2, 0x42, 0x41 and an empty string is 0, 0.
    const std::vector<int> want = {0x40, 0, 0, 0, 1, 0x40, 0xff, 0xff, 0xff, 0xff, 0x88, 0, 0, 0xf0, 0x3f,
                                   0, 0, 0, 0, 0, 2, 0x42, 0x41, 0, 0};
    EXPECT_EQ(bytes(h, "rec"), want);
}

TEST_F(channel_fixture, LongStringsKeepTheirOrder) {
    const std::int32_t h = open_out("long");
    std::string text(300, 'q');
    text[0] = 'a';
    fileio_printstring(h, text.data(), 300);
    const std::vector<int> b = bytes(h, "long");
    // Tag 1 and a four-byte length precede the 300 characters. The length is stored low byte
    // first: 0x2c + 1 * 256 = 300.
    ASSERT_EQ(b.size(), 305u);
    EXPECT_EQ(std::vector<int>(b.begin(), b.begin() + 6), (std::vector<int>{1, 0x2c, 1, 0, 0, 'a'}));
    fileio_setptr(h, 0);
    char buffer[65536];
    EXPECT_EQ(fileio_getstring(h, buffer), 300);
    EXPECT_EQ(std::string(buffer, 300), text);
    // 255 characters still use the short form, reversed
    const std::int32_t g = open_out("short");
    // The odd character is at the end, so finding it straight after the length byte proves the
    // reversal.
    const std::string s255 = std::string(254, 'a') + "b";
    fileio_printstring(g, s255.data(), 255);
    const std::vector<int> c = bytes(g, "short");
    ASSERT_EQ(c.size(), 257u);
    EXPECT_EQ(c[0], 0);
    EXPECT_EQ(c[1], 255);
    EXPECT_EQ(c[2], 'b');
    fileio_setptr(g, 0);
    EXPECT_EQ(fileio_getstring(g, buffer), 255);
    EXPECT_EQ(std::string(buffer, 255), s255);
}

TEST_F(channel_fixture, NumbersReadBack) {
    struct {
        std::vector<int> record;
        bool is_integer;
        // In the 40-bit records the last byte is the exponent plus 0x80. The byte before it
        // carries the sign in its top bit, where the mantissa's leading one is implied: 0x40 there
        // means 0.75, and exponent 0x82 scales it by 4 to give 3.
        double value;
    } cases[] = {
        {{0x40, 0, 0, 0, 1}, true, 1},
        {{0x40, 0x80, 0, 0, 0}, true, -2147483648.0},
        {{0x88, 0, 0, 0xf0, 0x3f, 0, 0, 0, 0}, false, 1.0},
        {{0x88, 0xfb, 0x21, 0x09, 0x40, 0x18, 0x2d, 0x44, 0x54}, false, 3.141592653589793},
        {{0x80, 0, 0, 0, 0, 0x81}, false, 1.0},            // 40-bit: 2^1 * 0.5
        {{0x80, 0, 0, 0, 0x80, 0x81}, false, -1.0},
        {{0x80, 0, 0, 0, 0, 0}, false, 0.0},
        {{0x80, 0, 0, 0, 0x40, 0x82}, false, 3.0},          // 2^2 * 0.75
        {{0x80, 0, 0, 0, 0, 0x7f}, false, 0.25},
    };
    for (const auto& c : cases) {
        // Each case reuses the name, so opening must empty the file. Otherwise the six-byte record
        // after the nine-byte pi record would leave three old bytes and the end-of-file check
        // would fail.
        const std::int32_t h = open_out("num");
        for (int b : c.record) fileio_bput(h, b);
        fileio_setptr(h, 0);
        bool is_integer = false;
        std::int32_t i = 0;
        double f = 0;
        fileio_getnumber(h, is_integer, i, f);
        EXPECT_EQ(is_integer, c.is_integer) << c.value;
        // The flag tells which result to use: i for an integer record, f for either float layout.
        EXPECT_EQ(is_integer ? double(i) : f, c.value);
        EXPECT_TRUE(fileio_eof(h));
        fileio_close(h);
    }
}

TEST_F(channel_fixture, WrongRecordsAndShortRecords) {
    const std::int32_t h = open_out("bad");
    char buffer[65536];
    bool is_integer = false;
    std::int32_t i = 0;
    double f = 0;
    fileio_printstring(h, "x", 1);
    fileio_setptr(h, 0);
    // The string record begins with tag 0, which is not a number tag. The pointer is moved back
    // afterwards because the failed read may have advanced it.
    EXPECT_TRUE(raises([&] { fileio_getnumber(h, is_integer, i, f); }));
    fileio_setptr(h, 0);
    // Overwrites the three-byte string record with a five-byte integer record, so the string read
    // now meets tag 0x40.
    fileio_printint(h, 7);
    fileio_setptr(h, 0);
    EXPECT_TRUE(raises([&] { fileio_getstring(h, buffer); }));
    // a record cut short by the end of the file
    fileio_setptr(h, 0);
    for (int b : {0x40, 0, 0}) fileio_bput(h, b);
    const std::int32_t g = open_out("cut");
    for (int b : {0x40, 0, 0}) fileio_bput(g, b);
    fileio_setptr(g, 0);
    // The tag promises four bytes and the file holds only two after it.
    EXPECT_TRUE(raises([&] { fileio_getnumber(g, is_integer, i, f); }));
    // a long string claiming more than a string can hold
    const std::int32_t k = open_out("huge");
    // The length is low byte first: 1 + 1 * 65536 = 65537, one more than the buffer holds.
    for (int b : {1, 1, 0, 1, 0}) fileio_bput(k, b);   // 65537 characters
    fileio_setptr(k, 0);
    EXPECT_TRUE(raises([&] { fileio_getstring(k, buffer); }));
}

TEST_F(channel_fixture, EndOfFileStates) {
    const std::int32_t h = open_out("e");
    fileio_bput(h, 7);
    fileio_setptr(h, 0);
    EXPECT_FALSE(fileio_eof(h));
    EXPECT_EQ(fileio_bget(h), 7);
    EXPECT_TRUE(fileio_eof(h));
    fileio_setptr(h, 1);
    const std::int32_t r = [&] {
        const std::string p = path("e");
        return fileio_openin(p.c_str(), std::int32_t(p.size()));
    }();
    EXPECT_EQ(fileio_bget(r), 7);
    EXPECT_EQ(fileio_bget(r), 0);   // the end: 0 and the end state
    // The zero is given once. Further reads raise until the pointer is moved, even if an error has
    // already been raised.
    EXPECT_TRUE(raises([&] { fileio_bget(r); }));
    EXPECT_TRUE(raises([&] { fileio_bget(r); }));
    fileio_setptr(r, 0);            // moving clears the state
    EXPECT_EQ(fileio_bget(r), 7);
    EXPECT_TRUE(raises([&] { fileio_bput(r, 1); }));   // opened for input only
    // an output channel gives one byte per move of the pointer
    fileio_setptr(h, 0);
    EXPECT_EQ(fileio_bget(h), 7);
    fileio_setptr(h, 0);
    EXPECT_EQ(fileio_bget(h), 7);
    // Unlike the input channel, this one gives no zero at the end: the read after the file's
    // single byte raises at once.
    EXPECT_TRUE(raises([&] { fileio_bget(h); }));
}

TEST_F(channel_fixture, WritesAndReadsInterleave) {
    const std::int32_t h = open_out("mix");
    fileio_bputstr(h, "ABCDEF", 6);
    fileio_setptr(h, 2);
    EXPECT_EQ(fileio_bget(h), 'C');    // written bytes are flushed before the read
    // Reading C moved the position from 2 to 3, so x replaces D and the position becomes 4, where
    // the next read finds E.
    fileio_bput(h, 'x');               // a write after a read lands at the position
    EXPECT_EQ(fileio_getptr(h), 4);
    EXPECT_EQ(fileio_bget(h), 'E');
    char buffer[65536];
    fileio_setptr(h, 0);
    EXPECT_EQ(fileio_getdol(h, buffer), 6);
    EXPECT_EQ(std::string(buffer, 6), "ABCxEF");
    // Overwriting in the middle must not lengthen the file.
    EXPECT_EQ(fileio_getext(h), 6);
}

TEST_F(channel_fixture, GetdolLines) {
    const std::int32_t h = open_out("lines");
    fileio_bputstr(h, "one\r\ntwo\n\r\nlast\r", 16);
    fileio_setptr(h, 0);
    char buffer[65536];
    std::vector<std::string> got;
    while (!fileio_eof(h)) {
        const std::int32_t n = fileio_getdol(h, buffer);
        got.emplace_back(buffer, std::size_t(n));
    }
    // A line ends at LF and a CR just before it is dropped. A CR without LF is data, so the last
    // line keeps it and ends at the end of the file. The bare CR LF gives an empty line of length
    // 0, which is not an end-of-file signal.
    EXPECT_EQ(got, (std::vector<std::string>{"one", "two", "", "last\r"}));
    EXPECT_TRUE(raises([&] { fileio_getdol(h, buffer); }));
}

TEST_F(channel_fixture, HandlesAndNames) {
    std::vector<std::int32_t> handles;
    for (int k = 0; k < 25; k++) handles.push_back(open_out(("h" + std::to_string(k)).c_str()));
    EXPECT_EQ(handles.front(), 254);
    // Handles count down from 254, so 25 channels end at 254 - 24 = 230. That is the limit, and
    // the next open raises.
    EXPECT_EQ(handles.back(), 230);
    EXPECT_TRUE(raises([&] { open_out("one_more"); }));
    fileio_close(252);
    // A closed handle is given out again, even from the middle of the range.
    EXPECT_EQ(open_out("again"), 252);
    fileio_close(0);
    EXPECT_TRUE(raises([&] { fileio_bget(254); }));
    EXPECT_TRUE(raises([&] { fileio_close(5); }));
    // Zero means all channels only when closing; reading from it is an error.
    EXPECT_TRUE(raises([&] { fileio_bget(0); }));
    EXPECT_TRUE(raises([&] { fileio_bget(-2147483647 - 1); }));
    // names the host cannot open, a directory, a NUL inside the name, a very long name
    EXPECT_EQ(fileio_openin("", 0), 0);
    EXPECT_EQ(fileio_openin(dir.c_str(), std::int32_t(dir.size())), 0);
    // h1 exists, so a name cut at the NUL would open it and return a handle. The NUL is added as a
    // counted string because a plain literal would stop there.
    const std::string with_nul = path("h1") + std::string(1, '\0') + "x";
    EXPECT_EQ(fileio_openin(with_nul.data(), std::int32_t(with_nul.size())), 0);
    const std::string long_name = dir + "/" + std::string(5000, 'n');
    EXPECT_EQ(fileio_openin(long_name.data(), std::int32_t(long_name.size())), 0);
    // The two calls report failure differently: openin returns 0 where openup raises.
    EXPECT_TRUE(raises([&] { fileio_openup(long_name.data(), std::int32_t(long_name.size())); }));
    const std::string p = path("h1");
    // Getting 254 again shows that none of the failed opens above kept a channel.
    EXPECT_EQ(fileio_openin(p.c_str(), std::int32_t(p.size())), 254);
    EXPECT_TRUE(isapath("a/b"));
    EXPECT_TRUE(isapath("c:x"));
    EXPECT_TRUE(isapath("a\\b"));
    EXPECT_FALSE(isapath("name.bas"));
}

}  // namespace

namespace {

// STR$ takes @% only when its bit 24 is set, and never pads.
TEST(FormatStrdol, FollowsAtPercentOnlyWithItsFlag) {
    // The format word is stored in the workspace, so one must exist before the loop writes to it.
    release_workspace();
    ASSERT_TRUE(init_workspace(0));
    struct {
        std::int32_t at_percent;
        double value;
        const char* text;
    } cases[] = {
        {0x90a, 1.0 / 3.0, "0.3333333333"},
        {0x90a, 100.0, "100"},
        {0x1020203, 3.14159, "3.14"},
        {0x020203, 3.14159, "3.14159"},
        {0x1010400, 1500.0, "1.5000E+03"},
        {0x1000000, 2.0 / 3.0, "0.6666666667"},
    };
    for (const auto& c : cases) {
        // Static variable 0 is @%, which format_strdol reads for itself, unlike format_float,
        // which is passed its format.
        put32(static_value(0), std::uint32_t(c.at_percent));
        char out[number_text_size];
        const int n = format_strdol(out, c.value);
        EXPECT_STREQ(out, c.text) << std::hex << c.at_percent;
        EXPECT_EQ(n, int(std::strlen(c.text)));
    }
}

}  // namespace
