// tokens_test.cpp - the bytes of tokenised lines: source and executable forms, keywords and their
// abbreviations, constants, line-number references, bad lines, and the upkeep of cached references.

#include <gtest/gtest.h>

#include "test_support.h"

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/heap.h"
#include "program/tokens.h"

namespace {

using bytes = std::vector<int>;

struct tokenised {
    std::uint32_t lineno;
    bytes source;   // without its terminator
    bytes exec;     // without its terminator
};

tokenised tokenise_at(waddr buffer, const std::string& text, bool haslineno = true) {
    tokenize(text.c_str(), buffer, haslineno);
    tokenised t;
    t.lineno = get_lineno(buffer);
    const std::uint32_t exec = get_exec(buffer);
    const std::uint32_t length = get_linelen(buffer);
    for (std::uint32_t i = line_source; i + 1 < exec; ++i) t.source.push_back(byte_at(buffer + i));
    for (std::uint32_t i = exec; i + 1 < length; ++i) t.exec.push_back(byte_at(buffer + i));
    EXPECT_EQ(byte_at(buffer + exec - 1), 0) << text << ": source form must end with 0";
    EXPECT_EQ(byte_at(buffer + length - 1), 0) << text << ": executable form must end with 0";
    return t;
}

tokenised tok(const std::string& text, bool haslineno = true) {
    return tokenise_at(basicvars.thisline, text, haslineno);
}

bytes with_double(bytes head, double d) {
    std::uint8_t b[8];
    std::memcpy(b, &d, 8);
    for (std::uint8_t x : b) head.push_back(x);
    return head;
}

std::string show(const bytes& b) {
    std::string s;
    char buf[8];
    for (int x : b) {
        std::snprintf(buf, sizeof buf, "%02x ", x);
        s += buf;
    }
    return s;
}

class Tokens : public ::testing::Test {
protected:
    void SetUp() override {
        release_workspace();
        ASSERT_TRUE(init_workspace(0));
        program_end = basicvars.program_start;
        write_end_marker();
    }
    void TearDown() override { release_workspace(); }
    void write_end_marker() {
        const std::uint8_t marker[8] = {0x00, 0xff, 0x08, 0x00, 0x06, 0x00, 0xa3, 0x00};
        std::memcpy(host(program_end), marker, 8);
        basicvars.top = program_end;
        basicvars.lomem = basicvars.heap_top = program_end + 8;
    }
    // Appends a numbered line to the program (lines must come in order); returns its address.
    waddr add_line(const std::string& text) {
        tokenize(text.c_str(), basicvars.thisline, true);
        const std::uint32_t length = get_linelen(basicvars.thisline);
        const waddr at = program_end;
        std::memmove(host(at), host(basicvars.thisline), length);
        program_end += length;
        write_end_marker();
        return at;
    }
    // The first token `token` in the executable form of `line`.
    static waddr find_token(waddr line, std::uint8_t token) {
        for (waddr p = line + get_exec(line); byte_at(p) != 0; p = skip_token(p))
            if (byte_at(p) == token) return p;
        ADD_FAILURE() << "token not found";
        return line + get_exec(line);
    }
    static bytes line_bytes(waddr line) {
        bytes b;
        for (std::uint32_t i = 0; i < get_linelen(line); ++i) b.push_back(byte_at(line + i));
        return b;
    }
    waddr program_end = 0;
};

struct exec_case {
    const char* text;
    bytes exec;
};

void check_exec(const exec_case* cases, std::size_t n, bool haslineno = true) {
    for (std::size_t i = 0; i < n; ++i) {
        tokenised t = tok(cases[i].text, haslineno);
        EXPECT_EQ(show(t.exec), show(cases[i].exec)) << cases[i].text;
    }
}

}  // namespace

TEST_F(Tokens, EmptyAndSimpleLines) {
    tokenize("", basicvars.thisline, true);
    EXPECT_EQ(show(line_bytes(basicvars.thisline)), show({0xff, 0xff, 0x08, 0x00, 0x07, 0x00, 0x00, 0x00}));

    tokenised t = tok("10 PRINT 1");
    EXPECT_EQ(t.lineno, 10u);
    EXPECT_EQ(show(t.source), show({0xcc, ' ', '1'}));
    EXPECT_EQ(show(t.exec), show({0xcc, 0x11}));

    t = tok("PRINT 1+2");
    EXPECT_EQ(t.lineno, 0xffffu);
    EXPECT_EQ(show(t.source), show({0xcc, ' ', '1', '+', '2'}));
    EXPECT_EQ(show(t.exec), show({0xcc, 0x11, '+', 0x12, 0x01}));

    t = tok("  \t 20   PRINT");   // blanks before and after the number are dropped
    EXPECT_EQ(t.lineno, 20u);
    EXPECT_EQ(show(t.source), show({0xcc}));

    t = tok("30");
    EXPECT_EQ(t.lineno, 30u);
    EXPECT_TRUE(isempty(basicvars.thisline));

    t = tok("10 PRINT", false);   // no line number allowed: the digits are a number
    EXPECT_EQ(t.lineno, 0xffffu);
    EXPECT_EQ(show(t.exec), show({0x12, 0x09, 0xcc}));
}

