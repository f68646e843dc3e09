// data.cpp - DIM (arrays and byte blocks), DATA, READ, RESTORE and SWAP.
// Statement handlers of the dispatch table: entered at their token, they leave current at the
// end of their statement. Places come from get_lvalue; values are stored by lvalue type code.
//
// The DATA pointer (basicvars.data_pointer) is a position in the source form of a program line
// whose first statement is DATA: 0 before the first READ, the DATA keyword itself after RESTORE,
// the "," before the next item, or the NUL that ends the line's DATA text. Lines and positions are
// checked as they are walked, since a saved pointer comes back from the Basic stack.

#include <array>
#include <cstring>
#include <string>

#include "core/errors.h"
#include "core/heap.h"
#include "core/memory.h"
#include "core/statement.h"
#include "expressions/evaluate.h"
#include "expressions/fastexpr.h"
#include "program/tokens.h"
#include "statements/assign.h"
#include "statements/statements.h"
#include "statements/stack.h"
#include "variables/strings.h"
#include "variables/structures.h"
#include "variables/variables.h"

namespace {

constexpr const char* module_name = "data";
constexpr std::uint32_t item_buffer_size = 1024;   // longest numeric DATA item, with its NUL


// The name a tk_xvar token refers back to, as its start and length in the source form.
void token_name(waddr token, waddr& name, std::uint32_t& length) {
    if (get16(token + 1) > token || !in_arena(get_srcaddr(token), 1)) [[unlikely]]
        internal_error(module_name);
    name = get_srcaddr(token);
    length = skip_name(name) - name;
}

// ---- DIM ----

// True when the innermost PROC or FN made the array whose descriptor slot is `slot` LOCAL, and
// nothing that can be cut back on its own (a loop, a GOSUB, the level of a trapped error) lies
// between that saved value and the stack top. Only then may its storage go on the stack: it is
// then released together with the saved value that puts the array back.
bool local_storage_is_safe(waddr slot) {
    if (basicvars.proc_block == null_addr) return false;
    waddr call_entry = basicvars.proc_block - 4;
    waddr p = basicvars.stack_top;
    while (p < call_entry) {
        if (!in_arena(p, 12)) return false;
        std::uint32_t size;
        switch (gets32(p)) {
        case item_local:
            if (get32(p + 8) == slot) {
                bool cut_between = basicvars.error_handler != null_addr &&
                                   basicvars.error_stack >= basicvars.stack_top && basicvars.error_stack <= p;
                return !cut_between;
            }
            size = 20;
            break;
        case item_retparm: size = 28; break;
        case item_int: size = 8; break;
        case item_float:
        case item_string:
        case item_strtemp: size = 12; break;
        case item_opstack: size = 84; break;
        case item_stackmem:
        case item_stackstrmem: size = 8 + get32(p + 4); break;
        default: return false;
        }
        if (size > call_entry - p) return false;
        p += size;
    }
    return false;
}

// DIM name size, DIM name!offset size and DIM name LOCAL size, for the numeric variable whose
// value is at `value`.
void define_byte_array(std::int32_t type, waddr value, const std::string& name) {
    if (type != vt_intword && type != vt_float) error(err_numvar);
    bool indirect = byte_at(basicvars.current) == '!';
    waddr target = 0;
    if (indirect) {
        basicvars.current++;
        std::int32_t base = type == vt_intword ? gets32(value) : to_int(getdouble(value));
        target = std::uint32_t(base) + std::uint32_t(eval_intfactor());
    }
    waddr block;
    if (byte_at(basicvars.current) == tk_local) {
        if (basicvars.proc_block == null_addr) error(err_local);
        basicvars.current++;
        std::int32_t size = eval_integer();
        if (size < 0) error(err_negdim, name.c_str());
        block = alloc_stackmem(std::uint32_t(size) + 1);
        if (block == null_addr) error(err_bytearraymem);
    } else {
        std::int32_t size = eval_integer();
        if (size < -1) error(err_negdim, name.c_str());
        if (size == -1) {
            block = basicvars.heap_top;   // reserves nothing: where free memory begins
        } else {
            block = condalloc(std::uint32_t(size) + 1);
            if (block == null_addr) error(err_bytearraymem);
        }
    }
    std::uint32_t address = block - basicvars.address_base;
    if (indirect) store_integer(target, std::int32_t(address));
    else if (type == vt_intword) put32(value, address);
    else putdouble(value, double(address));
}

// One DIM item that is a dynamic variable: an array or a byte block.
void dim_variable() {
    waddr name;
    std::uint32_t length;
    token_name(basicvars.current, name, length);
    basicvars.current += 5;
    std::uint8_t last = byte_at(name + length - 1);
    waddr record = find_variable(name, length);
    if (last == '{') {
        if (record == null_addr) record = create_variable(name, length, null_addr);
        dim_structure(record, local_storage_is_safe(record + vr_value));
        return;
    }
    if (last == '(' || last == '[') {
        if (record == null_addr) {
            record = create_variable(name, length, null_addr);
            define_array(record, false);
        } else {
            if (get32(record + vr_value) != null_addr) error(err_duparray, variable_name(record));
            define_array(record, local_storage_is_safe(record + vr_value));
        }
        return;
    }
    if (record == null_addr) {
        if (byte_at(basicvars.current) == '!') error(err_varmiss, tocstring(name, length));
        record = create_variable(name, length, null_addr);
    }
    define_byte_array(gets32(record + vr_type), record + vr_value, variable_name(record));
}

// ---- READ ----

int read_nesting = 0;   // numeric items being evaluated (an FN in an item may READ again)

// Counts a numeric item being evaluated, and when an error unwinds through the evaluation, gives
// back the saved position READ took (the error has already been attributed to the READ's line).
struct nesting_guard {
    std::int32_t depth = basicvars.current_depth;
    nesting_guard() { ++read_nesting; }
    ~nesting_guard() {
        --read_nesting;
        if (basicvars.current_depth > depth) basicvars.current_depth = depth;
    }
    nesting_guard(const nesting_guard&) = delete;
    nesting_guard& operator=(const nesting_guard&) = delete;
};

bool is_program_line(waddr line) { return line >= basicvars.program_start && line < basicvars.top; }

// The first line from `line` on (itself included) whose first statement is DATA, or 0.
waddr next_data_line(waddr line) {
    for (;;) {
        if (!in_arena(line, end_marker_size)) error(err_badprog);
        if (is_end_marker(line)) return null_addr;
        std::uint32_t length = get_linelen(line);
        std::uint32_t exec = get_exec(line);
        if (length < 7 || exec < 6 || exec >= length || !in_arena(line, length)) error(err_badprog);
        if (byte_at(line + exec) == tk_data) return line;
        line += length;
    }
}

// The source position of the DATA keyword of a DATA line.
waddr data_keyword(waddr line) {
    waddr token = line + get_exec(line);
    if (get16(token + 1) > token - line - 1) error(err_badprog);
    return get_srcaddr(token) - 1;
}

// Moves the DATA pointer to the start of the next item.
void find_data() {
    waddr p = basicvars.data_pointer;
    if (p != null_addr && in_arena(p, 5)) {
        std::uint8_t b = byte_at(p);
        if (b == ',' || b == tk_data) {
            basicvars.data_pointer = p + 1;
            return;
        }
    }
    waddr line;
    if (p == null_addr) {
        line = basicvars.program_start;
    } else if (in_arena(p, 5) && byte_at(p) == 0 && byte_at(p + 1) == tk_data && byte_at(p + 4) == 0) {
        line = p + 5;   // past the line's executable form: DATA, its operand and the terminator
    } else {
        line = find_linestart(p);
        if (line == null_addr || !is_program_line(line)) error(err_datamiss);
        line += get_linelen(line);
    }
    line = next_data_line(line);
    if (line == null_addr) error(err_datamiss);
    basicvars.data_pointer = data_keyword(line) + 1;
}

void read_numeric(const lvalue& place) {
    waddr p = skip(basicvars.data_pointer);
    char item[item_buffer_size];
    std::uint32_t n = 0;
    while (byte_at(p) != ',' && byte_at(p) != 0) {
        if (n < item_buffer_size - 1) item[n++] = char(byte_at(p));
        ++p;
    }
    if (n == 0) error(err_badexpr);
    item[n] = 0;
    basicvars.data_pointer = p;
    // The item is an expression: tokenise it as a line of its own and evaluate that.
    nesting_guard nested;
    waddr buffer = basicvars.data_line;
    if (read_nesting > 1) {
        buffer = alloc_stackmem(line_buffer_size);
        if (buffer == null_addr) error(err_stackfull);
    }
    tokenize(item, buffer, false);
    save_current();
    basicvars.current = buffer + get_exec(buffer);
    expression();
    restore_current();
    stack_item_kind kind = get_topitem();
    if (kind != item_int && kind != item_float) error(err_numeric);
    bool is_int = kind == item_int;
    std::int32_t i = is_int ? pop_int() : 0;
    double f = is_int ? double(i) : pop_float();
    if (buffer != basicvars.data_line) free_stackmem();
    switch (place.type) {
    case vt_intword: put32(place.address, std::uint32_t(is_int ? i : to_int(f))); break;
    case vt_float: putdouble(place.address, f); break;
    case vt_intbyteptr: {
        std::int32_t v = is_int ? i : to_int(f);
        check_write(place.address, 1);
        set_byte(place.address, std::uint8_t(v));
        break;
    }
    case vt_intwordptr: store_integer(place.address, is_int ? i : to_int(f)); break;
    case vt_floatptr: store_float(place.address, f); break;
    default: error(err_numstr);
    }
}

void read_string(const lvalue& place) {
    waddr p = skip(basicvars.data_pointer);
    waddr start = p;
    std::int32_t length;
    if (byte_at(p) == '"') {
        start = ++p;
        while (byte_at(p) != '"' && byte_at(p) != 0) ++p;
        if (byte_at(p) == 0) error(err_quotemiss);
        length = std::int32_t(p - start);
        while (byte_at(p) != ',' && byte_at(p) != 0) ++p;   // whatever follows the quote is skipped
    } else {
        while (byte_at(p) != ',' && byte_at(p) != 0) ++p;
        length = std::int32_t(p - start);
    }
    basicvars.data_pointer = p;
    if (place.type == vt_stringdol) {
        std::int32_t old_length = gets32(place.address + sd_length);
        waddr old_text = get32(place.address + sd_text);
        waddr text = old_text;
        if (old_length != length || !sane_text(old_length, old_text)) {
            release_text(old_length, old_text);
            text = length > 0 ? alloc_string(length) : nullstring;
        }
        if (length > 0) std::memmove(host(text), host(start), std::size_t(length));
        put32(place.address + sd_length, std::uint32_t(length));
        put32(place.address + sd_text, text);
    } else if (place.type == vt_dolstrptr) {
        store_dollar(place.address, {length, start, false});
    } else {
        error(err_numstr);
    }
}

// ---- RESTORE ----

// RESTORE [line | +n]: sets the DATA pointer to the first DATA line at or after the chosen one.
void restore_dataptr() {
    basicvars.run_flags &= ~rf_data_exhausted;
    waddr token = basicvars.current;
    waddr line = null_addr;
    std::uint8_t b = byte_at(token);
    if (b == tk_xlinenum || b == tk_linenum) {
        waddr dest = b == tk_xlinenum ? set_linedest(token) : get_address(token);
        basicvars.current = token + 5;
        check_ateol();
        line = find_linestart(dest);
        if (line == null_addr) error(err_badprog);
    } else if (b == '+') {
        waddr here = find_linestart(token);
        basicvars.current++;
        std::int32_t n = eval_integer();
        check_ateol();
        if (here == null_addr || !is_program_line(here)) {
            line = null_addr;   // an immediate or library line has no lines after it
        } else {
            line = here;
            for (std::int32_t i = 0; i < (n < 1 ? 1 : n) && !is_end_marker(line); ++i) line += get_linelen(line);
        }
    } else if (isateol(token)) {
        line = basicvars.program_start;
    } else {
        std::int32_t n = eval_integer();
        check_ateol();
        line = n < 0 || n > max_lineno ? null_addr : find_line(std::uint32_t(n));
        if (line == null_addr || is_end_marker(line) || get_lineno(line) != std::uint32_t(n))
            error(err_linemissing, n);
    }
    if (line != null_addr && is_program_line(line)) line = next_data_line(line);
    else line = null_addr;
    if (line == null_addr) {
        basicvars.run_flags |= rf_data_exhausted;
        return;
    }
    basicvars.data_pointer = data_keyword(line);
}

// ---- SWAP ----

bool is_numeric_place(std::int32_t type) {
    return type == vt_intword || type == vt_float || type == vt_intbyteptr || type == vt_intwordptr ||
           type == vt_floatptr;
}

struct swap_number {
    bool is_int;
    std::int32_t i;
    double f;
};

swap_number read_place(const lvalue& place) {
    switch (place.type) {
    case vt_intword: return {true, gets32(place.address), 0.0};
    case vt_float: return {false, 0, getdouble(place.address)};
    case vt_intbyteptr: check_write(place.address, 1); return {true, byte_at(place.address), 0.0};
    case vt_intwordptr: return {true, get_integer(place.address), 0.0};
    default: return {false, 0, get_float(place.address)};
    }
}

void write_place(const lvalue& place, const swap_number& v) {
    std::int32_t i = v.is_int ? v.i : 0;
    auto as_int = [&] { return v.is_int ? i : to_int(v.f); };
    double f = v.is_int ? double(v.i) : v.f;
    switch (place.type) {
    case vt_intword: put32(place.address, std::uint32_t(as_int())); break;
    case vt_float: putdouble(place.address, f); break;
    case vt_intbyteptr:
        check_write(place.address, 1);
        set_byte(place.address, std::uint8_t(as_int()));
        break;
    case vt_intwordptr: store_integer(place.address, as_int()); break;
    default: store_float(place.address, f); break;
    }
}

// The length of the text at a `$` place; one that cannot be moved through the scratch buffer is
// refused as too long.
std::int32_t dollar_length(waddr address) {
    std::int32_t length = get_stringlen(address);
    if (length < 0 || length > max_string_length) error(err_strlen);
    return length;
}

void swap_dollars(waddr first, waddr second) {
    std::int32_t a = dollar_length(first);
    std::int32_t b = dollar_length(second);
    check_write(first, std::uint32_t(b));
    check_write(second, std::uint32_t(a));
    waddr work = basicvars.string_work;
    std::memmove(host(work), host(first), std::size_t(a));
    std::memmove(host(first), host(second), std::size_t(b));
    set_byte(first + std::uint32_t(b), '\r');
    std::memmove(host(second), host(work), std::size_t(a));
    set_byte(second + std::uint32_t(a), '\r');
}

// A string variable with a `$` place: each takes the other's text.
void swap_var_dollar(waddr descriptor, waddr place) {
    string_value var = checked_string(descriptor);
    check_write(place, std::uint32_t(var.length));
    std::int32_t length = dollar_length(place);
    waddr text = nullstring;
    if (length > 0) {
        text = alloc_string(length);
        std::memmove(host(text), host(place), std::size_t(length));
    }
    store_dollar(place, {var.length, var.text, false});
    release_text(var.length, var.text);
    put32(descriptor + sd_length, std::uint32_t(length));
    put32(descriptor + sd_text, text);
}

// Whole arrays change places by their descriptor pointers. An array made LOCAL keeps its
// descriptor and elements on the Basic stack, released when the stack is cut back past them; the
// other array's record must not be left pointing there. It is safe when a LOCAL saved value of
// that record is removed no later than the storage: one above the storage, or one below it with
// nothing between the two that the stack can be cut back to on its own (a call, a loop, a GOSUB,
// the level of a trapped error).

bool on_stack(waddr p) { return p >= basicvars.stack_top && p < basicvars.himem; }

std::uint32_t walk_size(waddr p) {
    switch (gets32(p)) {
    case item_int:
    case item_intarray:
    case item_floatarray:
    case item_strarray:
    case item_data:
    case item_repeat:
    case item_restart: return 8;
    case item_float:
    case item_string:
    case item_strtemp:
    case item_gosub:
    case item_while: return 12;
    case item_error: return 16;
    case item_proc:
    case item_local: return 20;
    case item_retparm: return 28;
    case item_fn: return 32;
    case item_intfor:
    case item_floatfor: return 36;
    case item_intarraytemp:
    case item_floatarraytemp:
    case item_strarraytemp: return 4 + array_descriptor_size;
    case item_opstack: return 84;
    case item_stackmem:
    case item_stackstrmem: return 8 + get32(p + 4);
    default: return 0;   // the bottom, or a kind the walk does not know
    }
}

bool is_cut_point(std::int32_t kind) {
    return kind == item_proc || kind == item_fn || kind == item_gosub || kind == item_while ||
           kind == item_repeat || kind == item_intfor || kind == item_floatfor;
}

// True when the descriptor slot `slot` is put back before, or together with, the release of the
// stack storage at `storage`.
bool restored_in_time(waddr slot, waddr storage) {
    bool past = false, cut = false;
    for (waddr p = basicvars.stack_top; p < basicvars.himem;) {
        if (!in_arena(p, 12)) return false;
        if (p + 8 >= storage) past = true;   // the storage's own entry, or older ones
        std::int32_t kind = gets32(p);
        if (past && basicvars.error_handler != null_addr && basicvars.error_stack >= storage &&
            basicvars.error_stack <= p)
            cut = true;   // a trapped error cuts back to that level, which may keep this entry
        if (kind == item_local && get32(p + 8) == slot) return !past || !cut;
        if (past && is_cut_point(kind)) cut = true;
        std::uint32_t size = walk_size(p);
        if (size == 0 || size > basicvars.himem - p) return false;
        p += size;
    }
    return false;
}

// Makes sure the array in `slot` may go to the record whose descriptor slot is `other`: an array
// on the stack that would outlive its storage there is moved to the heap first (the texts of a
// string array move with it, and the stack copy is left empty so that releasing it frees nothing).
void keep_array_storage(waddr slot, std::int32_t type, waddr other) {
    std::uint32_t element_size = type == vt_intarray ? 4 : 8;
    waddr descriptor = get32(slot);
    if (descriptor == null_addr) return;
    descriptor = checked_descriptor(descriptor, element_size);
    waddr elements = get32(descriptor + ad_elements);
    bool descriptor_here = on_stack(descriptor), elements_here = on_stack(elements);
    if (!descriptor_here && !elements_here) return;
    waddr first = descriptor_here && elements_here ? (descriptor < elements ? descriptor : elements)
                  : descriptor_here                ? descriptor
                                                   : elements;
    if (restored_in_time(other, first)) return;
    std::uint32_t bytes = get32(descriptor + ad_total) * element_size;
    waddr moved = allocmem(array_descriptor_size);
    waddr storage = bytes > 0 ? allocmem(bytes) : null_addr;
    std::memmove(host(moved), host(descriptor), array_descriptor_size);
    if (bytes > 0) std::memmove(host(storage), host(elements), bytes);
    put32(moved + ad_elements, storage);
    note_array_change();
    if (type == vt_strarray) {
        for (std::uint32_t i = 0; i < bytes; i += string_descriptor_size) {
            put32(elements + i + sd_length, 0);
            put32(elements + i + sd_text, nullstring);
        }
    }
    put32(slot, moved);
}

}  // namespace

