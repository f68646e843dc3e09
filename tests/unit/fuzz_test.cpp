// fuzz_test.cpp - random and damaged input against the tokeniser, the lister, the evaluator at
// the prompt and the program loader: each must end in a result or a Basic error, never a crash.
//
// Every generator is seeded with a fixed number, so a failure repeats exactly; the case that
// failed is named in the message. Anything other than basic_unwind escaping is a failure too.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <csignal>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/heap.h"
#include "core/statement.h"
#include "program/editor.h"
#include "program/tokens.h"
#include "statements/stack.h"
#include "variables/variables.h"

namespace {

// Output of the cases (error reports, PRINT, diagnostics) goes to /dev/null while one is alive.
struct quiet_output {
    int saved_out;
    int saved_err;
    int null_output;
    quiet_output() {
        std::fflush(stdout);
        std::fflush(stderr);
        saved_out = dup(1);
        saved_err = dup(2);
        null_output = open("/dev/null", O_WRONLY);
        dup2(null_output, 1);
        dup2(null_output, 2);
    }
    ~quiet_output() {
        std::fflush(stdout);
        std::fflush(stderr);
        dup2(saved_out, 1);
        dup2(saved_err, 2);
        close(saved_out);
        close(saved_err);
        close(null_output);
    }
};

void fresh_interpreter() {
    release_workspace();
    ASSERT_TRUE(init_workspace(0));
    clear_program();
    init_interpreter();
    basicvars.misc_flags &= ~mf_recoverable;
    basicvars.run_flags &= ~(rf_close_on_error | rf_quit_at_end);
}

// Runs `body`; a Basic error is an answer like any other.
template <class Body> bool completes(Body body) {
    try {
        body();
        return true;
    } catch (const basic_unwind&) {
        basicvars.current = null_addr;
        basicvars.run_flags &= ~rf_running;
        return false;
    }
}

// Runs `text` as an immediate line; true when it ended without an error. (Running off the end of
// the line unwinds too, so the error text tells the two apart.)
bool run_line(const std::string& text) {
    init_errors();
    const std::string none = get_lasterror();
    completes([&] {
        tokenize(text.c_str(), basicvars.thisline, false);
        exec_thisline();
    });
    return get_lasterror() == none;
}

std::vector<std::uint8_t> line_bytes(waddr line) {
    std::uint32_t length = get_linelen(line);
    return {host(line), host(line) + length};
}

// Realistic lines to mutate: every kind of token, constant and reference.
const char* const corpus[] = {
    "PRINT \"Hello, world\";TAB(10);SPC 3;~255,A%'B$",
    "A%=&FF+%1011-1E3*2.5E-2/7 DIV 3 MOD 2",
    "IF X>3 THEN PRINT \"big\" ELSE PRINT \"small\"",
    "FOR I%=1 TO 10 STEP 2:NEXT I%",
    "REPEAT A+=1:UNTIL A>=10 OR B<>2 AND NOT C",
    "WHILE LEN(A$)<20:A$+=\"x\":ENDWHILE",
    "DEF PROCname(A%,B$,RETURN C):LOCAL D:ENDPROC",
    "DEF FNsum(A(),N%)=SUM(A())+N%",
    "DIM A%(10),B(2,3),C$(4),D% 100",
    "GOTO 100:GOSUB 2000:RESTORE 300:ON X% GOTO 10,20,30 ELSE 40",
    "CASE X% OF",
    "WHEN 1,2:PRINT \"one or two\"",
    "OTHERWISE PRINT MID$(A$,2,3);LEFT$(A$);RIGHT$(A$,2)",
    "?A%=1:!(B%+4)=-1:$C%=\"text\":|D%=PI",
    "X=EVAL(\"1+\"+STR$(2))+VAL(\"3E2\")+INSTR(A$,\"b\",2)",
    "DATA 1,\"two\",  three ,4.5E6,&FF",
    "READ A,B$,C%:RESTORE",
    "REM anything at all <>&%$\"",
    "ON ERROR LOCAL PRINT REPORT$;ERL:END",
    "SWAP A,B:SWAP A$(),B$()",
    "*CAT",
    "OSCLI \"echo\"+A$",
    "LOMEM=TOP+100:HIMEM=HIMEM-256:PAGE=PAGE",
    "X%=A%<<2>>1>>>3 EOR &DEADBEEF",
    "PROCname(1,\"two\",Z):A=FNsum(B(),3)",
    "MODE 7:COLOUR 3:GCOL 0,1:PLOT 85,100,200:MOVE 0,0:DRAW 1279,1023",
    "TRACE ON:TRACE PROC:TRACE OFF",
    "VDU 23,1,0;0;0;0;:VDU 7",
    "INPUT \"Name\",N$:INPUT LINE L$",
    "PRINT#1,A:INPUT#1,B:BPUT#2,65:C=BGET#2:CLOSE#0",
    "A$=STRING$(10,\"ab\")+CHR$(65)+GET$+INKEY$(10)",
    "LET Z=-(1)--2+ +3:Z=Z^2",
    "ENDCASE:ENDIF:ENDPROC:END:STOP",
    "LIBRARY \"lib\":INSTALL \"lib2\"",
    "X=ABS-1+ACS 0.5+ASN 0+ATN 1+COS 0+DEG 1+EXP 1+INT 2.5+LN 2+LOG 10+RAD 180",
    "A=TOP:B=END:C=COUNT:D=POS:E=VPOS:F=TIME:TIME=0",
    "LOCAL ERROR:RESTORE ERROR:ERROR 100,\"custom\"",
    "IF A THEN",
    "ELSE",
    "X=TRUE:Y=FALSE:Z=RND(10):W=RND(-1):V=SGN-3",
};

// Characters a mutation may put in: every printable byte and a few others.
char random_char(std::mt19937& rng) {
    static const char specials[] = "\"&%$()[]:;,.'~*?!|^<>=+-/\\@_` \t";
    switch (rng() % 6) {
    case 0: return specials[rng() % (sizeof specials - 1)];
    case 1: return char(0x80 + rng() % 0x80);                     // high bytes
    case 2: return char(1 + rng() % 31);                          // control characters
    case 3: return char('0' + rng() % 10);
    default: return char(0x20 + rng() % 0x5f);
    }
}

std::string mutate(std::string s, std::mt19937& rng) {
    int edits = 1 + int(rng() % 4);
    for (int i = 0; i < edits; ++i) {
        std::size_t at = s.empty() ? 0 : rng() % (s.size() + 1);
        switch (rng() % 5) {
        case 0: s.insert(at, 1, random_char(rng)); break;
        case 1: if (at < s.size()) s.erase(at, 1 + rng() % 4); break;
        case 2: if (at < s.size()) s[at] = random_char(rng); break;
        case 3: s.insert(at, corpus[rng() % std::size(corpus)]); break;   // splice another line
        default: if (at < s.size()) s.insert(at, s.substr(at, rng() % 8)); break;
        }
    }
    if (s.size() > 1200) s.resize(1200);
    return s;
}

// Keyword soup: words and symbols the tokeniser knows, in any order.
std::string soup(std::mt19937& rng) {
    static const char* const words[] = {
        "PRINT", "IF", "THEN", "ELSE", "FOR", "TO", "STEP", "NEXT", "GOTO", "GOSUB", "DEF", "PROC", "FN",
        "LOCAL", "DIM", "REM", "DATA", "CASE", "OF", "WHEN", "ENDCASE", "TOP", "PAGE", "LEFT$(", "MID$(",
        "STRING$(", "TAB(", "SPC", "AND", "OR", "NOT", "DIV", "MOD", "LISTIF", "LVAR", "LIST", "RUN", "EDIT",
        "A", "B$", "C%", "D(", "X", ")", "(", ",", ":", "\"", "=", "<>", "+=", "-=", "1", "10", "&FF", "%11",
        "1E400", "1.5", " ", " ", "P.", "E.", "?", "!", "$", "|", "#", "[", "]", "ELSEIF", "ENDIF", "END",
    };
    std::string s;
    int count = 1 + int(rng() % 20);
    for (int i = 0; i < count; ++i) s += words[rng() % std::size(words)];
    return s;
}

// An expression of bounded depth over constants, the variables made by `make_variables`, the
// built-in functions and operators, and indirection at random addresses.
struct expression_source {
    std::mt19937& rng;

