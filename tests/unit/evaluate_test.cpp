// evaluate_test.cpp - the evaluator's bytes: variable tokens rewritten once and then trusted only
// after a bounds check, the operator and Basic stacks left as found (temporaries on the right of an
// operator included), the one float-to-integer conversion, and random or poked expressions.

#include <fcntl.h>
#include <gtest/gtest.h>

#include "test_support.h"
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "core/errors.h"
#include "core/heap.h"
#include "core/statement.h"
#include "expressions/evaluate.h"
#include "program/editor.h"
#include "program/tokens.h"
#include "statements/stack.h"
#include "variables/strings.h"
#include "variables/variables.h"

namespace {

// Creates the variable named by the NUL-terminated text and returns the address of its value.
waddr make_variable(const char* name) {
    // The name is built in the shared string_work area without its NUL, so create_variable depends
    // on the length passed with it.
    waddr text = basicvars.string_work;
    std::memcpy(host(text), name, std::strlen(name));
    waddr record = create_variable(text, std::uint32_t(std::strlen(name)), null_addr);
    // Callers get the address of the value, not of the record; make_array subtracts vr_value again
    // to recover the record.
    return record + vr_value;
}

// Creates the array `name` ("AA(") with the subscript list `bounds` ("2)", "1,2)").
void make_array(const char* name, const char* bounds) {
    waddr record = make_variable(name) - vr_value;
    std::string text = std::string("DIM ") + name + bounds;
    // The 1 skips the DIM token and the 5 skips the name's token byte with its four-byte operand,
    // which leaves current at the subscripts for define_array.
    basicvars.current = tokenise(text.c_str()) + 1 + 5;   // after DIM and the name
    define_array(record, false);
}

// Evaluates the executable form at `at` and pops an integer result. The kind check does not stop
// the test, so use it only for expressions that give an integer. A Basic error passes straight
// through to the caller, which is what error_of relies on.
std::int32_t evaluate_int(waddr at) {
    basicvars.current = at;
    expression();
    EXPECT_EQ(get_topitem(), item_int);
    return pop_int();
}

}  // namespace

TEST(Evaluate, FirstUseRewritesTheTokenAndLaterUsesDoNotLookItUp) {
    fresh_interpreter fresh;
    waddr value = make_variable("XX%");
    put32(value, 41);
    waddr exec = tokenise("XX%+1");
    ASSERT_EQ(byte_at(exec), tk_xvar);

    EXPECT_EQ(evaluate_int(exec), 42);
    EXPECT_EQ(byte_at(exec), tk_intvar);
    // The address of the value fills the four bytes after the token, so the rewritten token is as
    // long as the old one and the '+' stays at offset 5.
    EXPECT_EQ(get32(exec + 1), value);
    EXPECT_EQ(byte_at(exec + 5), '+');

    // Forget every variable: a resolved token still finds its value, an unresolved one cannot.
    for (waddr& chain : basicvars.var_lists) chain = null_addr;
    // Changing the value now shows that the token holds an address and not a copy: 99+1 must give
    // 100.
    put32(value, 99);
    EXPECT_EQ(evaluate_int(exec), 100);
    EXPECT_EQ(byte_at(exec), tk_intvar);
    // Tokenising the same text again gives a token that is not yet resolved, so it has to search
    // the emptied lists and fails.
    waddr again = tokenise("XX%+1");
    EXPECT_EQ(error_of([&] { evaluate_int(again); }), "Cannot find variable 'XX%'");
}

TEST(Evaluate, ResolvedKindsFollowTheVariableAndWhatComesAfterIt) {
    fresh_interpreter fresh;
    make_variable("F");
    make_variable("S$");
    make_variable("PP%");
    // F and F!0 name the same variable but need different tokens, because a following ? or ! makes
    // the variable the base of an indirection.
    struct {
        const char* text;
        std::uint8_t token;
    } cases[] = {
        {"F", tk_floatvar}, {"S$", tk_stringvar}, {"PP%?0", tk_intindvar}, {"F!0", tk_floatindvar},
    };
    for (auto c : cases) {
        waddr exec = tokenise(c.text);
        basicvars.current = exec;
        expression();
        EXPECT_EQ(byte_at(exec), c.token) << c.text;
        // The results are of mixed kinds, so each is discarded by whatever kind is on top.
        discard(get_topitem());
    }
}

