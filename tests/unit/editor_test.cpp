// editor_test.cpp - the program area byte for byte: lines kept in order, replaced and deleted,
// the end marker and LOMEM following the program, and running out of room without damage.

#include <gtest/gtest.h>

#include "test_support.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/heap.h"
#include "program/editor.h"
#include "program/tokens.h"

namespace {

// Checks the program area by building lines straight in thisline, handing them to the editor and
// walking the stored chain afterwards. Each case starts from a new workspace, because the
// interpreter state is global and shared by the whole test binary. The walk in program_lines also
// checks the end marker, LOMEM and the heap top, so a comparison of listings tests those as well.
// Further down, a session type runs the real interpreter with a scripted editor, and the last test
// loads damaged files and asks only that the program left in memory is well formed.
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
    // Six header bytes hold the number, the length and the offset of the executable form, two
    // bytes each. For "A" the length is 6 + 1 + 1 + 1 = 9 and the executable form starts at offset
    // 8, after the NUL that ends the source.
    std::uint32_t length = 6 + std::uint32_t(text.size()) + 1 + 1;
    put16(p, number);
    put16(p + 2, length);
    put16(p + 4, 6 + std::uint32_t(text.size()) + 1);
    std::memcpy(host(p + 6), text.data(), text.size());
    set_byte(p + 6 + std::uint32_t(text.size()), 0);
    set_byte(p + 7 + std::uint32_t(text.size()), 0);
}

// edit_line takes its line from thisline, so the line has to be built there first; an empty text
// makes it a deletion.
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
        // Lines are linked only by their lengths, so one wrong length would lead the walk away
        // from the marker; hence the check against top after the loop.
        p += get_linelen(p);
    }
    EXPECT_EQ(p, basicvars.top);
    const std::uint8_t marker[8] = {0x00, 0xff, 0x08, 0x00, 0x06, 0x00, 0xa3, 0x00};
    EXPECT_EQ(std::memcmp(host(p), marker, 8), 0);
    // LOMEM is the first multiple of 4 past the 8-byte end marker. In an empty program top is 4,
    // and (4 + 8 + 3) & ~3 gives 12.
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
    // The ends need not exist as lines: 25 to 25 falls in a gap and deletes nothing. A range given
    // backwards, such as 45 to 10, also deletes nothing.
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
        // Built outside the raises call, so that only edit_line can be what reports the lack of
        // room.
        make_line(n, text);
        full = raises([] { edit_line(); });
    }
    EXPECT_TRUE(full);
    auto lines = program_lines();
    EXPECT_EQ(lines.size(), n - 2);
    // Besides the 8-byte marker, a gap of 256 bytes must stay free below the stack.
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
    // A length of 3 is shorter than the six header bytes, so no line can have it.
    put16(basicvars.program_start + 2, 3);   // and damage the first line's length
    // Keeps the saved copy of the first 8 bytes in step with the damage, so that recovery meets
    // the bad length and not an earlier good one.
    std::memcpy(basicvars.saved_bytes, host(basicvars.program_start), 8);
    EXPECT_TRUE(raises([] { recover_program(); }));
    EXPECT_TRUE(basicvars.misc_flags & mf_bad_program);
    // A refused recovery still leaves a proper empty program; only the flag blocks editing, until
    // clear_program takes it away.
    EXPECT_TRUE(program_lines().empty());
    make_line(10, "A");
    EXPECT_TRUE(raises([] { edit_line(); }));
    clear_program();
    EXPECT_FALSE(basicvars.misc_flags & mf_bad_program);
}

// ---- EDIT of the whole program in the external editor named by EDITOR ----
// These run the built interpreter (beside this test binary) with a scripted editor.

namespace {

// A file that cannot be opened gives "<missing>", which the tests also use to show that a file was
// removed or never made; an empty file gives an empty string.
std::string read_file(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return "<missing>";
    std::string text;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    std::fclose(f);
    return text;
}

// Returns void because the ASSERT macros need that; a failed open ends this helper but not the
// test that called it.
void write_file(const std::string& path, const std::string& text) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
}

struct edit_session {
    std::string dir;
    edit_session() {
        // An array and not a pointer to a literal, because mkdtemp replaces the X characters in
        // place.
        char pattern[] = "/tmp/tolvan-edit-XXXXXX";
        dir = mkdtemp(pattern);
    }
    ~edit_session() { std::system(("rm -rf '" + dir + "'").c_str()); }

