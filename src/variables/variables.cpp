// variables.cpp - the symbol tables: variables, arrays, PROC/FN entries, library variables and the
// static integer variables; all records live in the heap and vanish with it.
//
// Records
// -------
// A variable_record (basicdefs.h) sits in one of 64 hash chains, the program's in var_lists or a
// library's own; new records go to the head. Its name is a NUL-terminated copy in a heap block of
// its own: a variable's name as written with its suffix, an array's ending in "(", a PROC's or
// FN's starting with the PROC or FN token. The hash is kept in the record so names are compared
// only when hashes agree. PROC/FN records start as vt_procfn_marked (value: the tk_xprocfn token
// after DEF) and become vt_proc/vt_fn (value: a procfn_info) when their formals are scanned.
//
// The heap is ordinary workspace memory, so links, names and descriptors read from it are
// checked before use: records and names must lie in the heap, chains may not be longer than the
// heap could hold, and a failed check raises the internal error naming `variables`.

#include "variables/variables.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/errors.h"
#include "core/heap.h"
#include "core/hooks.h"
#include "core/memory.h"
#include "expressions/evaluate.h"
#include "expressions/fastexpr.h"
#include "program/tokens.h"
#include "screen/screen.h"
#include "statements/assign.h"
#include "statements/stack.h"
#include "variables/strings.h"
#include "variables/structures.h"