TEST(Evaluate, APokedResolvedOffsetRaisesAnErrorInsteadOfReadingOutside) {
    fresh_interpreter fresh;
    waddr value = make_variable("XX%");
    waddr exec = tokenise("XX%");
    evaluate_int(exec);
    // One offset lies close to the top of the 32-bit range, the other is the first one past the
    // arena, so both a far miss and the exact edge are tried.
    for (waddr bad : {0xfffffff0u, basicvars.arena_size}) {
        put32(exec + 1, bad);
        // rfind with position 0 yields 0 only when the message starts with this text; whatever
        // follows it is not compared.
        EXPECT_EQ(error_of([&] { evaluate_int(exec); }).rfind("The interpreter has gone wrong", 0), 0u) << bad;
    }
    put32(exec + 1, value);
    EXPECT_EQ(evaluate_int(exec), 0);
}

TEST(Evaluate, TheOperatorStackIsLeftAsItWasFound) {
    fresh_interpreter fresh;
    waddr base = basicvars.operator_top;
    waddr stack = basicvars.stack_top;
    // Several values fix the grouping: 2^3^2 is (2^3)^2 = 64, so the comparison gives -1 for true,
    // where grouping from the right would give 512. 8-4-2 is 4-2 = 2, and 1+2*3-4 DIV 2 is 1+6-2 =
    // 5.
    struct {
        const char* text;
        std::int32_t value;
    } cases[] = {
        {"1+2", 3}, {"1+2*3", 7}, {"2^3^2=64", -1}, {"1<2 AND 3<4", -1}, {"(1+2)*(3+4)-1", 20},
        {"8-4-2", 2}, {"1+2*3-4 DIV 2", 5},
    };
    for (auto c : cases) {
        EXPECT_EQ(evaluate_int(tokenise(c.text)), c.value) << c.text;
        EXPECT_EQ(basicvars.operator_top, base) << c.text;
        EXPECT_EQ(get32(base), 0u) << c.text;
        EXPECT_EQ(basicvars.stack_top, stack) << c.text;
    }
}

TEST(Evaluate, TemporaryArraysOnTheRightLeaveOnlyTheResult) {
    fresh_interpreter fresh;
    waddr text = basicvars.string_work;
    std::memcpy(host(text), "A(", 2);
    waddr record = create_variable(text, 2, null_addr);
    waddr exec = tokenise("DIM A(2)");
    basicvars.current = exec + 1;   // after the DIM token, at the array name
    ASSERT_EQ(byte_at(basicvars.current), tk_xvar);
    basicvars.current += 5;
    define_array(record, false);
    // The variable's value is the address of a descriptor, which in turn holds the address of the
    // elements. DIM A(2) makes three of them, set here to 1, 2 and 3.
    waddr descriptor = get32(record + vr_value);
    waddr elements = get32(descriptor + ad_elements);
    for (int k = 0; k < 3; ++k) putdouble(elements + 8 * std::uint32_t(k), k + 1.0);

    // The last case nests temporaries two deep on the right: A()-1 is 0,1,2, taking that from A()
    // gives 1,1,1, and taking that from A() gives 0,1,2.
    struct {
        const char* text;
        double expected[3];
    } cases[] = {
        {"A()+A()*2", {3, 6, 9}},        {"A()+(A()+1)", {3, 5, 7}},   {"2*(A()+1)", {4, 6, 8}},
        {"(A()*2)+(A()*3)", {5, 10, 15}}, {"A()-(A()-(A()-1))", {0, 1, 2}},
    };
    waddr stack = basicvars.stack_top;
    for (auto c : cases) {
        basicvars.current = tokenise(c.text);
        expression();
        ASSERT_EQ(get_topitem(), item_floatarraytemp) << c.text;
        waddr result = basicvars.stack_top + 4;
        waddr out = get32(result + ad_elements);
        // The result's elements must start 64 bytes above the stack top; an operand's temporary
        // left between the item and its elements would move them further up.
        EXPECT_EQ(out, basicvars.stack_top + 64) << c.text;
        for (int k = 0; k < 3; ++k) EXPECT_EQ(getdouble(out + 8 * std::uint32_t(k)), c.expected[k]) << c.text;
        std::uint8_t copy[array_descriptor_size];
        std::memcpy(copy, host(result), sizeof copy);
        // The result is two stack entries, the array item and the block of its elements, so
        // discard uncovers the block and free_stackmem must follow.
        discard(item_floatarraytemp);
        EXPECT_EQ(get_topitem(), item_stackmem) << c.text;
        free_stackmem();
        EXPECT_EQ(basicvars.stack_top, stack) << c.text;
        // The operators must have worked on temporaries, so A() itself still holds 1, 2 and 3.
        for (int k = 0; k < 3; ++k) EXPECT_EQ(getdouble(elements + 8 * std::uint32_t(k)), k + 1.0) << c.text;
    }
}

