// convert.cpp - number conversion: the text of a decimal, hexadecimal or binary number to a value.
// Used by the tokeniser for decimal constants, by VAL and by INPUT; reports failures by number.

#include "expressions/convert.h"

#include <cmath>

#include "core/errors.h"

namespace {

constexpr int max_exponent = 308;

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_hexdigit(char c) { return is_digit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// 10 to the power `exponent` applied to `value`, in two steps where one power alone would
// overflow or underflow although the product is representable.
double scale(double value, int exponent) {
    if (exponent > 300 || exponent < -300) {
        int half = exponent / 2;
        return value * std::pow(10.0, half) * std::pow(10.0, exponent - half);
    }
    return value * std::pow(10.0, exponent);
}

}  // namespace

int todigit(int c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return 0;
}

// Integers stay integers while they fit in 32 bits; a fraction or an exponent makes a float.
// Hexadecimal and binary constants wrap at 32 bits. A value too large for a double (digits or
// exponent) fails with 36 like an over-long exponent.
const char* tonumber(const char* text, bool& is_integer, std::int32_t& integer_value, double& float_value) {
    const char* p = text;
    while (*p == ' ' || *p == '\t') ++p;
    if (*p == '&' || *p == '%') {
        const bool hex = *p == '&';
        ++p;
        std::uint32_t value = 0;
        int digits = 0;
        while (hex ? is_hexdigit(*p) : (*p == '0' || *p == '1')) {
            value = hex ? value * 16u + std::uint32_t(todigit(*p)) : value * 2u + std::uint32_t(*p - '0');
            ++p;
            ++digits;
        }
        if (digits == 0) {
            integer_value = hex ? err_badhex : err_badbin;
            return nullptr;
        }
        is_integer = true;
        integer_value = std::int32_t(value);
        return p;
    }
    const bool negative = *p == '-';
    if (*p == '+' || *p == '-') ++p;
    const char* start = p;

    bool intmode = true;
    std::int32_t value = 0;
    double accumulator = 0.0;
    bool int_digits = false;
    while (is_digit(*p)) {
        const int digit = *p - '0';
        if (intmode && value > 214748363) {
            intmode = false;
            accumulator = value;
        }
        if (intmode) {
            value = value * 10 + digit;
        } else {
            accumulator = accumulator * 10.0 + digit;
        }
        int_digits = true;
        ++p;
    }
    if (!intmode && *p != '.' && *p != 'E' && *p != 'e' && accumulator <= 2147483647.0) {
        intmode = true;
        value = std::int32_t(accumulator);
    }
    bool fraction_digits = false;
    if (*p == '.') {
        if (intmode) accumulator = value;
        intmode = false;
        ++p;
        double divisor = 1.0;
        while (is_digit(*p)) {
            // Digits beyond what a double can scale are read but change nothing.
            if (divisor < 1e300) {
                accumulator = accumulator * 10.0 + (*p - '0');
                divisor *= 10.0;
            }
            fraction_digits = true;
            ++p;
        }
        accumulator /= divisor;
    }
    if (!int_digits && !fraction_digits) {
        // No digits at all: zero, without moving past the sign.
        is_integer = true;
        integer_value = 0;
        return start;
    }
    if ((*p == 'E' || *p == 'e') && !is_letter(p[1])) {
        if (intmode) accumulator = value;
        intmode = false;
        ++p;
        const bool negexp = *p == '-';
        if (*p == '+' || *p == '-') ++p;
        int power = 0;
        while (is_digit(*p) && power <= max_exponent) {
            power = power * 10 + (*p - '0');
            ++p;
        }
        if (negexp) {
            if (power - (int_digits ? 1 : 0) > max_exponent) {
                accumulator = 0.0;
            } else {
                accumulator = scale(accumulator, -power);
            }
        } else {
            const bool too_big = power - (int_digits ? 0 : 1) > max_exponent;
            const double scaled = too_big ? 0.0 : scale(accumulator, power);
            if (too_big || !std::isfinite(scaled)) {
                is_integer = false;
                float_value = negative ? -accumulator : accumulator;
                integer_value = err_exprange;
                return nullptr;
            }
            accumulator = scaled;
        }
    }
    if (intmode) {
        is_integer = true;
        integer_value = negative ? -value : value;
        return p;
    }
    if (!std::isfinite(accumulator)) {
        // More integer digits than a double holds.
        is_integer = false;
        float_value = negative ? -1.7976931348623157e308 : 1.7976931348623157e308;
        integer_value = err_exprange;
        return nullptr;
    }
    is_integer = false;
    float_value = negative ? -accumulator : accumulator;
    return p;
}
