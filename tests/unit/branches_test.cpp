// branches_test.cpp - the bytes that branches write into their own tokens on first use: the
// resolved token values, the 16-bit offsets and line addresses they cache, and the CASE table.

#include "statements/statements.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "core/errors.h"
#include "core/heap.h"
#include "core/statement.h"
#include "expressions/evaluate.h"
#include "program/editor.h"
#include "program/tokens.h"
#include "statements/stack.h"
#include "variables/variables.h"

namespace {

class Branches : public ::testing::Test {
protected:
    void SetUp() override {
        static bool ready = init_workspace(0);
        ASSERT_TRUE(ready);
        basicvars.install_list = null_addr;
        basicvars.run_flags &= ~rf_quit_at_end;
        clear_program();
        init_interpreter();
    }
    void program(std::initializer_list<const char*> lines) {
        for (const char* text : lines) {
            tokenize(text, basicvars.thisline, true);
            insert_line(basicvars.thisline);
        }
    }
    // Runs the program to its end; the end of a run unwinds to the command loop.
    void run() {
        try {
            run_program(null_addr);
        } catch (const basic_unwind&) {
        }
    }
    waddr line(std::uint32_t number) {
        waddr p = basicvars.program_start;
        while (!is_end_marker(p) && get_lineno(p) != number) p += get_linelen(p);
        return p;
    }
    waddr exec_of(std::uint32_t number) { return line(number) + get_exec(line(number)); }
    // The executable form of the line after line `number` (maybe the end marker's END).
    waddr next_exec(std::uint32_t number) {
        waddr next = line(number) + get_linelen(line(number));
        return next + get_exec(next);
    }
    // The first token in line `number` that is one of `tokens`.
    waddr find_token(std::uint32_t number, std::initializer_list<std::uint8_t> tokens) {
        for (waddr p = exec_of(number); byte_at(p) != tk_eol; p = skip_token(p)) {
            for (std::uint8_t t : tokens)
                if (byte_at(p) == t) return p;
        }
        return null_addr;
    }
    static waddr dest(waddr field) { return field + get16(field); }
    static std::int32_t statvar(char letter) { return gets32(static_value(letter - '@')); }
    static void set_statvar(char letter, std::int32_t v) {
        put32(static_value(letter - '@'), std::uint32_t(v));
    }
};

}  // namespace

TEST_F(Branches, SingleLineIfCachesBothDestinations) {
    program({"10 IF A% THEN B%=1 ELSE B%=2"});
    set_statvar('A', 0);
    run();
    EXPECT_EQ(statvar('B'), 2);
    waddr token = find_token(10, {tk_xif, tk_singlif, tk_blockif});
    ASSERT_NE(token, null_addr);
    EXPECT_EQ(byte_at(token), tk_singlif);
    waddr then = find_token(10, {tk_then});
    waddr els = find_token(10, {tk_xelse, tk_else});
    EXPECT_EQ(dest(token + 1), then + 1);  // the statement after THEN
    EXPECT_EQ(dest(token + 3), els + 3);   // the statement after ELSE and its offset bytes
    set_statvar('A', 1);
    run();
    EXPECT_EQ(statvar('B'), 1);
    EXPECT_EQ(byte_at(els), tk_else);         // the true branch ran into ELSE
    EXPECT_EQ(dest(els + 1), next_exec(10));  // the first statement of the next line
}

TEST_F(Branches, BlockIfCachesTheLinesAfterThenAndElse) {
    program({"10 IF A% THEN", "20 B%=1", "30 ELSE", "40 B%=2", "50 ENDIF"});
    set_statvar('A', 1);
    run();
    waddr token = exec_of(10);
    EXPECT_EQ(byte_at(token), tk_blockif);
    EXPECT_EQ(dest(token + 1), exec_of(20));
    EXPECT_EQ(dest(token + 3), exec_of(40));
    waddr els = exec_of(30);
    EXPECT_EQ(byte_at(els), tk_lhelse);
    EXPECT_EQ(dest(els + 1), next_exec(50));  // the ENDIF ends its line
    EXPECT_EQ(statvar('B'), 1);
}

