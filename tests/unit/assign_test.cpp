// assign_test.cpp - the bytes of assignment: @% format strings, variable tokens rewritten into
// their resolved forms by get_lvalue, and poked operands refused instead of followed.

#include <gtest/gtest.h>

#include "test_support.h"

#include <cstring>
#include <string>

#include "core/errors.h"
#include "core/heap.h"
#include "core/statement.h"
#include "expressions/evaluate.h"
#include "program/editor.h"
#include "program/tokens.h"
#include "statements/assign.h"
#include "statements/stack.h"
#include "variables/strings.h"
#include "variables/variables.h"

namespace {

// Stores `start` in static variable 0, which holds the current @% format, then passes `text` to
// decode_format from the string workspace. The length goes separately and no terminating NUL is
// copied, so the decoder has to stop by count. The starting value matters because parts the text
// leaves out are carried over from it.
std::uint32_t format_of(std::uint32_t start, const char* text) {
    put32(static_value(0), start);
    waddr at = basicvars.string_work;
    std::memcpy(host(at), text, std::strlen(text));
    return std::uint32_t(decode_format(std::int32_t(std::strlen(text)), at));
}

}  // namespace

TEST(DecodeFormat, TableOfFormatStrings) {
    fresh_interpreter fresh;
    struct row {
        std::uint32_t start;
        const char* text;
        std::uint32_t expected;
    };
    // The low byte is the width, the next the digits, the third the format letter (G 0, E 1, F 2);
    // 0x1000000 marks "+" and 0x80000000 the comma. So "F8.2" gives 2, 2, 8: 0x20208. Numbers keep
    // only their low byte: 300 becomes 0x2c and 257 becomes 1, hence 0x12c. Text that does not
    // parse to its end, such as "5x", leaves the old format whole, while valid text without "+"
    // clears that flag.
    const row rows[] = {
        {0x90a, "F8.2", 0x20208},          {0x90a, "Q", 0x90a},
        {0x90a, "+G10,3", 0x8100030a},     {0x8100030a, "", 0x8000030a},
        {0x90a, "e", 0x1090a},             {0x90a, "+", 0x100090a},
        {0x90a, "12", 0x90c},              {0x90a, "12.", 0x90c},
        {0x8000090a, "7.", 0x907},         {0x90a, "3,", 0x80000903},
        {0x90a, "F.", 0x2090a},            {0x90a, "300.257", 0x12c},
        {0x90a, "5x", 0x90a},              {0x90a, "1,a", 0x90a},
        {0x90a, "1.2.", 0x90a},            {0x90a, "++", 0x90a},
        {0x100090a, "G", 0x90a},           {0x100090a, "Q", 0x100090a},
    };
    for (const row& r : rows) EXPECT_EQ(format_of(r.start, r.text), r.expected) << r.text;
}

// First use swaps the unresolved token for a typed one whose four-byte operand is the value's
// address. The token keeps its five bytes, so the '=' after it does not move.
TEST(Lvalue, ScalarTokensAreRewrittenOnceToTheirValues) {
    fresh_interpreter fresh;
    waddr exec = tokenise("count%=1");
    ASSERT_EQ(byte_at(exec), tk_xvar);
    basicvars.current = exec;
    lvalue place;
    get_lvalue(place);
    EXPECT_EQ(place.type, vt_intword);
    EXPECT_EQ(byte_at(exec), tk_intvar);
    EXPECT_EQ(get32(exec + 1), place.address);
    EXPECT_EQ(basicvars.current, exec + 5);
    EXPECT_EQ(byte_at(basicvars.current), '=');

    // The resolved form gives the same place without a lookup.
    for (waddr& chain : basicvars.var_lists) chain = null_addr;
    // get_lvalue moves the current position past what it reads, so each further call on the same
    // line needs it set back.
    basicvars.current = exec;
    lvalue again;
    get_lvalue(again);
    EXPECT_EQ(again.type, vt_intword);
    EXPECT_EQ(again.address, place.address);
}

// The first call resolves the token and creates the variable; its operand then gives the address
// where the test stores a base of 1000. The second call adds the offset: 1000 + 3 = 1003.
TEST(Lvalue, VariableFollowedByIndirectionBecomesItsBase) {
    fresh_interpreter fresh;
    waddr exec = tokenise("base%?3=1");
    basicvars.current = exec;
    lvalue first;
    get_lvalue(first);
    ASSERT_EQ(byte_at(exec), tk_intindvar);
    waddr value = get32(exec + 1);
    put32(value, 1000);
    basicvars.current = exec;
    lvalue place;
    get_lvalue(place);
    EXPECT_EQ(place.type, vt_intbyteptr);
    EXPECT_EQ(place.address, 1003u);

    exec = tokenise("word!8=1");
    basicvars.current = exec;
    get_lvalue(place);
    EXPECT_EQ(byte_at(exec), tk_floatindvar);
    EXPECT_EQ(place.type, vt_intwordptr);
    // The new variable still holds zero, so the place is just the offset 8.
    EXPECT_EQ(place.address, 8u);

    exec = tokenise("text$?1=1");
    basicvars.current = exec;
    EXPECT_EQ(error_of([&] { get_lvalue(place); }), "Type mismatch: numeric variable wanted");
    // The type is refused before the token is rewritten, so a failed line stays unresolved.
    EXPECT_EQ(byte_at(exec), tk_xvar);
}

