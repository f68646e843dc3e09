// key_scan.h - key scanning: INKEY with a negative number asks whether a key or a mouse button
// is held down now, from the window's key state (never the key queue).

#pragma once

#include <cstdint>

// INKEY(-n) for n > 0 other than 256: TRUE (-1) while the key of internal number n - 1 is held
// in the window, else FALSE; with a display kept in memory every key is up; at a terminal, which
// has no key state, "Unsupported Basic V feature found".
std::int32_t scan_key(std::int32_t n);
