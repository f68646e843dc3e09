// strings.cpp - the string allocator: texts live in blocks of fixed size classes carved from the
// variable heap; freed blocks wait on free lists and are merged by collect() when nothing fits.
//
// Block layout
// ------------
// A text of n characters (1..65536) always occupies a whole block of the smallest size class
// that holds it: 4..128 in steps of 4 (classes 1..32), 256..1024 in steps of 128 (33..39), and
// 2048..65536 doubling (40..45). A block in use holds only text. A free block holds, in its first
// word, the waddr of the next block on its list (0 after the last); a free block on `freelist`
// (whose size is no class size, the result of merging) holds its size in its second word.
//
// Invariants
// - every list is in ascending address order, so a link always points higher; a link that does
//   not, or that leaves the heap, can only come from a program that poked the heap, and is
//   reported as an internal error rather than followed;
// - `freestrings` counts the blocks on all lists together;
// - the lists are valid only until the heap is reset: clear_strings() runs at every reset.

#include "variables/strings.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/heap.h"

namespace {

constexpr int bin_count = 46;
constexpr int small_bins = 32;     // classes 1..32: 4..128
constexpr int medium_last = 39;    // classes 33..39: 256..1024
constexpr std::uint32_t small_limit = 128;
constexpr std::uint32_t medium_limit = 1024;

constexpr auto binsizes = [] {
    std::array<std::uint32_t, bin_count> t{};
    t[0] = 0;
    for (int c = 1; c <= small_bins; ++c) t[c] = 4 * std::uint32_t(c);
    for (int c = small_bins + 1; c <= medium_last; ++c) t[c] = 128 * std::uint32_t(c - small_bins + 1);
    std::uint32_t size = 2048;
    for (int c = medium_last + 1; c < bin_count; ++c, size *= 2) t[c] = size;
    return t;
}();
static_assert(binsizes[1] == 4 && binsizes[32] == 128 && binsizes[33] == 256 && binsizes[39] == 1024);
static_assert(binsizes[40] == 2048 && binsizes[45] == 65536);

constexpr waddr emptystring = nullstring;   // handed out for zero-length texts; never read

std::array<waddr, bin_count> binlists{};
// The last block of each class's list when it is known, else 0: a block above it is appended
// there without walking the list, so releasing blocks in ascending address order (clearing an
// array) costs the same however long the list is. It is only trusted while its link is still 0.
std::array<waddr, bin_count> bintails{};
waddr freelist = null_addr;
std::uint32_t freestrings = 0;
std::uint32_t generation = 0;        // counts heap resets (clear_strings)

[[noreturn]] void broken() { internal_error("strings"); }

// The class of a text of n characters, 1 <= n <= 65536.
int find_bin(std::uint32_t n) {
    if (n <= small_limit) return int((n + 3) / 4);
    if (n <= medium_limit) return int((n + 127) / 128 + 31);
    for (int c = medium_last + 1; c < bin_count; ++c)
        if (binsizes[c] >= n) return c;
    broken();
}

// A block of `size` bytes at `p` must lie wholly inside the heap.
bool in_heap(waddr p, std::uint32_t size) {
    return p >= basicvars.lomem && p <= basicvars.heap_top && size <= basicvars.heap_top - p;
}

// Blocks are carved from the heap in multiples of 4 from LOMEM, which is itself a multiple of 4.
void check_block(waddr p, std::uint32_t size) {
    if (!in_heap(p, size) || size == 0 || (p & 3) != 0) [[unlikely]]
        broken();
}

// The link of a free block, checked: 0, or a block above `after` that fits in the heap.
waddr next_link(waddr block, std::uint32_t next_size) {
    waddr next = get32(block);
    if (next != null_addr && (next <= block || !in_heap(next, next_size))) [[unlikely]]
        broken();
    return next;
}

// Puts a block of class c on its list in address order. A block or list that is not sound raises
// the internal error, or, with `quiet`, leaves everything as it was and answers false.
bool insert_block(int c, waddr text, bool quiet = false) {
    std::uint32_t size = binsizes[c];
    auto fail = [quiet] {
        if (!quiet) broken();
        return false;
    };
    if (!in_heap(text, size) || (text & 3) != 0) [[unlikely]]
        return fail();
    waddr head = binlists[c];
    waddr tail = bintails[c];
    if (head == null_addr || text < head) {
        put32(text, head);
        binlists[c] = text;
        if (head == null_addr) bintails[c] = text;
    } else if (tail != null_addr && text > tail && get32(tail) == null_addr) {
        put32(text, null_addr);
        put32(tail, text);
        bintails[c] = text;
    } else {
        if (head == text) return fail();   // already free: a second release would make a loop
        waddr prev = head;
        for (;;) {
            waddr next = get32(prev);
            if (next != null_addr && (next <= prev || !in_heap(next, size))) [[unlikely]]
                return fail();
            if (next == text) return fail();
            if (next == null_addr || next > text) {
                put32(text, next);
                put32(prev, text);
                if (next == null_addr) bintails[c] = text;
                break;
            }
            prev = next;
        }
    }
    ++freestrings;
    return true;
}

// Takes the first block of class c, or 0 when the list is empty.
waddr take_block(int c) {
    waddr head = binlists[c];
    if (head == null_addr) return null_addr;
    std::uint32_t size = binsizes[c];
    check_block(head, size);
    binlists[c] = next_link(head, size);
    if (head == bintails[c]) bintails[c] = null_addr;
    if (freestrings > 0) --freestrings;
    return head;
}

// First fit from the odd-sized free list (asked only when the heap cannot grow).
waddr take_from_freelist(std::uint32_t size) {
    waddr prev = null_addr;
    waddr block = freelist;
    while (block != null_addr) {
        check_block(block, 8);
        std::uint32_t have = get32(block + 4);
        if (have < 8 || (have & 3) != 0) broken();
        check_block(block, have);
        waddr next = next_link(block, 8);
        if (next != null_addr && next < block + have) broken();   // overlapping blocks
        if (have >= size) {
            std::uint32_t rest = have - size;
            if (rest > small_limit) {
                waddr tail = block + size;
                put32(tail, next);
                put32(tail + 4, rest);
                if (prev == null_addr) freelist = tail;
                else put32(prev, tail);
            } else {
                if (prev == null_addr) freelist = next;
                else put32(prev, next);
                if (freestrings > 0) --freestrings;
                if (rest > 0) free_string(std::int32_t(rest), block + size);
            }
            return block;
        }
        prev = block;
        block = next;
    }
    return null_addr;
}

// Merges neighbouring free blocks and gives the topmost back to the heap. Returns whether
// anything was merged; `returned` tells whether the heap got a block back.
bool collect(bool& returned) {
    returned = false;
    if (freestrings == 0) return false;
    std::vector<std::pair<waddr, std::uint32_t>> table;
    try {
        table.reserve(freestrings);
    } catch (const std::bad_alloc&) {
        return false;
    }
    // Gather every block, emptying the lists. More blocks than freestrings says means a list
    // was tampered with.
    auto add = [&](waddr block, std::uint32_t size) {
        if (table.size() >= freestrings) broken();
        table.emplace_back(block, size);
    };
    for (waddr block = freelist; block != null_addr;) {
        check_block(block, 8);
        std::uint32_t size = get32(block + 4);
        if (size < 8 || (size & 3) != 0) broken();
        check_block(block, size);
        waddr next = next_link(block, 8);
        add(block, size);
        block = next;
    }
    freelist = null_addr;
    for (int c = 1; c < bin_count; ++c) {
        std::uint32_t size = binsizes[c];
        for (waddr block = binlists[c]; block != null_addr;) {
            check_block(block, size);
            waddr next = next_link(block, size);
            add(block, size);
            block = next;
        }
        binlists[c] = null_addr;
        bintails[c] = null_addr;
    }
    freestrings = 0;
    std::sort(table.begin(), table.end());

    bool merged = false;
    std::size_t kept = 0;   // table[0..kept) are the merged blocks
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (kept > 0) {
            auto& last = table[kept - 1];
            std::uint64_t end = std::uint64_t(last.first) + last.second;
            if (end > table[i].first) broken();   // overlapping free blocks
            if (end == table[i].first) {
                last.second += table[i].second;
                merged = true;
                continue;
            }
        }
        table[kept++] = table[i];
    }
    table.resize(kept);