namespace {

// lib_def_entry: next, line holding the DEF, hash of the name, name in the source, token after DEF.
constexpr std::uint32_t ld_next = 0, ld_line = 4, ld_hash = 8, ld_name = 12, ld_token = 16,
                        lib_def_entry_size = 20;
constexpr int max_string_shown = 45;   // characters of a string value the listing shows
// Listing entries start at multiples of this width, counted from column 0.
constexpr int column_width = 20;

// Common end of the consistency checks here: the checks call it instead of returning a failure
// value, so code after a check may rely on what was checked.
[[noreturn]] void broken() { internal_error("variables"); }

// The test p <= heap_top comes before the subtraction, since these are unsigned values and
// heap_top - p would wrap to a huge number for a p above the top. Comparing size with the room
// left also avoids p + size, which could overflow.
bool in_heap(waddr p, std::uint32_t size) {
    return p >= basicvars.lomem && p <= basicvars.heap_top && size <= basicvars.heap_top - p;
}

// The most records a chain can hold: a longer walk means the links form a loop.
std::uint32_t chain_bound() { return (basicvars.heap_top - basicvars.lomem) / variable_record_size + 1; }

// Returns its argument, so it can stand inside an expression or be called just for the check. It
// covers the fixed-size record only; the name it points to is checked by record_name.
waddr checked_record(waddr r) {
    if (!in_heap(r, variable_record_size)) [[unlikely]]
        broken();
    return r;
}

// The name of a record, checked to be a NUL-terminated text inside the heap.
std::string_view record_name(waddr r) {
    waddr name = get32(r + vr_name);
    if (!in_heap(name, 1)) [[unlikely]]
        broken();
    // The search for the NUL is limited to the bytes up to heap_top, so a name that lost its
    // terminator ends in the internal error rather than in a read beyond the heap.
    const void* end = std::memchr(host(name), 0, basicvars.heap_top - name);
    if (end == nullptr) [[unlikely]]
        broken();
    // The view points straight into the heap block, without a copy. Callers that need the name for
    // longer, or need it NUL-terminated, build a std::string from it.
    return {reinterpret_cast<const char*>(host(name)), std::size_t(static_cast<const std::uint8_t*>(end) - host(name))};
}

// The program's chains come in groups of hash_chains: a record of hash h is on chain
// h % hash_chains of a group picked by the rest of the hash, so the chains a group's chain stands
// for hold exactly the records that one chain of hash_chains held (LVAR lists them so). The
// groups grow in number as records are added, keeping the chains short.
std::uint32_t chain_groups = 1;
std::uint32_t program_records = 0;
constexpr std::uint32_t records_per_chain = 4;

std::uint32_t spread(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x45d9f3bu;
    h ^= h >> 16;
    return h;
}

std::uint32_t program_chain(std::uint32_t h) {
    return (h & (hash_chains - 1)) | (spread(h) & (chain_groups - 1)) * hash_chains;
}

// Relinks every record of the program's chains into `groups` groups, each chain's records in the
// order they had. Records lie in the heap, where a program can write: each is checked.
void regroup_chains(std::uint32_t groups) {
    std::vector<waddr> old = std::move(basicvars.var_lists);
    chain_groups = groups;
    basicvars.var_lists.assign(std::size_t(groups) * hash_chains, null_addr);
    std::vector<waddr> tails(basicvars.var_lists.size(), null_addr);
    std::uint32_t bound = chain_bound();
    for (waddr head : old) {
        for (waddr r = head; r != null_addr;) {
            checked_record(r);
            if (bound-- == 0) broken();
            waddr next = get32(r + vr_next);
            std::uint32_t chain = program_chain(get32(r + vr_hash));
            put32(r + vr_next, null_addr);
            if (tails[chain] == null_addr) basicvars.var_lists[chain] = r;
            else put32(tails[chain] + vr_next, r);
            tails[chain] = r;
            r = next;
        }
    }
}

// The chain heads of a library (or of the program for library 0).
waddr chain_slot(waddr library, std::uint32_t h) {
    // For library 0 this gives null_addr, not a usable address, because the program's heads are
    // kept in basicvars.var_lists. chain_head and set_chain_head therefore branch on library 0
    // before they come here.
    if (library == null_addr) return null_addr;
    check_arena(library, library_record_size, "variables");
    // The mask picks the chain from the low bits of the hash, which works as long as hash_chains
    // is a power of two. With 64 chains a hash of 453 gives 453 & 63 = 5, so the head lies 20
    // bytes into lr_varlists.
    return library + lr_varlists + 4 * (h & (hash_chains - 1));
}

waddr chain_head(waddr library, std::uint32_t h) {
    if (library == null_addr) return basicvars.var_lists[program_chain(h)];
    return get32(chain_slot(library, h));
}

void set_chain_head(waddr library, std::uint32_t h, waddr r) {
    if (library == null_addr) basicvars.var_lists[program_chain(h)] = r;
    else put32(chain_slot(library, h), r);
}

// Walks one chain for a record with this hash and name.
waddr search_chain(waddr head, std::uint32_t h, std::string_view name) {
    std::uint32_t bound = chain_bound();
    for (waddr r = head; r != null_addr; r = get32(r + vr_next)) {
        checked_record(r);
        // The counter allows as many records as chain_bound gives and fails on the next one, so
        // links that form a loop end in an error instead of an endless walk.
        if (bound-- == 0) broken();
        // The stored hash is compared first, so record_name and its scan for the NUL run just for
        // likely matches. The full name must still agree, since different names can share a hash.
        if (get32(r + vr_hash) == h && record_name(r) == name) return r;
    }
    return null_addr;
}

// The text of a name in a line, with a final "[" turned into "(".
std::string name_text(waddr name, std::uint32_t length) {
    check_arena(name, length, "variables");
    std::string s(reinterpret_cast<const char*>(host(name)), length);
    // Gives both bracket styles one spelling: a%[ and a%( become the same text, so they get the
    // same hash and find the same record. Names must pass through here before they are hashed or
    // compared.
    if (!s.empty() && s.back() == '[') s.back() = '(';
    return s;
}

// Copies a name into a heap block of its own.
waddr copy_name(std::string_view name) {
    waddr block = allocmem(std::uint32_t(name.size()) + 1);
    std::memcpy(host(block), name.data(), name.size());
    set_byte(block + std::uint32_t(name.size()), 0);
    return block;
}

// A new record at the head of its chain.
waddr new_record(std::string_view name, std::int32_t type, waddr library, waddr chains_of) {
    waddr name_block = copy_name(name);
    std::uint32_t h = hash(std::string(name).c_str());
    waddr r = allocmem(variable_record_size);
    put32(r + vr_next, chain_head(chains_of, h));
    put32(r + vr_type, std::uint32_t(type));
    put32(r + vr_name, name_block);
    put32(r + vr_hash, h);
    put32(r + vr_owner, library);
    put32(r + vr_value, 0);
    put32(r + vr_value + 4, 0);
    set_chain_head(chains_of, h, r);
    basicvars.run_flags |= rf_has_variables;
    if (chains_of == null_addr && ++program_records > records_per_chain * basicvars.var_lists.size())
        regroup_chains(chain_groups * 4);
    return r;
}

// Keeps `current` (and the position stack) across a nested parse, also when it fails.
template <class Body> void with_saved_current(Body body) {
    // The depth is taken before save_current, so that it describes the position stack without the
    // entry made here.
    std::int32_t depth = basicvars.current_depth;
    save_current();
    try {
        body();
    } catch (...) {
        // After an error the depth goes back to what it was on entry, which drops the saved
        // position and anything stacked above it. It is only ever lowered: if the stack is already
        // shallower, raising it would bring dead entries back. `current` itself is not restored on
        // this path.
        if (basicvars.current_depth > depth) basicvars.current_depth = depth;
        throw;
    }
    restore_current();
}

// The length of a PROC/FN name in a source form, starting at its token, without a final "(".
std::uint32_t procfn_length(waddr src) {
    waddr end = skip_name(src);
    std::uint8_t last = byte_at(end - 1);
    // The length test keeps the token itself from being cut off. For a PROC token followed by
    // "add(" the name runs over 5 bytes and the result is 4, so a call and its definition compare
    // equal whether or not a parameter list follows.
    if (end - src > 1 && (last == '(' || last == '[')) --end;
    return end - src;
}

// The tk_xprocfn token after a DEF at the start of the executable form of `line`, or 0.
waddr def_token(waddr line) {
    // Looks just at the first item of the line, so a DEF that follows another statement on the
    // same line is not found by the scans of the program or of a library.
    waddr exec = line + get_exec(line);
    if (byte_at(exec) == tk_def && byte_at(exec + 1) == tk_xprocfn) return exec + 1;
    return null_addr;
}

// The next line of a walk, checked against `limit`; "Bad program" on a broken length.
waddr next_line_of(waddr line, waddr limit) {
    std::uint32_t len = get_linelen(line);
    // The lower bound guarantees progress: a length of 0 would keep a walk on the same line for
    // ever. The upper bound is tested against the remaining room, which needs line <= limit on
    // entry, as the callers' loop conditions ensure.
    if (len < 7 || len > limit - line) error(err_badprog);
    return line + len;
}

// The fault of a program line that could not be tokenised and holds a DEF of `name` (kept with
// its bad-line marker, which nothing enters), with its number in `lineno`; nullptr when there
// is none. Only looked for once a PROC or FN has not been found.
const char* unreadable_def(std::string_view name, std::uint32_t& lineno) {
    const waddr limit = basicvars.top + end_marker_size;
    for (waddr line = basicvars.program_start; line + 6 <= limit && !is_end_marker(line);) {
        const waddr next = next_line_of(line, limit);
        const waddr exec = line + get_exec(line);
        if (exec + 2 <= next && byte_at(exec) == tk_badline) {
            waddr p = line + line_source;
            auto blanks = [&] { while (p < exec && (byte_at(p) == ' ' || byte_at(p) == '\t')) p++; };
            blanks();
            if (p < exec && byte_at(p) == tk_def) {
                p++;
                blanks();
                if (p < exec && (byte_at(p) == tk_proc || byte_at(p) == tk_fn) && skip_name(p) <= exec &&
                    name_text(p, procfn_length(p)) == name) {
                    lineno = get_lineno(line);
                    const int number = byte_at(exec + 1);
                    if (number >= 1 && number < error_count && !std::strchr(error_row(number).message, '%'))
                        return error_row(number).message;
                    return "it could not be tokenised";
                }
            }
        }
        line = next;
    }
    return nullptr;
}

waddr mark_procfn(waddr token);
void scan_parmlist(waddr record);
waddr search_library(waddr library, std::string_view name, std::uint32_t h);

// Walks the program from def_scan_pos entering every DEF, until the wanted one is entered.
waddr scan_fnproc(std::string_view name, std::uint32_t h) {
    waddr limit = basicvars.top + end_marker_size;
    waddr line = basicvars.def_scan_pos;
    if (line < basicvars.program_start || line > basicvars.top) line = basicvars.top;
    while (line + 6 <= limit && !is_end_marker(line)) {
        waddr next = next_line_of(line, limit);
        waddr token = def_token(line);
        if (token != null_addr) {
            waddr r = mark_procfn(token);
            if (get32(r + vr_hash) == h && record_name(r) == name) {
                basicvars.def_scan_pos = next;
                return r;
            }
        }
        line = next;
    }
    basicvars.def_scan_pos = line;
    for (waddr head : {basicvars.library_list, basicvars.install_list}) {
        int guard = 0;
        for (waddr lib = head; lib != null_addr; lib = get32(lib + lr_next)) {
            check_arena(lib, library_record_size, "variables");
            if (++guard > 100000) broken();
            waddr r = search_library(lib, name, h);
            if (r != null_addr) return r;
        }
    }
    std::string shown(name.substr(1));
    const bool is_proc = !name.empty() && std::uint8_t(name[0]) == tk_proc;
    std::uint32_t lineno = 0;
    if (const char* reason = unreadable_def(name, lineno))
        error(is_proc ? err_procbaddef : err_fnbaddef, shown.c_str(), int(lineno), reason);
    error(is_proc ? err_procmissing : err_fnmissing, shown.c_str());
}

// The record of the DEF at `token`: the one already entered under its name (an earlier search
// from the prompt, which starts again at the first line, passed it before), else a new marked one.
waddr mark_procfn(waddr token) {
    waddr src = get_srcaddr(token);
    check_arena(src, 1, "variables");
    std::uint32_t length = procfn_length(src);
    std::string name = name_text(src, length);
    std::uint32_t h = hash(name.c_str());
    waddr r = search_chain(chain_head(null_addr, h), h, name);
    // A second DEF of the same name in the program gets the existing record as well, and its own
    // address is dropped, so the first definition stays in force.
    if (r != null_addr) return r;
    r = new_record(name, vt_procfn_marked, null_addr, null_addr);
    // While the record is marked, its value is the address of the token after DEF; scan_parmlist
    // starts from it and later replaces it.
    put32(r + vr_value, token);
    return r;
}

// Turns a marked record into a finished one: reads the formals after the name, finds where the
// body starts and stores both in a procfn_info. The record must still hold a token address, so it
// may be called once per record, while the type is vt_procfn_marked.
void scan_parmlist(waddr record) {
    waddr token = get32(record + vr_value);
    check_arena(token, 5, "variables");
    if (byte_at(token) != tk_xprocfn) broken();
    waddr line = find_linestart(token);
    std::string_view own = record_name(record);
    std::uint8_t first = own.empty() ? 0 : std::uint8_t(own[0]);
    std::int32_t count = 0;
    waddr parms = null_addr;
    waddr last = null_addr;
    waddr body = null_addr;
    with_saved_current([&] {
        // The flag is to hold just while the formals are parsed. It is therefore cleared on both
        // ways out, after success and in the catch block before the error travels on.
        basicvars.run_flags |= rf_making_local;
        try {
            basicvars.current = token + 5;
            if (byte_at(basicvars.current) == '(') {
                do {
                    // One increment serves two purposes: it steps over "(" in the first round and
                    // over "," in the later ones.
                    ++basicvars.current;
                    bool is_return = byte_at(basicvars.current) == tk_return;
                    if (is_return) ++basicvars.current;
                    lvalue formal{};
                    get_lvalue(formal);
                    waddr fp = allocmem(formal_param_size);
                    put32(fp + fp_next, null_addr);
                    // RETURN is kept as an extra bit in the type. Code that switches on the type
                    // has to mask it out first, as formal_word does.
                    put32(fp + fp_type, std::uint32_t(formal.type | (is_return ? vt_return_flag : 0)));
                    put32(fp + fp_address, formal.address);
                    // Formals are appended at the tail, so the list keeps the order in which they
                    // are written.
                    if (last == null_addr) parms = fp;
                    else put32(last + fp_next, fp);
                    last = fp;
                    ++count;
                } while (byte_at(basicvars.current) == ',');
                if (byte_at(basicvars.current) != ')') error(err_corpnext);
                ++basicvars.current;
            }
            if (byte_at(basicvars.current) == ':') ++basicvars.current;
            // If nothing follows the formals on the DEF line, the body begins on a later line.
            // Lines with an empty executable form are skipped, and reaching the end marker means
            // there is no body, which is a syntax error.
            while (byte_at(basicvars.current) == tk_eol) {
                if (line == null_addr) error(err_syntax);
                waddr limit = basicvars.lib_limit;
                line = next_line_of(line, limit);
                if (is_end_marker(line)) error(err_syntax);
                basicvars.current = line + get_exec(line);
            }
            body = basicvars.current;
        } catch (...) {
            basicvars.run_flags &= ~rf_making_local;
            throw;
        }
        basicvars.run_flags &= ~rf_making_local;
    });
    waddr info = allocmem(procfn_info_size);
    put32(info + pf_body, body);
    put32(info + pf_parmcount, std::uint32_t(count));
    // Marks the case of exactly one plain integer formal. PROCa(x%) qualifies; PROCa(RETURN x%)
    // does not, because the return flag makes the type differ from vt_intword. The count is tested
    // first, as parms is null when there are no formals.
    bool simple = count == 1 && gets32(parms + fp_type) == vt_intword;
    put32(info + pf_simple, simple ? 1 : 0);
    put32(info + pf_parms, parms);
    // Value and type change together and only after the whole parse has succeeded. If a formal is
    // faulty, the record stays marked with its token address, and the next call scans the
    // definition again.
    put32(record + vr_value, info);
    put32(record + vr_type, std::uint32_t(first == tk_proc ? vt_proc : vt_fn));
}

// Creates private variables of a library from a LIBRARY LOCAL line.
void add_libvars(waddr position, waddr library) {
    with_saved_current([&] {
        basicvars.current = position;
        while (byte_at(basicvars.current) == tk_xvar) {
            waddr name = get_srcaddr(basicvars.current);
            check_arena(name, 1, "variables");
            std::uint32_t length = skip_name(name) - name;
            // find_variable falls back to the program's variables, so a hit is not enough. Without
            // the owner test, a program variable of the same name would be taken for the library's
            // and no private one would be created.
            waddr r = find_variable(name, length);
            if (r == null_addr || get32(r + vr_owner) != library) create_variable(name, length, library);
            basicvars.current += 5;
            std::uint8_t last = byte_at(name + length - 1);
            // An array's name already includes its opening bracket, so a%() leaves just the
            // closing one to be read here. The record gets no descriptor yet; a DIM has to supply
            // it.
            if (last == '(' || last == '[') {
                std::uint8_t c = byte_at(basicvars.current);
                if (c != ')' && c != ']') error(err_rparmiss);
                ++basicvars.current;
            }
            if (byte_at(basicvars.current) != ',') break;
            ++basicvars.current;
        }
        std::uint8_t c = byte_at(basicvars.current);
        if (c != tk_eol && c != ':') error(err_syntax);
    });
}

// Creates and dimensions private arrays of a library from a DIM line.
void add_libarray(waddr position, waddr library) {
    with_saved_current([&] {
        basicvars.current = position;
        for (;;) {
            // The position is on DIM in the first round and on the comma between two arrays after
            // that, so each round begins by stepping over one byte.
            ++basicvars.current;   // DIM or ','
            if (byte_at(basicvars.current) != tk_xvar) error(err_syntax);
            waddr name = get_srcaddr(basicvars.current);
            check_arena(name, 1, "variables");
            std::uint32_t length = skip_name(name) - name;
            std::uint8_t last = byte_at(name + length - 1);
            if (last != '(' && last != '[') error(err_array);
            waddr r = find_variable(name, length);
            if (r == null_addr || get32(r + vr_owner) != library) r = create_variable(name, length, library);
            // A value other than null means the array already has its descriptor. It may be null
            // for an existing record, when LIBRARY LOCAL named the array before this DIM.
            if (get32(r + vr_value) != null_addr) error(err_duparray, std::string(record_name(r)).c_str());
            basicvars.current += 5;
            // Allocates in the heap, not on the stack. It reads the bounds from `current` and
            // leaves `current` behind the closing bracket, where the comma or the end of the
            // statement is expected.
            define_array(r, false);
            std::uint8_t c = byte_at(basicvars.current);
            if (c == ',') continue;
            if (c == tk_eol || c == ':') break;
            error(err_syntax);
        }
    });
}

// Builds a library's DEF list and creates its private variables.
void scan_library(waddr library) {
    waddr base = get32(library + lr_base);
    std::uint32_t size = get32(library + lr_size);
    check_arena(base, size, "variables");
    waddr limit = base + size;
    // The tail pointer keeps the entries in source order, so search_library meets the first of two
    // DEFs with the same name first.
    waddr tail = null_addr;
    bool seen_def = false;
    for (waddr line = base; line + 6 <= limit && !is_end_marker(line);) {
        waddr next = next_line_of(line, limit);
        waddr exec = line + get_exec(line);
        waddr token = def_token(line);
        if (token != null_addr) {
            seen_def = true;
            waddr src = get_srcaddr(token);
            check_arena(src, 1, "variables");
            std::uint32_t length = procfn_length(src);
            waddr entry = allocmem(lib_def_entry_size);
            put32(entry + ld_next, null_addr);
            put32(entry + ld_line, line);
            put32(entry + ld_hash, hash(name_text(src, length).c_str()));
            // The entry refers to the name in the library's own text instead of copying it;
            // search_library compares against that text.
            put32(entry + ld_name, src);
            put32(entry + ld_token, token);
            if (tail == null_addr) put32(library + lr_deflist, entry);
            else put32(tail + ld_next, entry);
            tail = entry;
        } else if (!seen_def) {
            if (byte_at(exec) == tk_library && byte_at(exec + 1) == tk_local) add_libvars(exec + 2, library);
            else if (byte_at(exec) == tk_dim) add_libarray(exec, library);
        }
        line = next;
    }
}

waddr search_library(waddr library, std::string_view name, std::uint32_t h) {
    // An empty list starts the scan, so a library is read at the first search that reaches it, and
    // its private variables come into being at that moment.
    if (get32(library + lr_deflist) == null_addr) scan_library(library);
    std::uint32_t bound = chain_bound();
    for (waddr entry = get32(library + lr_deflist); entry != null_addr; entry = get32(entry + ld_next)) {
        if (!in_heap(entry, lib_def_entry_size) || bound-- == 0) broken();
        if (get32(entry + ld_hash) != h) continue;
        waddr src = get32(entry + ld_name);
        // One byte more than the name is required, because the byte after it is read below.
        if (!in_arena(src, std::uint32_t(name.size()) + 1)) broken();
        if (std::memcmp(host(src), name.data(), name.size()) != 0) continue;
        // The definition's name must end where the wanted one does.
        std::uint8_t after = byte_at(src + std::uint32_t(name.size()));
        // Guards against a longer name that begins with the wanted one: for FNadd, a definition
        // FNaddress matches in its first bytes, but the "r" that follows shows that the name goes
        // on.
        if (isidchar(after) || after == '$' || after == '%') continue;
        waddr token = get32(entry + ld_token);
        check_arena(token, 5, "variables");
        // The record goes into the program's chains with no owner, so the next call finds it in
        // find_fnproc's first search, without walking the libraries.
        waddr r = new_record(name, vt_procfn_marked, null_addr, null_addr);
        put32(r + vr_value, token);
        scan_parmlist(r);
        return r;
    }
    return null_addr;
}

// ---- listing ----

struct columns {
    int column = 0;
    int width = basicvars.print_width > 0 ? basicvars.print_width : 80;

