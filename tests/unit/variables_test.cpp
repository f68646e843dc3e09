// variables_test.cpp - the symbol tables: the hash, creating and finding variables in the
// program's and a library's chains, descriptor checks and the handling of poked records.

#include <gtest/gtest.h>

#include "test_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "core/basicdefs.h"
#include "core/errors.h"
#include "core/heap.h"
#include "expressions/evaluate.h"
#include "program/editor.h"
#include "program/tokens.h"
#include "screen/screen.h"
#include "statements/stack.h"
#include "variables/strings.h"
#include "variables/variables.h"

namespace {

constexpr waddr text_area = 64;     // names are read from "program text" here
// The heap starts well above the text area, so storage allocated while a record is being made does
// not overwrite the name it is made from.
constexpr waddr heap_start = 4096;
const std::string variables_broken = "The interpreter has gone wrong at line 0 in variables";

// What `f` writes to the screen, with standard output sent to a file (the plain text stream).
std::string output_of(const std::function<void()>& f) {
    // Text already buffered must go out before the descriptor changes, or it would land in the
    // file and be returned as part of the result.
    std::fflush(stdout);
    int saved = dup(STDOUT_FILENO);
    std::FILE* file = std::tmpfile();
    dup2(fileno(file), STDOUT_FILENO);
    // The screen is restarted after the redirection, so that its setup sees the file as standard
    // output.
    end_screen();
    init_screen();
    f();
    end_screen();
    // This flush comes before descriptor 1 is put back; text still buffered would otherwise reach
    // the real output and be missing from the result.
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    // The duplicated descriptor shares its file offset with `file`, so after the writes the
    // position is at the end and reading has to go back to the start.
    std::rewind(file);
    std::string out;
    for (int c; (c = std::fgetc(file)) != EOF;) out.push_back(char(c));
    std::fclose(file);
    return out;
}

// Fixture for the symbol tables alone. No program is loaded, so the workspace bounds are set by
// hand, and before the calls that set up the heap and the stack. With both library lists empty, a
// lookup has just the program's own chains to search until a test links a library in.
class Variables : public ::testing::Test {
protected:
    void SetUp() override {
        release_workspace();   // a fresh arena for every case
        ASSERT_TRUE(init_workspace(0));
        basicvars.lomem = heap_start;
        basicvars.top = heap_start - 8;
        clear_heap();
        basicvars.himem = basicvars.workspace_end;
        basicvars.library_list = basicvars.install_list = null_addr;
        init_stack();
        clear_strings();
        clear_varlists();
    }
    // A name as it stands in a line's source form.
    waddr name(const std::string& s) {
        std::memcpy(host(text_area), s.data(), s.size());
        // The space ends the name. The area is reused, so without it the rest of a longer earlier
        // name could run on: "A" written over "long_name`2" would be followed by "ong_name`2".
        set_byte(text_area + std::uint32_t(s.size()), ' ');
        return text_area;
    }
    // The length is passed separately because the name in the text area has no zero byte after it.
    // With `library` left null the record goes into the program's chains, otherwise into that
    // library's.
    waddr create(const std::string& s, waddr library = null_addr) {
        return create_variable(name(s), std::uint32_t(s.size()), library);
    }
    waddr find(const std::string& s) { return find_variable(name(s), std::uint32_t(s.size())); }
    std::string name_of(waddr r) { return arena_cstr(get32(r + vr_name)); }
};

TEST(Hash, MultipliesByFiveAndMixesSignedBytes) {
    EXPECT_EQ(hash(""), 0u);
    EXPECT_EQ(hash("A"), 65u);
    // 65 * 5 is 325, and 325 exclusive-or 66 gives 263.
    EXPECT_EQ(hash("AB"), (65u * 5) ^ 66u);
    EXPECT_EQ(hash("\xcd"), 0xffffffcdu);   // bytes from 0x80 count as negative
    // The arithmetic wraps at 32 bits: 0xffffffcd * 5 leaves 0xffffff01, and mixing in 'x' (0x78)
    // gives 0xffffff79.
    EXPECT_EQ(hash("\xcdx"), (0xffffffcdu * 5) ^ 'x');
}

TEST_F(Variables, SuffixesMakeDistinctNamesAndTypes) {
    // The type follows from the end of the name alone, so even a name starting with byte 0xcd is a
    // float here. That literal is in two pieces because "A" is a hex digit and would be taken into
    // the escape.
    struct {
        const char* text;
        std::int32_t type;
    } cases[] = {{"A", vt_float},       {"A%", vt_intword},     {"A$", vt_stringdol},
                 {"A(", vt_floatarray}, {"A%(", vt_intarray},   {"A$(", vt_strarray},
                 {"\xcd" "A", vt_float}, {"long_name`2", vt_float}};
    // Three separate loops: nothing is found at first, then all the records are made, then each is
    // looked up with the others present. A lookup that ignored a suffix would return the wrong
    // record in the last loop.
    for (auto& c : cases) EXPECT_EQ(find(c.text), null_addr) << c.text;
    for (auto& c : cases) {
        waddr r = create(c.text);
        EXPECT_EQ(gets32(r + vr_type), c.type) << c.text;
        EXPECT_EQ(name_of(r), c.text);
        EXPECT_EQ(get32(r + vr_hash), hash(c.text));
        // Both words of the value are checked because a float fills eight bytes and a string uses
        // one word for its length and one for its address.
        EXPECT_EQ(get32(r + vr_value), 0u);
        EXPECT_EQ(get32(r + vr_value + 4), 0u);
    }
    for (auto& c : cases) {
        waddr r = find(c.text);
        ASSERT_NE(r, null_addr) << c.text;
        EXPECT_EQ(name_of(r), c.text);
    }
    EXPECT_EQ(find("a"), null_addr);   // names are case-sensitive
    EXPECT_TRUE(basicvars.run_flags & rf_has_variables);
}

TEST_F(Variables, BracketNamesAreStoredWithAParenthesis) {
    // The bracket is changed when the record is made and again when a name is looked up, so both
    // spellings lead to one record.
    waddr r = create("B%[");
    EXPECT_EQ(name_of(r), "B%(");
    EXPECT_EQ(find("B%("), r);
    EXPECT_EQ(find("B%["), r);
}

TEST_F(Variables, NewRecordsGoToTheHeadOfTheirChain) {
    std::string first = "v0", second;
    // The low six bits of the hash choose one of 64 chains, so a second name must be searched for
    // that shares a chain with "v0". That hash is 638, which is chain 62; the first match is
    // "v80", with hash 3198.
    for (int i = 1; i < 1000 && second.empty(); ++i) {
        std::string candidate = "v" + std::to_string(i);
        if ((hash(candidate.c_str()) & 63) == (hash("v0") & 63)) second = candidate;
    }
    ASSERT_FALSE(second.empty());
    waddr a = create(first);
    waddr b = create(second);
    EXPECT_EQ(basicvars.var_lists[hash("v0") & 63], b);
    // The older record is reached through the newer one, so finding it also proves that the walk
    // goes past a record with another name.
    EXPECT_EQ(get32(b + vr_next), a);
    EXPECT_EQ(find(first), a);
    clear_varlists();
    EXPECT_EQ(find(first), null_addr);
    EXPECT_FALSE(basicvars.run_flags & rf_has_variables);
}

TEST_F(Variables, LibraryVariablesAreSeenOnlyFromTheLibrary) {
    // A library whose lines hold the text at text_area.
    waddr lib = allocmem(library_record_size);
    std::memset(host(lib), 0, library_record_size);
    // A lookup decides whether it is inside a library by the address the name is read from. The
    // range here is 56 to 155, which takes in the name at 64.
    put32(lib + lr_base, text_area - 8);
    put32(lib + lr_size, 100);
    basicvars.library_list = lib;
    waddr program_x = create("x");
    EXPECT_EQ(find("x"), program_x);   // the program's variables are visible everywhere
    waddr private_x = create("x", lib);
    EXPECT_EQ(get32(private_x + vr_owner), lib);
    EXPECT_EQ(find("x"), private_x);   // from inside the library its own shadows the program's
    // The name is still read from the same address, but with no library linked that address
    // belongs to none, so the private record is out of reach.
    basicvars.library_list = null_addr;
    EXPECT_EQ(find("x"), program_x);
}

TEST_F(Variables, StaticVariablesStartAtZeroExceptTheFormat) {
    init_staticvars();
    EXPECT_EQ(gets32(static_value(0)), 0x90a);
    for (int i = 1; i < static_var_count; ++i) EXPECT_EQ(gets32(static_value(i)), 0) << i;
}

TEST_F(Variables, PokedChainsAndDescriptorsAreRefused) {
    waddr r = create("loop");
    // The walk has to notice the circle and raise an error; otherwise this test would not end.
    put32(r + vr_next, r);   // a chain that runs round in a circle
    put32(r + vr_hash, 0);   // so the lookup does not stop at it
    EXPECT_EQ(error_of([&] { find("loop"); }), variables_broken);
    // The hash is still 0, so the lookup goes on to this link, which points far outside the arena
    // and must be refused before it is followed.
    put32(r + vr_next, 0xfffffff0u);
    EXPECT_EQ(error_of([&] { find("loop"); }), variables_broken);

    waddr d = allocmem(array_descriptor_size);
    waddr elements = allocmem(24);
    // A consistent descriptor: 2 * 3 makes 6 elements, and at 4 bytes each they fill the 24 bytes
    // allocated.
    put32(d + ad_dimcount, 2);
    put32(d + ad_total, 6);
    put32(d + ad_elements, elements);
    put32(d + ad_dims, 2);
    put32(d + ad_dims + 4, 3);
    // The untouched descriptor is accepted first, so each refusal below is due to the single word
    // poked.
    EXPECT_EQ(checked_descriptor(d, 4), d);
    struct {
        const char* what;
        std::uint32_t offset, value;
    } pokes[] = {{"no dimensions", ad_dimcount, 0},
                 {"eleven dimensions", ad_dimcount, 11},
                 {"total disagrees", ad_total, 7},
                 {"empty dimension", ad_dims, 0},
                 {"elements outside", ad_elements, 0xffffff00u}};
    // Each word is put back before the next poke, so faults do not add up. All give the same
    // message, and `what` tells them apart in a failure report.
    for (auto& p : pokes) {
        std::uint32_t old = get32(d + p.offset);
        put32(d + p.offset, p.value);
        EXPECT_EQ(error_of([&] { checked_descriptor(d, 4); }), variables_broken) << p.what;
        put32(d + p.offset, old);
    }
}

// Arrays are dimensioned from the bounds in a tokenised line.
class Arrays : public Variables {
protected:
    void SetUp() override {
        // The base part comes first, because the operator stack needs the arena and the stack it
        // sets up.
        Variables::SetUp();
        make_opstack();
        init_expressions();
    }
    // Creates the array named at the start of `text` and dimensions it from the bounds after it.
    waddr dim(const std::string& text, bool on_stack = false) {
        tokenize(text.c_str(), basicvars.thisline, false);
        waddr exec = basicvars.thisline + get_exec(basicvars.thisline);
        EXPECT_EQ(byte_at(exec), tk_xvar);
        // The reference is unresolved after tokenising and leads back to the name in the line's
        // source part, so the name's length is measured there.
        waddr src = get_srcaddr(exec);
        waddr r = create_variable(src, skip_name(src) - src, null_addr);
        // Five bytes cover the token and its operand. define_array() reads the bounds from
        // `current`, so this must point at the first of them before the call.
        basicvars.current = exec + 5;
        define_array(r, on_stack);
        return r;
    }
};

TEST_F(Arrays, BoundsGiveTheShape) {
    // A bound is the highest subscript and counting starts at 0, so (3,4) gives sizes 4 and 5, 20
    // elements in all, and 80 bytes for integers.
    waddr r = dim("A%(3,4)");
    waddr d = get32(r + vr_value);
    EXPECT_EQ(checked_descriptor(d, 4), d);
    EXPECT_EQ(get32(d + ad_dimcount), 2u);
    EXPECT_EQ(get32(d + ad_total), 20u);
    EXPECT_EQ(get32(d + ad_dims), 4u);
    EXPECT_EQ(get32(d + ad_dims + 4), 5u);
    EXPECT_EQ(byte_at(basicvars.current), tk_eol);   // past the ")"
    waddr elements = get32(d + ad_elements);
    // The elements are the last block taken from the heap and end exactly at its top.
    EXPECT_EQ(basicvars.heap_top, elements + 80);
    for (std::uint32_t i = 0; i < 20; ++i) EXPECT_EQ(get32(elements + 4 * i), 0u);

    waddr s = dim("S$[2]");
    waddr sd = get32(s + vr_value);
    EXPECT_EQ(get32(sd + ad_total), 3u);
    // A string element takes 8 bytes, length then address. An empty one points at `nullstring`,
    // not at address zero.
    for (std::uint32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(get32(get32(sd + ad_elements) + 8 * i), 0u);   // empty strings
        EXPECT_EQ(get32(get32(sd + ad_elements) + 8 * i + 4), nullstring);
    }
    // Ten dimensions is the most accepted; with two elements in each, the total is 2 to the power
    // 10.
    waddr ten = dim("T(1,1,1,1,1,1,1,1,1,1)");
    EXPECT_EQ(get32(get32(ten + vr_value) + ad_total), 1024u);
}

TEST_F(Arrays, BadBoundsAreRefused) {
    // The sizes in the D% case multiply to 65536 * 65536, which is 0 in 32 bits, so an unchecked
    // product would pass as a tiny array. E$ asks for 1000001 elements of 8 bytes, and B has one
    // dimension more than the limit.
    struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"A(-1)", "Dimension of array 'A()' is negative"},
        {"B(1,1,1,1,1,1,1,1,1,1,1)", "Array 'B()' has too many dimensions"},
        {"C(3;4)", "',' or ')' expected"},
        {"D%(65535,65535)", "There is not enough memory to create array 'D%()'"},
        {"E$(1000000)", "There is not enough memory to create array 'E$()'"},
    };
    // The record is made before its bounds are read, so a refused array can leave one behind. Each
    // case therefore uses a name of its own.
    for (auto& c : cases) {
        waddr top = basicvars.heap_top;
        EXPECT_EQ(error_of([&] { dim(c.text); }), c.message) << c.text;
        EXPECT_LE(basicvars.heap_top, top + 64) << c.text;   // at most the name and the record
    }
}

