// heap.cpp - placeholder: raises "Unsupported" until the module is written.
// Replaced wholesale by the module's owner.

#include "core/heap.h"
#include "core/errors.h"

bool init_heap() { return true; }
bool init_workspace(std::uint32_t) { return true; }
void release_workspace() {}
void release_heap() {}
waddr allocmem(std::uint32_t) { error(err_unsupstate); }
waddr condalloc(std::uint32_t) { error(err_unsupstate); }
void freemem(waddr, std::uint32_t) { error(err_unsupstate); }
bool returnable(waddr, std::uint32_t) { error(err_unsupstate); }
void mark_basicheap() { error(err_unsupstate); }
void release_basicheap() { error(err_unsupstate); }
void clear_heap() {}
waddr alloc_library_space(std::uint32_t) { error(err_unsupstate); }