// DIM: arrays, byte blocks in the heap, in a word of memory (!) or on the stack (LOCAL).
void exec_dim() {
    do {
        basicvars.current++;
        std::uint8_t token = byte_at(basicvars.current);
        // A static variable followed by "!" is stored as tk_statindvar: the same variable.
        if (token == tk_staticvar || token == tk_statindvar) {
            std::uint32_t index = byte_at(basicvars.current + 1);
            if (index >= std::uint32_t(static_var_count)) internal_error(module_name);
            basicvars.current += 2;
            std::string name{index == 0 ? '@' : char('A' + index - 1), '%'};
            define_byte_array(vt_intword, static_value(int(index)), name);
        } else if (token == tk_xvar) {
            dim_variable();
        } else {
            error(err_novarname);
        }
    } while (byte_at(basicvars.current) == ',');
    check_ateol();
}

// DATA is skipped when executed: the rest of its line is read only by READ.
void exec_data() { basicvars.current += 3; }

void exec_read() {
    basicvars.current++;
    if (isateol(basicvars.current)) return;
    if (basicvars.run_flags & rf_data_exhausted) error(err_datamiss);
    for (;;) {
        lvalue place;
        get_lvalue(place);
        find_data();
        if ((place.type & 7) <= 3) read_numeric(place);
        else read_string(place);
        if (byte_at(basicvars.current) != ',') break;
        basicvars.current++;
    }
    check_ateol();
}