    if (!table.empty() && returnable(table.back().first, table.back().second)) {
        freemem(table.back().first, table.back().second);
        table.pop_back();
        returned = true;
    }

    for (auto it = table.rbegin(); it != table.rend(); ++it) {
        auto [block, size] = *it;
        if (size <= std::uint32_t(max_string_length) && binsizes[find_bin(size)] == size) {
            int c = find_bin(size);
            if (binlists[c] == null_addr) bintails[c] = block;
            put32(block, binlists[c]);
            binlists[c] = block;
        } else {
            put32(block, freelist);
            put32(block + 4, size);
            freelist = block;
        }
        ++freestrings;
    }
    return merged;
}

// The text of an owned string must be a heap block of its class.
void check_text(waddr text, std::int32_t n) { check_block(text, binsizes[find_bin(std::uint32_t(n))]); }

}  // namespace

waddr alloc_string(std::int32_t n) {
    if (n <= 0) return emptystring;
    if (n > max_string_length) broken();
    basicvars.run_flags |= rf_has_variables;
    int c = find_bin(std::uint32_t(n));
    std::uint32_t size = binsizes[c];
    bool collected = false;
    for (;;) {
        waddr block = take_block(c);
        if (block != null_addr) return block;
        block = condalloc(size);
        if (block != null_addr) return block;
        block = take_from_freelist(size);
        if (block != null_addr) return block;
        // A collection that only handed the top block back to the heap has made room too, so the
        // allocation is tried again after it as after a merge.
        bool returned = false;
        if (collected || (!collect(returned) && !returned)) error(err_nomemory);
        collected = true;
    }
}

