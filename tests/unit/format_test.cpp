// format_test.cpp - the number formats shared by PRINT and STR$: field widths, digits, the three
// forms, hexadecimal, and the lengths of the longest texts.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <string>

#include "io/iostate.h"

namespace {

struct int_case {
    std::int32_t value;
    std::int32_t format;
    bool hex;
    const char* text;
};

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
        EXPECT_EQ(n, int(std::strlen(c.text)));
    }
}

struct float_case {
    double value;
    std::int32_t format;
    const char* text;
};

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
    EXPECT_EQ(n, 566);
    EXPECT_EQ(n, int(std::strlen(out)));
    EXPECT_EQ(out[0], '-');
    // widest field
    n = format_float(out, 1.0, 0x90ff);
    EXPECT_EQ(n, 255);
    EXPECT_EQ(std::string(out).substr(254), "1");
    n = format_integer(out, 5, 0xff, true);
    EXPECT_EQ(n, 255);
}

}  // namespace