    void put(const std::string& entry) {
        int length = int(entry.size());
        // Rounds up to the next multiple of the column width: column 25 gives (25 + 19) / 20 * 20
        // = 40, while a column already on a stop, such as 0 or 40, stays there.
        int stop = (column + column_width - 1) / column_width * column_width;
        // A new line is begun when the next stop lies outside the width. The entry's own length is
        // not considered, so a long entry may run past the edge.
        if (stop >= width) {
            emulate_printf("\r\n");
            column = length;
        } else {
            while (column < stop) {
                emulate_vdu(' ');
                ++column;
            }
            column += length;
        }
        if (length > 0) emulate_vdustr(entry.data(), length);
    }
};

// The result is cut off at 299 characters, since snprintf keeps one byte of the buffer for the
// NUL.
std::string format(const char* fmt, auto... args) {
    char buffer[300];
    std::snprintf(buffer, sizeof buffer, fmt, args...);
    return buffer;
}

const char* formal_word(std::int32_t type) {
    switch (type & ~vt_return_flag) {
    case vt_intword:
    case vt_intbyteptr:
    case vt_intwordptr:
        return "integer";
    case vt_float:
    case vt_floatptr:
        return "real";
    case vt_stringdol:
    case vt_dolstrptr:
        return "string";
    case vt_intarray:
        return "integer()";
    case vt_floatarray:
        return "real()";
    case vt_strarray:
        return "string()";
    default:
        broken();
    }
}

std::string entry_text(waddr r) {
    std::string name(record_name(r));
    std::int32_t type = gets32(r + vr_type);
    waddr value = r + vr_value;
    std::string prefix;
    if (basicvars.debug_flags & 0x04) prefix = format("%p  ", reinterpret_cast<void*>(std::uintptr_t(r)));
    switch (type) {
    case vt_intword:
        return prefix + format("%s = %d", name.c_str(), gets32(value));
    case vt_float:
        return prefix + format("%s = %g", name.c_str(), getdouble(value));
    case vt_bytevar:
        return prefix + format("%s = %d", name.c_str(), byte_at(value));
    case vt_struct:
    case vt_structarray:
        return prefix + structure_entry(r);
    case vt_stringdol: {
        std::int32_t length = gets32(value + sd_length);
        waddr text = get32(value + sd_text);
        if (length < 0 || length > max_string_length) broken();
        std::string s = prefix + name + " = \"";
        std::int32_t shown = length > max_string_shown ? max_string_shown : length;
        if (shown > 0) {
            check_arena(text, std::uint32_t(shown), "variables");
            s.append(reinterpret_cast<const char*>(host(text)), std::size_t(shown));
        }
        s += length > max_string_shown ? "...\"" : "\"";
        return s;
    }
    case vt_intarray:
    case vt_floatarray:
    case vt_strarray:
    case vt_bytearray: {
        std::string s = prefix + name;
        waddr d = get32(value);
        if (d == null_addr) return s + ")";
        checked_descriptor(d, type == vt_bytearray ? 1 : array_element_size(type));
        std::uint32_t dims = get32(d + ad_dimcount);
        for (std::uint32_t i = 0; i < dims; ++i)
            s += format(i + 1 < dims ? "%d," : "%d)", gets32(d + ad_dims + 4 * i) - 1);
        return s;
    }
    case vt_proc:
    case vt_fn: {
        std::string s = prefix + (type == vt_proc ? "PROC" : "FN") + name.substr(1);
        waddr info = get32(value);
        if (!in_heap(info, procfn_info_size)) broken();
        std::int32_t count = gets32(info + pf_parmcount);
        if (count > 0) {
            s += "(";
            std::uint32_t bound = chain_bound();
            for (waddr fp = get32(info + pf_parms); fp != null_addr; fp = get32(fp + fp_next)) {
                if (!in_heap(fp, formal_param_size) || bound-- == 0) broken();
                std::int32_t ftype = gets32(fp + fp_type);
                if (ftype & vt_return_flag) s += "RETURN ";
                s += formal_word(ftype);
                if (get32(fp + fp_next) != null_addr) s += ",";
            }
            s += ")";
        }
        return s;
    }
    case vt_procfn_marked: {
        waddr token = get32(value);
        waddr line = in_arena(token, 1) ? find_linestart(token) : null_addr;
        int lineno = line == null_addr ? 0 : int(get_lineno(line));
        std::string s = prefix + format("[line %d] ", lineno);
        s += std::uint8_t(name[0]) == tk_proc ? "PROC" : "FN";
        return s + name.substr(1);
    }
    default:
        broken();
    }
}

bool is_procfn(std::int32_t type) { return type == vt_proc || type == vt_fn || type == vt_procfn_marked; }

// The program's records that chain `chain` of hash_chains would hold, in its order: merged from
// the groups newest first, as records are made upwards in the heap.
std::vector<waddr> chain_records(std::uint32_t chain) {
    std::vector<waddr> records;
    std::uint32_t bound = chain_bound();
    for (std::uint32_t group = 0; group < chain_groups; ++group) {
        for (waddr r = basicvars.var_lists[group * hash_chains + chain]; r != null_addr; r = get32(r + vr_next)) {
            checked_record(r);
            if (bound-- == 0) broken();
            records.push_back(r);
        }
    }
    std::sort(records.begin(), records.end(), std::greater<waddr>());
    return records;
}

void list_varlist(char letter, waddr library) {
    columns layout;
    bool printed = false;
    auto show = [&](waddr r) {
        std::string_view name = record_name(r);
        if (name.empty()) return;
        bool wanted = is_procfn(gets32(r + vr_type)) ? name.size() > 1 && name[1] == letter : name[0] == letter;
        if (!wanted) return;
        layout.put(entry_text(r));
        printed = true;
    };
    for (std::uint32_t chain = 0; chain < hash_chains; ++chain) {
        if (library == null_addr && chain_groups > 1) {
            for (waddr r : chain_records(chain)) show(r);
            continue;
        }
        // One chain: listed as it is walked, so a damaged one shows what came before the damage.
        std::uint32_t bound = chain_bound();
        for (waddr r = chain_head(library, chain); r != null_addr; r = get32(r + vr_next)) {
            checked_record(r);
            if (bound-- == 0) broken();
            show(r);
        }
    }
    if (printed) emulate_printf("\r\n\n");
}

// Each letter takes a walk over all the chains, as hashing keeps no alphabetical order. Within one
// letter the entries come out in chain order, not sorted.
void list_entries(waddr library) {
    for (char c = 'A'; c <= 'Z'; ++c) {
        list_varlist(c, library);
        list_varlist(char(c - 'A' + 'a'), library);
    }
    list_varlist('_', library);
    list_varlist('`', library);
}

}  // namespace

