// stack_test.cpp - the Basic stack: entry sizes, overflow checks, the removal rule of each kind,
// the restoring of LOCAL and RETURN parameters, loop searches and the handling of poked entries.

#include <gtest/gtest.h>

#include "test_support.h"

#include <cstring>
#include <functional>
#include <string>

#include "core/basicdefs.h"
#include "core/errors.h"
#include "core/heap.h"
#include "statements/stack.h"
#include "variables/strings.h"

namespace {

constexpr waddr heap_start = 4096;
const std::string stack_broken = "The interpreter has gone wrong at line 0 in stack";

class Stack : public ::testing::Test {
protected:
    void SetUp() override {
        release_workspace();   // a fresh arena for every case
        ASSERT_TRUE(init_workspace(0));
        basicvars.lomem = heap_start;
        clear_heap();
        basicvars.himem = basicvars.workspace_end;
        basicvars.current = 100;
        basicvars.error_handler = null_addr;
        basicvars.data_pointer = null_addr;
        init_stack();
        clear_strings();
        // Three "variables" in the heap: an integer, a float and a string descriptor.
        ivar = allocmem(4);
        fvar = allocmem(8);
        svar = allocmem(8);
        put32(ivar, 0);
        putdouble(fvar, 0.0);
        put32(svar, 0);
        put32(svar + 4, 0);
        location = allocmem(64);   // a block reached through indirection
    }
    void set_string(waddr descriptor, const std::string& s) {
        waddr text = alloc_string(std::int32_t(s.size()));
        std::memcpy(host(text), s.data(), s.size());
        put32(descriptor, std::uint32_t(s.size()));
        put32(descriptor + 4, text);
    }
    std::string string_of(waddr descriptor) {
        return std::string(reinterpret_cast<char*>(host(get32(descriptor + 4))), get32(descriptor));
    }
    std::string cr_text(waddr p) { return std::string(reinterpret_cast<char*>(host(p)), get_stringlen(p)); }
    void put_cr_text(waddr p, const std::string& s) {
        std::memcpy(host(p), s.data(), s.size());
        set_byte(p + std::uint32_t(s.size()), 13);
    }
    // An owned copy of a $ location's text including its CR, as LOCAL saves it.
    std::pair<std::int32_t, waddr> saved_cr_text(waddr p) {
        std::int32_t n = get_stringlen(p) + 1;
        waddr text = alloc_string(n);
        std::memcpy(host(text), host(p), std::size_t(n));
        return {n, text};
    }
    waddr ivar = 0, fvar = 0, svar = 0, location = 0;
};

TEST_F(Stack, StartsWithTheBottomMarker) {
    EXPECT_EQ(basicvars.stack_top, basicvars.himem - 8);
    EXPECT_EQ(basicvars.safe_stack, basicvars.stack_top);
    EXPECT_EQ(get_topitem(), item_bottom);
    EXPECT_EQ(std::memcmp(host(basicvars.stack_top + 4), "STOP", 4), 0);
    EXPECT_FALSE(safestack());
    make_opstack();
    EXPECT_TRUE(safestack());
}

TEST_F(Stack, EntriesTakeTheirFixedSizes) {
    lvalue v{vt_intword, 0};
    struct {
        const char* what;
        std::function<void()> push;
        stack_item_kind kind;
        std::uint32_t size;
    } cases[] = {
        {"int", [] { push_int(1); }, item_int, 8},
        {"float", [] { push_float(1.5); }, item_float, 12},
        {"string", [] { push_string(3, 0); }, item_string, 12},
        {"dolstring", [] { push_dolstring(3, 0); }, item_string, 12},
        {"strtemp", [] { push_strtemp(0, 0); }, item_strtemp, 12},
        {"intarray", [] { push_array(0, vt_intarray); }, item_intarray, 8},
        {"floatarray", [] { push_array(0, vt_floatarray); }, item_floatarray, 8},
        {"strarray", [] { push_array(0, vt_strarray); }, item_strarray, 8},
        {"arraytemp", [] { push_arraytemp(heap_start, vt_strarray); }, item_strarraytemp, 56},
        {"gosub", [] { push_gosub(); }, item_gosub, 12},
        {"proc", [] { push_proc(0, 0); }, item_proc, 20},
        {"fn", [] { push_fn(0, 0); }, item_fn, 32},
        {"local", [&] { save_int(v, 0); }, item_local, 20},
        {"retparm", [&] { save_retint(v, v, 0); }, item_retparm, 28},
        {"while", [] { push_while(0); }, item_while, 12},
        {"repeat", [] { push_repeat(); }, item_repeat, 8},
        {"intfor", [] { push_intfor(vt_intword, 0, 0, 1, 1, true); }, item_intfor, 36},
        {"floatfor", [] { push_floatfor(vt_float, 0, 0, 1, 1, false); }, item_floatfor, 36},
        {"error", [] { push_error(false, 0, 0); }, item_error, 16},
        {"data", [] { push_data(0); }, item_data, 8},
        {"opstack", [] { make_opstack(); }, item_opstack, 84},
        {"restart", [] { make_restart(16); }, item_restart, 8},
    };
    for (auto& c : cases) {
        waddr before = basicvars.stack_top;
        c.push();
        EXPECT_EQ(before - basicvars.stack_top, c.size) << c.what;
        EXPECT_EQ(get_topitem(), c.kind) << c.what;
    }
}

TEST_F(Stack, OperandsComeBackAsPushed) {
    push_int(-7);
    push_float(2.25);
    push_strtemp(5, 1234);
    push_array(88, vt_floatarray);
    EXPECT_EQ(pop_array(), 88u);
    string_value s = pop_string();
    EXPECT_EQ(s.length, 5);
    EXPECT_EQ(s.text, 1234u);
    EXPECT_EQ(pop_float(), 2.25);
    EXPECT_EQ(pop_int(), -7);
    EXPECT_EQ(basicvars.stack_top, basicvars.safe_stack);

    for (std::uint32_t i = 0; i < 13; ++i) put32(location + 4 * i, i + 1);
    push_arraytemp(location, vt_intarray);
    EXPECT_EQ(get_topitem(), item_intarraytemp);
    pop_arraytemp(location + 4);   // overlapping copy is fine
    EXPECT_EQ(get32(location + 4), 1u);
    EXPECT_EQ(get32(location + 52), 13u);
}

TEST_F(Stack, ControlPushesStopAtTheHeapLimit) {
    // Room for exactly one WHILE block.
    basicvars.heap_limit = basicvars.stack_top - 12;
    push_while(0);
    waddr top = basicvars.stack_top;
    EXPECT_EQ(error_of([] { push_repeat(); }), "Arithmetic stack overflow");
    EXPECT_EQ(basicvars.stack_top, top);
    // An operator stack wants 160 spare bytes beyond its own 84.
    basicvars.heap_limit = basicvars.stack_top - 243;
    EXPECT_EQ(error_of([] { make_opstack(); }), "Arithmetic stack overflow");
    basicvars.heap_limit = basicvars.stack_top - 244;
    EXPECT_EQ(error_of([] { make_opstack(); }), "");
}

TEST_F(Stack, StackMemoryFailsSoftly) {
    waddr top = basicvars.stack_top;
    waddr block = alloc_stackmem(5);
    EXPECT_EQ(top - basicvars.stack_top, 16u);
    EXPECT_EQ(block, basicvars.stack_top + 8);
    free_stackmem();
    EXPECT_EQ(basicvars.stack_top, top);
    basicvars.heap_limit = top - 100;
    EXPECT_EQ(alloc_stackmem(93), null_addr);
    EXPECT_EQ(alloc_stackstrmem(93), null_addr);
    EXPECT_EQ(basicvars.stack_top, top);
    EXPECT_NE(alloc_stackmem(92), null_addr);
}

TEST_F(Stack, RemovingEntriesPutsBackWhatTheySaved) {
    // item_strtemp frees its text.
    waddr text = alloc_string(10);
    push_strtemp(10, text);
    discard(get_topitem());
    EXPECT_EQ(alloc_string(12), text);

    // item_stackstrmem frees the texts of its descriptors.
    waddr a = alloc_string(30);
    waddr block = alloc_stackstrmem(16);
    put32(block, 30);
    put32(block + 4, a);
    put32(block + 8, 0);
    put32(block + 12, 0);
    discard(get_topitem());
    EXPECT_EQ(alloc_string(29), a);

    // item_error and item_data put the handler and the DATA pointer back.
    push_error(true, 500, 600);
    push_data(700);
    basicvars.error_handler = 1;
    basicvars.error_is_local = false;
    basicvars.data_pointer = 2;
    discard(get_topitem());
    EXPECT_EQ(basicvars.data_pointer, 700u);
    discard(get_topitem());
    EXPECT_EQ(basicvars.error_handler, 500u);
    EXPECT_EQ(basicvars.error_stack, 600u);
    EXPECT_TRUE(basicvars.error_is_local);

    // Call blocks chain proc_block and gosub_block.
    waddr ops = make_opstack();
    basicvars.operator_top = basicvars.operator_limit = ops;
    push_proc(0, 0);
    waddr outer = basicvars.proc_block;
    push_fn(0, 0);
    EXPECT_EQ(basicvars.proc_block, basicvars.stack_top + 4);
    basicvars.operator_top = basicvars.operator_limit = 0;
    discard(get_topitem());
    EXPECT_EQ(basicvars.proc_block, outer);
    EXPECT_EQ(basicvars.operator_top, ops);
    discard(get_topitem());
    EXPECT_EQ(basicvars.proc_block, null_addr);
    waddr g = push_gosub();
    EXPECT_EQ(basicvars.gosub_block, g);
    gosub_record r = pop_gosub();
    EXPECT_EQ(r.return_pos, 100u);
    EXPECT_EQ(basicvars.gosub_block, null_addr);
    EXPECT_EQ(get_topitem(), item_opstack);
}

TEST_F(Stack, FnBlockRestoresTheCallersExpressionState) {
    waddr ops = make_opstack();
    basicvars.operator_top = ops + 8;
    basicvars.operator_limit = ops + 76;
    basicvars.local_restart = 3;
    push_fn(0, 2);
    basicvars.operator_top = basicvars.operator_limit = 0;
    basicvars.local_restart = 17;
    call_block b = pop_fn();
    EXPECT_EQ(b.parm_count, 2);
    EXPECT_EQ(basicvars.operator_top, ops + 8);
    EXPECT_EQ(basicvars.operator_limit, ops + 76);
    EXPECT_EQ(basicvars.local_restart, 3u);
}

TEST_F(Stack, LocalValuesComeBack) {
    put32(ivar, 1);
    save_int({vt_intword, ivar}, 5);
    putdouble(fvar, 9.0);
    save_float({vt_float, fvar}, 2.5);
    set_string(svar, "new text");
    waddr meanwhile = get32(svar + 4);
    waddr old = alloc_string(3);
    std::memcpy(host(old), "old", 3);
    save_string({vt_stringdol, svar}, 3, old);
    put_cr_text(location, "before");
    auto [n, saved] = saved_cr_text(location);
    save_string({vt_dolstrptr, location}, n, saved);
    put_cr_text(location, "after, and longer");
    save_int({vt_intbyteptr, location + 40}, 0x1234);
    save_int({vt_intwordptr, location + 44}, -2);
    save_float({vt_floatptr, location + 48}, 0.5);

    restore(7);
    EXPECT_EQ(basicvars.stack_top, basicvars.safe_stack);
    EXPECT_EQ(gets32(ivar), 5);
    EXPECT_EQ(getdouble(fvar), 2.5);
    EXPECT_EQ(string_of(svar), "old");
    EXPECT_EQ(alloc_string(8), meanwhile);   // the text held meanwhile was freed
    EXPECT_EQ(cr_text(location), "before");
    EXPECT_EQ(byte_at(location + 40), 0x34);
    EXPECT_EQ(gets32(location + 44), -2);
    EXPECT_EQ(getdouble(location + 48), 0.5);
}

TEST_F(Stack, RestoreStopsAtOtherEntries) {
    push_while(0);
    save_int({vt_intword, ivar}, 1);
    save_int({vt_intword, ivar}, 2);
    restore(5);
    EXPECT_EQ(gets32(ivar), 1);
    EXPECT_EQ(get_topitem(), item_while);
}

TEST_F(Stack, ReturnParameterGetsItsOldValueThenTheResult) {
    // PROCa(RETURN x) called with x itself: x is put back, then receives the formal's value.
    lvalue x{vt_intword, ivar};
    put32(ivar, 1);
    save_retint(x, x, 1);
    put32(ivar, 42);   // the body's assignment
    restore_parameters(1);
    EXPECT_EQ(gets32(ivar), 42);

    // A float formal handing its value to an integer caller is truncated.
    lvalue g{vt_float, fvar};
    putdouble(fvar, 0.0);
    save_retfloat(x, g, 0.0);
    putdouble(fvar, -7.9);
    restore_retparm(1);
    EXPECT_EQ(gets32(ivar), -7);
    EXPECT_EQ(getdouble(fvar), 0.0);

    // An integer formal handing its value to a float caller is converted.
    lvalue f{vt_float, fvar};
    lvalue i{vt_intword, location};
    save_retint(f, i, 0);
    put32(location, -7);
    restore_retparm(1);
    EXPECT_EQ(getdouble(fvar), -7.0);
    EXPECT_EQ(gets32(location), 0);
}

TEST_F(Stack, ResultsAreWrittenAfterEveryValueIsBack) {
    // Two RETURN formals a and b (at fvar and location) for the same caller variable, and a
    // LOCAL of the caller's variable between them: the caller's variable is restored first,
    // then the results go out deepest entry first, so the top entry's result stays.
    lvalue caller{vt_intword, ivar};
    lvalue a{vt_intword, location};
    lvalue b{vt_intword, location + 4};
    put32(ivar, 10);
    save_retint(caller, a, 0);
    save_int(caller, 10);
    save_retint(caller, b, 0);
    put32(location, 1);
    put32(location + 4, 2);
    put32(ivar, 99);
    restore_parameters(3);
    EXPECT_EQ(gets32(ivar), 2);
    EXPECT_EQ(gets32(location), 0);
    EXPECT_EQ(gets32(location + 4), 0);
}

TEST_F(Stack, StringReturnParameters) {
    // String variable formal: the text moves to the caller, whose old text is freed.
    set_string(svar, "caller's");
    waddr caller_old = get32(svar + 4);
    waddr formal = allocmem(8);
    set_string(formal, "result");
    save_retstring({vt_stringdol, svar}, {vt_stringdol, formal}, 0, 0);
    restore_retparm(1);
    EXPECT_EQ(string_of(svar), "result");
    EXPECT_EQ(get32(formal), 0u);
    EXPECT_EQ(alloc_string(8), caller_old);

    // Both lvalues $ locations: the caller's location ends with the final text and a CR.
    put_cr_text(location, "formal old");
    auto [n, saved] = saved_cr_text(location);
    put_cr_text(location, "final");
    save_retstring({vt_dolstrptr, location + 32}, {vt_dolstrptr, location}, n, saved);
    restore_retparm(1);
    EXPECT_EQ(cr_text(location), "formal old");
    EXPECT_EQ(cr_text(location + 32), "final");
}

TEST_F(Stack, ReturnParametersAreCopiedBackWhenUnwinding) {
    lvalue x{vt_intword, ivar};
    waddr level = basicvars.stack_top;
    save_retint(x, {vt_intword, location}, 0);
    push_proc(0, 1);
    push_int(3);
    put32(location, 77);
    reset_stack(level);
    EXPECT_EQ(gets32(ivar), 77);
    EXPECT_EQ(basicvars.proc_block, null_addr);
}

TEST_F(Stack, LoopSearchesRemoveOnlyDisposableEntries) {
    push_intfor(vt_intword, ivar, 0, 10, 1, true);
    waddr for_entry = basicvars.stack_top;
    put32(ivar, 3);
    save_int({vt_intword, ivar}, 8);
    EXPECT_EQ(get_for(), for_entry);
    EXPECT_EQ(gets32(ivar), 8);

    push_while(0);
    waddr top = basicvars.stack_top;
    EXPECT_EQ(get_for(), null_addr);   // a WHILE on top blocks the search at once
    EXPECT_EQ(basicvars.stack_top, top);
    push_int(1);
    EXPECT_EQ(get_for(), null_addr);   // never passes the WHILE to reach the FOR
    EXPECT_EQ(basicvars.stack_top, top);
    EXPECT_EQ(get_while(), null_addr);   // top is the WHILE itself: the caller tests that first
    pop_while();
    push_repeat();
    push_proc(0, 0);
    push_gosub();
    EXPECT_EQ(get_repeat(), basicvars.stack_top);
    EXPECT_EQ(basicvars.proc_block, null_addr);
    EXPECT_EQ(basicvars.gosub_block, null_addr);
    pop_repeat();
    EXPECT_EQ(get_for(), null_addr);   // top is the FOR itself
    pop_for();
    push_int(1);
    EXPECT_EQ(get_repeat(), null_addr);   // down to the bottom marker
    EXPECT_EQ(basicvars.stack_top, basicvars.safe_stack);
}

TEST_F(Stack, EmptyStackAndResetStack) {
    make_opstack();
    push_intfor(vt_intword, ivar, 0, 10, 1, true);
    EXPECT_FALSE(safestack());
    push_proc(0, 0);
    waddr proc_entry = basicvars.stack_top;
    push_int(1);
    empty_stack(item_proc);
    EXPECT_EQ(basicvars.stack_top, proc_entry);
    empty_stack(item_intfor);   // removes at least the top entry
    EXPECT_EQ(get_topitem(), item_intfor);
    pop_for();
    EXPECT_TRUE(safestack());

    waddr level = basicvars.stack_top;
    push_repeat();
    push_int(5);
    reset_stack(level);
    EXPECT_EQ(basicvars.stack_top, level);
    // A level between entries is an internal error, after which the stack is empty.
    push_repeat();
    EXPECT_EQ(error_of([&] { reset_stack(level - 4); }), stack_broken);
    EXPECT_EQ(basicvars.stack_top, basicvars.safe_stack);
}

TEST_F(Stack, PokedEntriesRaiseErrorsAndEmptyTheStack) {
    struct {
        const char* what;
        std::function<void()> poke;
    } cases[] = {
        {"unknown kind", [] { put32(basicvars.stack_top, 99); }},
        {"kind without a size", [] { put32(basicvars.stack_top, item_none); }},
        {"bottom kind", [] { put32(basicvars.stack_top, item_bottom); }},
        {"huge block", [] {
             put32(basicvars.stack_top, item_stackmem);
             put32(basicvars.stack_top + 4, 0x7ffffff0);
         }},
        {"odd block", [] {
             put32(basicvars.stack_top, item_stackstrmem);
             put32(basicvars.stack_top + 4, 6);
         }},
        {"outer block outside the stack", [] {
             put32(basicvars.stack_top, item_proc);
             put32(basicvars.stack_top + 4, 12);
         }},
        {"return position outside the arena", [] {
             put32(basicvars.stack_top, item_gosub);
             put32(basicvars.stack_top + 8, 0xfffffff0u);
         }},
        {"local of an unknown type", [] {
             put32(basicvars.stack_top, item_local);
             put32(basicvars.stack_top + 4, 7);
         }},
        {"local variable outside the workspace", [] {
             put32(basicvars.stack_top, item_local);
             put32(basicvars.stack_top + 4, vt_intword);
             put32(basicvars.stack_top + 8, 0xfffffff0u);
         }},
        {"temporary string outside the heap", [] {
             put32(basicvars.stack_top, item_strtemp);
             put32(basicvars.stack_top + 4, 10);
             put32(basicvars.stack_top + 8, 0xfffffff0u);
         }},
    };
    for (auto& c : cases) {
        clear_stack();
        clear_strings();
        make_opstack();
        waddr level = basicvars.stack_top;
        for (int i = 0; i < 8; ++i) push_int(i);   // room for the poked entry's fields
        for (int i = 0; i < 4; ++i) pop_int();
        c.poke();
        std::string message = error_of([&] { reset_stack(level); });
        EXPECT_TRUE(message == stack_broken || message == "The interpreter has gone wrong at line 0 in strings")
            << c.what << ": " << message;
        // The error's own unwinding always finishes, at the level or at the bottom.
        for (int tries = 0; tries < 10 && error_of([&] { reset_stack(level); }) != ""; ++tries) {
        }
        EXPECT_TRUE(basicvars.stack_top == level || basicvars.stack_top == basicvars.safe_stack) << c.what;
        EXPECT_EQ(error_of([] { empty_stack(item_proc); }), stack_broken) << c.what;
    }
}

}  // namespace

