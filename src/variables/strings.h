// strings.h - the string allocator: blocks of size classes carved from the variable heap,
// recycled through free lists, merged by collect() when nothing fits.

#pragma once

#include "core/basicdefs.h"

waddr alloc_string(std::int32_t n);   // never 0 for n > 0; "The interpreter has run out of memory"
void free_string(std::int32_t n, waddr text);
// As free_string, but a block or free list that is not sound is left alone and the answer is
// false; for clearing up after an error, where no further error may be raised.
bool release_string(std::int32_t n, waddr text);
// Changes whenever the heap is reset (clear_strings): texts from an older generation are gone.
std::uint32_t heap_generation();
waddr resize_string(waddr text, std::int32_t old_n, std::int32_t new_n);
void discard_strings(waddr descriptors, std::uint32_t size);
void clear_strings();
std::int32_t get_stringlen(std::uint32_t address);   // CR-terminated text at a Basic address
constexpr waddr nullstring = 0;   // text of every empty string; never read