std::uint32_t hash(const char* name) {
    std::uint32_t h = 0;
    // For "a%" the steps are 0 * 5 ^ 97 = 97, then 97 * 5 ^ 37 = 448, which falls into chain 448 &
    // 63 = 0. Bytes from 128 up, such as tokens, are sign-extended explicitly, so the result does
    // not depend on whether plain char is signed.
    for (; *name != 0; ++name) h = (h * 5) ^ std::uint32_t(std::int32_t(static_cast<signed char>(*name)));
    return h;
}

void init_staticvars() {
    for (int i = 0; i < static_var_count; ++i) {
        put32(static_value(i), 0);
        put32(static_value(i) + 4, 0);
    }
    // Must come after the loop, which has just cleared this slot too. Slot 0 is not a letter
    // variable: A% is slot 1, and the listing starts there.
    put32(static_value(0), 0x90a);
}

void clear_varlists() {
    forget_fast_forms();
    announce_event(hook_event::variables_cleared);
    basicvars.var_lists.assign(hash_chains, null_addr);
    chain_groups = 1;
    program_records = 0;
    basicvars.def_scan_pos = basicvars.program_start;
    basicvars.run_flags &= ~rf_has_variables;
    basicvars.library_list = null_addr;
    int guard = 0;
    for (waddr lib = basicvars.install_list; lib != null_addr && in_arena(lib, library_record_size) && guard < 100000;
         lib = get32(lib + lr_next), ++guard) {
        put32(lib + lr_deflist, null_addr);
        for (int i = 0; i < hash_chains; ++i) put32(lib + lr_varlists + 4 * std::uint32_t(i), null_addr);
    }
}