    std::string number() {
        static const char* const constants[] = {"0", "1", "-1", "2147483647", "-2147483648", "&7FFFFFFF",
                                                "&FFFFFFFF", "%101", "1E308", "1E-308", "0.5", "3.25E2",
                                                "PI", "TRUE", "FALSE", "1E10", "-0", "65536", "255"};
        if (rng() % 3 == 0) return std::to_string(int(rng() % 2001) - 1000);
        return constants[rng() % std::size(constants)];
    }
    std::string address() {
        static const char* const bases[] = {"PAGE", "TOP", "LOMEM", "END", "HIMEM", "HIMEM-8", "0", "-4",
                                            "&7FFFFFFF", "&80000000", "65536*8", "END+256"};
        std::string b = bases[rng() % std::size(bases)];
        return rng() % 2 ? b : "(" + b + "+" + std::to_string(int(rng() % 64) - 32) + ")";
    }
    std::string num(int depth) {
        if (depth <= 0) return rng() % 4 ? number() : std::string(rng() % 2 ? "A%" : "B");
        static const char* const binary[] = {"+", "-", "*", "/", " DIV ", " MOD ", "^", " AND ", " OR ",
                                             " EOR ", "=", "<>", "<", ">=", "<<", ">>", ">>>"};
        static const char* const unary[] = {"ABS", "SQR", "LN", "LOG", "EXP", "SIN", "COS", "TAN", "ATN",
                                            "ACS", "ASN", "INT", "SGN", "NOT", "-", "RND", "DEG", "RAD"};
        switch (rng() % 12) {
        case 0: case 1: case 2:
            return num(depth - 1) + binary[rng() % std::size(binary)] + num(depth - 1);
        case 3: return std::string(unary[rng() % std::size(unary)]) + "(" + num(depth - 1) + ")";
        case 4: return "LEN(" + str(depth - 1) + ")";
        case 5: return "ASC(" + str(depth - 1) + ")";
        case 6: return "INSTR(" + str(depth - 1) + "," + str(depth - 1) + "," + num(depth - 1) + ")";
        case 7: return "VAL(" + str(depth - 1) + ")";
        case 8: {
            static const char* const ind[] = {"?", "!", "|"};
            return std::string(ind[rng() % 3]) + address();
        }
        case 9: return rng() % 2 ? "D%(" + num(depth - 1) + ")" : "E(" + num(0) + "," + num(0) + ")";
        case 10: return rng() % 2 ? "SUM(D%())" : "DIM(E()," + num(0) + ")";
        default: return "(" + num(depth - 1) + ")";
        }
    }
    std::string str(int depth) {
        static const char* const texts[] = {"\"\"", "\"abc\"", "\"a\"\"b\"", "C$", "F$(1)", "F$(2)"};
        if (depth <= 0) return texts[rng() % std::size(texts)];
        switch (rng() % 10) {
        case 0: case 1: return str(depth - 1) + "+" + str(depth - 1);
        case 2: return "LEFT$(" + str(depth - 1) + "," + num(depth - 1) + ")";
        case 3: return "MID$(" + str(depth - 1) + "," + num(depth - 1) + "," + num(depth - 1) + ")";
        case 4: return "RIGHT$(" + str(depth - 1) + "," + num(depth - 1) + ")";
        case 5: return "STRING$(" + num(depth - 1) + "," + str(depth - 1) + ")";
        case 6: return "CHR$(" + num(depth - 1) + ")";
        case 7: return rng() % 2 ? "STR$(" + num(depth - 1) + ")" : "STR$~(" + num(depth - 1) + ")";
        case 8: return "$" + address();
        default: return "EVAL(\"" + std::string(rng() % 2 ? "C$+\"\"x\"\"" : "A%*2") + "\")";
        }
    }
    std::string any(int depth) { return rng() % 3 ? num(depth) : str(depth); }
};

// Statements that poke memory and move the heap limits, with random operands.
std::string statement(expression_source& e) {
    std::mt19937& rng = e.rng;
    switch (rng() % 14) {
    case 0: return "?" + e.address() + "=" + e.num(1);
    case 1: return "!" + e.address() + "=" + e.num(1);
    case 2: return "|" + e.address() + "=" + e.num(1);
    case 3: return "$" + e.address() + "=" + e.str(1);
    case 4: return "C$=" + e.str(3);
    case 5: return "F$(" + e.num(0) + ")=" + e.str(2);
    case 6: return "A%=" + e.num(3) + ":B=" + e.num(2);
    case 7: return "D%(" + e.num(0) + ")=" + e.num(2);
    case 8: return "DIM G" + std::to_string(rng() % 5) + "% " + e.num(1);
    case 9: return "DIM H" + std::to_string(rng() % 5) + "(" + e.num(0) + "," + e.num(0) + ")";
    case 10: return "LOMEM=" + e.address();
    case 11: return "HIMEM=" + e.address();
    case 12: return "SWAP C$,F$(" + e.num(0) + ")";
    default: return "PRINT " + e.any(3) + ";" + e.any(2);
    }
}

void make_variables() {
    const std::string setup = "A%=7:B=2.5:C$=\"text\":DIM D%(5),E(2,3),F$(3):F$(1)=\"one\":F$(2)=STRING$(300,\"z\")";
    if (!run_line(setup)) ADD_FAILURE() << "setting up the variables failed: " << get_lasterror();
}

// A program file: `count` lines of random bytes in the tokenised or the text layout, or a valid
// tokenised file with some bytes damaged.
std::vector<std::uint8_t> random_file(std::mt19937& rng) {
    std::vector<std::uint8_t> f;
    switch (rng() % 4) {
    case 0: {   // noise
        std::size_t n = rng() % 600;
        for (std::size_t i = 0; i < n; ++i) f.push_back(std::uint8_t(rng()));
        break;
    }
    case 1: {   // text lines, some with numbers, some with odd bytes
        int lines = int(rng() % 12);
        for (int i = 0; i < lines; ++i) {
            std::string s = rng() % 4 ? std::to_string(rng() % 70000) + " " : std::string();
            s += mutate(corpus[rng() % std::size(corpus)], rng);
            if (rng() % 20 == 0) s.append(1100, 'x');
            f.insert(f.end(), s.begin(), s.end());
            f.push_back(rng() % 5 ? '\n' : std::uint8_t(rng() % 2 ? '\r' : 0));
        }
        break;
    }
    default: {   // tokenised layout: CR, number high and low, length, body; then CR &FF
        int lines = int(rng() % 10);
        for (int i = 0; i < lines; ++i) {
            std::size_t body = rng() % 40;
            f.push_back(0x0d);
            f.push_back(std::uint8_t(rng() % 4 ? 0 : rng()));
            f.push_back(std::uint8_t(10 * (i + 1)));
            f.push_back(std::uint8_t(rng() % 8 ? body + 4 : rng()));
            for (std::size_t j = 0; j < body; ++j)
                f.push_back(std::uint8_t(rng() % 2 ? 0x80 + rng() % 0x80 : 0x20 + rng() % 0x5f));
        }
        f.push_back(0x0d);
        f.push_back(rng() % 8 ? 0xff : std::uint8_t(rng()));
        if (rng() % 3 == 0)
            for (int k = 0; k < 5; ++k)
                if (!f.empty()) f[rng() % f.size()] = std::uint8_t(rng());
        break;
    }
    }
    return f;
}

// A program whose PROCs and FNs the statement cases call: every kind of call, loop and branch.
const char* const program_lines[] = {
    "10 DEF PROCa(A%,B$): LOCAL C: C=A%*2: PRINT B$;C: ENDPROC",
    "20 DEF FNb(X)=X*X+1",
    "30 DEF FNc(A$,RETURN N%): N%=LEN(A$): =A$+A$",
    "40 DEF PROCd(A()): LOCAL I%: FOR I%=0 TO DIM(A(),1): A(I%)=I%: NEXT: ENDPROC",
    "50 DATA 1,2,\"three\",4.5",
    "60 DEF PROCe(N%): IF N%>0 THEN PROCe(N%-1)",
    "70 ENDPROC",
    "80 DEF PROCf(X%): CASE X% OF",
    "90 WHEN 1: PRINT \"one\"",
    "100 WHEN 2,3: PRINT \"two or three\"",
    "110 OTHERWISE PRINT \"other\"",
    "120 ENDCASE: ENDPROC",
    "130 DEF PROCg: LOCAL ERROR: ON ERROR LOCAL PRINT \"caught\": ENDPROC",
    "140 ERROR 100,\"mine\"",
    "150 ENDPROC",
    "160 DEF FNh(S$): LOCAL T$, A%(): DIM A%(LEN(S$)): T$=S$+\"!\": =T$",
};

// Immediate lines that use it, to be mutated.
const char* const statement_corpus[] = {
    "FOR I%=1 TO 5: PRINT I%;: NEXT",
    "REPEAT A%+=1: UNTIL A%>10",
    "WHILE B%<5: B%+=1: ENDWHILE",
    "PROCa(3,\"x\"): PRINT FNb(2)",
    "Z$=FNc(\"ab\",N%): PRINT Z$,N%",
    "DIM Q(5): PROCd(Q()): PRINT SUM(Q())",
    "RESTORE: READ A,B,C$,D: PRINT A;B;C$;D",
    "PROCe(20): PROCf(2): PROCf(9): PROCg",
    "IF A%>3 THEN PRINT \"big\" ELSE PRINT \"small\"",
    "SWAP A%,B%: PRINT A%,B%",
    "A$=STRING$(10,\"x\"): MID$(A$,3,2)=\"yy\": LEFT$(A$,2)=\"zz\": RIGHT$(A$,1)=\"w\": PRINT A$",
    "X=EVAL(\"FNb(3)\")+EVAL(\"LEN FNh(\"\"abc\"\")\")",
    "PRINT TAB(5);\"x\";SPC(3);~255;FNh(\"q\")",
    "ON ERROR PRINT \"handled\": END",
    "ERROR 50,\"mine\"",
    "A%=1: B%=2: C=A%/B%: D=A% DIV B%: E=A% MOD B%: PRINT C,D,E",
    "DIM M%(2,2),N%(2,2): M%()=1: N%()=M%()*2: PRINT SUM(N%())",
    "S$=\"\": FOR I%=1 TO 100: S$+=STR$(I%): NEXT: PRINT LEN(S$)",
    "DIM B% 20: $B%=\"bytes\": ?(B%+1)=65: !(B%+4)=-1: PRINT $B%",
    "ON A% MOD 3+1 PROCf(1),PROCf(2),PROCf(3) ELSE PRINT \"none\"",
    "CASE A% OF WHEN 1: PRINT 1: ENDCASE",
    "LOCAL Z: Z=1",
    "ENDPROC: RETURN: NEXT: UNTIL TRUE: ENDWHILE",
    "CLEAR: A%=1: HIMEM=HIMEM: LOMEM=LOMEM",
    "VDU 65,66,10: COLOUR 1: MODE 7: CLS",
};

// True when the tokenised line at `line` holds nothing that reads the keyboard, touches files,
// runs host commands, replaces the program or ends the process.
bool harmless(waddr line) {
    waddr p = line + get_exec(line);
    waddr end = line + get_linelen(line);
    while (p < end && byte_at(p) != tk_eol) {
        std::uint8_t t = byte_at(p);
        switch (t) {
        case tk_star: case tk_oscli: case tk_sys: case tk_call: case tk_chain: case tk_run: case tk_quit:
        case tk_input: case tk_wait: case tk_trace: case tk_overlay: case tk_command: case tk_library:
        case tk_badline:
            return false;
        case tk_function: {
            std::uint8_t f = byte_at(p + 1);
            if (f == tf_get || f == tf_getdol || f == tf_inkey || f == tf_inkeydol || f == tf_openin ||
                f == tf_openout || f == tf_openup || f == tf_usr)
                return false;
            break;
        }
        default:
            break;
        }
        if (!completes([&] { p = skip_token(p); })) return false;
    }
    return true;
}

// An interval timer that presses Escape: a case that loops for ever is stopped by its loop's
// own Escape check. A program that traps the Escape and loops again loses its handler after a
// few presses.
volatile sig_atomic_t presses = 0;
void press_escape(int) {
    basicvars.escape_flag = 1;
    presses = presses + 1;
    if (presses > 3) basicvars.error_handler = null_addr;
}

struct escape_timer {
    struct sigaction old {};
    escape_timer() {
        struct sigaction sa {};
        sa.sa_handler = press_escape;
        sigaction(SIGALRM, &sa, &old);
    }
    void arm(int milliseconds) {
        presses = 0;
        itimerval t{};
        t.it_value.tv_usec = milliseconds * 1000;
        t.it_interval.tv_usec = milliseconds * 1000;
        setitimer(ITIMER_REAL, &t, nullptr);
    }
    void disarm() {
        itimerval t{};
        setitimer(ITIMER_REAL, &t, nullptr);
    }
    ~escape_timer() {
        disarm();
        sigaction(SIGALRM, &old, nullptr);
    }
};

// After a line that ended without an error the stack holds the prompt's level and at most the
// loops the line left open (REPEAT with no UNTIL on the line, say) and what LOCAL DATA and
// LOCAL ERROR saved (both are allowed outside a call).
bool only_loops_left() {
    const waddr level = basicvars.safe_stack - opstack_size;
    waddr e = basicvars.stack_top;
    while (e < level) {
        switch (gets32(e)) {
        case item_while: e += while_size; break;
        case item_repeat: e += repeat_size; break;
        case item_intfor:
        case item_floatfor: e += for_size; break;
        case item_data: e += 8; break;
        case item_error: e += 16; break;
        default: return false;
        }
    }
    return e == level && gets32(level) == item_opstack;
}

void load_program() {
    for (const char* text : program_lines) {
        tokenize(text, basicvars.thisline, true);
        edit_line();
    }
}

struct temp_dir {
    std::string path;
    temp_dir() {
        char name[] = "/tmp/tolvan-fuzz-XXXXXX";
        if (mkdtemp(name) != nullptr) path = name;
    }
    ~temp_dir() {
        if (!path.empty()) rmdir(path.c_str());
    }
};

}  // namespace