TEST_F(Arrays, LocalArraysLiveOnTheStack) {
    waddr top = basicvars.stack_top;
    waddr heap = basicvars.heap_top;
    waddr r = dim("L$(4)", true);
    waddr d = get32(r + vr_value);
    // The stack grows downwards, so the new block lies between the new top and the old one. The
    // record itself is still on the heap.
    EXPECT_GT(d, basicvars.stack_top);
    EXPECT_LT(d, top);
    EXPECT_EQ(get_topitem(), item_stackstrmem);
    // Its strings go when the block is removed.
    waddr text = alloc_string(10);
    // Element 1 starts 8 bytes in: its length is at offset 8 and its address at 12.
    put32(get32(d + ad_elements) + 8, 10);
    put32(get32(d + ad_elements) + 12, text);
    // The array is two stack items. The upper one releases the strings and has to go first, while
    // the elements that point at them still exist; the lower one gives back the memory.
    discard(get_topitem());
    EXPECT_EQ(get_topitem(), item_stackmem);
    discard(get_topitem());
    EXPECT_EQ(basicvars.stack_top, top);
    // Getting the same address for a request of 12 shows that the block given out for 10 was
    // released and can be used again.
    EXPECT_EQ(alloc_string(12), text);
    EXPECT_LE(basicvars.heap_top, heap + 64);
    // No room on the stack.
    basicvars.heap_limit = basicvars.stack_top - 100;
    // 21 floats of 8 bytes need 168 bytes, more than the 100 left between the limit and the stack.
    EXPECT_EQ(error_of([&] { dim("M(20)", true); }), "There is not enough memory to create array 'M()'");
    EXPECT_EQ(basicvars.stack_top, top);
}