waddr create_variable(waddr name, std::uint32_t length, waddr library) {
    std::string text = name_text(name, length);
    char last = text.empty() ? 0 : text.back();
    std::int32_t type = vt_float;
    if (last == '$') {
        type = vt_stringdol;
    } else if (last == '%') {
        type = vt_intword;
    } else if (last == '&') {
        type = vt_bytevar;
    } else if (last == '{') {
        type = vt_struct;   // a structure array says so when it is dimensioned
    } else if (last == '(') {
        char before = text.size() >= 2 ? text[text.size() - 2] : 0;
        type = before == '$' ? vt_strarray : before == '%' ? vt_intarray : before == '&' ? vt_bytearray : vt_floatarray;
    }
    // All initial values are zero bytes: 0, 0.0, an empty string at nullstring, no descriptor.
    static_assert(nullstring == 0);
    return new_record(text, type, library, library);
}

waddr find_variable(waddr name, std::uint32_t length) {
    std::string text = name_text(name, length);
    std::uint32_t h = hash(text.c_str());
    // The address of the name tells which library, if any, the reference stands in, so `name` must
    // point into the source text and not to a copy. A library's own variables hide those of the
    // program; null_addr means that neither has the name.
    waddr library = find_library(name);
    if (library != null_addr) {
        waddr r = search_chain(chain_head(library, h), h, text);
        if (r != null_addr) return r;
    }
    return search_chain(chain_head(null_addr, h), h, text);
}

