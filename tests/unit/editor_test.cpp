// editor_test.cpp - the program area byte for byte: lines kept in order, replaced and deleted,
// the end marker and LOMEM following the program, and running out of room without damage.

#include <gtest/gtest.h>

#include <vector>

#include "core/errors.h"
#include "core/heap.h"
#include "program/editor.h"
#include "program/tokens.h"

namespace {

template <class Body>
bool raises(Body body) {
    try {
        body();
    } catch (const basic_unwind&) {
        return true;
    }
    return false;
}

struct fresh_program {
    explicit fresh_program(std::uint32_t size = 0) {
        release_workspace();
        EXPECT_TRUE(init_workspace(size));
        clear_program();
        basicvars.misc_flags &= ~mf_recoverable;
        basicvars.run_flags &= ~rf_close_on_error;   // no files to close in these cases
    }
};

// Writes into thisline a line numbered `number` whose source form is `text` (plain characters)
// and whose executable form is just its terminator.
void make_line(std::uint32_t number, const std::string& text) {
    waddr p = basicvars.thisline;
    std::uint32_t length = 6 + std::uint32_t(text.size()) + 1 + 1;
    put16(p, number);
    put16(p + 2, length);
    put16(p + 4, 6 + std::uint32_t(text.size()) + 1);
    std::memcpy(host(p + 6), text.data(), text.size());
    set_byte(p + 6 + std::uint32_t(text.size()), 0);
    set_byte(p + 7 + std::uint32_t(text.size()), 0);
}

void type_line(std::uint32_t number, const std::string& text) {
    make_line(number, text);
    edit_line();
}

struct listed {
    std::uint32_t number;
    std::string text;
    bool operator==(const listed&) const = default;
};

// The program's lines, checking the chain reaches the end marker at top.
std::vector<listed> program_lines() {
    std::vector<listed> lines;
    waddr p = basicvars.program_start;
    while (!is_end_marker(p)) {
        lines.push_back({get_lineno(p), arena_cstr(p + 6)});
        p += get_linelen(p);
    }
    EXPECT_EQ(p, basicvars.top);
    const std::uint8_t marker[8] = {0x00, 0xff, 0x08, 0x00, 0x06, 0x00, 0xa3, 0x00};
    EXPECT_EQ(std::memcmp(host(p), marker, 8), 0);
    EXPECT_EQ(basicvars.lomem, (basicvars.top + 8 + 3) & ~3u);
    EXPECT_EQ(basicvars.heap_top, basicvars.lomem);
    return lines;
}

}  // namespace

TEST(Editor, EmptyProgramHasMarkersAtPage) {
    fresh_program fp;
    EXPECT_EQ(basicvars.program_start, basicvars.page + 4);
    EXPECT_EQ(basicvars.top, basicvars.page + 4);
    const std::uint8_t start[4] = {0xc5, 0xc7, 0xc1, 0xd7};
    EXPECT_EQ(std::memcmp(host(basicvars.page), start, 4), 0);
    EXPECT_EQ(basicvars.lomem, 12u);
    EXPECT_TRUE(program_lines().empty());
}

TEST(Editor, LinesAreKeptInOrderReplacedAndDeleted) {
    fresh_program fp;
    type_line(20, "B");
    type_line(10, "A");
    type_line(30, "C");
    EXPECT_EQ(program_lines(), (std::vector<listed>{{10, "A"}, {20, "B"}, {30, "C"}}));
    type_line(20, "a much longer line");
    type_line(10, "");   // the number alone deletes the line
    type_line(15, "X");
    type_line(25, "");   // no such line: nothing changes
    EXPECT_EQ(program_lines(), (std::vector<listed>{{15, "X"}, {20, "a much longer line"}, {30, "C"}}));
    type_line(20, "b");
    EXPECT_EQ(program_lines(), (std::vector<listed>{{15, "X"}, {20, "b"}, {30, "C"}}));
}

TEST(Editor, DeleteRangeTakesEveryLineBetween) {
    struct {
        std::uint32_t low, high;
        std::vector<std::uint32_t> left;
    } cases[] = {
        {20, 40, {10, 50}}, {0, 65279, {}}, {25, 25, {10, 20, 30, 40, 50}},
        {30, 30, {10, 20, 40, 50}}, {45, 10, {10, 20, 30, 40, 50}}, {60, 70, {10, 20, 30, 40, 50}},
    };
    for (const auto& c : cases) {
        fresh_program fp;
        for (std::uint32_t n : {10, 20, 30, 40, 50}) type_line(n, "L" + std::to_string(n));
        delete_range(c.low, c.high);
        std::vector<std::uint32_t> got;
        for (const auto& l : program_lines()) got.push_back(l.number);
        EXPECT_EQ(got, c.left) << c.low << "," << c.high;
    }
}

TEST(Editor, RunningOutOfRoomLeavesTheProgramWhole) {
    fresh_program fp(10240);
    std::string text(900, 'x');
    std::uint32_t n = 1;
    bool full = false;
    for (; n < 100 && !full; n++) {
        make_line(n, text);
        full = raises([] { edit_line(); });
    }
    EXPECT_TRUE(full);
    auto lines = program_lines();
    EXPECT_EQ(lines.size(), n - 2);
    EXPECT_LE(basicvars.top + 8 + 256, basicvars.stack_top);
}

TEST(Editor, NewThenOldGivesTheProgramBack) {
    fresh_program fp;
    type_line(10, "A");
    type_line(20, "B");
    clear_program();
    EXPECT_TRUE(program_lines().empty());
    recover_program();
    EXPECT_EQ(program_lines(), (std::vector<listed>{{10, "A"}, {20, "B"}}));
}

TEST(Editor, BadProgramRefusesEditing) {
    fresh_program fp;
    type_line(10, "A");
    clear_program();
    type_line(5, "Z");   // overwrites the start of the old program
    basicvars.misc_flags |= mf_recoverable;
    put16(basicvars.program_start + 2, 3);   // and damage the first line's length
    std::memcpy(basicvars.saved_bytes, host(basicvars.program_start), 8);
    EXPECT_TRUE(raises([] { recover_program(); }));
    EXPECT_TRUE(basicvars.misc_flags & mf_bad_program);
    EXPECT_TRUE(program_lines().empty());
    make_line(10, "A");
    EXPECT_TRUE(raises([] { edit_line(); }));
    clear_program();
    EXPECT_FALSE(basicvars.misc_flags & mf_bad_program);
}