TEST_F(Tokens, Constants) {
    const exec_case cases[] = {
        {"PRINT 0", {0xcc, 0x10}},
        {"PRINT 1", {0xcc, 0x11}},
        {"PRINT 2", {0xcc, 0x12, 0x01}},
        {"PRINT 256", {0xcc, 0x12, 0xff}},
        {"PRINT 257", {0xcc, 0x13, 0x01, 0x01, 0x00, 0x00}},
        {"PRINT 2147483647", {0xcc, 0x13, 0xff, 0xff, 0xff, 0x7f}},
        {"PRINT 0.0", {0xcc, 0x14}},
        {"PRINT 1.0", {0xcc, 0x15}},
        {"PRINT 2.5", with_double({0xcc, 0x16}, 2.5)},
        {"PRINT 1E3", with_double({0xcc, 0x16}, 1000.0)},
        {"PRINT 2147483648", with_double({0xcc, 0x16}, 2147483648.0)},
        {"PRINT .5", with_double({0xcc, 0x16}, 0.5)},
        {"PRINT &FF", {0xcc, 0x12, 0xfe}},
        {"PRINT &ff", {0xcc, 0x12, 0xfe}},
        {"PRINT &FFFFFFFF", {0xcc, 0x13, 0xff, 0xff, 0xff, 0xff}},
        {"PRINT &100000001", {0xcc, 0x11}},   // wraps at 32 bits
        {"PRINT %101", {0xcc, 0x12, 0x04}},
        {"PRINT %0", {0xcc, 0x10}},
        {"PRINT 1.2.3", [] { bytes b = with_double({0xcc, 0x16}, 1.2); b.push_back(0x16); return with_double(b, 0.3); }()},
        {"PRINT 1ELSE", {0xcc, 0x11, 0x9f, 0x00, 0x00}},
        {"PRINT 1E309", {0xcc}},   // rejected by the converter: the form ends there
        {"PRINT .", {0xcc, 0x10}},
    };
    check_exec(cases, std::size(cases));
    // the source form keeps the number as typed
    EXPECT_EQ(show(tok("PRINT 1.5E+3").source), show({0xcc, ' ', '1', '.', '5', 'E', '+', '3'}));
    // a number the converter rejects does not mark a numbered line bad
    EXPECT_EQ(show(tok("10 PRINT 1E309").exec), show({0xcc}));
}

TEST_F(Tokens, StringsPointBackAtTheirText) {
    // source: cc ' ' '"' 'A' '"' '"' 'B' '"' at 6..13; executable form from 15, 0x18 at 16
    tokenised t = tok("PRINT \"A\"\"B\"");
    EXPECT_EQ(show(t.source), show({0xcc, ' ', '"', 'A', '"', '"', 'B', '"'}));
    EXPECT_EQ(show(t.exec), show({0xcc, 0x18, 0x07, 0x00, 0x03, 0x00}));
    t = tok("PRINT \"AB\"");
    EXPECT_EQ(show(t.exec), show({0xcc, 0x17, 0x05, 0x00, 0x02, 0x00}));
    t = tok("PRINT \"\"");
    EXPECT_EQ(show(t.exec), show({0xcc, 0x17, 0x03, 0x00, 0x00, 0x00}));
    // a string left open is closed and marks the line
    t = tok("10 PRINT \"abc");
    EXPECT_EQ(show(t.source), show({0xcc, ' ', '"', 'a', 'b', 'c', '"'}));
    EXPECT_EQ(show(t.exec), show({0xfd, 43}));
}

TEST_F(Tokens, VariablesStaticAndDynamic) {
    const exec_case cases[] = {
        {"A%=1", {0x02, 0x01, '=', 0x11}},
        {"@%=10", {0x02, 0x00, '=', 0x12, 0x09}},
        {"Z%=0", {0x02, 26, '=', 0x10}},
        {"A%?2=1", {0x0b, 0x01, '?', 0x12, 0x01, '=', 0x11}},
        {"A%!2=1", {0x0b, 0x01, '!', 0x12, 0x01, '=', 0x11}},
        // source 01 'A' '=' '1' at 6..9, executable form from 11
        {"A=1", {0x01, 0x04, 0x00, 0x00, 0x00, '=', 0x11}},
        // A%( and a% are ordinary names; the bracket after an array name is dropped
        {"A%(1)=2", {0x01, 0x08, 0x00, 0x00, 0x00, 0x11, ')', '=', 0x12, 0x01}},
        {"a%=2", {0x01, 0x05, 0x00, 0x00, 0x00, '=', 0x12, 0x01}},
        {"x$=y$", {0x01, 0x07, 0, 0, 0, '=', 0x01, 0x09, 0, 0, 0}},
    };
    check_exec(cases, std::size(cases));
    EXPECT_EQ(show(tok("A%=B%").source), show({'A', '%', '=', 'B', '%'}));
    EXPECT_EQ(show(tok("abc_1`=2").source), show({0x01, 'a', 'b', 'c', '_', '1', '`', '=', '2'}));
    // a[1] is the same reference as a(1)
    EXPECT_EQ(show(tok("PRINT a[1]").exec), show(tok("PRINT a(1)").exec));
    EXPECT_EQ(show(tok("PRINT a(1)").exec), show({0xcc, 0x01, 0x06, 0, 0, 0, 0x11, ')'}));
    // a().b(): the dot after a bracket is an operator, not a number
    tokenised t = tok("PRINT a().b()");
    EXPECT_EQ(t.exec[6], ')');
    EXPECT_EQ(t.exec[7], '.');
    EXPECT_EQ(t.exec[8], 0x01);
    // unless what follows the point was taken as a number with an exponent
    EXPECT_EQ(show(tok("PRINT a().E+2").exec), show({0xcc, 0x01, 0x09, 0, 0, 0, ')', 0x10}));
}