waddr find_variable_named(const std::string& text, waddr position) {
    std::uint32_t h = hash(text.c_str());
    waddr library = find_library(position);
    if (library != null_addr) {
        waddr r = search_chain(chain_head(library, h), h, text);
        if (r != null_addr) return r;
    }
    return search_chain(chain_head(null_addr, h), h, text);
}

void define_array(waddr variable, bool on_stack) {
    checked_record(variable);
    std::int32_t type = gets32(variable + vr_type);
    std::uint32_t element_size = 0;
    if (type == vt_intarray) element_size = 4;
    else if (type == vt_floatarray || type == vt_strarray) element_size = 8;
    else if (type == vt_bytearray) element_size = 1;
    else broken();
    std::string name(record_name(variable));
    std::uint32_t sizes[max_dimensions];
    std::uint32_t dims = 0;
    std::uint64_t total = 1;
    bool too_big = false;
    for (;;) {
        if (dims == max_dimensions) error(err_dimcount, name.c_str());
        std::int32_t bound = eval_integer();
        std::uint8_t c = byte_at(basicvars.current);
        if (c != ',' && c != ')' && c != ']') error(err_corpnext);
        if (bound < 0) error(err_negdim, name.c_str());
        sizes[dims++] = std::uint32_t(bound) + 1;
        total *= std::uint64_t(bound) + 1;
        if (total > 0xffffffffull) {
            too_big = true;
            total = 0xffffffffull + 1;   // keeps the product from overflowing
        }
        ++basicvars.current;
        if (c != ',') break;
    }
    std::uint64_t bytes = total * element_size;
    if (too_big || bytes > 0xffffffffull) error(err_badarraydim, name.c_str());
    waddr descriptor = null_addr;
    waddr elements = null_addr;
    if (on_stack) {
        descriptor = alloc_stackmem(array_descriptor_size);
        if (descriptor != null_addr)
            elements = type == vt_strarray ? alloc_stackstrmem(std::uint32_t(bytes))
                                           : alloc_stackmem(std::uint32_t(bytes));
        if (elements == null_addr) {
            if (descriptor != null_addr) free_stackmem();
            error(err_badarraydim, name.c_str());
        }
    } else {
        descriptor = condalloc(array_descriptor_size);
        if (descriptor != null_addr) elements = condalloc(std::uint32_t(bytes));
        if (elements == null_addr) {
            if (descriptor != null_addr && returnable(descriptor, array_descriptor_size))
                freemem(descriptor, array_descriptor_size);
            error(err_badarraydim, name.c_str());
        }
    }
    put32(descriptor + ad_dimcount, dims);
    put32(descriptor + ad_total, std::uint32_t(total));
    put32(descriptor + ad_elements, elements);
    for (std::uint32_t i = 0; i < max_dimensions; ++i) put32(descriptor + ad_dims + 4 * i, i < dims ? sizes[i] : 0);
    std::memset(host(elements), 0, std::size_t(bytes));   // 0, 0.0, or empty strings at nullstring
    put32(variable + vr_value, descriptor);
    note_array_change();   // the new descriptor may be where an old one was
    basicvars.run_flags |= rf_has_variables;
}

