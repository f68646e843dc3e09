// private_vars.cpp - PRIVATE a, b$, c%(): variables of one PROC or FN that keep their values from
// one call to the next (zero or empty at the first call after RUN or CLEAR).
//
// PRIVATE works as LOCAL does, with a value of its own instead of zero: each variable's outer
// value is saved on the Basic stack in a LOCAL save entry marked as private, and the variable
// is given the value it had when the routine last ended. When the save entry is removed (the
// routine's end, or an error unwinding through it) the variable's value is kept for the next
// call, and then the outer value goes back. The kept values live here, in host memory, one per
// variable of each PRIVATE statement; a saved entry refers to its kept value by index, so the
// entry's address field is never a variable's (DIM then puts a private array on the heap, where
// it outlives the call, and not on the stack as for LOCAL arrays). They are forgotten with the
// variables.

#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/hooks.h"
#include "core/memory.h"
#include "core/statement.h"
#include "program/tokens.h"
#include "statements/assign.h"
#include "statements/stack.h"
#include "statements/statements.h"
#include "variables/strings.h"

namespace {

struct kept_value {
    std::int32_t type;      // vt_intword, vt_float, vt_stringdol or an array type
    waddr address;          // the variable's value (or an array's descriptor slot)
    std::uint32_t word = 0; // an integer's value, an array's descriptor
    double real = 0.0;
    std::string text;
};

std::vector<kept_value> kept;
std::map<std::pair<waddr, std::uint32_t>, std::uint32_t> kept_index;   // (statement, item) -> kept
bool hooked = false;

void forget_kept() {
    kept.clear();
    kept_index.clear();
}

// LOCAL's flag, which lets get_lvalue create an array that does not exist yet; it goes however
// the statement ends.
struct making_local {
    making_local() { basicvars.run_flags |= rf_making_local; }
    ~making_local() { basicvars.run_flags &= ~rf_making_local; }
    making_local(const making_local&) = delete;
    making_local& operator=(const making_local&) = delete;
};

void push_save(std::int32_t type, std::uint32_t index, std::uint32_t low, std::uint32_t high) {
    if (!stack_room(local_entry_size)) [[unlikely]]
        stack_full();
    save_plain_unchecked(type | vt_private_flag, index, low, high);
}

// Saves the outer value of `place` and gives it the kept value.
void make_private(const lvalue& place, std::uint32_t index) {
    kept_value& k = kept[index];
    const waddr a = place.address;
    switch (place.type) {
    case vt_intword:
        check_arena(a, 4, "private");
        push_save(place.type, index, get32(a), 0);
        put32(a, k.word);
        break;
    case vt_float: {
        check_arena(a, 8, "private");
        std::uint32_t words[2];
        double outer = getdouble(a);
        std::memcpy(words, &outer, 8);
        push_save(place.type, index, words[0], words[1]);
        putdouble(a, k.real);
        break;
    }
    case vt_stringdol: {
        string_value outer = checked_string(a);
        waddr text = nullstring;
        if (!k.text.empty()) {
            text = alloc_string(std::int32_t(k.text.size()));
            std::memcpy(host(text), k.text.data(), k.text.size());
        }
        push_save(place.type, index, std::uint32_t(outer.length), outer.text);   // the outer text moves
        put32(a + sd_length, std::uint32_t(k.text.size()));
        put32(a + sd_text, text);
        break;
    }
    case vt_intarray:
    case vt_floatarray:
    case vt_strarray:
        check_arena(a, 4, "private");
        push_save(place.type, index, get32(a), 0);
        put32(a, k.word);
        break;
    default: error(err_syntax);   // not a variable: an indirection, an element
    }
}

}  // namespace

void exec_private(waddr token) {
    if (!hooked) {
        add_hook(hook_event::program_changed, forget_kept);
        add_hook(hook_event::variables_cleared, forget_kept);
        hooked = true;
    }
    if (basicvars.proc_block == null_addr) error(err_private);
    for (std::uint32_t item = 0;; ++item) {
        lvalue place;
        {
            making_local flag;
            get_lvalue(place);
        }
        auto [slot, added] = kept_index.try_emplace({token, item}, std::uint32_t(kept.size()));
        if (added) kept.push_back(kept_value{place.type, place.address, 0, 0.0, {}});
        kept_value& k = kept[slot->second];
        if (k.type != place.type || k.address != place.address) k = kept_value{place.type, place.address, 0, 0.0, {}};
        make_private(place, slot->second);
        if (byte_at(basicvars.current) != ',') break;
        basicvars.current++;
    }
    check_ateol();
}

void restore_private(std::int32_t type, std::uint32_t index, std::uint32_t low, std::uint32_t high) {
    // A save entry outlives its kept value only when the stack has been poked.
    if (index >= kept.size() || kept[index].type != type) [[unlikely]]
        internal_error("stack");
    kept_value& k = kept[index];
    const waddr a = k.address;
    switch (type) {
    case vt_intword:
    case vt_intarray:
    case vt_floatarray:
    case vt_strarray:
        k.word = get32(checked_varaddr(a, 4));
        put32(a, low);
        break;
    case vt_float: {
        k.real = getdouble(checked_varaddr(a, 8));
        double outer;
        std::uint32_t words[2] = {low, high};
        std::memcpy(&outer, words, 8);
        putdouble(a, outer);
        break;
    }
    case vt_stringdol: {
        waddr d = checked_varaddr(a, string_descriptor_size);
        std::int32_t length = gets32(d + sd_length);
        waddr text = get32(d + sd_text);
        if (sane_text(length, text)) {
            k.text.assign(reinterpret_cast<const char*>(host(text)), std::size_t(length));
            release_text(length, text);
        } else {
            k.text.clear();
        }
        if (std::int32_t(low) < 0 || std::int32_t(low) > max_string_length) [[unlikely]]
            internal_error("private");
        put32(d + sd_length, low);
        put32(d + sd_text, high);
        break;
    }
    default: internal_error("stack");
    }
}