TEST_F(Tokens, KeywordsAndAbbreviations) {
    const exec_case cases[] = {
        {"P.1", {0xcc, 0x11}},
        {"E.", {0xa6}},
        {"PRINT T.1", {0xcc, 0xff, 0x3d, 0x11}},
        {"END2", {0xa3, 0x12, 0x01}},
        {"PRINTX", {0xcc, 0x01, 0x03, 0, 0, 0}},
        {"ENDX", {0x01, 0x05, 0, 0, 0}},
        {"COLOR 1", {0x98, 0x11}},
        {"COLOUR 1", {0x98, 0x11}},
        {"TEMPO 5", {0xde, 0x12, 0x04}},
        {"X=TEMPO", {0x01, 0x05, 0, 0, 0, '=', 0xff, 0x3e}},
        {"LISTO 7", {0xfc, 0x0d, 0x12, 0x06}},
        {"X=LISTO", {0x01, 0x05, 0, 0, 0, '=', 0xff, 0x2a}},
        {"HIMEM=1", {0xff, 0x01, '=', 0x11}},
        {"PRINT RND(6)", {0xcc, 0xff, 0x36, '(', 0x12, 0x05, ')'}},
        {"PRINT TAB(3)", {0xcc, 0xfe, 0x02, 0x12, 0x02, ')'}},
        {"PRINT LEFT$(A$,2)", {0xcc, 0xff, 0x04, 0x01, 0x09, 0, 0, 0, ',', 0x12, 0x01, ')'}},
        {"PRINT RETCODE", {0xcc, 0xff, 0x35}},
        {"PRINT XLATE$(A$)", {0xcc, 0xff, 0x43, 0x01, 0x07, 0, 0, 0, ')'}},
        {"DRAW BY 10,10", {0x9d, 0x12, 0x09, ',', 0x12, 0x09}},
        {"DRAWBY 10,10", {0x9d, 0x12, 0x09, ',', 0x12, 0x09}},
        {"FILL BY 10,10", {0xac, 0x12, 0x09, ',', 0x12, 0x09}},
        {"MOVE BY 1,2", {0xbd, 0x11, ',', 0x12, 0x01}},
        {"POINT BY 1,2", {0xca, 0x11, ',', 0x12, 0x01}},
        {"POINT TO 1,2", {0xcb, 0x11, ',', 0x12, 0x01}},
        {"POINT 1,2", {0xc9, 0x11, ',', 0x12, 0x01}},
        {"A=B<>C", {0x01, 8, 0, 0, 0, '=', 0x01, 11, 0, 0, 0, 0x8a, 0x01, 14, 0, 0, 0}},
        {"X+=1", {0x01, 4, 0, 0, 0, 0x8c, 0x11}},
        {"X-=1", {0x01, 4, 0, 0, 0, 0x88, 0x11}},
        {"PRINT 1>=2,1<=2,1<<2,1>>2,1>>>2",
         {0xcc, 0x11, 0x84, 0x12, 1, ',', 0x11, 0x85, 0x12, 1, ',', 0x11, 0x86, 0x12, 1, ',', 0x11, 0x81, 0x12,
          1, ',', 0x11, 0x87, 0x12, 1}},
        {"CASE X OF", {0x90, 0, 0, 0, 0, 0x01, 9, 0, 0, 0, 0xc0}},
        {"IF X PRINT", {0xb2, 0, 0, 0, 0, 0x01, 9, 0, 0, 0, 0xcc}},
        {"WHILE X", {0xeb, 0, 0, 0x01, 5, 0, 0, 0}},
        {"WHEN 1", {0xe9, 0, 0, 0x11}},
        {"OTHERWISE", {0xc5, 0, 0}},
        {"ELSE PRINT", {0xa1, 0, 0, 0xcc}},
        {"TRACE PROC", {0xe2, 0xcd}},
        {"TRACE ON", {0xe2, 0xc2}},
        {"TRACE 10", {0xe2, 0x12, 0x09}},
        {"REPEAT:UNTIL TRUE", {0xd2, ':', 0xe4, 0xe3}},
        {"PRINT::: 1", {0xcc, ':', 0x11}},
    };
    check_exec(cases, std::size(cases));
    // TOP is TO followed by the variable P
    EXPECT_EQ(show(tok("PRINT TOP").source), show({0xcc, ' ', 0xe1, 0x01, 'P'}));
    // stand-alone keywords are names when a letter follows; other characters do not matter
    EXPECT_EQ(tok("PRINT COUNTX").exec[1], 0x01);
    EXPECT_EQ(show(tok("PRINT COUNT1").exec), show({0xcc, 0xff, 0x1c, 0x11}));
    // an abbreviation longer than the keyword is the keyword and leaves the point
    EXPECT_EQ(show(tok("PRINTX.").source), show({0xcc, 0x01, 'X', '.'}));
}