TEST(Fuzz, TokenisedLinesAreValidAndListBackToTheSameBytes) {
    fresh_interpreter();
    std::mt19937 rng(20261222);
    std::vector<char> listing(65536);
    int compared = 0;
    std::string failure;
    {
        quiet_output quiet;
        for (int i = 0; i < 4000 && failure.empty(); ++i) {
            std::string body = i % 3 == 0 ? soup(rng) : mutate(corpus[rng() % std::size(corpus)], rng);
            // The listing puts the text straight after the number: a digit there would join it.
            std::size_t start = body.find_first_not_of(" \t");
            if (start != std::string::npos && (std::isdigit(std::uint8_t(body[start])) || body[start] == '.'))
                body.insert(0, "X");
            std::string text = std::to_string(1 + rng() % 65279) + " " + body;
            if (!completes([&] { tokenize(text.c_str(), basicvars.thisline, true); })) continue;
            if (!isvalid(basicvars.thisline)) {
                failure = "tokenised line not valid: " + text;
                break;
            }
            std::vector<std::uint8_t> first = line_bytes(basicvars.thisline);
            reset_indent();
            if (!completes([&] { expand(basicvars.thisline, listing.data()); })) {
                failure = "listing failed: " + text;
                break;
            }
            // A line the tokeniser marked bad (a missing quote, say) lists as the mended line;
            // bytes typed above 0x7f stand for keywords; an abbreviation lists in full, and a
            // keyword that must stand alone ("E.X") then runs into the name after it. Those need
            // not come back the same.
            if (byte_at(basicvars.thisline + get_exec(basicvars.thisline)) == tk_badline) continue;
            bool plain = true;
            for (std::size_t k = 0; k < text.size(); ++k) {
                std::uint8_t c = std::uint8_t(text[k]);
                plain = plain && c >= 0x20 && c < 0x7f && !(c == '.' && k > 0 && std::isalpha(std::uint8_t(text[k - 1])));
            }
            if (!plain) continue;
            std::string listed(listing.data());
            if (!completes([&] { tokenize(listed.c_str(), basicvars.thisline, true); })) {
                failure = "listing does not tokenise: " + text + " -> " + listed;
                break;
            }
            if (line_bytes(basicvars.thisline) != first) failure = "listing changes the line: " + text + " -> " + listed;
            ++compared;
        }
        for (int i = 0; i < 1000 && failure.empty(); ++i) {   // immediate lines, no number
            std::string text = i % 2 ? soup(rng) : mutate(corpus[rng() % std::size(corpus)], rng);
            if (!completes([&] { tokenize(text.c_str(), basicvars.thisline, false); })) continue;
            save_lineno(basicvars.thisline, 0);   // its own number, 0xffff, is no program line's
            if (!isvalid(basicvars.thisline)) failure = "immediate line not valid: " + text;
        }
    }
    EXPECT_EQ(failure, "");
    EXPECT_GT(compared, 1500);
}

