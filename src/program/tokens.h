// tokens.h - the token values of the stored line format, and the line accessors and tokeniser.
// Part of the program store: the evaluator, the statements and the lister all read these bytes.
//
// A stored line: 2 bytes line number, 2 bytes total length, 2 bytes offset of the executable form,
// the source form ended by 0x00, the executable form ended by 0x00. Numbers are little-endian and
// unaligned. The end-of-program marker is 00 ff 08 00 06 00 a3 00. Operand fields of resolved
// tokens hold arena offsets (waddr), which must be checked before they are followed.

#pragma once

#include "core/basicdefs.h"

// ---- non-keyword tokens of the executable form ----
constexpr std::uint8_t tk_eol = 0x00;
constexpr std::uint8_t tk_xvar = 0x01;
constexpr std::uint8_t tk_staticvar = 0x02;
constexpr std::uint8_t tk_intvar = 0x03;
constexpr std::uint8_t tk_floatvar = 0x04;
constexpr std::uint8_t tk_stringvar = 0x05;
constexpr std::uint8_t tk_arrayvar = 0x06;
constexpr std::uint8_t tk_arrayref = 0x07;
constexpr std::uint8_t tk_arrayref2 = 0x08;
constexpr std::uint8_t tk_intindvar = 0x09;
constexpr std::uint8_t tk_floatindvar = 0x0a;
constexpr std::uint8_t tk_statindvar = 0x0b;
constexpr std::uint8_t tk_xprocfn = 0x0c;
constexpr std::uint8_t tk_procfn = 0x0d;
constexpr std::uint8_t tk_intzero = 0x10;
constexpr std::uint8_t tk_intone = 0x11;
constexpr std::uint8_t tk_smallconst = 0x12;
constexpr std::uint8_t tk_intconst = 0x13;
constexpr std::uint8_t tk_floatzero = 0x14;
constexpr std::uint8_t tk_floatone = 0x15;
constexpr std::uint8_t tk_floatconst = 0x16;
constexpr std::uint8_t tk_stringcon = 0x17;
constexpr std::uint8_t tk_qstringcon = 0x18;
constexpr std::uint8_t tk_bytevar = 0x1a;       // resolved byte variable: the value's offset
constexpr std::uint8_t tk_structref = 0x1b;     // resolved structure: the variable record's offset
constexpr std::uint8_t tk_bytearrayref = 0x1c;  // resolved byte array element: the record's offset
constexpr std::uint8_t tk_xlinenum = 0x1e;
constexpr std::uint8_t tk_linenum = 0x1f;