// PROC and FN definitions are found in a program built from typed lines.
class Procedures : public ::testing::Test {
protected:
    void SetUp() override {
        release_workspace();   // a fresh arena for every case
        ASSERT_TRUE(init_workspace(0));
        basicvars.install_list = null_addr;
        clear_program();
        init_stack();
        make_opstack();
    }
    void program(std::initializer_list<const char*> lines) {
        for (const char* text : lines) {
            tokenize(text, basicvars.thisline, true);
            insert_line(basicvars.thisline);
        }
        // The stacks are set up again once the program has reached its full size.
        init_stack();
        make_opstack();
    }
    // For a number that is not there the result is the end marker's address, so the numbers tests
    // pass should exist.
    waddr line(std::uint32_t number) {
        waddr p = basicvars.program_start;
        while (!is_end_marker(p) && get_lineno(p) != number) p += get_linelen(p);
        return p;
    }
    waddr exec_of(std::uint32_t number) { return line(number) + get_exec(line(number)); }
    // The first byte of the name tells the two kinds apart, 0xcd for PROC and 0xad for FN, so
    // PROCa and FNa are separate entries. The name is placed in the string workspace, outside the
    // program text.
    waddr find(const std::string& name) {
        waddr where = basicvars.string_work + 1000;
        std::memcpy(host(where), name.data(), name.size());
        return find_fnproc(where, std::uint32_t(name.size()));
    }
    waddr chain_find(const std::string& name) {
        std::uint32_t h = hash(name.c_str());
        for (waddr r = basicvars.var_lists[h & 63]; r != null_addr; r = get32(r + vr_next))
            if (std::string(arena_cstr(get32(r + vr_name))) == name) return r;
        return null_addr;
    }
};