// What an untrapped error leaves behind is dropped before the next immediate line: nothing is
// restored, the strings the entries owned go back to their free lists, and the prompt's
// expression level is rebuilt.
TEST_F(Stack, AbandoningDropsEntriesAndGivesTheirStringsBack) {
    init_stack();
    make_opstack();
    const waddr level = basicvars.stack_top;
    set_string(svar, "outer value");
    waddr outer = get32(svar + 4);
    push_proc(200, 0);
    save_string(lvalue{vt_stringdol, svar}, 11, outer);   // LOCAL S$: the outer value is saved
    set_string(svar, "local value");
    waddr temp = alloc_string(20);
    push_strtemp(20, temp);
    push_int(7);
    abandon_stack();
    EXPECT_EQ(basicvars.stack_top, level);
    EXPECT_EQ(get_topitem(), item_opstack);
    EXPECT_EQ(basicvars.proc_block, null_addr);
    EXPECT_EQ(basicvars.operator_top, level + 4);
    EXPECT_EQ(string_of(svar), "local value");   // not restored
    EXPECT_EQ(alloc_string(20), temp);            // both blocks are free again
    EXPECT_EQ(alloc_string(11), outer);
}

TEST_F(Stack, AbandoningAfterTheHeapWasResetFreesNothing) {
    init_stack();
    make_opstack();
    const waddr level = basicvars.stack_top;
    waddr temp = alloc_string(20);
    push_strtemp(20, temp);
    clear_strings();   // the heap the text came from is gone (CLEAR, a program edit)
    clear_heap();
    abandon_stack();
    EXPECT_EQ(basicvars.stack_top, level);
    EXPECT_EQ(alloc_string(20), basicvars.lomem);   // from the new heap, not the old block
}