TEST(Fuzz, ExpressionsAndPokesAtThePromptEndInAResultOrAnError) {
    fresh_interpreter();
    std::mt19937 rng(4711);
    expression_source e{rng};
    int completed = 0;
    std::string failure;
    {
        quiet_output quiet;
        for (int i = 0; i < 3000 && failure.empty(); ++i) {
            if (i % 60 == 0) {   // damage accumulates: start again now and then
                fresh_interpreter();
                make_variables();
            }
            std::string text = i % 3 == 0 ? statement(e) : "PRINT " + e.any(1 + int(rng() % 4));
            if (run_line(text)) {
                ++completed;
                // A line that finished must leave the stack as the prompt has it.
                if (basicvars.stack_top != basicvars.safe_stack - opstack_size || get_topitem() != item_opstack)
                    failure = "stack not back at the prompt level after: " + text;
            }
        }
    }
    EXPECT_EQ(failure, "");
    EXPECT_GT(completed, 600);
}

TEST(Fuzz, FailingLinesAtThePromptLeaveNothingBehind) {
    fresh_interpreter();
    make_variables();
    const waddr level = basicvars.stack_top;
    waddr heap = 0;
    {
        quiet_output quiet;
        // Each fails part-way through with operands, temporaries and strings on the stack.
        const char* const failing[] = {"PRINT 1+(2*(3-(C$+C$+STRING$(100,\"x\")+\"a\"*2)))",
                                       "PRINT LEFT$(C$+F$(2),5)+1", "C$=C$+STRING$(200,\"y\")+D%(9)"};
        for (int i = 0; i < 3000; ++i) {
            if (i == 30) heap = basicvars.heap_top;   // the string blocks have been carved by now
            EXPECT_FALSE(run_line(failing[i % 3]));
        }
        EXPECT_TRUE(run_line("A%=123"));
    }
    EXPECT_EQ(basicvars.stack_top, level);
    EXPECT_EQ(basicvars.heap_top, heap);   // the temporaries' strings came back every time
    EXPECT_EQ(gets32(static_value(1)), 123);
}