// ---- one-byte keyword tokens ----
constexpr std::uint8_t tk_and = 0x80;           // AND
constexpr std::uint8_t tk_asr = 0x81;           // >>
constexpr std::uint8_t tk_div = 0x82;           // DIV
constexpr std::uint8_t tk_eor = 0x83;           // EOR
constexpr std::uint8_t tk_ge = 0x84;            // >=
constexpr std::uint8_t tk_le = 0x85;            // <=
constexpr std::uint8_t tk_lsl = 0x86;           // <<
constexpr std::uint8_t tk_lsr = 0x87;           // >>>
constexpr std::uint8_t tk_minuseq = 0x88;       // -=
constexpr std::uint8_t tk_mod = 0x89;           // MOD
constexpr std::uint8_t tk_ne = 0x8a;            // <>
constexpr std::uint8_t tk_or = 0x8b;            // OR
constexpr std::uint8_t tk_pluseq = 0x8c;        // +=
constexpr std::uint8_t tk_beats = 0x8d;         // BEATS
constexpr std::uint8_t tk_bput = 0x8e;          // BPUT
constexpr std::uint8_t tk_call = 0x8f;          // CALL
constexpr std::uint8_t tk_xcase = 0x90;         // CASE
constexpr std::uint8_t tk_case = 0x91;          // CASE
constexpr std::uint8_t tk_chain = 0x92;         // CHAIN
constexpr std::uint8_t tk_circle = 0x93;        // CIRCLE
constexpr std::uint8_t tk_clg = 0x94;           // CLG
constexpr std::uint8_t tk_clear = 0x95;         // CLEAR
constexpr std::uint8_t tk_close = 0x96;         // CLOSE
constexpr std::uint8_t tk_cls = 0x97;           // CLS
constexpr std::uint8_t tk_colour = 0x98;        // COLOUR
constexpr std::uint8_t tk_data = 0x99;          // DATA
constexpr std::uint8_t tk_def = 0x9a;           // DEF
constexpr std::uint8_t tk_dim = 0x9b;           // DIM
constexpr std::uint8_t tk_draw = 0x9c;          // DRAW
constexpr std::uint8_t tk_drawby = 0x9d;        // DRAW BY
constexpr std::uint8_t tk_ellipse = 0x9e;       // ELLIPSE
constexpr std::uint8_t tk_xelse = 0x9f;         // ELSE
constexpr std::uint8_t tk_else = 0xa0;          // ELSE
constexpr std::uint8_t tk_xlhelse = 0xa1;       // ELSE
constexpr std::uint8_t tk_lhelse = 0xa2;        // ELSE
constexpr std::uint8_t tk_end = 0xa3;           // END
constexpr std::uint8_t tk_endcase = 0xa4;       // ENDCASE
constexpr std::uint8_t tk_endif = 0xa5;         // ENDIF
constexpr std::uint8_t tk_endproc = 0xa6;       // ENDPROC
constexpr std::uint8_t tk_endwhile = 0xa7;      // ENDWHILE
constexpr std::uint8_t tk_envelope = 0xa8;      // ENVELOPE
constexpr std::uint8_t tk_error = 0xa9;         // ERROR
constexpr std::uint8_t tk_false = 0xaa;         // FALSE
constexpr std::uint8_t tk_fill = 0xab;          // FILL
constexpr std::uint8_t tk_fillby = 0xac;        // FILL BY
constexpr std::uint8_t tk_fn = 0xad;            // FN
constexpr std::uint8_t tk_for = 0xae;           // FOR
constexpr std::uint8_t tk_gcol = 0xaf;          // GCOL
constexpr std::uint8_t tk_gosub = 0xb0;         // GOSUB
constexpr std::uint8_t tk_goto = 0xb1;          // GOTO
constexpr std::uint8_t tk_xif = 0xb2;           // IF
constexpr std::uint8_t tk_blockif = 0xb3;       // IF
constexpr std::uint8_t tk_singlif = 0xb4;       // IF
constexpr std::uint8_t tk_input = 0xb5;         // INPUT
constexpr std::uint8_t tk_let = 0xb6;           // LET
constexpr std::uint8_t tk_library = 0xb7;       // LIBRARY
constexpr std::uint8_t tk_line = 0xb8;          // LINE
constexpr std::uint8_t tk_local = 0xb9;         // LOCAL
constexpr std::uint8_t tk_mode = 0xba;          // MODE
constexpr std::uint8_t tk_mouse = 0xbb;         // MOUSE
constexpr std::uint8_t tk_move = 0xbc;          // MOVE
constexpr std::uint8_t tk_moveby = 0xbd;        // MOVE BY
constexpr std::uint8_t tk_next = 0xbe;          // NEXT
constexpr std::uint8_t tk_not = 0xbf;           // NOT
constexpr std::uint8_t tk_of = 0xc0;            // OF
constexpr std::uint8_t tk_off = 0xc1;           // OFF
constexpr std::uint8_t tk_on = 0xc2;            // ON
constexpr std::uint8_t tk_origin = 0xc3;        // ORIGIN
constexpr std::uint8_t tk_oscli = 0xc4;         // OSCLI
constexpr std::uint8_t tk_xotherwise = 0xc5;    // OTHERWISE
constexpr std::uint8_t tk_otherwise = 0xc6;     // OTHERWISE
constexpr std::uint8_t tk_overlay = 0xc7;       // OVERLAY
constexpr std::uint8_t tk_plot = 0xc8;          // PLOT
constexpr std::uint8_t tk_point = 0xc9;         // POINT
constexpr std::uint8_t tk_pointby = 0xca;       // POINT BY
constexpr std::uint8_t tk_pointto = 0xcb;       // POINT TO
constexpr std::uint8_t tk_print = 0xcc;         // PRINT
constexpr std::uint8_t tk_proc = 0xcd;          // PROC
constexpr std::uint8_t tk_quit = 0xce;          // QUIT
constexpr std::uint8_t tk_read = 0xcf;          // READ
constexpr std::uint8_t tk_rectangle = 0xd0;     // RECTANGLE
constexpr std::uint8_t tk_rem = 0xd1;           // REM
constexpr std::uint8_t tk_repeat = 0xd2;        // REPEAT
constexpr std::uint8_t tk_report = 0xd3;        // REPORT
constexpr std::uint8_t tk_restore = 0xd4;       // RESTORE
constexpr std::uint8_t tk_return = 0xd5;        // RETURN
constexpr std::uint8_t tk_run = 0xd6;           // RUN
constexpr std::uint8_t tk_sound = 0xd7;         // SOUND
constexpr std::uint8_t tk_star = 0xd8;          // *
constexpr std::uint8_t tk_step = 0xd9;          // STEP
constexpr std::uint8_t tk_stereo = 0xda;        // STEREO
constexpr std::uint8_t tk_stop = 0xdb;          // STOP
constexpr std::uint8_t tk_swap = 0xdc;          // SWAP
constexpr std::uint8_t tk_sys = 0xdd;           // SYS
constexpr std::uint8_t tk_tempo = 0xde;         // TEMPO
constexpr std::uint8_t tk_then = 0xdf;          // THEN
constexpr std::uint8_t tk_tint = 0xe0;          // TINT
constexpr std::uint8_t tk_to = 0xe1;            // TO
constexpr std::uint8_t tk_trace = 0xe2;         // TRACE
constexpr std::uint8_t tk_true = 0xe3;          // TRUE
constexpr std::uint8_t tk_until = 0xe4;         // UNTIL
constexpr std::uint8_t tk_vdu = 0xe5;           // VDU
constexpr std::uint8_t tk_voice = 0xe6;         // VOICE
constexpr std::uint8_t tk_voices = 0xe7;        // VOICES
constexpr std::uint8_t tk_wait = 0xe8;          // WAIT
constexpr std::uint8_t tk_xwhen = 0xe9;         // WHEN
constexpr std::uint8_t tk_when = 0xea;          // WHEN
constexpr std::uint8_t tk_xwhile = 0xeb;        // WHILE
constexpr std::uint8_t tk_while = 0xec;         // WHILE
constexpr std::uint8_t tk_width = 0xed;         // WIDTH
constexpr std::uint8_t tk_command = 0xfc;   // prefix: immediate commands
constexpr std::uint8_t tk_badline = 0xfd;   // bad-line marker, then the error number
constexpr std::uint8_t tk_printfn = 0xfe;   // prefix: SPC, TAB(
constexpr std::uint8_t tk_function = 0xff;  // prefix: functions and pseudo-variables

