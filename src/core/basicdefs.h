// basicdefs.h - the interpreter's one state record, the shared limits, and the memory arena.
// Every module includes this; it is the one place that says what all modules may touch.
//
// The memory arena
// ----------------
// Everything a Basic program can reach, and everything that holds a position in program text,
// lives in one host allocation, `basicvars.memory`, addressed by 32-bit offsets (`waddr`).
// There are no host pointers anywhere in it:
//
//   [0, workspace_end)           the Basic workspace: PAGE, program, heap from LOMEM, free space,
//                                 Basic stack growing down from HIMEM. Basic addresses are offsets
//                                 from 0 (`address_base` is 0), so `?A` reads memory[A].
//   [statics_base, +27*8)         the values of the static integer variables @%, A%..Z%
//   [string_work, +65536)         the scratch buffer of formatted conversions and string functions
//   [thisline, +line_buffer_size) the immediate line, with room for the end marker behind it
//   [eval_lines, ...)             max_saved_positions line buffers for EVAL, one for READ of DATA
//   [lib_base, lib_limit)         INSTALLed libraries, handed out upwards from lib_top
//   [lib_limit, arena_size)       a guard of zero bytes that is never written
//
// Links between records in the heap, string texts, stack entries, cached references in tokens and
// `current` itself are all waddr values. A waddr that was read from memory a program can write
// (anything in the workspace) must be checked before it is followed: `check_arena` does that and
// raises an error, never crashes. Positions the interpreter computes itself (current plus the size
// of a token) may be read with the raw accessors below because the guard zone at the top of the
// arena keeps short over-reads inside the allocation.
//
// Offset 0 is PAGE's start marker, never the target of a link, so 0 serves as the null waddr.

#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

using waddr = std::uint32_t;   // an offset into basicvars.memory
constexpr waddr null_addr = 0;

// ---- shared limits ----
constexpr std::uint32_t default_worksize = 524288;   // workspace when -size is not given
constexpr std::uint32_t min_worksize = 10240;        // smallest workspace -size can ask for
constexpr std::int32_t max_string_length = 65536;    // longest Basic string
constexpr std::uint32_t string_work_size = 65536;    // the scratch buffer
constexpr std::uint32_t line_buffer_size = 1040;     // a tokenised line (1024) plus the end marker
constexpr int max_line_length = 1024;                // longest tokenised line, and longest input line
constexpr int max_saved_positions = 10;              // entries of saved_current (EVAL, READ nesting)
constexpr std::uint32_t library_area_size = 8u << 20; // room for INSTALLed libraries
constexpr std::uint32_t arena_guard = 4096;          // zero bytes at the top of the arena
constexpr int hash_chains = 64;                      // hash chains of the symbol table
constexpr int static_var_count = 27;                 // @% and A%..Z%
constexpr int max_dimensions = 10;                   // dimensions of an array
constexpr int max_open_files = 25;                   // file channels
constexpr std::uint16_t immediate_lineno = 0xffff;   // line number of a line typed without one
constexpr std::uint16_t max_lineno = 65279;          // highest program line number

// ---- trace_flags bits ----
constexpr std::uint32_t trace_any = 0x01;
constexpr std::uint32_t trace_lines = 0x02;
constexpr std::uint32_t trace_procs = 0x04;
constexpr std::uint32_t trace_pause = 0x08;
constexpr std::uint32_t trace_branches = 0x10;
constexpr std::uint32_t trace_calls_on_error = 0x20;

// ---- run_flags bits ----
constexpr std::uint32_t rf_running = 0x0001;
constexpr std::uint32_t rf_run_at_start = 0x0002;
constexpr std::uint32_t rf_quit_at_end = 0x0004;
constexpr std::uint32_t rf_start_graphics = 0x0008;
constexpr std::uint32_t rf_data_exhausted = 0x0010;
constexpr std::uint32_t rf_has_offsets = 0x0020;
constexpr std::uint32_t rf_has_variables = 0x0040;
constexpr std::uint32_t rf_making_local = 0x0080;
constexpr std::uint32_t rf_close_on_error = 0x0100;
constexpr std::uint32_t rf_input_redirected = 0x0200;
constexpr std::uint32_t rf_output_redirected = 0x0400;   // standard output is not a terminal
constexpr std::uint32_t rf_flag_unsupported = 0x0800;
constexpr std::uint32_t rf_no_builtin_star = 0x1000;

// ---- misc_flags bits ----
constexpr std::uint32_t mf_bad_program = 0x01;
constexpr std::uint32_t mf_trap_signals = 0x02;
constexpr std::uint32_t mf_recoverable = 0x04;
constexpr std::uint32_t mf_edito_pending = 0x08;