TEST(Evaluate, FloatsBecomeIntegersByTruncationAndOutOfRangeFails) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Truncation comes before the range matters: 2147483647.9 and -2147483648.9 still fit, so the
    // accepted values lie strictly between -2147483649 and 2147483648.
    const double fits[][2] = {
        {0.0, 0},
        {2.9, 2},
        {-2.9, -2},
        {2147483647.0, 2147483647},
        {2147483647.9, 2147483647},
        {-2147483648.0, -2147483648.0},
        {-2147483648.9, -2147483648.0},
        {-2147483647.5, -2147483647},
    };
    for (auto c : fits) EXPECT_EQ(to_int(c[0]), std::int32_t(c[1])) << c[0];
    fresh_interpreter fresh;
    // A handler takes the error quietly.
    basicvars.error_handler = basicvars.thisline;
    basicvars.error_stack = basicvars.stack_top;
    // The first two values are the nearest ones that must fail on each side. NaN needs its own
    // case because every ordered comparison with it is false.
    for (double v : {2147483648.0, -2147483649.0, 1e300, -1e300, nan, inf, -inf}) {
        bool failed = false;
        try {
            to_int(v);
        } catch (const basic_unwind&) {
            failed = true;
        }
        EXPECT_TRUE(failed) << v;
        // The text alone would prove little, since it could remain from the previous value; the
        // failed flag shows that this call raised the error.
        EXPECT_STREQ(get_lasterror(), "Number is out of range") << v;
    }
    basicvars.error_handler = null_addr;
}

namespace {

// Random expressions over every operand form and operator, most of them ill-typed.
struct expression_maker {
    std::mt19937 rng{20261222};
    int pick(int n) { return int(rng() % unsigned(n)); }

    std::string operand(int depth) {
        static const char* const simple[] = {
            "0", "1", "7", "255", "32767", "65536", "-1", "&80000000", "2147483647", "0.5", "2.5",
            "1E10", "-0.0", "\"\"", "\"ab\"", "\"q\"\"q\"", "XX%", "FF", "SS$", "A%", "AA()", "II%()",
            "TT$()", "MM()", "TT$(1)", "II%(2)", "PAGE",
        };
        int n = int(std::size(simple));
        // Below depth 4 there are 12 compound forms besides the simple ones; deeper, only simple
        // operands are chosen, which ends the recursion. With 27 simple entries, a choice of 30
        // becomes case 3, a unary plus.
        int choice = depth > 3 ? pick(n) : pick(n + 12);
        if (choice < n) return simple[choice];
        switch (choice - n) {
        case 0: return "AA(" + expr(depth + 1) + ")";
        case 1: return "MM(" + expr(depth + 1) + "," + expr(depth + 1) + ")";
        case 2: return "-" + operand(depth + 1);
        case 3: return "+" + operand(depth + 1);
        case 4: return "?" + operand(depth + 1);
        case 5: return "!" + operand(depth + 1);
        case 6: return "|" + operand(depth + 1);
        case 7: return "$" + operand(depth + 1);
        case 8: return "XX%?" + operand(depth + 1);
        case 9: return "FF!" + operand(depth + 1);
        case 10: return "II%(1)?" + operand(depth + 1);
        default: return "(" + expr(depth + 1) + ")";
        }
    }