// ---- second bytes after tk_command ----
constexpr std::uint8_t tc_append = 0x01;
constexpr std::uint8_t tc_auto = 0x02;
constexpr std::uint8_t tc_crunch = 0x03;
constexpr std::uint8_t tc_delete = 0x04;
constexpr std::uint8_t tc_edit = 0x05;
constexpr std::uint8_t tc_edito = 0x06;
constexpr std::uint8_t tc_help = 0x07;
constexpr std::uint8_t tc_install = 0x08;
constexpr std::uint8_t tc_list = 0x09;
constexpr std::uint8_t tc_listb = 0x0a;
constexpr std::uint8_t tc_listif = 0x0b;
constexpr std::uint8_t tc_listl = 0x0c;
constexpr std::uint8_t tc_listo = 0x0d;
constexpr std::uint8_t tc_listw = 0x0e;
constexpr std::uint8_t tc_load = 0x0f;
constexpr std::uint8_t tc_lvar = 0x10;
constexpr std::uint8_t tc_new = 0x11;
constexpr std::uint8_t tc_old = 0x12;
constexpr std::uint8_t tc_renumber = 0x13;
constexpr std::uint8_t tc_save = 0x14;
constexpr std::uint8_t tc_saveo = 0x15;
constexpr std::uint8_t tc_textload = 0x16;
constexpr std::uint8_t tc_textsave = 0x17;
constexpr std::uint8_t tc_textsaveo = 0x18;
constexpr std::uint8_t tc_twin = 0x19;
constexpr std::uint8_t tc_twino = 0x1a;