// ---- variable and lvalue type codes ----
constexpr std::int32_t vt_nothing = 0;
constexpr std::int32_t vt_intword = 2;
constexpr std::int32_t vt_float = 3;
constexpr std::int32_t vt_stringdol = 4;
constexpr std::int32_t vt_array_flag = 8;
constexpr std::int32_t vt_intarray = 10;
constexpr std::int32_t vt_floatarray = 11;
constexpr std::int32_t vt_strarray = 12;
constexpr std::int32_t vt_pointer_flag = 16;
constexpr std::int32_t vt_intbyteptr = 17;
constexpr std::int32_t vt_intwordptr = 18;
constexpr std::int32_t vt_floatptr = 19;
constexpr std::int32_t vt_dolstrptr = 21;
constexpr std::int32_t vt_proc = 32;
constexpr std::int32_t vt_fn = 64;
constexpr std::int32_t vt_procfn_marked = 128;
constexpr std::int32_t vt_return_flag = 512;
// Variable kinds of the later dialect's forms (see variables/structures.h): byte variables and
// arrays (n&, g&()), structures (s{}) and arrays of structures (p{(n)}), and the lvalue of a
// zero-terminated string at an address ($$p).
constexpr std::int32_t vt_bytevar = 1;
constexpr std::int32_t vt_struct = 6;
constexpr std::int32_t vt_structarray = 7;
constexpr std::int32_t vt_bytearray = 9;
constexpr std::int32_t vt_zstrptr = 22;
constexpr std::int32_t vt_structdata = 23;   // a structure that has no record of its own: p{(i)}, s.f{}
constexpr std::int32_t vt_private_flag = 1024;   // a LOCAL save entry of a PRIVATE variable

// ---- Basic stack item kinds ----
enum stack_item_kind : std::int32_t {
    item_bottom = 0, item_none, item_int, item_float, item_string, item_strtemp,
    item_intarray, item_intarraytemp, item_floatarray, item_floatarraytemp, item_strarray,
    item_strarraytemp, item_stackmem, item_stackstrmem, item_gosub, item_proc, item_fn,
    item_local, item_retparm, item_while, item_repeat, item_intfor, item_floatfor, item_error,
    item_data, item_opstack, item_restart, item_kind_count
};

// ---- records kept in the arena (all fields little-endian, 4-byte words) ----
// string_descriptor: length (int32), text (waddr). A zero-length string owns no block.
constexpr std::uint32_t sd_length = 0, sd_text = 4, string_descriptor_size = 8;
// array_descriptor: dimension count, element total, element storage (waddr), sizes of dims 1..10.
constexpr std::uint32_t ad_dimcount = 0, ad_total = 4, ad_elements = 8, ad_dims = 12;
constexpr std::uint32_t array_descriptor_size = 52;
// variable_record: next, type, name (waddr of a NUL-terminated copy), hash, owner (library record
// or 0), value (8 bytes: int32, double, string_descriptor, or waddr of an array_descriptor /
// procfn_info / the token after DEF).
constexpr std::uint32_t vr_next = 0, vr_type = 4, vr_name = 8, vr_hash = 12, vr_owner = 16,
                        vr_value = 20, variable_record_size = 28;

// An assignable place (see assign/lvalue): a type code and an arena offset. For the indirection
// types the address is the Basic address, which is the same offset because address_base is 0.
struct lvalue {
    std::int32_t type;
    waddr address;
};

// Where an unwinding error or the end of a run resumes. Resumption points compare the target with
// their own identity and rethrow what is not theirs.
constexpr std::uint32_t restart_command_loop = 1;   // the prompt (restart)
constexpr std::uint32_t restart_run = 2;            // error_restart of run_program
constexpr std::uint32_t restart_fn_base = 16;       // FN calls number their contexts from here
struct basic_unwind {
    std::uint32_t target;
};

