// heap.h - the arena and workspace allocation, and the variable heap that grows up from LOMEM.
// The heap is handed out upwards and released wholesale; only the last block can be given back.

#pragma once

#include "core/basicdefs.h"

bool init_heap();                          // nothing to do beyond the arena: kept for the start-up order
bool init_workspace(std::uint32_t size);   // allocates the arena; 0 means the default size
void release_workspace();
void release_heap();
waddr allocmem(std::uint32_t size);        // "The interpreter has run out of memory" when full
waddr condalloc(std::uint32_t size);       // 0 when the heap cannot grow
void freemem(waddr p, std::uint32_t size);
bool returnable(waddr p, std::uint32_t size);
void mark_basicheap();
void release_basicheap();
void clear_heap();
waddr alloc_library_space(std::uint32_t size);   // from the INSTALL area, 0 when full