TEST(Lvalue, ArraysResolveToTheirRecordAndElements) {
    fresh_interpreter fresh;
    // Does DIM's work by hand: + 1 steps over the DIM token to the array's name, and the + 5 below
    // steps over the name's token so that define_array starts at the bounds.
    basicvars.current = tokenise("DIM grid%(2,3)") + 1;
    waddr name = get_srcaddr(basicvars.current);
    waddr record = create_variable(name, std::uint32_t(skip_name(name) - name), null_addr);
    basicvars.current += 5;
    define_array(record, false);

    waddr exec = tokenise("grid%(1,2)=5");
    basicvars.current = exec;
    lvalue place;
    get_lvalue(place);
    EXPECT_EQ(byte_at(exec), tk_arrayref);
    EXPECT_EQ(get32(exec + 1), record);
    waddr elements = get32(get32(record + vr_value) + ad_elements);
    EXPECT_EQ(place.type, vt_intword);
    // Bounds (2,3) make 3 rows of 4 elements, as subscripts start at 0. Element (1,2) is therefore
    // number 1 * 4 + 2 = 6, which lies 24 bytes in.
    EXPECT_EQ(place.address, elements + 4 * (1 * 4 + 2));

    exec = tokenise("grid%()=0");
    basicvars.current = exec;
    get_lvalue(place);
    EXPECT_EQ(byte_at(exec), tk_arrayvar);
    EXPECT_EQ(place.type, vt_intarray);
    // A whole array's place is the field that holds the descriptor's address, not the descriptor
    // itself.
    EXPECT_EQ(place.address, record + vr_value);
    EXPECT_EQ(byte_at(basicvars.current), '=');
}

TEST(Lvalue, PokedOperandsAreRefused) {
    fresh_interpreter fresh;
    const std::string broken = "The interpreter has gone wrong at line 0 in lvalue";
    waddr exec = tokenise("v%=1");
    lvalue place;
    basicvars.current = exec;
    get_lvalue(place);
    // The first call has resolved the token, so these bytes are now an address that get_lvalue
    // would use without a lookup. The poked one lies outside the workspace and must raise the
    // internal error.
    put32(exec + 1, 0xfffffff0u);
    basicvars.current = exec;
    EXPECT_EQ(error_of([&] { get_lvalue(place); }), broken);

    exec = tokenise("A%=1");
    ASSERT_EQ(byte_at(exec), tk_staticvar);
    // A static variable's operand is a one-byte index, not an address, so it needs a range check
    // of its own.
    set_byte(exec + 1, 200);
    basicvars.current = exec;
    EXPECT_EQ(error_of([&] { get_lvalue(place); }), broken);

    // A constant, a PROC call or punctuation where a place is wanted is a syntax error.
    for (const char* text : {"5", "PROCx", "#1", "\"s\""}) {
        basicvars.current = tokenise(text);
        EXPECT_EQ(error_of([&] { get_lvalue(place); }), "Syntax error") << text;
    }
}

namespace {

// Runs one assignment statement typed as an immediate line.
void assign_line(const char* text) {
    basicvars.current = tokenise(text);
    exec_assignment();
}

// Copies by the descriptor's stored length, since string text carries no terminator to stop at.
std::string text_of(waddr descriptor) {
    return std::string(reinterpret_cast<const char*>(host(get32(descriptor + sd_text))),
                       std::size_t(gets32(descriptor + sd_length)));
}

}  // namespace

TEST(AssignString, SelfAssignmentKeepsTheBlockAndAppendingReadsFirst) {
    fresh_interpreter fresh;
    init_expressions();
    assign_line("s$=\"abc\"");
    // Tokenised here rather than through assign_line, because the test needs the rewritten token
    // to find the descriptor of s$.
    waddr exec = tokenise("s$=s$");
    basicvars.current = exec;
    exec_assignment();
    ASSERT_EQ(byte_at(exec), tk_stringvar);
    waddr descriptor = get32(exec + 1);
    waddr block = get32(descriptor + sd_text);
    assign_line("s$=s$");
    EXPECT_EQ(get32(descriptor + sd_text), block);
    EXPECT_EQ(text_of(descriptor), "abc");
    // Source and destination are the same string, so the old text must be read before the block is
    // extended or replaced.
    assign_line("s$+=s$");
    EXPECT_EQ(text_of(descriptor), "abcabc");
    assign_line("s$=\"\"");
    EXPECT_EQ(gets32(descriptor + sd_length), 0);
    EXPECT_EQ(get_topitem(), item_opstack);   // nothing left behind on the stack
}

TEST(AssignString, PokedDescriptorIsRefusedNotFollowed) {
    fresh_interpreter fresh;
    init_expressions();
    waddr exec = tokenise("p$=\"abc\"");
    basicvars.current = exec;
    exec_assignment();
    waddr descriptor = get32(exec + 1);
    put32(descriptor + sd_text, 0xfffffff0u);   // a program wrote over the variable's record
    // Appending has to read the old text through the poked address, so the descriptor is checked
    // first.
    EXPECT_EQ(error_of([] { assign_line("p$+=\"x\""); }), "The interpreter has gone wrong at line 0 in assign");
    assign_line("p$=\"fresh\"");                  // plain assignment replaces it without freeing
    EXPECT_EQ(text_of(descriptor), "fresh");
}