// The interpreter state. Positions are arena offsets; "0" is none.
struct interp_state {
    std::uint8_t* memory;              // the arena; never exposed to Basic
    std::uint32_t arena_size;          // bytes in the arena, guard included
    std::uint32_t workspace_size;      // size of the workspace (0 if allocation failed)
    waddr workspace;                   // start of the workspace: always 0
    waddr address_base;                // base of Basic-visible addresses: always 0
    waddr operator_top;                // top entry of the current operator stack
    waddr operator_limit;              // last usable entry of the current operator stack
    waddr page;                        // PAGE: the start marker of the program area
    waddr program_start;               // first program line (PAGE + 4)
    waddr top;                         // TOP: the end-marker line of the program
    waddr lomem;                       // LOMEM: start of the variable heap
    waddr heap_top;                    // END: next free byte of the heap
    waddr heap_limit;                  // heap_top + 256: the stack may not go below it
    waddr stack_top;                   // lowest used byte of the Basic stack
    waddr safe_stack;                  // stack level right after init_stack (bottom marker)
    waddr himem;                       // HIMEM: the stack grows down from here
    waddr workspace_end;               // first byte after the workspace
    waddr current;                     // token being executed or evaluated (0 at the prompt)
    waddr heap_mark;                   // heap_top saved by mark_basicheap
    waddr statics_base;                // values of @%, A%..Z% (8 bytes each)
    waddr string_work;                 // 64 KB scratch buffer
    waddr thisline;                    // the line typed at the prompt
    waddr eval_lines;                  // line buffers of EVAL (max_saved_positions of them)
    waddr data_line;                   // line buffer for tokenising numeric DATA items
    waddr lib_base;                    // first byte of the INSTALL area
    waddr lib_top;                     // next free byte of the INSTALL area
    waddr lib_limit;                   // end of the INSTALL area (start of the guard)
    std::int32_t error_line;           // ERL
    std::int32_t error_number;         // ERR
    bool error_is_local;               // the handler was set by ON ERROR LOCAL
    waddr error_handler;               // statements of the active ON ERROR handler, or 0
    waddr error_stack;                 // Basic stack level to restore when the error is trapped
    std::uint32_t local_restart;       // resumption id used for ON ERROR LOCAL (0: none)
    std::uint32_t next_restart_id;     // next id handed to an FN call's resumption context
    waddr proc_block;                  // payload of the innermost PROC/FN block, or 0
    waddr gosub_block;                 // payload of the innermost GOSUB block, or 0
    waddr data_pointer;                // next DATA item, or 0
    waddr library_list;                // libraries loaded by LIBRARY
    waddr install_list;                // INSTALLed libraries
    char* load_path;                   // directory list from -path (FILEPATH$), or null
    std::uint32_t run_flags;           // rf_ bits
    std::uint32_t trace_flags;         // TRACE options
    std::int32_t trace_handle;         // file handle receiving trace output, 0 for the screen
    std::uint32_t list_flags;          // LISTO options
    std::uint32_t saved_list_flags;    // list_flags saved while a command lists temporarily
    std::uint32_t edit_flags;          // EDITO options
    std::uint32_t debug_flags;         // diagnostic options (second byte of LISTO)
    std::uint32_t misc_flags;          // mf_ bits
    std::uint8_t saved_bytes[8];       // first 8 bytes of the program saved by NEW for OLD
    std::int32_t current_depth;        // entries in saved_current
    waddr saved_current[max_saved_positions];   // saved values of current
    volatile std::uint8_t escape_flag; // Escape pressed and not yet acted upon
    std::int32_t return_code;          // RETCODE: result of the last host command
    std::int32_t arg_count;            // ARGC
    std::int32_t print_count;          // COUNT
    std::int32_t print_width;          // WIDTH
    waddr def_scan_pos;                // where the search for the next DEF resumes
    std::int32_t load_line;            // text line being read from a file, 0 otherwise
    // Hash chains of the program's variables, arrays, PROCs and FNs: hash_chains of them at first,
    // more (a multiple) as records are added (variables.cpp).
    std::vector<waddr> var_lists = std::vector<waddr>(hash_chains, null_addr);
    char program_name[256];            // program last loaded or saved
    char file_name[256];               // file being read or written, for messages
    struct arg_node* arg_list;         // program arguments (ARGV$); first node is the program
};

struct arg_node {
    const char* text;
    arg_node* next;
};

extern interp_state basicvars;

// ---- raw access to the arena (no checks: for positions the interpreter computed itself) ----
inline std::uint8_t* host(waddr a) { return basicvars.memory + a; }
inline std::uint8_t byte_at(waddr a) { return basicvars.memory[a]; }
inline void set_byte(waddr a, std::uint8_t v) { basicvars.memory[a] = v; }
inline std::uint32_t get16(waddr a) {
    const std::uint8_t* p = basicvars.memory + a;
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8;
}
// Words are little-endian in the arena; on a little-endian host they are one load or store,
// which keeps these small enough to be inlined everywhere.
inline std::uint32_t get32(waddr a) {
    const std::uint8_t* p = basicvars.memory + a;
    if constexpr (std::endian::native == std::endian::little) {
        std::uint32_t v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}
inline std::int32_t gets32(waddr a) { return std::int32_t(get32(a)); }
inline double getdouble(waddr a) {
    double d;
    std::memcpy(&d, basicvars.memory + a, sizeof d);
    return d;
}
inline void put16(waddr a, std::uint32_t v) {
    std::uint8_t* p = basicvars.memory + a;
    p[0] = std::uint8_t(v);
    p[1] = std::uint8_t(v >> 8);
}
inline void put32(waddr a, std::uint32_t v) {
    std::uint8_t* p = basicvars.memory + a;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(p, &v, sizeof v);
        return;
    }
    p[0] = std::uint8_t(v);
    p[1] = std::uint8_t(v >> 8);
    p[2] = std::uint8_t(v >> 16);
    p[3] = std::uint8_t(v >> 24);
}
inline void putdouble(waddr a, double d) { std::memcpy(basicvars.memory + a, &d, sizeof d); }

inline bool in_arena(waddr a, std::uint32_t n) {
    return a <= basicvars.lib_limit && n <= basicvars.lib_limit - a;
}

// Checks that [a, a+n) lies inside the arena below the guard; raises "The interpreter has gone
// wrong" naming `module` otherwise. Use it on every waddr read back from workspace memory.
[[noreturn]] void arena_fault(const char* module);
inline void check_arena(waddr a, std::uint32_t n, const char* module) {
    if (!in_arena(a, n)) [[unlikely]]
        arena_fault(module);
}

// Host C string of a NUL-terminated text in the arena (for messages and file names).
inline const char* arena_cstr(waddr a) { return reinterpret_cast<const char*>(basicvars.memory + a); }