    // Runs the interpreter on `input` with EDITOR set to a script of `body` (its $1 is the file)
    // and the temporary directory `tmpdir`; returns its output.
    std::string run(const std::string& body, const std::string& input, const std::string& tmpdir) {
        std::string script = dir + "/ed.sh";
        write_file(script, "#!/bin/sh\n" + body + "\n");
        chmod(script.c_str(), 0755);
        write_file(dir + "/in.txt", input);
        char self[4096];
        ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
        EXPECT_GT(n, 0);
        self[n > 0 ? n : 0] = 0;
        std::string tolvan = std::string(self);
        tolvan = tolvan.substr(0, tolvan.rfind('/')) + "/tolvan";
        const char* old_tmpdir = std::getenv("TMPDIR");
        std::string saved_tmpdir = old_tmpdir != nullptr ? old_tmpdir : "";
        setenv("EDITOR", script.c_str(), 1);
        unsetenv("VISUAL");   // which would come first
        setenv("TMPDIR", tmpdir.c_str(), 1);
        std::string command = "cd '" + dir + "' && '" + tolvan + "' < in.txt > out.txt 2>&1";
        std::system(command.c_str());
        unsetenv("EDITOR");
        if (old_tmpdir != nullptr) setenv("TMPDIR", saved_tmpdir.c_str(), 1);
        else unsetenv("TMPDIR");
        std::string out = read_file(dir + "/out.txt");
        std::size_t banner = out.find("bytes free");   // drop the banner
        if (banner != std::string::npos) out = out.substr(out.find('\n', banner) + 2);
        return out;
    }
};

}  // namespace

TEST(ExternalEditor, TheProgramComesBackChanged) {
    edit_session s;
    // The script copies the text before sed changes it, so seen.txt shows what the interpreter
    // wrote and LIST shows what it read back.
    std::string out = s.run("cp \"$1\" seen.txt; echo \"$1\" > name.txt; sed -i 's/old/new/' \"$1\"",
                            "5 REM > prog\n10 PRINT \"old\"\nSAVE\nEDIT\nLIST\nHELP\n", s.dir);
    EXPECT_EQ(read_file(s.dir + "/seen.txt"), "    5REM > prog\n   10PRINT \"old\"\n");
    EXPECT_NE(out.find("    5REM > prog\n   10PRINT \"new\"\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Program name: prog"), std::string::npos) << out;
    std::string name = read_file(s.dir + "/name.txt");
    // Drops the newline that echo added, which would otherwise be part of the file name.
    name.pop_back();
    EXPECT_EQ(read_file(name), "<missing>") << "the temporary file is removed";
}

TEST(ExternalEditor, AFailedEditorLeavesTheProgram) {
    edit_session s;
    // The script spoils the file and then exits with 3; the unchanged listing shows that the text
    // is not read back after a failing status.
    std::string out = s.run("echo junk > \"$1\"; exit 3", "10 PRINT \"old\"\nEDIT\nLIST\n", s.dir);
    EXPECT_EQ(out, "Edit session failed (editor returned status 3)\n   10PRINT \"old\"\n");
}

TEST(ExternalEditor, EditoChoosesTheOptionsOfTheText) {
    edit_session s;
    std::string out = s.run("cp \"$1\" seen.txt", "10 FOR I=1 TO 2\n20 PRINT I\n30 NEXT\nLISTO 16\nEDITO 10\nLIST\n",
                            s.dir);
    // The text went out without line numbers, so it comes back numbered 1, 2, 3 and the old 10,
    // 20, 30 are gone.
    EXPECT_EQ(read_file(s.dir + "/seen.txt"), "FOR I=1 TO 2\n  PRINT I\nNEXT\n");
    EXPECT_EQ(out, "Line numbers have been added to the program\n    1for I=1 to 2\n    2print I\n    3next\n");
}