TEST_F(Procedures, SearchEntersEveryDefinitionItPasses) {
    program({"10 PRINT", "20 DEF PROCa", "30 ENDPROC", "40 DEF FNa:=1", "50 DEF PROClast:PRINT", "60 END"});
    waddr r = find("\xcd" "last");
    EXPECT_EQ(gets32(r + vr_type), vt_proc);
    waddr info = get32(r + vr_value);
    EXPECT_EQ(gets32(info + pf_parmcount), 0);
    // The 7 is one byte for DEF, five for the reference and one for the colon.
    EXPECT_EQ(get32(info + pf_body), exec_of(50) + 7);   // after DEF, the PROC reference and ':'
    // The search stops at the line after the match, and a later search goes on from there.
    EXPECT_EQ(basicvars.def_scan_pos, line(60));
    // The earlier definitions are entered but not scanned.
    waddr a = chain_find("\xcd" "a");
    ASSERT_NE(a, null_addr);
    EXPECT_EQ(gets32(a + vr_type), vt_procfn_marked);
    // Until it is scanned, an entry's value is the address just after its DEF token; scanning
    // replaces it with the address of an information block.
    EXPECT_EQ(get32(a + vr_value), exec_of(20) + 1);
    ASSERT_NE(chain_find("\xad" "a"), null_addr);
    // Found in the chains by a later call, and scanned then: its body is on the next line.
    EXPECT_EQ(find("\xcd" "a"), a);
    EXPECT_EQ(gets32(a + vr_type), vt_proc);
    EXPECT_EQ(get32(get32(a + vr_value) + pf_body), exec_of(30));
    waddr fn = find("\xad" "a");
    EXPECT_EQ(gets32(fn + vr_type), vt_fn);
    // FNa was already in the chains, so finding it did not move the scan on.
    EXPECT_EQ(basicvars.def_scan_pos, line(60));
}