waddr find_fnproc(waddr name, std::uint32_t length) {
    std::string text = name_text(name, length);
    std::uint32_t h = hash(text.c_str());
    waddr r = search_chain(chain_head(null_addr, h), h, text);
    // scan_fnproc returns a record or raises an error, so r can be used below without a test for
    // null.
    if (r == null_addr) r = scan_fnproc(text, h);
    // Formals are scanned at the first use of a name, not when its DEF is passed. A fault in a
    // parameter list is therefore reported when the PROC or FN is looked up.
    if (gets32(r + vr_type) == vt_procfn_marked) scan_parmlist(r);
    return r;
}

waddr checked_descriptor(waddr descriptor, std::uint32_t element_size) {
    if (!in_arena(descriptor, array_descriptor_size)) [[unlikely]]
        broken();
    // Elements live in the heap or on the Basic stack, both inside the workspace: a poked
    // descriptor must not reach the static variables, the line buffers or the libraries.
    auto in_workspace = [](waddr a, std::uint64_t n) {
        return a <= basicvars.workspace_end && n <= basicvars.workspace_end - a;
    };
    std::uint32_t dims = get32(descriptor + ad_dimcount);
    if (dims == 1) [[likely]] {   // the common case, without the loop
        // With one dimension the size must equal the total. After this check, an index below the
        // size is also within the elements, which are known to lie below workspace_end.
        std::uint32_t total = get32(descriptor + ad_total);
        if (total == 0 || get32(descriptor + ad_dims) != total ||
            !in_workspace(get32(descriptor + ad_elements), std::uint64_t(total) * element_size)) [[unlikely]]
            broken();
        return descriptor;
    }
    if (dims < 1 || dims > max_dimensions) [[unlikely]]
        broken();
    // The product is below 2^32 before each step and each size is too, so the multiplication
    // cannot overflow 64 bits before the test catches it.
    std::uint64_t product = 1;
    for (std::uint32_t i = 0; i < dims; ++i) {
        std::uint32_t size = get32(descriptor + ad_dims + 4 * i);
        if (size == 0) [[unlikely]]
            broken();
        product *= size;
        if (product > 0xffffffffull) [[unlikely]]
            broken();
    }
    std::uint32_t total = get32(descriptor + ad_total);
    std::uint64_t bytes = std::uint64_t(total) * element_size;
    // Sizes and total must agree: 4 and 5 need a total of 20. Otherwise an index valid for the
    // dimensions could fall outside the range checked here.
    if (product != total || !in_workspace(get32(descriptor + ad_elements), bytes)) [[unlikely]]
        broken();
    return descriptor;
}

