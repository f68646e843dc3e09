// core_edges_test.cpp - the statement table's answer to bytes that cannot start a statement, the
// error table's ERR values and kinds, and the edges of the tokeniser and the plain VDU stream.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/heap.h"
#include "core/statement.h"
#include "io/keyboard.h"
#include "program/editor.h"
#include "program/tokens.h"
#include "screen/screen.h"
#include "variables/variables.h"

namespace {

using bytes = std::vector<int>;

class Dispatch : public ::testing::Test {
protected:
    void SetUp() override {
        static bool ready = init_workspace(0);
        ASSERT_TRUE(ready);
        basicvars.install_list = null_addr;
        basicvars.run_flags &= ~rf_quit_at_end;
        clear_program();
        init_interpreter();
        tokenize("10 END", basicvars.thisline, true);
        insert_line(basicvars.thisline);
    }
    // Makes `token` the first byte of line 10 and runs the line; returns the error text.
    static std::string run_with(int token) {
        waddr exec = basicvars.program_start + get_exec(basicvars.program_start);
        set_byte(exec, std::uint8_t(token));
        set_byte(exec + 1, 0);
        try {
            exec_statements(exec);
        } catch (const basic_unwind&) {
        }
        return get_lasterror();
    }
};

// The executable form of `text` tokenised as a line typed at the prompt.
bytes exec_form(const char* text) {
    tokenize(text, basicvars.thisline, true);
    bytes b;
    waddr end = basicvars.thisline + get_linelen(basicvars.thisline) - 1;   // the final 0x00
    for (waddr p = basicvars.thisline + get_exec(basicvars.thisline); p < end; ++p) b.push_back(byte_at(p));
    return b;
}

// Sends bytes to a fresh screen writing to a file and returns what reached it.
std::string plain_output(const bytes& codes) {
    std::fflush(stdout);
    int saved = dup(STDOUT_FILENO);
    std::FILE* file = std::tmpfile();
    dup2(fileno(file), STDOUT_FILENO);
    end_screen();
    init_screen();
    for (int c : codes) emulate_vdu(c);
    end_screen();
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    std::rewind(file);
    std::string out;
    for (int c; (c = std::fgetc(file)) != EOF;) out.push_back(char(c));
    std::fclose(file);
    return out;
}

}  // namespace

TEST_F(Dispatch, OperatorsConstantsAndPunctuationAreSyntaxErrors) {
    const int syntax[] = {'"', ')', ',', '#', '%', '&', '\'', '(', '*', '+', '-', '.', '/', ';', '<', '>', '\\',
                          '^', '{', '}', '~', 0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x80,
                          0x81, 0x82, 0x86, 0x8a, 0x8c, 0xaa, 0xbf, 0xc0, 0xd9, 0xdf, 0xe1, 0xe3, 0xfe,
                          '@'};   // "@" can be typed alone where a statement starts
    for (int token : syntax) EXPECT_EQ(run_with(token), "Syntax error") << std::hex << token;
}

TEST_F(Dispatch, BytesThatNeverAppearInAnExecutableFormAreInternalErrors) {
    const int broken[] = {0x0e, 0x0f, 0x19, 0x1d, 0x1e, 0x1f, ' ', '0', '9', 'A', 'Z', 'a', 'z', '_',
                          '`', 0x7f, 0xad, 0xd1, 0xee, 0xfb};
    for (int token : broken)
        EXPECT_EQ(run_with(token), "The interpreter has gone wrong at line 10 in statement") << std::hex << token;
}