TEST_F(Procedures, MissingDefinitions) {
    program({"10 DEF PROCa", "20 ENDPROC", "30 DEF PROCend"});
    EXPECT_EQ(error_of([&] { find("\xcd" "nothing"); }), "Cannot find procedure 'PROCnothing'");
    // A failed search has passed the whole program. The next one has no lines left to read and
    // must still report its own name.
    EXPECT_EQ(basicvars.def_scan_pos, basicvars.top);
    EXPECT_EQ(error_of([&] { find("\xad" "x"); }), "Cannot find function 'FNx'");
    EXPECT_NE(chain_find("\xcd" "a"), null_addr);
    // A DEF with nothing after it up to the end of the program.
    EXPECT_EQ(error_of([&] { find("\xcd" "end"); }), "Syntax error");
}

TEST_F(Procedures, InstalledLibrariesAreSearchedAndRescannedAfterClearing) {
    program({"10 END"});
    // An INSTALLed library: its lines in the library area, then its record.
    const char* lines[] = {"10 LIBRARY LOCAL x%,arr()", "20 DIM tab%(5)", "30 DEF PROClib", "40 ENDPROC",
                           "50 DIM late(2)", "60 DEF FNlib2:=2"};
    waddr base = alloc_library_space(2048);
    waddr p = base;
    // The lines are copied end to end instead of being inserted, so they stay out of the program
    // and can be reached through the library record alone.
    for (const char* text : lines) {
        tokenize(text, basicvars.thisline, true);
        std::memcpy(host(p), host(basicvars.thisline), get_linelen(basicvars.thisline));
        p += get_linelen(basicvars.thisline);
    }
    mark_end(p);
    waddr lib = alloc_library_space(library_record_size);
    std::memset(host(lib), 0, library_record_size);
    put32(lib + lr_base, base);
    // The size includes the end marker.
    put32(lib + lr_size, p + end_marker_size - base);
    basicvars.install_list = lib;

    waddr proc = find("\xcd" "lib");
    EXPECT_EQ(gets32(proc + vr_type), vt_proc);
    waddr first = get32(lib + lr_deflist);
    ASSERT_NE(first, null_addr);
    waddr second = get32(first);   // the DEF list is in line order
    ASSERT_NE(second, null_addr);
    waddr fn = find("\xad" "lib2");
    EXPECT_EQ(gets32(fn + vr_type), vt_fn);
    EXPECT_EQ(chain_find("\xad" "lib2"), fn);   // entered in the program's own chains
    // The address in the entry is already past DEF, so the offset is 6 here and not the 7 of a
    // definition measured from the start of its line.
    EXPECT_EQ(get32(get32(fn + vr_value) + pf_body), get32(second + 16) + 6);   // after the reference and ':' 

    // The private variables, found from inside the library only.
    auto in_library = [&](const std::string& name) {
        std::uint32_t h = hash(name.c_str());
        for (waddr r = get32(lib + lr_varlists + 4 * (h & 63)); r != null_addr; r = get32(r + vr_next))
            if (std::string(arena_cstr(get32(r + vr_name))) == name) return r;
        return null_addr;
    };
    EXPECT_NE(in_library("x%"), null_addr);
    EXPECT_NE(in_library("arr("), null_addr);
    waddr tab = in_library("tab%(");
    ASSERT_NE(tab, null_addr);
    // The DIM was carried out during the scan: bound 5 gives 6 elements.
    EXPECT_EQ(get32(get32(tab + vr_value) + ad_total), 6u);
    EXPECT_EQ(in_library("late("), null_addr);   // after the first DEF: ignored
    EXPECT_EQ(chain_find("x%"), null_addr);

    // Clearing the chains also empties the library's chains and its DEF list. It comes before
    // clear_heap(), which would otherwise leave them pointing at storage that has been given up.
    clear_varlists();
    EXPECT_EQ(get32(lib + lr_deflist), null_addr);
    EXPECT_EQ(in_library("x%"), null_addr);
    clear_heap();
    EXPECT_EQ(gets32(find("\xad" "lib2") + vr_type), vt_fn);   // rescanned
    EXPECT_NE(in_library("tab%("), null_addr);
    basicvars.install_list = null_addr;
}

