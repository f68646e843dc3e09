// strings_test.cpp - the string allocator: size classes, free lists in address order, the resize
// rules, collection, and the refusal to follow poked links.

#include <gtest/gtest.h>

#include "test_support.h"

#include <cstring>
#include <string>

#include "core/basicdefs.h"
#include "core/errors.h"
#include "core/heap.h"
#include "statements/stack.h"
#include "variables/strings.h"

namespace {

constexpr waddr heap_start = 4096;

class Strings : public ::testing::Test {
protected:
    void SetUp() override {
        release_workspace();   // a fresh arena for every case
        ASSERT_TRUE(init_workspace(0));
        basicvars.lomem = heap_start;
        clear_heap();
        basicvars.himem = basicvars.workspace_end;
        init_stack();
        clear_strings();
    }
    // Makes the heap unable to grow beyond its present top.
    void fill_heap() { basicvars.stack_top = basicvars.heap_limit + 1; }
    void unfill_heap() { basicvars.stack_top = basicvars.safe_stack; }
    void put_text(waddr p, const std::string& s) { std::memcpy(host(p), s.data(), s.size()); }
    std::string text_at(waddr p, std::size_t n) { return std::string(reinterpret_cast<char*>(host(p)), n); }
};

TEST_F(Strings, EachLengthTakesABlockOfItsClass) {
    struct {
        std::int32_t length;
        std::uint32_t block;
    } cases[] = {{1, 4},    {4, 4},      {5, 8},       {12, 12},     {128, 128},   {129, 256},
                 {1024, 1024}, {1025, 2048}, {4097, 8192}, {65535, 65536}, {65536, 65536}};
    for (auto c : cases) {
        clear_heap();
        clear_strings();
        waddr before = basicvars.heap_top;
        waddr text = alloc_string(c.length);
        EXPECT_EQ(text, before) << c.length;
        EXPECT_EQ(basicvars.heap_top - before, c.block) << c.length;
    }
}

TEST_F(Strings, EmptyTextsOwnNoBlock) {
    waddr top = basicvars.heap_top;
    waddr a = alloc_string(0);
    EXPECT_EQ(alloc_string(0), a);
    free_string(0, a);
    EXPECT_EQ(basicvars.heap_top, top);
    EXPECT_EQ(alloc_string(3), top);   // nothing went on a free list
}

TEST_F(Strings, FreedBlocksAreReusedLowestAddressFirst) {
    waddr a = alloc_string(10);
    waddr b = alloc_string(10);
    waddr c = alloc_string(10);
    free_string(10, c);
    free_string(9, a);   // 9 and 10 characters share the 12-byte class
    free_string(11, b);
    EXPECT_EQ(alloc_string(12), a);
    EXPECT_EQ(alloc_string(10), b);
    EXPECT_EQ(alloc_string(10), c);
    waddr d = alloc_string(10);
    EXPECT_EQ(d, c + 12);   // lists empty: taken from the heap
}

TEST_F(Strings, ResizeKeepsOrMovesBlocksByClass) {
    waddr t = alloc_string(10);
    put_text(t, "abcdefghij");
    EXPECT_EQ(resize_string(t, 10, 12), t);   // both in the 12-byte class
    waddr moved = resize_string(t, 10, 13);
    EXPECT_NE(moved, t);
    EXPECT_EQ(text_at(moved, 10), "abcdefghij");
    EXPECT_EQ(alloc_string(12), t);   // the old block was given back
    EXPECT_EQ(resize_string(moved, 13, 0), alloc_string(0));
    EXPECT_EQ(alloc_string(16), moved);
}

TEST_F(Strings, ShrinkingSplitsOffAClassSizedTail) {
    waddr big = alloc_string(1000);   // 1024-byte class
    put_text(big, "keep");
    EXPECT_EQ(resize_string(big, 1000, 512), big);
    EXPECT_EQ(alloc_string(500), big + 512);   // the tail is a class-35 block

    waddr other = alloc_string(1024);
    EXPECT_EQ(resize_string(other, 1024, 600), other);   // 640 kept, 384 freed
    EXPECT_EQ(alloc_string(384), other + 640);

    waddr huge = alloc_string(2000);   // 2048-byte class; 2048 - 640 is no class size
    put_text(huge, "copied");
    waddr small = resize_string(huge, 2000, 600);
    EXPECT_NE(small, huge);
    EXPECT_EQ(text_at(small, 6), "copied");
    EXPECT_EQ(alloc_string(2048), huge);
}

TEST_F(Strings, CollectMergesNeighboursAndReturnsTheTop) {
    waddr a = alloc_string(4);
    waddr b = alloc_string(4);
    waddr c = alloc_string(4);
    waddr guard = alloc_string(4);
    free_string(4, a);
    free_string(4, b);
    (void)c;
    fill_heap();
    EXPECT_EQ(alloc_string(8), a);   // a and b merged into one 8-byte block
    unfill_heap();

    // A freed block at the top of the heap is handed back, and the allocation then succeeds.
    free_string(4, guard);
    fill_heap();
    waddr top = basicvars.heap_top;
    EXPECT_EQ(alloc_string(3), guard);
    EXPECT_EQ(basicvars.heap_top, top);
}

TEST_F(Strings, OddSizedMergesGoToTheFreeList) {
    waddr a = alloc_string(128);
    waddr b = alloc_string(128);
    waddr c = alloc_string(4);
    alloc_string(4);   // keeps the merged block away from the top of the heap
    free_string(128, a);
    free_string(128, b);
    free_string(4, c);
    fill_heap();
    // 260 bytes merged: no class size. 256 is carved from it and the 4-byte rest goes to class 1.
    EXPECT_EQ(alloc_string(200), a);
    EXPECT_EQ(alloc_string(3), a + 256);
    EXPECT_EQ(error_of([] { alloc_string(1); }), "The interpreter has run out of memory");
}

TEST_F(Strings, LargeFreeListBlockLeavesItsTailInPlace) {
    waddr blocks[3];
    for (auto& b : blocks) b = alloc_string(1024);
    alloc_string(4);
    for (auto b : blocks) free_string(1024, b);
    fill_heap();
    // 3072 merged bytes: the first 2048 are taken and the 1024 above stay on the free list.
    EXPECT_EQ(alloc_string(1025), blocks[0]);
    EXPECT_EQ(alloc_string(1000), blocks[2]);
    EXPECT_EQ(error_of([] { alloc_string(1); }), "The interpreter has run out of memory");
}

TEST_F(Strings, OutOfMemoryWhenNothingFits) {
    fill_heap();
    EXPECT_EQ(error_of([] { alloc_string(10); }), "The interpreter has run out of memory");
}

TEST_F(Strings, PokedListsRaiseErrorsInsteadOfLooping) {
    waddr a = alloc_string(4);
    waddr b = alloc_string(4);
    alloc_string(4);
    free_string(4, a);
    std::string broken = "The interpreter has gone wrong at line 0 in strings";
    EXPECT_EQ(error_of([&] { free_string(4, a); }), broken);   // a second release
    free_string(4, b);
    put32(a, a);   // a link that does not point upwards
    EXPECT_EQ(error_of([] {
                  alloc_string(4);
                  alloc_string(4);
              }),
              broken);
    clear_strings();
    EXPECT_EQ(error_of([] { free_string(4, basicvars.heap_top + 64); }), broken);
    EXPECT_EQ(error_of([] { free_string(4, 8); }), broken);   // below LOMEM
}

TEST_F(Strings, StringLengthStopsAtTheCarriageReturn) {
    waddr p = heap_start + 100;
    put_text(p, "\rabc");
    EXPECT_EQ(get_stringlen(p), 0);
    put_text(p, "hello\r");
    EXPECT_EQ(get_stringlen(p), 5);
    // No CR within 65537 bytes: empty.
    std::memset(host(p), 'x', 70000);
    EXPECT_EQ(get_stringlen(p), 0);
    set_byte(p + 65536, '\r');
    EXPECT_EQ(get_stringlen(p), 65536);
    // Text running to the end of the workspace without a CR is empty too, and nothing past the
    // end is read.
    waddr end = basicvars.workspace_end;
    std::memset(host(end - 10), 'y', 10);
    set_byte(end, '\r');
    EXPECT_EQ(get_stringlen(end - 10), 0);
    EXPECT_EQ(get_stringlen(end), 0);
}

TEST_F(Strings, DiscardStringsFreesEveryText) {
    waddr a = alloc_string(5);
    waddr b = alloc_string(20);
    waddr d = alloc_string(24);   // three descriptors' worth of room
    put32(d, 5);
    put32(d + 4, a);
    put32(d + 8, 0);
    put32(d + 12, 0);
    put32(d + 16, 20);
    put32(d + 20, b);
    discard_strings(d, 24);
    EXPECT_EQ(alloc_string(8), a);
    EXPECT_EQ(alloc_string(17), b);
}

}  // namespace