TEST_F(Tokens, LowerCaseCommandsOnlyAtThePrompt) {
    EXPECT_EQ(show(tok("list").exec), show({0xfc, 0x09}));
    EXPECT_EQ(show(tok("LIST").exec), show({0xfc, 0x09}));
    EXPECT_EQ(show(tok("renumber").exec), show({0xfc, 0x13}));
    EXPECT_EQ(tok("10 list").exec[0], 0x01);
    EXPECT_EQ(tok("print 1").exec[0], 0x01);   // statements are never lower case
    EXPECT_EQ(show(tok("10 LIST").exec), show({0xfc, 0x09}));
    EXPECT_EQ(show(tok("L.").exec), show({0xfc, 0x09}));
    EXPECT_EQ(show(tok("NEW").exec), show({0xfc, 0x11}));
    EXPECT_EQ(show(tok("RUN").exec), show({0xd6}));
    EXPECT_EQ(show(tok("QUIT").exec), show({0xce}));
    // nor in EVAL and DATA texts and unnumbered lines of program files, where they are names
    EXPECT_EQ(tok("list", false).exec[0], 0x01);
    basicvars.load_line = 3;
    EXPECT_EQ(tok("old=new").exec[0], 0x01);
    EXPECT_EQ(show(tok("OLD").exec), show({0xfc, 0x12}));
    basicvars.load_line = 0;
}

TEST_F(Tokens, LineNumberReferences) {
    tokenised t = tok("GOTO 20");
    EXPECT_EQ(show(t.source), show({0xb1, ' ', 0x1e, 0x14, 0x00}));
    EXPECT_EQ(show(t.exec), show({0xb1, 0x1e, 0x14, 0x00, 0x00, 0x00}));

    t = tok("ON X GOTO 10,20");
    EXPECT_EQ(show(t.source), show({0xc2, ' ', 0x01, 'X', ' ', 0xb1, ' ', 0x1e, 10, 0, ',', 0x1e, 20, 0}));

    t = tok("IF X THEN 100 ELSE 200");
    EXPECT_EQ(show(t.source),
              show({0xb2, ' ', 0x01, 'X', ' ', 0xdf, ' ', 0x1e, 100, 0, ' ', 0x9f, ' ', 0x1e, 200, 0}));
    EXPECT_EQ(show(t.exec), show({0xb2, 0, 0, 0, 0, 0x01, 19, 0, 0, 0, 0xdf, 0x1e, 100, 0, 0, 0, 0x9f, 0, 0,
                                  0x1e, 200, 0, 0, 0}));

    EXPECT_EQ(show(tok("PRINT 10").exec), show({0xcc, 0x12, 0x09}));
    EXPECT_EQ(show(tok("GOSUB 1000").exec), show({0xb0, 0x1e, 0xe8, 0x03, 0, 0}));
    EXPECT_EQ(show(tok("RESTORE 256").exec), show({0xd4, 0x1e, 0x00, 0x01, 0, 0}));
    // anything but blanks, commas and line numbers ends the list
    EXPECT_EQ(show(tok("GOTO 10+5").exec), show({0xb1, 0x1e, 10, 0, 0, 0, '+', 0x12, 4}));
    // a line number above the range
    t = tok("GOTO 70000");
    EXPECT_EQ(show(t.exec), show({0xa3}));
    t = tok("10 GOTO 65279");
    EXPECT_EQ(show(t.exec), show({0xb1, 0x1e, 0xff, 0xfe, 0, 0}));
}

TEST_F(Tokens, StarCommandsAndVerbatimText) {
    // source d8 'C' 'A' 'T' at 6..9, executable form from 11
    EXPECT_EQ(show(tok("*CAT").exec), show({0xd8, 0x04, 0x00}));
    EXPECT_EQ(show(tok("*CAT").source), show({0xd8, 'C', 'A', 'T'}));
    EXPECT_EQ(show(tok("* **CAT").exec), show({0xd8, 0x04, 0x00}));
    EXPECT_EQ(show(tok("*").exec), show({}));
    EXPECT_EQ(show(tok("PRINT:*CAT").exec), show({0xcc, ':', 0xd8, 0x06, 0x00}));
    EXPECT_EQ(show(tok("A=2*3").exec), show({0x01, 6, 0, 0, 0, '=', 0x12, 1, '*', 0x12, 2}));
    // REM: nothing in the executable form, the text kept
    tokenised t = tok("REM hello PRINT");
    EXPECT_EQ(show(t.source), show({0xd1, ' ', 'h', 'e', 'l', 'l', 'o', ' ', 'P', 'R', 'I', 'N', 'T'}));
    EXPECT_EQ(show(t.exec), show({}));
    EXPECT_EQ(show(tok("PRINT:REM x").exec), show({0xcc, ':'}));
    // DATA: source 99 ' ' '1' ',' '2' at 6..10, executable form from 12, distance to the blank
    t = tok("DATA 1,2");
    EXPECT_EQ(show(t.source), show({0x99, ' ', '1', ',', '2'}));
    EXPECT_EQ(show(t.exec), show({0x99, 0x05, 0x00}));
    // LISTIF: the distance is from the second token byte to the first non-blank
    EXPECT_EQ(show(tok("LISTIF X").exec), show({0xfc, 0x0b, 0x03, 0x00}));
    EXPECT_EQ(show(tok("LVAR").exec), show({0xfc, 0x10, 0x02, 0x00}));
}