// ---- second bytes after tk_printfn ----
constexpr std::uint8_t tp_spc = 0x01;
constexpr std::uint8_t tp_tab = 0x02;

// ---- second bytes after tk_function ----
constexpr std::uint8_t tf_himem = 0x01;       // HIMEM
constexpr std::uint8_t tf_ext = 0x02;         // EXT
constexpr std::uint8_t tf_filepath = 0x03;    // FILEPATH$
constexpr std::uint8_t tf_left = 0x04;        // LEFT$(
constexpr std::uint8_t tf_lomem = 0x05;       // LOMEM
constexpr std::uint8_t tf_mid = 0x06;         // MID$(
constexpr std::uint8_t tf_page = 0x07;        // PAGE
constexpr std::uint8_t tf_ptr = 0x08;         // PTR
constexpr std::uint8_t tf_right = 0x09;       // RIGHT$(
constexpr std::uint8_t tf_time = 0x0a;        // TIME
constexpr std::uint8_t tf_timedol = 0x0b;     // TIME$
constexpr std::uint8_t tf_abs = 0x10;         // ABS
constexpr std::uint8_t tf_acs = 0x11;         // ACS
constexpr std::uint8_t tf_adval = 0x12;       // ADVAL
constexpr std::uint8_t tf_argc = 0x13;        // ARGC
constexpr std::uint8_t tf_argvdol = 0x14;     // ARGV$
constexpr std::uint8_t tf_asc = 0x15;         // ASC
constexpr std::uint8_t tf_asn = 0x16;         // ASN
constexpr std::uint8_t tf_atn = 0x17;         // ATN
constexpr std::uint8_t tf_beat = 0x18;        // BEAT
constexpr std::uint8_t tf_bget = 0x19;        // BGET
constexpr std::uint8_t tf_chr = 0x1a;         // CHR$
constexpr std::uint8_t tf_cos = 0x1b;         // COS
constexpr std::uint8_t tf_count = 0x1c;       // COUNT
constexpr std::uint8_t tf_deg = 0x1d;         // DEG
constexpr std::uint8_t tf_eof = 0x1e;         // EOF
constexpr std::uint8_t tf_erl = 0x1f;         // ERL
constexpr std::uint8_t tf_err = 0x20;         // ERR
constexpr std::uint8_t tf_eval = 0x21;        // EVAL
constexpr std::uint8_t tf_exp = 0x22;         // EXP
constexpr std::uint8_t tf_get = 0x23;         // GET
constexpr std::uint8_t tf_getdol = 0x24;      // GET$
constexpr std::uint8_t tf_inkey = 0x25;       // INKEY
constexpr std::uint8_t tf_inkeydol = 0x26;    // INKEY$
constexpr std::uint8_t tf_instr = 0x27;       // INSTR(
constexpr std::uint8_t tf_int = 0x28;         // INT
constexpr std::uint8_t tf_len = 0x29;         // LEN
constexpr std::uint8_t tf_listofn = 0x2a;     // LISTO
constexpr std::uint8_t tf_ln = 0x2b;          // LN
constexpr std::uint8_t tf_log = 0x2c;         // LOG
constexpr std::uint8_t tf_openin = 0x2d;      // OPENIN
constexpr std::uint8_t tf_openout = 0x2e;     // OPENOUT
constexpr std::uint8_t tf_openup = 0x2f;      // OPENUP
constexpr std::uint8_t tf_pi = 0x30;          // PI
constexpr std::uint8_t tf_pointfn = 0x31;     // POINT(
constexpr std::uint8_t tf_pos = 0x32;         // POS
constexpr std::uint8_t tf_rad = 0x33;         // RAD
constexpr std::uint8_t tf_reportdol = 0x34;   // REPORT$
constexpr std::uint8_t tf_retcode = 0x35;     // RETCODE
constexpr std::uint8_t tf_rnd = 0x36;         // RND
constexpr std::uint8_t tf_sgn = 0x37;         // SGN
constexpr std::uint8_t tf_sin = 0x38;         // SIN
constexpr std::uint8_t tf_sqr = 0x39;         // SQR
constexpr std::uint8_t tf_str = 0x3a;         // STR$
constexpr std::uint8_t tf_string = 0x3b;      // STRING$(
constexpr std::uint8_t tf_sum = 0x3c;         // SUM
constexpr std::uint8_t tf_tan = 0x3d;         // TAN
constexpr std::uint8_t tf_tempofn = 0x3e;     // TEMPO
constexpr std::uint8_t tf_usr = 0x3f;         // USR
constexpr std::uint8_t tf_val = 0x40;         // VAL
constexpr std::uint8_t tf_verify = 0x41;      // VERIFY(
constexpr std::uint8_t tf_vpos = 0x42;        // VPOS
constexpr std::uint8_t tf_xlatedol = 0x43;    // XLATE$(