void list_variables(char letter) {
    // A space asks for everything; other characters list just the names that start with them.
    if (letter == ' ') {
        emulate_printf("Static integer variables:\r\n");
        columns layout;
        for (int i = 1; i < static_var_count; ++i)
            layout.put(format("%c%% = %d", char('A' + i - 1), gets32(static_value(i))));
        emulate_printf("\r\n\nDynamic variables, procedures and functions:\r\n");
        list_entries(null_addr);
        return;
    }
    // Static integer variables exist for capital letters, with "C" in slot 3. Other characters go
    // straight to the dynamic ones.
    if (letter >= 'A' && letter <= 'Z')
        emulate_printf("Static integer variable '%c%%' = %d\r\n", letter, gets32(static_value(letter - 'A' + 1)));
    emulate_printf("Dynamic variables, procedures and functions:\r\n");
    list_varlist(letter, null_addr);
}

void detail_library(waddr library) {
    check_arena(library, library_record_size, "variables");
    waddr name = get32(library + lr_name);
    emulate_printf("%s\r\n", in_arena(name, 1) ? arena_cstr(name) : "");
    bool empty = true;
    // The chains are filled when scan_library runs, at the first PROC or FN search that reaches
    // the library. Until then there may be nothing to list, even if the library declares
    // variables.
    for (int i = 0; i < hash_chains; ++i)
        if (get32(library + lr_varlists + 4 * std::uint32_t(i)) != null_addr) empty = false;
    if (empty) {
        emulate_printf("Library has no local variables\r\n");
        return;
    }
    emulate_printf("Variables local to library:\r\n");
    list_entries(library);
}

void list_libraries() {
    auto each = [](waddr head) {
        int guard = 0;
        // The walk follows the same links as scan_fnproc, so the order shown is the order
        // searched. A bad link ends it without an error.
        for (waddr lib = head; lib != null_addr && in_arena(lib, library_record_size) && guard < 100000;
             lib = get32(lib + lr_next), ++guard)
            detail_library(lib);
    };
    if (basicvars.library_list != null_addr) {
        emulate_printf("\nLibraries (in search order):\r\n");
        each(basicvars.library_list);
    }
    if (basicvars.install_list != null_addr) {
        emulate_printf("\nInstalled libraries (in search order):\r\n");
        each(basicvars.install_list);
    }
}

// Raises no error, unlike record_name: each address is checked before it is read, a bad record
// gives an empty text, and names are cut at 255 characters. The result is in a static buffer that
// the next call overwrites, so it has to be used or copied before then.
const char* variable_name(waddr record) {
    static char buffer[256];
    std::size_t n = 0;
    if (in_arena(record, variable_record_size)) {
        waddr name = get32(record + vr_name);
        while (n < sizeof buffer - 1 && in_arena(name + n, 1) && byte_at(name + n) != 0) {
            buffer[n] = char(byte_at(name + n));
            ++n;
        }
    }
    buffer[n] = 0;
    return buffer;
}