TEST(ExternalEditor, NoCharacterOfTheFileNameReachesTheShell) {
    edit_session s;
    // The temporary file's path goes through this directory, so a quote, blanks, a semicolon and
    // command substitutions all meet the command that starts the editor.
    std::string odd = s.dir + "/it's $(touch hacked) `touch hacked2`; a b";
    ASSERT_EQ(mkdir(odd.c_str(), 0700), 0);
    std::string out = s.run("sed -i 's/old/new/' \"$1\"", "10 PRINT \"old\"\nEDIT\nLIST\n", odd);
    EXPECT_EQ(out, "   10PRINT \"new\"\n");
    // The interpreter runs in the session's directory, so a touch carried out by the shell would
    // leave its file here.
    EXPECT_EQ(read_file(s.dir + "/hacked"), "<missing>");
    EXPECT_EQ(read_file(s.dir + "/hacked2"), "<missing>");
}

// ---- loading damaged tokenised files ----

namespace {

std::string fixture(const char* name) {
    // Finds the fixtures from the path this source was compiled under, which must therefore
    // contain "/unit/" and still exist when the test runs.
    std::string here = __FILE__;
    return here.substr(0, here.rfind("/unit/")) + "/sessions/editor/fixtures/" + name;
}

// The program in memory is well formed: lines of sane length in ascending order, each valid,
// ending with the marker, with LOMEM past it.
void expect_well_formed() {
    waddr p = basicvars.program_start;
    // Starts below 0, so that a first line numbered 0 also counts as ascending.
    std::int64_t last = -1;
    int lines = 0;
    while (!is_end_marker(p)) {
        ASSERT_GE(get_linelen(p), 7u);
        ASSERT_LE(get_linelen(p), 1024u);
        ASSERT_TRUE(isvalid(p)) << "line " << get_lineno(p);
        ASSERT_GT(std::int64_t(get_lineno(p)), last);
        last = get_lineno(p);
        p += get_linelen(p);
        // Stops the walk as soon as a length leads past top, before bytes outside the program are
        // taken for a line.
        ASSERT_LE(p, basicvars.top);
        ++lines;
    }
    EXPECT_LE(p + 8, basicvars.lomem);
    EXPECT_TRUE(isvalidprog());
}

}  // namespace

// Damaged copies of a tokenised file and of a text file (bytes changed, cut out or put in) load
// or fail with an error, and in either case leave a well-formed program in memory.
TEST(Loader, DamagedFilesLeaveAWellFormedProgram) {
    for (const char* name : {"keywords.bbc", "keywords.txt"}) {
        bool tokenised = std::string(name).ends_with(".bbc");
        std::string image = read_file(fixture(name));
        ASSERT_GT(image.size(), 100u);
        std::string path = "/tmp/tolvan-loader-" + std::to_string(getpid()) + ".bas";
        // A fixed seed gives the same damage on every run of a build, so a failing round can be
        // repeated.
        std::uint32_t seed = 12345;
        auto rnd = [&seed](std::uint32_t n) {
            seed = seed * 1103515245u + 12345u;
            // The low bits of this kind of generator repeat after short periods, so they are
            // shifted out before the remainder is taken.
            return (seed >> 8) % n;
        };
        int failed_loads = 0;
        for (int round = 0; round < 300; round++) {
            fresh_program fp;
            std::string data = image;
            int changes = 1 + int(rnd(6));
            // Earlier cuts can empty the data, and rnd(0) would then divide by zero.
            for (int i = 0; i < changes && !data.empty(); i++) {
                std::uint32_t at = rnd(std::uint32_t(data.size()));
                switch (rnd(3)) {
                case 0: data[at] = char(rnd(256)); break;
                // The count may reach past the end; erase then stops at the end, and the position
                // itself is always inside the string.
                case 1: data.erase(at, 1 + rnd(20)); break;
                default: data.insert(at, 1 + rnd(5), char(rnd(256))); break;
                }
            }
            // Puts back the leading carriage return, so that the damage lies in what follows that
            // first byte.
            if (tokenised && !data.empty()) data[0] = '\r';
            write_file(path, data);
            if (raises([&] { read_basic(path.c_str()); })) failed_loads++;
            expect_well_formed();
            // An ASSERT inside expect_well_formed leaves only that helper, so the loop has to look
            // for the failure itself.
            if (HasFatalFailure()) break;
        }
        std::remove(path.c_str());
        // A damaged text file may still load in every round, so only the tokenised one must fail
        // at least once.
        if (tokenised) {
            EXPECT_GT(failed_loads, 0) << "some damage must be noticed";
        }
    }
}