// ---- line header ----
constexpr std::uint32_t line_lineno = 0, line_length = 2, line_exec = 4, line_source = 6;
constexpr std::uint32_t end_marker_size = 8;

inline std::uint32_t get_lineno(waddr line) { return get16(line + line_lineno); }
inline std::uint32_t get_linelen(waddr line) { return get16(line + line_length); }
inline std::uint32_t get_exec(waddr line) { return get16(line + line_exec); }
inline void save_lineno(waddr line, std::uint32_t n) { put16(line + line_lineno, n); }
inline bool isempty(waddr line) { return byte_at(line + line_source) == 0; }
inline bool is_end_marker(waddr line) { return byte_at(line + 1) == 0xff; }

// ---- readers of executable tokens (p is the token byte) ----
// Next token (p itself at tk_eol); "Bad program" on an illegal byte. LISTIF and LVAR (0xfc 0x0b,
// 0xfc 0x10) are followed by a 2-byte distance back to their text, and are skipped with it.
waddr skip_token(waddr p);
inline std::int32_t get_intvalue(waddr p) { return gets32(p + 1); }
inline double get_fpvalue(waddr p) { return getdouble(p + 1); }
inline waddr get_address(waddr p) { return get32(p + 1); }   // unchecked: check_arena before use
inline std::uint32_t get_linenum(waddr p) { return get16(p + 1); }
// A distance reaching below offset 0 can only come from a damaged token: it gives 0 (PAGE).
inline waddr get_srcaddr(waddr p) {
    std::uint32_t back = get16(p + 1);
    return back <= p ? p - back : null_addr;
}
void set_address(waddr p, waddr a);        // store a resolved offset; sets has_offsets
void set_dest(waddr field, waddr dest);    // 16-bit distance from field to dest; sets has_offsets
inline void set_linenum(waddr p, std::uint32_t n) { put16(p + 1, n); }
waddr skip_source(waddr p);
waddr skip_name(waddr p);
extern const std::array<std::int8_t, 256> skiptable;   // operand bytes per token, -1 illegal

// ---- reference maintenance ----
void clear_varaddrs(waddr line);
void clear_branches(waddr line);
void clear_linerefs(waddr line);
void clear_varptrs();
void resolve_linenums(waddr line);
void reset_linenums(waddr line);
// A program line that can be run and listed safely: header in range, both forms terminated, every
// executable token legal and inside the line (see the checks in tokens.cpp).
bool isvalid(waddr line);

// ---- the tokeniser ----
// Tokenises the NUL-terminated `text` into the line buffer at `buffer` (at least 1024 bytes).
// With `haslineno` a leading line number is taken as the line's number. A numbered line that
// fails is stored with its bad-line marker; a text given without a line number (EVAL, numeric
// DATA) raises its error at once.
void tokenize(const char* text, waddr buffer, bool haslineno);

// ---- listing names (for the lister) ----
// True when the keyword of `token` (prefix << 8 | second byte, or the one-byte token) is not
// recognised when an identifier character follows it, so a listing must keep them apart.
bool token_stands_alone(std::uint16_t token);
// Each returns nullptr for a byte that has no name (unassigned or illegal values).
const char* onebyte_name(std::uint8_t token);       // 0x80..0xed
const char* command_name(std::uint8_t second);      // after 0xfc
const char* printfn_name(std::uint8_t second);      // after 0xfe
const char* function_name(std::uint8_t second);     // after 0xff

// ---- the lister ----
// Writes the listing of `line` as a NUL-terminated string at `text` (string_work normally).
void expand(waddr line, char* text);
void reset_indent();
