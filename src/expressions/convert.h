// convert.h - number conversion: decimal, hexadecimal (&) and binary (%) constants to values.

#pragma once

#include <cstdint>

// Converts the number at `text`; returns the position after it, or nullptr on failure with the
// error number (34, 35 or 36) in `integer_value`. `is_integer` says which result is set.
const char* tonumber(const char* text, bool& is_integer, std::int32_t& integer_value, double& float_value);
int todigit(int c);