TEST(Fuzz, MutatedStatementsAtThePromptEndInAResultOrAnError) {
    fresh_interpreter();
    load_program();
    std::mt19937 rng(31337);
    int ran = 0;
    int completed = 0;
    std::string failure;
    {
        quiet_output quiet;
        int saved_stdin = dup(0);
        int no_input = open("/dev/null", O_RDONLY);
        dup2(no_input, 0);
        escape_timer timer;
        for (int i = 0; i < 2500 && failure.empty(); ++i) {
            if (i % 100 == 0) {   // pokes, CLEAR and moved limits pile up: start again now and then
                fresh_interpreter();
                load_program();
            }
            std::string text = statement_corpus[rng() % std::size(statement_corpus)];
            if (rng() % 4 != 0) text = mutate(text, rng);
            if (!completes([&] { tokenize(text.c_str(), basicvars.thisline, false); })) continue;
            if (!harmless(basicvars.thisline)) continue;
            init_errors();
            const std::string none = get_lasterror();
            ++ran;
            timer.arm(50);
            completes(exec_thisline);
            timer.disarm();
            if (get_lasterror() == none) {
                ++completed;
                if (!only_loops_left()) failure = "stack not back at the prompt level after: " + text;
            }
        }
        dup2(saved_stdin, 0);
        close(saved_stdin);
        close(no_input);
    }
    basicvars.escape_flag = 0;
    EXPECT_EQ(failure, "");
    EXPECT_GT(ran, 1500);
    EXPECT_GT(completed, 300);
}