    std::string expr(int depth) {
        static const char* const ops[] = {"+", "-", "*", "/", " DIV ", " MOD ", "^", "<<", ">>", ">>>", "=",
                                          "<>", "<", ">", "<=", ">=", " AND ", " OR ", " EOR ", "."};
        std::string text = operand(depth);
        // Up to four operators are added near the top but at most one beyond depth 2, which keeps
        // the text from growing out of hand.
        for (int k = pick(depth > 2 ? 2 : 5); k > 0; --k) text += ops[pick(int(std::size(ops)))] + operand(depth);
        return text;
    }
};

// Overwrites the operand of some resolved tokens of the executable form at `p`, as a program
// poking its own lines could.
void poke_operands(waddr p, std::mt19937& rng) {
    // Only operand bytes are changed, never the token byte itself, so the walk still meets the
    // same tokens up to tk_eol.
    while (byte_at(p) != tk_eol) {
        std::uint8_t token = byte_at(p);
        if (rng() % 3 == 0) {
            if (token >= tk_intvar && token <= tk_floatindvar) {
                // The new offset is any 32-bit value, one inside the arena, or one from 32 below
                // to 31 above the present operand, which may land inside a neighbouring value.
                std::uint32_t choices[] = {std::uint32_t(rng()), std::uint32_t(rng() % basicvars.arena_size),
                                           get32(p + 1) + std::uint32_t(rng() % 64) - 32};
                put32(p + 1, choices[rng() % 3]);
            } else if (token == tk_staticvar || token == tk_statindvar) {
                set_byte(p + 1, std::uint8_t(rng()));
            } else if (token == tk_stringcon || token == tk_qstringcon) {
                put16(p + 1 + 2 * (rng() % 2), std::uint32_t(rng()));
            }
        }
        p = skip_token(p);
    }
}

}  // namespace

TEST(Evaluate, RandomExpressionsAndPokedTokensRaiseErrorsButNeverCrash) {
    fresh_interpreter fresh;
    // These names must match the ones expression_maker puts in its operands, or those operands
    // would only ever fail the lookup.
    put32(make_variable("XX%"), 8);
    putdouble(make_variable("FF"), 2.75);
    make_variable("SS$");
    make_array("AA(", "2)");
    make_array("II%(", "2)");
    make_array("TT$(", "2)");
    make_array("MM(", "1,2)");
    // A handler catches every error quietly and cuts the stack back to this level.
    const waddr level = basicvars.stack_top;
    basicvars.error_handler = basicvars.thisline;
    basicvars.error_stack = level;
    // Poked tokens raise the internal error, which is always reported: keep its reports off the log.
    std::fflush(stdout);
    int saved_stdout = dup(1);
    int null_output = open("/dev/null", O_WRONLY);
    dup2(null_output, 1);
    expression_maker maker;
    std::mt19937 rng(7);
    int completed = 0;
    // A failure is only noted here and checked once stdout is back, since a message printed inside
    // the loop would be lost.
    std::string unbalanced;   // an expression that left the stack away from its level
    for (int i = 0; i < 3000 && unbalanced.empty(); ++i) {
        std::string text = maker.expr(0);
        waddr exec = tokenise(text.c_str());
        // The first round runs the tokens as made and resolves them; the second and third run them
        // after poking.
        for (int round = 0; round < 3; ++round) {
            try {
                basicvars.current = exec;
                expression();
                ++completed;
            } catch (const basic_unwind&) {
            }
            // A finished expression leaves its result on the stack and a failed one may leave
            // operators pending, so both stacks are reset after either outcome.
            reset_stack(level);
            reset_opstack();
            if (basicvars.stack_top != level) unbalanced = text;
            poke_operands(exec, rng);
        }
    }
    std::fflush(stdout);
    dup2(saved_stdout, 1);
    close(saved_stdout);
    close(null_output);
    basicvars.error_handler = null_addr;
    EXPECT_EQ(unbalanced, "");
    EXPECT_GT(completed, 500);   // the generator is not all errors
}