TEST_F(Tokens, ProcAndFnCalls) {
    // source cd 'f' 'o' 'o' '(' '1' ')' at 6..12, executable form from 14
    tokenised t = tok("PROCfoo(1)");
    EXPECT_EQ(show(t.source), show({0xcd, 'f', 'o', 'o', '(', '1', ')'}));
    EXPECT_EQ(show(t.exec), show({0x0c, 0x08, 0, 0, 0, '(', 0x11, ')'}));
    t = tok("X=FNbar");
    EXPECT_EQ(show(t.exec), show({0x01, 7, 0, 0, 0, '=', 0x0c, 0x0b, 0, 0, 0}));
    t = tok("DEF PROCa_1");
    EXPECT_EQ(show(t.exec), show({0x9a, 0x0c, 0x06, 0, 0, 0}));
}

TEST_F(Tokens, TypedTokenBytes) {
    EXPECT_EQ(show(tok("\xcc 1").exec), show({0xcc, 0x11}));
    EXPECT_EQ(show(tok("X=\xff\x3e").exec), show({0x01, 5, 0, 0, 0, '=', 0xff, 0x3e}));
    EXPECT_EQ(show(tok("\xde 1").exec), show({0xde, 0x11}));
    EXPECT_EQ(show(tok("10 \xfd").exec), show({0xfd, 5}));
    EXPECT_EQ(show(tok("10 \xef").exec), show({0xfd, 5}));
    EXPECT_EQ(show(tok("10 \xff\x0c").exec), show({0xfd, 5}));
    EXPECT_EQ(show(tok("10 X=\xde").exec), show({0xfd, 5}));   // the statement form elsewhere
    EXPECT_EQ(show(tok("10 \xff").exec), show({0xfd, 5}));     // a prefix at the end of the text
}

TEST_F(Tokens, BadLinesAreMarked) {
    const exec_case cases[] = {
        {"10 PRINT (1", {0xfd, 41}},
        {"10 PRINT 1)", {0xfd, 40}},
        {"10 PRINT )(", {0xfd, 40}},
        {"10 PRINT &", {0xfd, 5}},
        {"10 PRINT %2", {0xfd, 5}},
        {"10 PRINT LEFT$(A$", {0xfd, 41}},
        {"PRINT (1", {0xa3}},   // an immediate line then does nothing
        {"10 [", {'['}},        // assembler brackets are not counted
        {"10 A(1]", {0x01, 5, 0, 0, 0, 0x11, ')'}},
    };
    check_exec(cases, std::size(cases));
    tokenised t = tok("70000 PRINT");
    EXPECT_EQ(t.lineno, 0u);
    EXPECT_EQ(show(t.exec), show({0xfd, 11}));
    EXPECT_EQ(show(tok("10 PRINT (1").source), show({0xcc, ' ', '(', '1'}));   // still listable
}

TEST_F(Tokens, WarningsNameTheProblem) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"10 PRINT (1", "Warning: number of '(' in line exceeds the number of ')'"},
        {"10 PRINT 1)", "Warning: number of '(' in line is less than the number of ')'"},
        {"10 PRINT &", "Warning: bad hexadecimal constant"},
        {"10 PRINT %", "Warning: bad binary constant"},
        {"10 PRINT \"x", "Warning: '\"' missing"},
        {"70000 PRINT", "Warning: line number is outside the range 0..65279"},
        {"10 \xfd", "Value entered is not a legal token value"},
        {"10 PRINT 1E400", "Warning: exponent is too large"},
    };
    for (const auto& c : cases) {
        tok(c.text);
        EXPECT_STREQ(get_lasterror(), c.message) << c.text;
    }
}

TEST_F(Tokens, ControlCharactersBecomeBlanks) {
    EXPECT_EQ(show(tok("PRINT\x01\x1e\x7f" "1").source), show({0xcc, ' ', ' ', ' ', '1'}));
    EXPECT_EQ(show(tok("PRINT\t1").source), show({0xcc, '\t', '1'}));
}

TEST_F(Tokens, OverlongLinesAreRefused) {
    std::string text = "PRINT \"" + std::string(1010, 'x') + "\"";
    EXPECT_TRUE(raises([&] { tok(text); }));
    EXPECT_STREQ(get_lasterror(), "Line is longer than 1024 characters");
    // the longest line that fits: 1023 bytes, the last at index 1022
    std::string fits = "REM" + std::string(1014, 'x');
    EXPECT_FALSE(raises([&] { tok(fits); }));
    EXPECT_EQ(get_linelen(basicvars.thisline), 1023u);
    EXPECT_TRUE(raises([&] { tok(fits + "x"); }));
}