TEST(Fuzz, MutatedProgramsRunToAnEndOrAnError) {
    fresh_interpreter();
    std::mt19937 rng(2718);
    int runs = 0;
    {
        quiet_output quiet;
        int saved_stdin = dup(0);
        int no_input = open("/dev/null", O_RDONLY);
        dup2(no_input, 0);
        escape_timer timer;
        for (int i = 0; i < 400; ++i) {
            fresh_interpreter();
            int lines = 3 + int(rng() % 14);
            bool usable = true;
            for (int k = 0; k < lines && usable; ++k) {
                std::string body = rng() % 2 ? program_lines[rng() % std::size(program_lines)]
                                             : statement_corpus[rng() % std::size(statement_corpus)];
                std::size_t blank = body.find(' ');
                if (body[0] >= '0' && body[0] <= '9' && blank != std::string::npos) body.erase(0, blank + 1);
                if (rng() % 3 != 0) body = mutate(body, rng);
                std::string text = std::to_string(10 * (k + 1)) + " " + body;
                usable = completes([&] { tokenize(text.c_str(), basicvars.thisline, true); }) &&
                         (byte_at(basicvars.thisline + get_exec(basicvars.thisline)) == tk_badline ||
                          harmless(basicvars.thisline)) &&
                         completes(edit_line);
            }
            if (!usable) continue;
            ++runs;
            timer.arm(50);
            completes([] { run_program(null_addr); });
            timer.disarm();
            basicvars.escape_flag = 0;
        }
        dup2(saved_stdin, 0);
        close(saved_stdin);
        close(no_input);
    }
    EXPECT_GT(runs, 100);
}