void free_string(std::int32_t n, waddr text) {
    if (n <= 0) return;
    if (n > max_string_length) broken();
    insert_block(find_bin(std::uint32_t(n)), text);
}

waddr resize_string(waddr text, std::int32_t old_n, std::int32_t new_n) {
    if (old_n < 0) old_n = 0;
    if (new_n < 0) new_n = 0;
    if (old_n > max_string_length || new_n > max_string_length) broken();
    if (old_n == 0) return alloc_string(new_n);
    // The caller writes into the block it gets back, the old one included: it must be a heap
    // block of the old length's class.
    check_text(text, old_n);
    if (old_n == new_n) return text;
    int old_bin = find_bin(std::uint32_t(old_n));
    if (new_n == 0) {
        free_string(old_n, text);
        return emptystring;
    }
    int new_bin = find_bin(std::uint32_t(new_n));
    if (old_bin == new_bin) return text;
    if (old_n < new_n) {
        waddr fresh = alloc_string(new_n);
        std::memmove(host(fresh), host(text), std::size_t(old_n));
        free_string(old_n, text);
        return fresh;
    }
    std::uint32_t excess = binsizes[old_bin] - binsizes[new_bin];
    if (binsizes[find_bin(excess)] == excess) {
        free_string(std::int32_t(excess), text + binsizes[new_bin]);
        return text;
    }
    waddr fresh = alloc_string(new_n);
    std::memmove(host(fresh), host(text), std::size_t(new_n));
    free_string(old_n, text);
    return fresh;
}

void discard_strings(waddr descriptors, std::uint32_t size) {
    check_arena(descriptors, size, "strings");
    for (std::uint32_t offset = 0; offset + string_descriptor_size <= size; offset += string_descriptor_size) {
        waddr d = descriptors + offset;
        free_string(gets32(d + sd_length), get32(d + sd_text));
    }
}

bool release_string(std::int32_t n, waddr text) {
    if (n <= 0) return true;
    if (n > max_string_length) return false;
    return insert_block(find_bin(std::uint32_t(n)), text, true);
}

std::uint32_t heap_generation() { return generation; }

void clear_strings() {
    ++generation;
    binlists.fill(null_addr);
    bintails.fill(null_addr);
    freelist = null_addr;
    freestrings = 0;
}

std::int32_t get_stringlen(std::uint32_t address) {
    // A text with no CR within 65536 bytes of its start, or before the end of the workspace,
    // counts as empty.
    if (address >= basicvars.workspace_end) return 0;
    std::uint32_t span = std::min<std::uint32_t>(basicvars.workspace_end - address, max_string_length + 1);
    const void* cr = std::memchr(host(address), '\r', span);
    if (cr == nullptr) return 0;
    return std::int32_t(static_cast<const std::uint8_t*>(cr) - host(address));
}
