// variables_test.cpp - the symbol tables: the hash, creating and finding variables in the
// program's and a library's chains, descriptor checks and the handling of poked records.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "core/basicdefs.h"
#include "core/errors.h"
#include "core/heap.h"
#include "statements/stack.h"
#include "variables/strings.h"
#include "variables/variables.h"

namespace {

constexpr waddr text_area = 64;     // names are read from "program text" here
constexpr waddr heap_start = 4096;
const std::string variables_broken = "The interpreter has gone wrong at line 0 in variables";

std::string error_of(const std::function<void()>& f) {
    try {
        f();
    } catch (const basic_unwind&) {
        return get_lasterror();
    }
    return "";
}

class Variables : public ::testing::Test {
protected:
    void SetUp() override {
        static bool ready = init_workspace(0);
        ASSERT_TRUE(ready);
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
        set_byte(text_area + std::uint32_t(s.size()), ' ');
        return text_area;
    }
    waddr create(const std::string& s, waddr library = null_addr) {
        return create_variable(name(s), std::uint32_t(s.size()), library);
    }
    waddr find(const std::string& s) { return find_variable(name(s), std::uint32_t(s.size())); }
    std::string name_of(waddr r) { return arena_cstr(get32(r + vr_name)); }
};

TEST(Hash, MultipliesByFiveAndMixesSignedBytes) {
    EXPECT_EQ(hash(""), 0u);
    EXPECT_EQ(hash("A"), 65u);
    EXPECT_EQ(hash("AB"), (65u * 5) ^ 66u);
    EXPECT_EQ(hash("\xcd"), 0xffffffcdu);   // bytes from 0x80 count as negative
    EXPECT_EQ(hash("\xcdx"), (0xffffffcdu * 5) ^ 'x');
}

TEST_F(Variables, SuffixesMakeDistinctNamesAndTypes) {
    struct {
        const char* text;
        std::int32_t type;
    } cases[] = {{"A", vt_float},       {"A%", vt_intword},     {"A$", vt_stringdol},
                 {"A(", vt_floatarray}, {"A%(", vt_intarray},   {"A$(", vt_strarray},
                 {"\xcd" "A", vt_float}, {"long_name`2", vt_float}};
    for (auto& c : cases) EXPECT_EQ(find(c.text), null_addr) << c.text;
    for (auto& c : cases) {
        waddr r = create(c.text);
        EXPECT_EQ(gets32(r + vr_type), c.type) << c.text;
        EXPECT_EQ(name_of(r), c.text);
        EXPECT_EQ(get32(r + vr_hash), hash(c.text));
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
    waddr r = create("B%[");
    EXPECT_EQ(name_of(r), "B%(");
    EXPECT_EQ(find("B%("), r);
    EXPECT_EQ(find("B%["), r);
}

TEST_F(Variables, NewRecordsGoToTheHeadOfTheirChain) {
    std::string first = "v0", second;
    for (int i = 1; i < 1000 && second.empty(); ++i) {
        std::string candidate = "v" + std::to_string(i);
        if ((hash(candidate.c_str()) & 63) == (hash("v0") & 63)) second = candidate;
    }
    ASSERT_FALSE(second.empty());
    waddr a = create(first);
    waddr b = create(second);
    EXPECT_EQ(basicvars.var_lists[hash("v0") & 63], b);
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
    put32(lib + lr_base, text_area - 8);
    put32(lib + lr_size, 100);
    basicvars.library_list = lib;
    waddr program_x = create("x");
    EXPECT_EQ(find("x"), program_x);   // the program's variables are visible everywhere
    waddr private_x = create("x", lib);
    EXPECT_EQ(get32(private_x + vr_owner), lib);
    EXPECT_EQ(find("x"), private_x);   // from inside the library its own shadows the program's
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
    put32(r + vr_next, r);   // a chain that runs round in a circle
    put32(r + vr_hash, 0);   // so the lookup does not stop at it
    EXPECT_EQ(error_of([&] { find("loop"); }), variables_broken);
    put32(r + vr_next, 0xfffffff0u);
    EXPECT_EQ(error_of([&] { find("loop"); }), variables_broken);

    waddr d = allocmem(array_descriptor_size);
    waddr elements = allocmem(24);
    put32(d + ad_dimcount, 2);
    put32(d + ad_total, 6);
    put32(d + ad_elements, elements);
    put32(d + ad_dims, 2);
    put32(d + ad_dims + 4, 3);
    EXPECT_EQ(checked_descriptor(d, 4), d);
    struct {
        const char* what;
        std::uint32_t offset, value;
    } pokes[] = {{"no dimensions", ad_dimcount, 0},
                 {"eleven dimensions", ad_dimcount, 11},
                 {"total disagrees", ad_total, 7},
                 {"empty dimension", ad_dims, 0},
                 {"elements outside", ad_elements, 0xffffff00u}};
    for (auto& p : pokes) {
        std::uint32_t old = get32(d + p.offset);
        put32(d + p.offset, p.value);
        EXPECT_EQ(error_of([&] { checked_descriptor(d, 4); }), variables_broken) << p.what;
        put32(d + p.offset, old);
    }
}

}  // namespace
