// heap.cpp - the arena that holds all Basic-reachable memory, and the variable heap within it.
// The heap is handed out upwards from LOMEM and released wholesale; the Basic stack grows down.
//
// Arena layout (offsets): the workspace [0, workspace_end), then the static variables, the
// scratch buffer, the line buffers, the INSTALL area and a guard of zero bytes. Only the workspace
// is visible to Basic indirection; the rest is reached through positions the interpreter holds.

#include "core/heap.h"

#include <cstdlib>
#include <cstring>

#include "core/errors.h"
#include "variables/variables.h"

interp_state basicvars{};

namespace {

constexpr std::uint32_t heap_gap = 256;   // bytes kept free between the heap and the stack

std::uint32_t round4(std::uint32_t n) { return (n + 3) & ~3u; }

}  // namespace

bool init_heap() { return true; }

bool init_workspace(std::uint32_t size) {
    if (size == 0) {
        size = default_worksize;
    } else if (size < min_worksize) {
        size = min_worksize;
    } else if (size >= 0x80000000u) {
        size = 0;   // Basic addresses are signed 32-bit numbers: HIMEM must stay positive
    } else {
        size = round4(size);
    }
    basicvars.workspace_size = 0;
    if (size == 0) return false;
    std::uint64_t total = std::uint64_t(size) + 8 * static_var_count + string_work_size + 8 +
                          line_buffer_size * (2 + max_saved_positions) + library_area_size + arena_guard;
    if (total > 0xffff0000ull) return false;
    auto* memory = static_cast<std::uint8_t*>(std::calloc(std::size_t(total), 1));
    if (memory == nullptr) return false;
    std::free(basicvars.memory);   // an arena made before (a second start, or a test) goes
    basicvars.memory = memory;
    basicvars.arena_size = std::uint32_t(total);
    basicvars.workspace_size = size;
    basicvars.workspace = 0;
    basicvars.address_base = 0;
    basicvars.page = 0;
    basicvars.program_start = 4;
    basicvars.workspace_end = size;
    basicvars.himem = size;
    waddr next = size;
    basicvars.statics_base = next;
    next += 8 * static_var_count;
    basicvars.string_work = next;
    next += string_work_size + 8;   // room for a terminator after a text of the longest length
    basicvars.thisline = next;
    next += line_buffer_size;
    basicvars.data_line = next;
    next += line_buffer_size;
    basicvars.eval_lines = next;
    next += line_buffer_size * max_saved_positions;
    basicvars.lib_base = basicvars.lib_top = next;
    next += library_area_size;
    basicvars.lib_limit = next;
    return true;
}

void release_workspace() {
    std::free(basicvars.memory);
    basicvars.memory = nullptr;
    basicvars.workspace_size = 0;
    basicvars.arena_size = 0;
}

void release_heap() {
    release_workspace();
    std::free(basicvars.load_path);
    basicvars.load_path = nullptr;
}

waddr allocmem(std::uint32_t size) {
    waddr p = condalloc(size);
    if (p == null_addr) error(err_nomemory);
    return p;
}

waddr condalloc(std::uint32_t size) {
    if (size > basicvars.workspace_size) return null_addr;   // before rounding, which could wrap
    size = round4(size);
    std::uint64_t limit = std::uint64_t(basicvars.heap_limit) + size;
    if (limit >= basicvars.stack_top) return null_addr;
    waddr p = basicvars.heap_top;
    basicvars.heap_top += size;
    basicvars.heap_limit += size;
    return p;
}

void freemem(waddr p, std::uint32_t size) {
    size = round4(size);
    if (p + size != basicvars.heap_top) internal_error("heap");
    basicvars.heap_top -= size;
    basicvars.heap_limit -= size;
}

bool returnable(waddr p, std::uint32_t size) { return p + round4(size) == basicvars.heap_top; }

void mark_basicheap() { basicvars.heap_mark = basicvars.heap_top; }

void release_basicheap() {
    basicvars.heap_top = basicvars.heap_mark;
    basicvars.heap_limit = basicvars.heap_mark + heap_gap;
}

void clear_heap() {
    basicvars.heap_top = basicvars.lomem;
    basicvars.heap_limit = basicvars.lomem + heap_gap;
}

waddr alloc_library_space(std::uint32_t size) {
    size = round4(size);
    if (size > basicvars.lib_limit - basicvars.lib_top) return null_addr;
    waddr p = basicvars.lib_top;
    basicvars.lib_top += size;
    return p;
}

void arena_fault(const char* module) { internal_error(module); }
