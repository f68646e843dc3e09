// core_test.cpp - the workspace sizes, the bounds of indirection, the heap and the saved
// positions: the core limits whose exact edges programs depend on.

#include <gtest/gtest.h>

#include "test_support.h"

#include "core/errors.h"
#include "core/heap.h"
#include "core/memory.h"

namespace {

// Runs `body` and returns true when it raised a Basic error.

struct fresh_workspace {
    explicit fresh_workspace(std::uint32_t size = 0) {
        release_workspace();
        EXPECT_TRUE(init_workspace(size));
        basicvars.lomem = basicvars.heap_top = 12;
        basicvars.heap_limit = 12 + 256;
        basicvars.stack_top = basicvars.himem - 8;
    }
};

}  // namespace

TEST(Workspace, SizesAreRoundedAsTheOptionPromises) {
    struct {
        std::uint32_t asked, got;
    } cases[] = {
        {0, 524288}, {100, 10240}, {10000, 10240}, {10243, 10244}, {65536, 65536},
    };
    for (auto c : cases) {
        release_workspace();
        ASSERT_TRUE(init_workspace(c.asked));
        EXPECT_EQ(basicvars.workspace_size, c.got) << c.asked;
        EXPECT_EQ(basicvars.himem, c.got);
        EXPECT_EQ(basicvars.page, 0u);
        EXPECT_EQ(basicvars.program_start, 4u);
    }
}

TEST(Workspace, IndirectionBoundsAreExact) {
    fresh_workspace ws;
    const std::uint32_t end = basicvars.workspace_end;
    EXPECT_FALSE(raises([&] { check_read(end - 5, 4); }));
    EXPECT_TRUE(raises([&] { check_read(end - 4, 4); }));
    EXPECT_FALSE(raises([&] { check_read(0, 4); }));   // reading below LOMEM is allowed
    EXPECT_TRUE(raises([&] { check_write(0, 4); }));   // writing there is not
    EXPECT_FALSE(raises([&] { check_write(basicvars.lomem, 4); }));
    EXPECT_TRUE(raises([&] { check_read(0xfffffffe, 4); }));   // no wrap-around at the top
}

TEST(Heap, AllocationKeepsItsGapAndGivesBackTheLastBlock) {
    fresh_workspace ws(10240);
    waddr a = allocmem(5);
    EXPECT_EQ(a, 12u);
    EXPECT_EQ(basicvars.heap_top, 20u);   // rounded up to a multiple of 4
    EXPECT_TRUE(returnable(a, 5));
    freemem(a, 5);
    EXPECT_EQ(basicvars.heap_top, 12u);
    EXPECT_EQ(condalloc(20000), null_addr);
    EXPECT_TRUE(raises([] { allocmem(20000); }));
}

TEST(SavedPositions, TenAreAcceptedAndTheEleventhRefused) {
    fresh_workspace ws;
    basicvars.current_depth = 0;
    for (int i = 0; i < max_saved_positions; ++i) ASSERT_FALSE(raises([] { save_current(); }));
    EXPECT_TRUE(raises([] { save_current(); }));
    basicvars.current_depth = 0;
}