void exec_restore() {
    basicvars.current++;
    std::uint8_t b = byte_at(basicvars.current);
    if (b == tk_error) {
        basicvars.current++;
        check_ateol();
        if (get_topitem() != item_error) error(err_errnotop);
        error_save saved = pop_error();
        basicvars.error_is_local = saved.is_local;
        basicvars.error_handler = saved.handler;
        basicvars.error_stack = saved.stack_level;
    } else if (b == tk_data) {
        basicvars.current = skip_token(basicvars.current);   // DATA and its operand
        check_ateol();
        if (get_topitem() != item_data) error(err_datanotop);
        basicvars.data_pointer = pop_data();
    } else {
        restore_dataptr();
    }
}

void exec_swap() {
    basicvars.current++;
    lvalue first, second;
    get_lvalue(first);
    if (byte_at(basicvars.current) != ',') error(err_comma);
    basicvars.current++;
    get_lvalue(second);
    check_ateol();
    if (is_numeric_place(first.type) && is_numeric_place(second.type)) {
        swap_number a = read_place(first);
        swap_number b = read_place(second);
        write_place(second, a);
        write_place(first, b);
        return;
    }
    bool first_string = first.type == vt_stringdol || first.type == vt_dolstrptr;
    bool second_string = second.type == vt_stringdol || second.type == vt_dolstrptr;
    if (first_string && second_string) {
        if (first.type == vt_stringdol && second.type == vt_stringdol) {
            std::uint8_t saved[string_descriptor_size];
            std::memcpy(saved, host(first.address), string_descriptor_size);
            std::memcpy(host(first.address), host(second.address), string_descriptor_size);
            std::memcpy(host(second.address), saved, string_descriptor_size);
        } else if (first.type == vt_dolstrptr && second.type == vt_dolstrptr) {
            swap_dollars(first.address, second.address);
        } else if (first.type == vt_stringdol) {
            swap_var_dollar(first.address, second.address);
        } else {
            swap_var_dollar(second.address, first.address);
        }
        return;
    }
    bool first_array = (first.type & vt_array_flag) != 0 && !(first.type & vt_pointer_flag);
    if (first_array && first.type == second.type) {
        keep_array_storage(first.address, first.type, second.address);
        keep_array_storage(second.address, second.type, first.address);
        std::uint32_t saved = get32(first.address);
        put32(first.address, get32(second.address));
        put32(second.address, saved);
        return;
    }
    error(err_swaptype);
}
