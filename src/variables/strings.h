// strings.h - the string allocator: blocks of size classes carved from the variable heap,
// recycled through free lists, merged by collect() when nothing fits.

#pragma once

#include "core/basicdefs.h"

waddr alloc_string(std::int32_t n);   // never 0 for n > 0; "The interpreter has run out of memory"
void free_string(std::int32_t n, waddr text);
waddr resize_string(waddr text, std::int32_t old_n, std::int32_t new_n);
void discard_strings(waddr descriptors, std::uint32_t size);
void clear_strings();
std::int32_t get_stringlen(std::uint32_t address);   // CR-terminated text at a Basic address
constexpr waddr nullstring = 0;   // text of every empty string; never read