// The quiet release used while clearing up after an error: a block that is not sound (outside
// the heap, not aligned, already free) is refused with false and the lists are left alone.
TEST_F(Strings, QuietReleaseRefusesUnsoundBlocksAndChangesNothing) {
    waddr a = alloc_string(10);
    waddr b = alloc_string(10);
    EXPECT_TRUE(release_string(10, a));
    EXPECT_FALSE(release_string(10, a));                        // already free
    EXPECT_FALSE(release_string(10, b + 2));                    // not aligned
    EXPECT_FALSE(release_string(10, basicvars.heap_top + 64));  // beyond the heap
    EXPECT_FALSE(release_string(70000, b));                     // no such length
    EXPECT_TRUE(release_string(0, 12345));                      // an empty string owns nothing
    EXPECT_EQ(alloc_string(10), a);                             // the list holds just a
    EXPECT_NE(alloc_string(10), b);
}

TEST_F(Strings, ResizingChecksTheOldBlockEvenWhenItsClassStays) {
    const std::string broken = "The interpreter has gone wrong at line 0 in strings";
    waddr a = alloc_string(5);
    EXPECT_EQ(resize_string(a, 5, 7), a);   // 5 and 7 share the 8-byte class
    EXPECT_EQ(error_of([&] { resize_string(basicvars.heap_top + 8, 5, 7); }), broken);
    EXPECT_EQ(error_of([&] { resize_string(a + 1, 5, 5); }), broken);
    EXPECT_EQ(error_of([&] { free_string(5, a + 2); }), broken);
}

TEST_F(Strings, TheHeapGenerationChangesAtEveryReset) {
    std::uint32_t before = heap_generation();
    alloc_string(10);
    EXPECT_EQ(heap_generation(), before);
    clear_strings();
    EXPECT_NE(heap_generation(), before);
}