TEST(Fuzz, RandomProgramFilesLoadOrFailCleanly) {
    fresh_interpreter();
    temp_dir dir;
    ASSERT_FALSE(dir.path.empty());
    const std::string file = dir.path + "/program";
    std::mt19937 rng(1234);
    std::vector<char> listing(65536);
    int loaded = 0;
    std::string failure;
    {
        quiet_output quiet;
        for (int i = 0; i < 1500 && failure.empty(); ++i) {
            std::vector<std::uint8_t> bytes = random_file(rng);
            std::FILE* f = std::fopen(file.c_str(), "wb");
            ASSERT_NE(f, nullptr);
            if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
            std::fclose(f);
            if (!completes([&] { read_basic(file.c_str()); })) continue;
            ++loaded;
            // What loaded must be a program that can be listed line by line.
            int guard = 0;
            for (waddr p = basicvars.program_start; !is_end_marker(p); p += get_linelen(p)) {
                if (!isvalid(p) || ++guard > 70000) {
                    failure = "loaded line not valid, case " + std::to_string(i);
                    break;
                }
                reset_indent();
                if (!completes([&] { expand(p, listing.data()); })) {
                    failure = "loaded line does not list, case " + std::to_string(i);
                    break;
                }
            }
        }
    }
    std::remove(file.c_str());
    EXPECT_EQ(failure, "");
    EXPECT_GT(loaded, 100);
}
