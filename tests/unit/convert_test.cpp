// convert_test.cpp - the number converter: which texts become integers or floats, where the
// reading stops, and the three failures with their error numbers.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "core/errors.h"
#include "expressions/convert.h"

namespace {

// Feeds fixed texts to tonumber and todigit and compares what comes back. A successful tonumber
// returns a pointer just past the last character it read and fills either the integer or the float
// slot, as the flag tells. A failure returns null and puts the error number in the integer slot.
// The tables pin down where integers turn into floats and where reading stops, and the later tests
// cover the flag and float after a failure and the ends of the double range.
struct number_case {
    const char* text;
    bool is_integer;
    std::int32_t ivalue;
    double fvalue;
    // Leading blanks and signs count, so "  \t42" reads 5 characters; "abc" reads 0 and still
    // succeeds with the integer 0.
    int used;   // characters read
};

}  // namespace

TEST(Tonumber, ReadsIntegersAndFloats) {
    // "2147483648" is one past the largest integer and becomes a float, as does "-2147483648",
    // although that would fit 32 bits. "&100000000" needs 33 bits and keeps the low 32, giving 0.
    // "%10112" stops at the 2, so five characters give binary 1011, which is 11.
    const number_case cases[] = {
        {"2147483647", true, 2147483647, 0, 10},
        {"2147483648", false, 0, 2147483648.0, 10},
        {"-2147483648", false, 0, -2147483648.0, 11},
        {"-2147483647", true, -2147483647, 0, 11},
        {"214748364", true, 214748364, 0, 9},
        {"999", true, 999, 0, 3},
        {"999.0", false, 0, 999.0, 5},
        {"1E3", false, 0, 1000.0, 3},
        {"1e3", false, 0, 1000.0, 3},
        {"&7FFFFFFF", true, 2147483647, 0, 9},
        {"&FFFFFFFF", true, -1, 0, 9},
        {"&100000000", true, 0, 0, 10},
        {"&ff", true, 255, 0, 3},
        {"&FF", true, 255, 0, 3},
        {"%1011", true, 11, 0, 5},
        {"%10112", true, 11, 0, 5},
        {".5", false, 0, 0.5, 2},
        {"-.5", false, 0, -0.5, 3},
        {"+7", true, 7, 0, 2},
        {"1.2.3", false, 0, 1.2, 3},
        {"  \t42", true, 42, 0, 5},
        {"1ELSE", true, 1, 0, 1},
        {"1E308", false, 0, 1e308, 5},
        {"1E-309", false, 0, 1e-309, 6},
        {"1E-400", false, 0, 0.0, 6},
        {"1E-999999", false, 0, 0.0, 6},
        {"1.5E+2", false, 0, 150.0, 6},
        {"12345678901", false, 0, 12345678901.0, 11},
        {"0", true, 0, 0, 1},
        {"abc", true, 0, 0, 0},
        {"-", true, 0, 0, 1},
        {".", true, 0, 0, 0},
        {"3.", false, 0, 3.0, 2},
        {"1E", false, 0, 1.0, 2},
    };
    for (const auto& c : cases) {
        // Starts as the opposite of the expected flag, so a call that never sets it fails the
        // check.
        bool is_integer = !c.is_integer;
        std::int32_t ivalue = -99;
        double fvalue = -99.0;
        const char* end = tonumber(c.text, is_integer, ivalue, fvalue);
        ASSERT_NE(end, nullptr) << c.text;
        EXPECT_EQ(end - c.text, c.used) << c.text;
        EXPECT_EQ(is_integer, c.is_integer) << c.text;
        if (c.is_integer) {
            EXPECT_EQ(ivalue, c.ivalue) << c.text;
            EXPECT_EQ(fvalue, -99.0) << c.text << ": the float result must not be touched";
        } else {
            EXPECT_DOUBLE_EQ(fvalue, c.fvalue) << c.text;
            EXPECT_EQ(ivalue, -99) << c.text << ": the integer result must not be touched";
        }
    }
}

TEST(Tonumber, ReportsItsThreeFailures) {
    const struct {
        const char* text;
        int error;
    } cases[] = {
        {"&", err_badhex}, {"&G", err_badhex}, {"%", err_badbin}, {"%2", err_badbin},
        {"1E309", err_exprange}, {"1E999999", err_exprange}, {"-1E400", err_exprange},
    };
    for (const auto& c : cases) {
        bool is_integer = true;
        std::int32_t ivalue = 0;
        double fvalue = 0.0;
        EXPECT_EQ(tonumber(c.text, is_integer, ivalue, fvalue), nullptr) << c.text;
        EXPECT_EQ(ivalue, c.error) << c.text;
    }
}

TEST(Tonumber, ExponentFailureReportsTheValueWithoutItsExponent) {
    bool is_integer = true;
    std::int32_t ivalue = 0;
    double fvalue = 0.0;
    // The mantissa 2.5 is already stored as a float when the exponent 400 is refused.
    EXPECT_EQ(tonumber("2.5E400", is_integer, ivalue, fvalue), nullptr);
    EXPECT_FALSE(is_integer);
    EXPECT_DOUBLE_EQ(fvalue, 2.5);
    // hexadecimal failures leave the flag and the float alone
    is_integer = true;
    fvalue = 7.0;
    EXPECT_EQ(tonumber("&", is_integer, ivalue, fvalue), nullptr);
    EXPECT_TRUE(is_integer);
    EXPECT_EQ(fvalue, 7.0);
}

TEST(Tonumber, ValuesBeyondDoubleRangeFailRatherThanGiveInfinity) {
    // 400 nines are about 1E400, while the largest double is about 1.8E308, so the digits overflow
    // without any exponent.
    std::string digits(400, '9');
    bool is_integer = true;
    std::int32_t ivalue = 0;
    double fvalue = 0.0;
    EXPECT_EQ(tonumber(digits.c_str(), is_integer, ivalue, fvalue), nullptr);
    EXPECT_EQ(ivalue, err_exprange);
    // Both 99 and the exponent 308 are acceptable alone; only their product, 9.9E309, is out of
    // range.
    EXPECT_EQ(tonumber("99E308", is_integer, ivalue, fvalue), nullptr);
    EXPECT_EQ(ivalue, err_exprange);
    // a long fraction still reads accurately
    std::string fraction = "0." + std::string(500, '3');
    // Gathering 500 digits as one whole number would pass the double range, though the value is
    // only about a third.
    ASSERT_NE(tonumber(fraction.c_str(), is_integer, ivalue, fvalue), nullptr);
    EXPECT_NEAR(fvalue, 1.0 / 3.0, 1e-15);
    // a mantissa below 1 scaled up to the edge of the range is not lost
    ASSERT_NE(tonumber(".1E309", is_integer, ivalue, fvalue), nullptr);
    EXPECT_TRUE(std::isfinite(fvalue));
    EXPECT_NEAR(fvalue / 1e308, 1.0, 1e-12);
}

TEST(Todigit, ValuesOfHexadecimalDigits) {
    EXPECT_EQ(todigit('0'), 0);
    EXPECT_EQ(todigit('9'), 9);
    EXPECT_EQ(todigit('A'), 10);
    EXPECT_EQ(todigit('f'), 15);
    // Other characters give 0 as well, so a caller cannot tell 'g' from '0' by the result.
    EXPECT_EQ(todigit('g'), 0);
    EXPECT_EQ(todigit(' '), 0);
}