TEST_F(Tokens, SkipTokenAndIsvalid) {
    tok("10 IF A THEN PRINT \"x\";2.5:GOTO 20 ELSE LISTIF Z");
    EXPECT_TRUE(isvalid(basicvars.thisline));
    waddr p = basicvars.thisline + get_exec(basicvars.thisline);
    int steps = 0;
    while (byte_at(p) != 0) p = skip_token(p), ++steps;
    EXPECT_EQ(p, basicvars.thisline + get_linelen(basicvars.thisline) - 1);
    EXPECT_EQ(steps, 12);

    const waddr line = basicvars.thisline;
    auto damaged = [&](auto change) {
        tok("10 PRINT A$");
        change();
        return isvalid(line);
    };
    EXPECT_FALSE(damaged([&] { put16(line, 65280); }));
    EXPECT_FALSE(damaged([&] { put16(line + 2, 6); }));
    EXPECT_FALSE(damaged([&] { put16(line + 2, 1025); }));
    EXPECT_FALSE(damaged([&] { put16(line + 4, 5); }));
    EXPECT_FALSE(damaged([&] { set_byte(line + get_exec(line), 'A'); }));   // letters are not tokens
    EXPECT_FALSE(damaged([&] { set_byte(line + get_exec(line), 0x0e); }));
    EXPECT_FALSE(damaged([&] { set_byte(line + get_exec(line), 0xee); }));
    EXPECT_FALSE(damaged([&] { set_byte(line + get_linelen(line) - 1, ':'); }));   // no terminator
    EXPECT_FALSE(damaged([&] { put16(line + 2, get_linelen(line) - 2); }));      // operand past the end
    EXPECT_FALSE(damaged([&] {
        set_byte(line + get_exec(line), 0xff);
        set_byte(line + get_exec(line) + 1, 0x0c);
    }));
    EXPECT_TRUE(damaged([] {}));

    set_byte(basicvars.thisline + 20, 0x19);
    EXPECT_TRUE(raises([] { skip_token(basicvars.thisline + 20); }));   // "Bad program"
}

TEST_F(Tokens, SkipSourceAndSkipName) {
    const std::uint8_t text[] = {0x1e, 0x00, 0x01, 'a', 'b', '1', '$', '(', 'x', 0xff, 0x1e, 0};
    const waddr at = basicvars.string_work;
    std::memcpy(host(at), text, sizeof text);
    EXPECT_EQ(skip_source(at), at + 3);
    EXPECT_EQ(skip_source(at + 2), at + 3);
    EXPECT_EQ(skip_source(at + 9), at + 11);
    EXPECT_EQ(skip_source(at + 11), at + 11);
    EXPECT_EQ(skip_name(at + 3), at + 8);   // ab1$(
    EXPECT_EQ(skip_name(at + 8), at + 9);   // x
}

TEST_F(Tokens, ListingNames) {
    EXPECT_STREQ(onebyte_name(0x80), "AND");
    EXPECT_STREQ(onebyte_name(0x9d), "DRAW BY");
    EXPECT_STREQ(onebyte_name(0xcb), "POINT TO");
    EXPECT_STREQ(onebyte_name(0xa2), "ELSE");
    EXPECT_STREQ(onebyte_name(0xd8), "*");
    EXPECT_STREQ(onebyte_name(0xed), "WIDTH");
    EXPECT_EQ(onebyte_name(0xee), nullptr);
    EXPECT_STREQ(command_name(0x1a), "TWINO");
    EXPECT_STREQ(command_name(0x0d), "LISTO");
    EXPECT_EQ(command_name(0x1b), nullptr);
    EXPECT_STREQ(printfn_name(0x02), "TAB(");
    EXPECT_EQ(printfn_name(0x03), nullptr);
    EXPECT_STREQ(function_name(0x01), "HIMEM");
    EXPECT_STREQ(function_name(0x0b), "TIME$");
    EXPECT_EQ(function_name(0x0c), nullptr);
    EXPECT_STREQ(function_name(0x35), "RETCODE");
    EXPECT_STREQ(function_name(0x43), "XLATE$(");
    EXPECT_EQ(function_name(0x44), nullptr);
}

// Every keyword and its shortest abbreviation tokenise to the same bytes as the listing name.
TEST_F(Tokens, EveryListingNameTokenisesBack) {
    for (int t = 0x80; t <= 0xed; ++t) {
        const char* name = onebyte_name(std::uint8_t(t));
        if (name[0] < 'A' || name[0] > 'Z') continue;   // operators and "*"
        tokenised r = tok(std::string("X=") + name);
        ASSERT_GE(r.source.size(), 4u) << name;
        int got = r.source[3];
        int want = t;
        if (t == tk_case || t == tk_else || t == tk_xlhelse || t == tk_lhelse || t == tk_blockif ||
            t == tk_singlif || t == tk_otherwise || t == tk_when || t == tk_while)
            want = (t == tk_lhelse || t == tk_xlhelse) ? tk_xelse : (t == tk_singlif ? tk_xif : t - 1);
        if (t == tk_tempo) continue;   // has a different token away from a statement's start
        EXPECT_EQ(got, want) << name;
    }
    for (int s = 0x01; s <= 0x43; ++s) {
        const char* name = function_name(std::uint8_t(s));
        if (name == nullptr || s == tf_listofn) continue;
        tokenised r = tok(std::string("X=") + name);
        ASSERT_GE(r.source.size(), 5u) << name;
        EXPECT_EQ(r.source[3], 0xff) << name;
        EXPECT_EQ(r.source[4], s) << name;
    }
}

// ---- cached references ----

