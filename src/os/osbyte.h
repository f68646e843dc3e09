// osbyte.h - the operating-system byte calls that old programs make, as *FX n[,x[,y]] and as
// CALL or USR of &FFF4 (OSBYTE) with A%, X% and Y%; and *REFRESH, which says when the window is
// brought up to date.

#pragma once

#include <cstdint>

// Adds *FX and *REFRESH to the star commands Tolvan answers itself (start-up).
void init_osbyte();

// OSBYTE a with x and y. Returns the registers after the call, packed as USR gives them:
// A + X * 256 + Y * 65536. Numbers that mean nothing here are accepted and change nothing.
std::int32_t emulate_osbyte(std::int32_t a, std::int32_t x, std::int32_t y);