TEST_F(Procedures, LibraryDeclarationErrors) {
    struct {
        const char* line;
        const char* message;
    } cases[] = {{"10 DIM x%", "Type mismatch: array wanted"},
                 {"10 DIM 5", "Syntax error"},
                 {"10 DIM a(1),a(2)", "Array 'a()' has already been created"},
                 {"10 LIBRARY LOCAL a(b)", "')' missing"},
                 {"10 LIBRARY LOCAL a b", "Syntax error"}};
    for (auto& c : cases) {
        clear_program();
        init_stack();
        make_opstack();
        // Taken before the allocation, which begins at this address, so it serves as the library's
        // base.
        waddr base = basicvars.lib_top;
        tokenize(c.line, basicvars.thisline, true);
        waddr p = alloc_library_space(get_linelen(basicvars.thisline) + end_marker_size);
        std::memcpy(host(p), host(basicvars.thisline), get_linelen(basicvars.thisline));
        mark_end(p + get_linelen(basicvars.thisline));
        waddr lib = alloc_library_space(library_record_size);
        std::memset(host(lib), 0, library_record_size);
        put32(lib + lr_base, base);
        put32(lib + lr_size, get_linelen(basicvars.thisline) + end_marker_size);
        basicvars.install_list = lib;
        // PROCnone does not exist. Looking for it forces a scan of the library, and the faulty
        // declaration must be reported before the search can fail.
        EXPECT_EQ(error_of([&] { find("\xcd" "none"); }), c.message) << c.line;
        basicvars.install_list = null_addr;
    }
}