TEST_F(Tokens, BranchesAreClearedBackToLineNumbers) {
    const waddr line10 = add_line("10 GOTO 20:IF X THEN 20 ELSE 10");
    const waddr line20 = add_line("20 PRINT");
    const bytes fresh = line_bytes(line10);
    // resolve as the statements would
    waddr p = find_token(line10, tk_xlinenum);
    set_byte(p, tk_linenum);
    set_address(p, line20 + get_exec(line20));
    EXPECT_TRUE(basicvars.run_flags & rf_has_offsets);
    waddr ifp = find_token(line10, tk_xif);
    set_byte(ifp, tk_singlif);
    waddr elsep = find_token(line10, tk_xelse);
    set_byte(elsep, tk_else);
    clear_branches(line10);
    EXPECT_EQ(byte_at(p), tk_xlinenum);
    EXPECT_EQ(get_linenum(p), 20u);
    EXPECT_EQ(byte_at(ifp), tk_xif);
    EXPECT_EQ(byte_at(elsep), tk_xelse);
    EXPECT_EQ(show(line_bytes(line10)), show(fresh));
}

TEST_F(Tokens, VariablesAreClearedBackToNames) {
    // a string with marker bytes in it and a line number whose low byte is the PROC token
    const waddr line = add_line("10 A$=\"\x01\x1e\xcd\":GOTO 205:B=C(1)+D%:PROCx(E):TRACE PROC:CASE F OF");
    const bytes fresh = line_bytes(line);
    std::uint8_t resolved[] = {tk_stringvar, tk_floatvar, tk_arrayref, tk_intvar, tk_floatvar};
    int n = 0;
    for (waddr p = line + get_exec(line); byte_at(p) != 0; p = skip_token(p)) {
        if (byte_at(p) == tk_xvar) {
            set_byte(p, resolved[n++ % 5]);
            set_address(p, 1234);
        } else if (byte_at(p) == tk_xprocfn) {
            set_byte(p, tk_procfn);
            set_address(p, 4321);
        } else if (byte_at(p) == tk_xcase) {
            set_byte(p, tk_case);
            set_address(p, 999);
        }
    }
    EXPECT_EQ(n, 5);
    clear_varaddrs(line);
    EXPECT_EQ(show(line_bytes(line)), show(fresh));
    // the same through the whole program
    for (waddr p = line + get_exec(line); byte_at(p) != 0; p = skip_token(p))
        if (byte_at(p) == tk_xvar) set_byte(p, tk_intvar), set_address(p, 1);
    clear_varptrs();
    EXPECT_EQ(show(line_bytes(line)), show(fresh));
}

TEST_F(Tokens, RenumberPassesRewriteOnlyLineNumberItems) {
    const waddr line10 = add_line("10 X=EOF#1:GOTO 20:GOSUB 30");
    const waddr line20 = add_line("20 PRINT");
    resolve_linenums(line10);
    const waddr gotop = find_token(line10, tk_linenum);
    EXPECT_EQ(get32(gotop + 1), line20);   // the start of the line for now
    waddr gosubp = find_token(line10, tk_xlinenum);   // line 30 does not exist
    EXPECT_EQ(get_linenum(gosubp), 30u);
    save_lineno(line10, 100);
    save_lineno(line20, 200);
    reset_linenums(line10);
    EXPECT_STREQ(get_lasterror(), "Warning: could not find line 30 when renumbering program");
    EXPECT_EQ(get32(gotop + 1), line20 + get_exec(line20));
    tokenised expected = tokenise_at(basicvars.string_work, "10 X=EOF#1:GOTO 200:GOSUB 30");
    bytes source;
    for (std::uint32_t i = line_source; i + 1 < get_exec(line10); ++i) source.push_back(byte_at(line10 + i));
    EXPECT_EQ(show(source), show(expected.source));
    // and back to an unresolved reference with the new number
    clear_branches(line10);
    EXPECT_EQ(byte_at(gotop), tk_xlinenum);
    EXPECT_EQ(get_linenum(gotop), 200u);
}

TEST_F(Tokens, DamagedLinesRaiseErrorsInsteadOfCrashing) {
    const waddr line = add_line("10 A=B");
    const waddr p = find_token(line, tk_xvar);
    set_byte(line + line_source, 'Q');   // the 0x01 of A gone: the forms disagree
    set_byte(p, tk_intvar);
    EXPECT_TRUE(raises([&] { clear_varaddrs(line); }));
    put16(line + 2, 3);
    EXPECT_TRUE(raises([&] { clear_varaddrs(line); }));
    EXPECT_TRUE(raises([&] { clear_varptrs(); }));
}

// Random lines never crash the tokeniser, and whatever it stores is a valid line whose
// references the walkers can follow.
TEST_F(Tokens, RandomLinesTokeniseToValidLines) {
    std::mt19937 rng(12345);
    const char* pieces[] = {"PRINT", "GOTO", " ", "1", "9", ".", "E", "e", "&", "%", "\"", "(", ")", "[", "]", ":",
                            "*", "A", "a", "%", "$", ",", "PROC", "FN", "REM", "DATA", "TRACE", "ELSE", "THEN",
                            "DRAW", "BY", "TO", "@", "?", "!", "<", ">", "=", "+", "-", "X%", "LISTIF", "CASE",
                            "IF", "P.", "1E", "\xcd", "\xff", "\xfc\x0b", "\x01", "\x1e", "\t", "\x7f", "\xe2", ").E"};
    int valid = 0;
    for (int round = 0; round < 20000; ++round) {
        std::string text = "10 ";
        const int n = int(rng() % 40);
        for (int i = 0; i < n; ++i) {
            if (rng() % 4 == 0) {
                char c = char(rng() % 255 + 1);
                text += c;
            } else {
                text += pieces[rng() % std::size(pieces)];
            }
        }
        bool failed = raises([&] { tokenize(text.c_str(), basicvars.thisline, true); });
        if (failed) continue;
        ASSERT_TRUE(isvalid(basicvars.thisline)) << show(bytes(text.begin(), text.end()));
        ASSERT_FALSE(raises([] {
            clear_varaddrs(basicvars.thisline);
            clear_branches(basicvars.thisline);
        })) << show(bytes(text.begin(), text.end()));
        ++valid;
    }
    EXPECT_GT(valid, 19000);
}