TEST_F(Dispatch, TheBadLineMarkerRaisesTheErrorItCarries) {
    waddr exec = basicvars.program_start + get_exec(basicvars.program_start);
    for (int number : {err_rparmiss, err_lparmiss, err_quotemiss, err_syntax, err_linenumber}) {
        set_byte(exec, tk_badline);
        set_byte(exec + 1, std::uint8_t(number));
        set_byte(exec + 2, 0);
        try {
            exec_statements(exec);
        } catch (const basic_unwind&) {
        }
        EXPECT_STREQ(get_lasterror(), error_row(number).message);
        EXPECT_EQ(basicvars.error_line, 10);
    }
    // a marker overwritten with a number outside the table, or one whose message wants arguments
    for (int number : {0, 200, err_varmiss, err_linemissing, err_broken}) {
        set_byte(exec, tk_badline);
        set_byte(exec + 1, std::uint8_t(number));
        set_byte(exec + 2, 0);
        try {
            exec_statements(exec);
        } catch (const basic_unwind&) {
        }
        EXPECT_STREQ(get_lasterror(), "The interpreter has gone wrong at line 10 in statement") << number;
    }
}

TEST(ErrorTable, KindsAndErrValuesOfTheMessagesProgramsTest) {
    const struct {
        int number, kind, err;
    } rows[] = {
        {err_syntax, ek_error, 16},   {err_escape, ek_error, 17},     {err_stop, ek_fatal, 0},
        {err_linemissing, ek_error, 41}, {err_varmiss, ek_error, 26}, {err_divzero, ek_error, 18},
        {err_badhex, ek_warning, 28}, {err_quotemiss_warn, ek_warning, 9}, {err_quotemiss, ek_error, 9},
        {err_range, ek_error, 20},    {err_user, ek_error, 0},       {err_broken, ek_fatal, 0},
    };
    for (auto r : rows) {
        EXPECT_EQ(error_row(r.number).kind, r.kind) << r.number;
        EXPECT_EQ(error_row(r.number).basic_number, r.err) << r.number;
    }
    for (int n = 1; n < error_count; ++n) {
        EXPECT_EQ(error_row(n).number, n);
        EXPECT_NE(error_row(n).message[0], 0) << n;
    }
}

TEST(ErrorTable, ANumberOutsideTheTableBecomesTheInternalError) {
    ASSERT_TRUE(init_workspace(0));
    basicvars.current = null_addr;
    basicvars.error_handler = null_addr;
    basicvars.run_flags &= ~rf_quit_at_end;
    for (int n : {0, error_count, -1, 100000}) {
        try {
            error(n);
        } catch (const basic_unwind&) {
        }
        EXPECT_STREQ(get_lasterror(), "The interpreter has gone wrong at line 0 in errors") << n;
    }
}

TEST(HeapEdges, SizesNearTheTopOfTheRangeAreRefusedNotWrapped) {
    ASSERT_TRUE(init_workspace(10240));
    basicvars.lomem = basicvars.heap_top = 12;
    basicvars.heap_limit = 12 + 256;
    basicvars.stack_top = basicvars.himem;
    for (std::uint32_t size : {0xffffffffu, 0xfffffffeu, 0xfffffffdu, 0x80000000u}) {
        EXPECT_EQ(condalloc(size), null_addr) << size;
        EXPECT_EQ(basicvars.heap_top, 12u) << size;
    }
    EXPECT_EQ(condalloc(4), 12u);
}