TEST_F(Branches, WhileCachesThePlaceAfterEndwhile) {
    program({"10 WHILE FALSE", "20 B%=1", "30 ENDWHILE:B%=7"});
    set_statvar('B', 0);
    run();
    waddr token = exec_of(10);
    EXPECT_EQ(byte_at(token), tk_while);
    waddr endwhile = find_token(30, {tk_endwhile});
    EXPECT_EQ(dest(token + 1), endwhile + 2);  // past the ':'
    EXPECT_EQ(statvar('B'), 7);
}

TEST_F(Branches, GotoCachesTheTargetLine) {
    program({"10 GOTO 30", "20 B%=1", "30 B%=3"});
    run();
    waddr ref = exec_of(10) + 1;
    EXPECT_EQ(byte_at(ref), tk_linenum);
    EXPECT_EQ(get_address(ref), exec_of(30));
    EXPECT_EQ(statvar('B'), 3);
}

TEST_F(Branches, CaseBuildsItsTableInTheHeap) {
    program({"10 CASE A% OF", "20 WHEN 1:B%=1", "30 WHEN 2,3", "40 B%=2", "50 OTHERWISE B%=3", "60 ENDCASE"});
    set_statvar('A', 3);
    run();
    EXPECT_EQ(statvar('B'), 2);
    waddr token = exec_of(10);
    ASSERT_EQ(byte_at(token), tk_case);
    waddr table = get_address(token);
    EXPECT_GE(table, basicvars.lomem);
    EXPECT_LT(table, basicvars.heap_top);
    EXPECT_EQ(get32(table), 2u);                              // WHEN clauses
    EXPECT_EQ(get32(table + 4), exec_of(50) + 3);             // after OTHERWISE
    EXPECT_EQ(get32(table + 8), exec_of(20) + 3);             // first value list
    EXPECT_EQ(get32(table + 12), find_token(20, {':'}) + 1);  // first body
    EXPECT_EQ(get32(table + 16), exec_of(30) + 3);
    EXPECT_EQ(get32(table + 20), exec_of(40));  // the WHEN ends its line
}

TEST_F(Branches, ClearedReferencesAreResolvedAgain) {
    program({"10 IF A% THEN B%=1 ELSE B%=2", "20 WHILE FALSE", "30 ENDWHILE", "40 GOTO 60", "50 B%=9",
             "60 CASE 1 OF", "70 ENDCASE"});
    run();
    EXPECT_EQ(byte_at(find_token(10, {tk_xif, tk_singlif})), tk_singlif);
    clear_varptrs();
    for (std::uint32_t n : {10u, 20u, 40u, 60u}) clear_branches(line(n));
    EXPECT_EQ(byte_at(exec_of(10)), tk_xif);
    EXPECT_EQ(byte_at(exec_of(20)), tk_xwhile);
    EXPECT_EQ(byte_at(exec_of(40) + 1), tk_xlinenum);
    EXPECT_EQ(byte_at(exec_of(60)), tk_xcase);
    set_statvar('A', 1);
    run();
    EXPECT_EQ(statvar('B'), 1);
    EXPECT_EQ(byte_at(exec_of(20)), tk_while);
    EXPECT_EQ(byte_at(exec_of(60)), tk_case);
}

TEST_F(Branches, PokedCaseTableIsRefused) {
    program({"10 CASE A% OF", "20 WHEN 1:B%=1", "30 ENDCASE"});
    run();
    waddr table = get_address(exec_of(10));
    put32(table, 0x7fffffff);  // a WHEN count no table can hold
    basicvars.current = exec_of(10);
    try {
        exec_case();  // as the statement loop would, with the table still cached
    } catch (const basic_unwind&) {
    }
    EXPECT_STREQ(get_lasterror(), "The interpreter has gone wrong at line 10 in mainstate");
}