// ---- listing and tokenising again ----

namespace {

// The listing of `line` with LISTO 1, a blank after the line number (so that a line whose text
// starts with a digit lists as its own number and not a longer one).
std::string listing(waddr line) {
    basicvars.list_flags = 1;
    reset_indent();
    char* text = reinterpret_cast<char*>(host(basicvars.string_work));
    expand(line, text);
    return text;
}

// The whole stored line of `text` as bytes.
bytes stored(const std::string& text) {
    tokenize(text.c_str(), basicvars.thisline, true);
    bytes b;
    for (std::uint32_t i = 0; i < get_linelen(basicvars.thisline); ++i) b.push_back(byte_at(basicvars.thisline + i));
    return b;
}

}  // namespace

TEST_F(Tokens, ListedLinesTokeniseToTheSameBytes) {
    const char* lines[] = {
        "10 PRINT \"A\"\"B\";A%,a%(1),@%:GOTO 20",
        "20 IF X THEN 100 ELSE 200",
        "30 ON X GOSUB 10,20,30:RESTORE 40",
        "40 DRAW BY 10,10:POINT TO 1,2:FILL BY 3,4:MOVEBY 5,6",
        "50 DATA 1,\"two\",  three",
        "60 REM anything (( goes \"",
        "70 *echo hello",
        "80 DEF PROCx(a$,b%):LOCAL c:ENDPROC",
        "90 X=TEMPO:TEMPO 5:A=TOP:B=&FF+%101-1.5E-3",
        "100 ELSE PRINT a[1]+a().b()",
        "110 CASE X OF:WHEN 1,2:OTHERWISE PRINT:ENDCASE",
        "120 REPEAT:X+=1:Y-=2:UNTIL X>=10 OR Y<=0 AND Z<>1",
        "130 PRINT 1<<2>>3>>>4, LEFT$(A$,2), MID$(A$,1,2), TAB(3) SPC 2",
        "140 WHILE X:ENDWHILE:TRACE PROC:TRACE ON",
        "150 PRINT 1.2.3, .5.3, 1ELSE 2",
        "160 X = FNfoo(1) + EOF#1",
    };
    for (const char* text : lines) {
        const bytes first = stored(text);
        const std::string listed = listing(basicvars.thisline);
        EXPECT_EQ(show(stored(listed)), show(first)) << text << " listed as " << listed;
    }
    // the listing is the text, with keywords written out in full
    stored("10 P.\"x\";:E.");
    EXPECT_EQ(listing(basicvars.thisline), "   10 PRINT\"x\";:ENDPROC");
}

// Listing a random line and tokenising the listing again soon reaches a fixed point. A round can
// still change the line: abbreviations expand, and a keyword that took the rest of the line as
// text (LISTIF, REM) can become part of a longer name once written out, so that the text after it
// is tokenised afresh. Token bytes typed directly are left out: they do not start a line-number
// list, while the keyword they list as does.
TEST_F(Tokens, RandomLinesSettleUnderListingAndTokenisingAgain) {
    std::mt19937 rng(777);
    const char* pieces[] = {"PRINT", "GOTO", " ", "1", "9", ".", "E", "e", "&", "%", "\"", "(", ")", "[", "]",
                            ":", "*", "A", "a", "%", "$", ",", "PROC", "FN", "REM", "DATA", "TRACE", "ELSE",
                            "THEN", "DRAW", "BY", "TO", "@", "?", "!", "<", ">", "=", "+", "-", "X%", "LISTIF",
                            "CASE", "IF", "P.", "1E", "\t", "LEFT$(", "END", "COUNT", "E.", "TIME$", "ON",
                            "list", "_", "`", "#", "~", ";", "OFF", "RUN", "FILEPATH$", "TEXTSAVEO"};
    // the line number and the source form; the executable form can change where a round closed a
    // string and so removed one of the line's errors
    auto source_of = [](const bytes& line) {
        bytes b(line.begin() + line_source, line.begin() + get_exec(basicvars.thisline));
        b.push_back(line[0]);
        b.push_back(line[1]);
        return b;
    };
    for (int round = 0; round < 20000; ++round) {
        std::string text = "10 ";
        const int n = int(rng() % 40);
        for (int i = 0; i < n; ++i) text += pieces[rng() % std::size(pieces)];
        bool settled = false;
        bool failed = raises([&] {
            bytes before = source_of(stored(text));
            for (int pass = 0; pass < 8 && !settled; ++pass) {
                bytes after = source_of(stored(listing(basicvars.thisline)));
                settled = after == before;
                before = after;
            }
        });
        if (failed) continue;
        ASSERT_TRUE(settled) << text;
    }
}