TEST_F(Procedures, VariableListing) {
    program({"10 END", "20 DEF PROCp", "30 DEF PROCq", "40 ENDPROC"});
    // The search for PROCq passes PROCp and leaves it unscanned, which is why the listing shows
    // PROCp with its line number and PROCq without.
    find("\xcd" "q");
    auto make = [](const std::string& name) {
        std::memcpy(host(basicvars.string_work), name.data(), name.size());
        return create_variable(basicvars.string_work, std::uint32_t(name.size()), null_addr);
    };
    put32(make("abc%") + vr_value, 5);
    putdouble(make("f") + vr_value, 1.5);
    // Never dimensioned, so its value stays 0 and it is listed with empty brackets.
    make("r(");
    auto set_text = [&](const std::string& name, const std::string& text) {
        waddr r = make(name);
        waddr t = alloc_string(std::int32_t(text.size()));
        std::memcpy(host(t), text.data(), text.size());
        put32(r + vr_value, std::uint32_t(text.size()));
        put32(r + vr_value + 4, t);
    };
    set_text("s$", "hello");
    // Longer than the listing shows: 45 characters appear, followed by dots.
    set_text("t$", std::string(50, 'x'));
    waddr m = make("m%(");
    waddr d = allocmem(array_descriptor_size);
    put32(d + ad_dimcount, 2);
    put32(d + ad_total, 20);
    put32(d + ad_elements, allocmem(80));
    // The listing prints bounds, not sizes, so 4 and 5 appear as (3,4).
    put32(d + ad_dims, 4);
    put32(d + ad_dims + 4, 5);
    put32(m + vr_value, d);
    init_staticvars();
    put32(static_value(2), std::uint32_t(-3));   // B%

    // B% = -3 is one character longer, so the next entry's padding is one shorter.
    std::string expected_statics;
    {
        int column = 0;
        for (int i = 0; i < 26; ++i) {
            std::string e = std::string(1, char('A' + i)) + "% = " + (i == 1 ? "-3" : "0");
            // Rounds up to the next multiple of 20. After "A% = 0" the column is 6 and the stop
            // 20; after the fourth entry it is 66 and the stop 80, which starts a new line. So
            // there are four entries to a line.
            int stop = (column + 19) / 20 * 20;
            if (stop >= 80) {
                expected_statics += "\n" + e;
                column = int(e.size());
            } else {
                expected_statics += std::string(std::size_t(stop - column), ' ') + e;
                column = stop + int(e.size());
            }
        }
    }
    // The entries are in order of name whatever chain they are on, and PROC is left out of the
    // comparison, so PROCp comes between m%( and r(.
    std::string dynamics = "abc% = 5\n\nf = 1.5\n\nm%(3,4)\n\n[line 20] PROCp\n\nPROCq\n\nr()\n\n"
                           "s$ = \"hello\"\n\nt$ = \"" + std::string(45, 'x') + "...\"\n\n";
    EXPECT_EQ(output_of([] { list_variables(' '); }),
              "Static integer variables:\n" + expected_statics +
                  "\n\nDynamic variables, procedures and functions:\n" + dynamics);
    // A capital letter selects the static variable as well as dynamic names starting with it.
    // There are none here, so the heading stands alone.
    EXPECT_EQ(output_of([] { list_variables('B'); }),
              "Static integer variable 'B%' = -3\nDynamic variables, procedures and functions:\n");
    EXPECT_EQ(output_of([] { list_variables('s'); }),
              "Dynamic variables, procedures and functions:\ns$ = \"hello\"\n\n");
}

}  // namespace