TEST(TokeniserEdges, AbbreviationsTakeTheFirstKeywordTheyFit) {
    ASSERT_TRUE(init_workspace(0));
    const struct {
        const char* text;
        bytes exec;
    } cases[] = {
        {"PRINT TI.", {0xcc, 0xff, 0x0a}},   // TIME$ needs five letters, TIME two
        {"REP.", {0xd2}},                    // REM needs all three, REPEAT three
        {"REPO.", {0xd3}},                   // REPORT$ needs seven
        {"EN.", {0xa6}},                     // ENDCASE and ENDIF need four, ENDPROC one
        {"ENDW.", {0xa7}},
        {"PRINT PI2", {0xcc, 0xff, 0x30, 0x12, 0x01}},   // a digit does not continue PI
        {"PRINT TRUEX", {0xcc, 0x01, 0x07, 0, 0, 0}},    // a letter does
        {"PRINT ERRX", {0xcc, 0x01, 0x06, 0, 0, 0}},
        {"PRINTER", {0xcc, 0x01, 0x04, 0, 0, 0}},        // PRINT does not stand alone
        {"X=ENDX", {0x01, 0x08, 0, 0, 0, '=', 0x01, 0x0b, 0, 0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(exec_form(c.text), c.exec) << c.text;
}

TEST(TokeniserEdges, AnUnnumberedLineOfAFileKeepsItsErrorMarker) {
    ASSERT_TRUE(init_workspace(0));
    basicvars.load_line = 4;
    bytes loaded = exec_form("PRINT (1");
    basicvars.load_line = 0;
    EXPECT_EQ(loaded, (bytes{tk_badline, err_rparmiss}));
    EXPECT_EQ(get_lineno(basicvars.thisline), std::uint32_t(immediate_lineno));
    // typed at the prompt the same line only ends
    EXPECT_EQ(exec_form("PRINT (1"), (bytes{tk_end}));
}

TEST(TokeniserEdges, AFaultyTextWithoutALineNumberRaisesItsError) {
    ASSERT_TRUE(init_workspace(0));
    basicvars.current = null_addr;
    basicvars.error_handler = null_addr;
    basicvars.run_flags &= ~rf_quit_at_end;
    const struct {
        const char* text;
        const char* error;
    } cases[] = {{"(1", "')' missing"}, {"1)", "'(' missing"}, {"\"a", "'\"' missing"}, {"&", "Syntax error"}};
    for (const auto& c : cases) {
        bool raised = false;
        try {
            tokenize(c.text, basicvars.thisline, false);
        } catch (const basic_unwind&) {
            raised = true;
        }
        EXPECT_TRUE(raised) << c.text;
        EXPECT_STREQ(get_lasterror(), c.error) << c.text;
    }
}

TEST(PlainStreamEdges, CodesOutsideTheCommonPathsKeepTheStreamInStep) {
    const struct {
        bytes codes;
        const char* out;
    } rows[] = {
        {{'A', 4, 20, 26, 'B'}, "AB"},
        {{27, 'E'}, "\x1b" "E"},                                    // the escape byte is passed on
        {{23, 17, 5, 0, 0, 0, 0, 0, 0, 0, 'S'}, "S"},                // colour swap, nine bytes
        {{23, 200, 1, 2, 3, 4, 5, 6, 7, 8, 'U'}, "U"},               // an unknown VDU 23 command
        {{22, 7, 5, 16, 'T'}, "T"},                                 // no graphics in mode 7
        {{17, 23, 'x', 'y'}, "xy"},                                 // a parameter that looks like a code
        {{31, 200, 200, 'Z', 13, 10, 10}, "Z\n\n"},                 // a target off the window is ignored
    };
    for (const auto& r : rows) EXPECT_EQ(plain_output(r.codes), r.out) << r.codes[0];
}

TEST(RedirectedInput, AnInterruptedReadIsEscapeAndTheEndOfInputIsNot) {
    std::FILE* empty = std::tmpfile();
    int saved = dup(STDIN_FILENO);
    dup2(fileno(empty), STDIN_FILENO);
    std::clearerr(stdin);
    std::uint32_t flags = basicvars.run_flags;
    basicvars.run_flags |= rf_input_redirected;
    char buffer[16] = "old";
    basicvars.escape_flag = 1;
    EXPECT_EQ(emulate_readline(buffer, sizeof buffer), read_escape);
    basicvars.escape_flag = 0;
    EXPECT_EQ(emulate_readline(buffer, sizeof buffer), read_eof);
    EXPECT_STREQ(buffer, "");
    basicvars.run_flags = flags;
    std::clearerr(stdin);
    dup2(saved, STDIN_FILENO);
    close(saved);
    std::fclose(empty);
}
