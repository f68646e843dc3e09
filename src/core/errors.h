// errors.h - the error table's numbers, the one error routine, and the messages of the core.
// Every Basic-visible failure goes through error(); warnings through warning(). Both format the
// table's message with printf-style arguments.

#pragma once

#include <cstdint>

#include "basicdefs.h"

// Error numbers: the index of each message in the error table.
constexpr int err_none = 0;                       // No error
constexpr int err_unsupported = 1;                // Unsupported Basic V feature found
constexpr int err_unsupstate = 2;                 // Unsupported Basic V statement type found
constexpr int err_nographics = 3;                 // This version of the interpreter does not support graphics
constexpr int err_novdu = 4;                      // VDU commands cannot be used as output is not to a screen
constexpr int err_syntax = 5;                     // Syntax error
constexpr int err_silly = 6;                      // Silly!
constexpr int err_badprog = 7;                    // Bad program
constexpr int err_escape = 8;                     // Escape
constexpr int err_stop = 9;                       // STOP
constexpr int err_linetoolong = 10;               // Line is longer than 1024 characters
constexpr int err_linenumber = 11;                // Line number is outside the range 0..65279
constexpr int err_linemissing = 12;               // Cannot find line %d
constexpr int err_varmiss = 13;                   // Cannot find variable '%s'
constexpr int err_arraymiss = 14;                 // Cannot find array '%s)'
constexpr int err_fnmissing = 15;                 // Cannot find function 'FN%s'
constexpr int err_procmissing = 16;               // Cannot find procedure 'PROC%s'
constexpr int err_procbaddef = 165;               // ... (the DEF at line %d could not be read: %s)
constexpr int err_fnbaddef = 166;
constexpr int err_toomany = 17;                   // There are too many parameters in the call to '%s'
constexpr int err_notenuff = 18;                  // There are not enough parameters in the call to '%s'
constexpr int err_notreturnparm = 19;             // Parameter no. %d is not a valid 'RETURN' parameter
constexpr int err_builtintoomany = 20;            // Call to built-in function has too many parameters
constexpr int err_builtinnotenuff = 21;           // Call to built-in function does not have enough parameters
constexpr int err_procfnrun = 22;                 // Program execution has run into a PROC or FN
constexpr int err_badarraydim = 23;               // There is not enough memory to create array '%s)'
constexpr int err_bytearraymem = 24;              // There is not enough memory to create a byte array
constexpr int err_negdim = 25;                    // Dimension of array '%s)' is negative
constexpr int err_dimcount = 26;                  // Array '%s)' has too many dimensions
constexpr int err_duparray = 27;                  // Array '%s)' has already been created
constexpr int err_badindex = 28;                  // Array index value of %d is out of range in reference to '%s)'
constexpr int err_indexcount = 29;                // Number of array indexes in reference to '%s)' is wrong
constexpr int err_dimrange = 30;                  // The dimension number in call to 'DIM()' is out of range
constexpr int err_nodims = 31;                    // The dimensions of array '%s)' have not been defined
constexpr int err_addressrange = 32;              // Address is out of range
constexpr int err_badtokenval = 33;               // Value entered is not a legal token value
constexpr int err_badhex = 34;                    // Warning: bad hexadecimal constant
constexpr int err_badbin = 35;                    // Warning: bad binary constant
constexpr int err_exprange = 36;                  // Warning: exponent is too large
constexpr int err_novarname = 37;                 // Variable name expected
constexpr int err_eqmiss = 38;                    // '=' missing or syntax error in statement has misled interpreter
constexpr int err_comma = 39;                     // ',' missing
constexpr int err_lparmiss = 40;                  // '(' missing
constexpr int err_rparmiss = 41;                  // ')' missing
constexpr int err_quotemiss_warn = 42;            // Warning: '"' missing
constexpr int err_quotemiss = 43;                 // '"' missing
constexpr int err_hashmiss = 44;                  // '#' missing
constexpr int err_endifmiss = 45;                 // Cannot find matching 'ENDIF' for this 'IF' or 'ELSE'
constexpr int err_endwhilemiss = 46;              // Cannot find 'ENDWHILE' matching this 'WHILE'
constexpr int err_endcasemiss = 47;               // Cannot find 'ENDCASE'
constexpr int err_ofmiss = 48;                    // 'OF' missing
constexpr int err_tomiss = 49;                    // 'TO' missing
constexpr int err_corpnext = 50;                  // ',' or ')' expected
constexpr int err_notwhile = 51;                  // Not in a 'WHILE' loop
constexpr int err_notrepeat = 52;                 // Not in a 'REPEAT' loop
constexpr int err_notfor = 53;                    // Not in a 'FOR' loop
constexpr int err_differentvar = 54;              // Variable after 'NEXT' is not the control variable of the current 'FOR' loop
constexpr int err_divzero = 55;                   // Division by zero
constexpr int err_negroot = 56;                   // Tried to take square root of a negative number
constexpr int err_logrange = 57;                  // Tried to take log of zero or a negative number
constexpr int err_range = 58;                     // Number is out of range
constexpr int err_onrange = 59;                   // 'ON' statement index value of %d is out of range
constexpr int err_floatexcept = 60;               // Floating point exception
constexpr int err_strlen = 61;                    // Character string is too long
constexpr int err_badoperand = 62;                // Unrecognisable operand
constexpr int err_numeric = 63;                   // Type mismatch: number wanted
constexpr int err_string = 64;                    // Type mismatch: string wanted
constexpr int err_parmnum = 65;                   // Type mismatch: number wanted for PROC/FN parameter no. %d
constexpr int err_parmstr = 66;                   // Type mismatch: string wanted for PROC/FN parameter no. %d
constexpr int err_numvar = 67;                    // Type mismatch: numeric variable wanted
constexpr int err_strvar = 68;                    // Type mismatch: string variable wanted
constexpr int err_numstr = 69;                    // Type mismatch: number or string wanted
constexpr int err_array = 70;                     // Type mismatch: array wanted
constexpr int err_intarray = 71;                  // Type mismatch: integer array wanted
constexpr int err_floatarray = 72;                // Type mismatch: floating point array wanted
constexpr int err_strarray = 73;                  // Type mismatch: string array wanted
constexpr int err_numarray = 74;                  // Type mismatch: numeric array wanted
constexpr int err_onedim = 75;                    // Type mismatch: array must have only one dimension
constexpr int err_samedims = 76;                  // Type mismatch: arrays must have the same dimensions
constexpr int err_matarray = 77;                  // Type mismatch: cannot perform matrix multiplication on these arrays
constexpr int err_swaptype = 78;                  // Type mismatch: cannot swap variables or arrays of different types
constexpr int err_badcomp = 79;                   // Type mismatch: cannot compare these operands
constexpr int err_badarith = 80;                  // Arithmetic operations cannot be performed on these operands
constexpr int err_badexpr = 81;                   // Syntax error in expression
constexpr int err_returnmiss = 82;                // RETURN encountered outside a subroutine
constexpr int err_notaproc = 83;                  // Functions cannot be used as PROCs
constexpr int err_notafn = 84;                    // PROCs cannot be used as functions
constexpr int err_endproc = 85;                   // ENDPROC encountered outside a PROC
constexpr int err_fnreturn = 86;                  // '=' (function return) encountered outside a function
constexpr int err_local = 87;                     // LOCAL found outside a PROC or FN
constexpr int err_datamiss = 88;                  // There are no more 'DATA' statements to read
constexpr int err_nomemory = 89;                  // The interpreter has run out of memory
constexpr int err_whencount = 90;                 // 'CASE' statement has too many 'WHEN' clauses
constexpr int err_syscount = 91;                  // 'SYS' statement has too many parameters
constexpr int err_stackfull = 92;                 // Arithmetic stack overflow
constexpr int err_opstack = 93;                   // Expression is too complex to evaluate
constexpr int err_himem = 94;                     // Value of HIMEM must be in the range END to end of the Basic workspace
constexpr int err_lomem = 95;                     // Value of LOMEM must be in the range TOP to end of the Basic workspace
constexpr int err_page = 96;                      // Value of PAGE must lie in the Basic workspace
constexpr int err_lomemproc = 97;                 // LOMEM cannot be changed in a PROC or FN
constexpr int err_himemproc = 98;                 // HIMEM cannot be changed in a PROC, FN or any other program structure
constexpr int err_badtrace = 99;                  // Invalid option found after 'TRACE'
constexpr int err_errnotop = 100;                 // 'RESTORE ERROR' information is not the top item on the Basic stack
constexpr int err_datanotop = 101;                // 'RESTORE DATA' information is not the top item on the Basic stack
constexpr int err_spcortab = 102;                 // 'SPC()' or 'TAB()' found outside an 'INPUT' or 'PRINT' statement
constexpr int err_badmode = 103;                  // Screen mode descriptor is invalid
constexpr int err_modenotavail = 104;             // Screen mode is not available
constexpr int err_libexist = 105;                 // Library '%s' has already been loaded. Command ignored
constexpr int err_nolib = 106;                    // Cannot find library '%s'
constexpr int err_libmem = 107;                   // There is not enough memory to load library '%s'
constexpr int err_liblocal = 108;                 // 'LIBRARY LOCAL' can only be used at the start of a library
constexpr int err_filename = 109;                 // File name missing
constexpr int err_notfound = 110;                 // Cannot find file '%s'
constexpr int err_openout = 111;                  // Cannot open file '%s' for output
constexpr int err_openup = 112;                   // Cannot open file '%s' for update
constexpr int err_openin = 113;                   // Cannot write to file as it has been opened for input only
constexpr int err_read = 114;                     // Unable to read from file
constexpr int err_write = 115;                    // Unable to write to file
constexpr int err_hiteof = 116;                   // Have reached end of file
constexpr int err_cantread = 117;                 // Could not read file '%s'
constexpr int err_cantwrite = 118;                // Could not create file '%s'
constexpr int err_cantclose = 119;                // Could not finish writing to file '%s'
constexpr int err_emptyfile = 120;                // Basic program file '%s' is empty
constexpr int err_fileerr = 121;                  // Hit problem with file '%s'
constexpr int err_badsignal = 122;                // Unexpected signal (&%x) received
constexpr int err_cmdfail = 123;                  // OS command failed
constexpr int err_badhandle = 124;                // Handle is invalid or file associated with it has been closed
constexpr int err_setptrfail = 125;               // The file pointer cannot be changed
constexpr int err_getptrfail = 126;               // The file pointer's value cannot be found
constexpr int err_getextfail = 127;               // The size of the file cannot be found
constexpr int err_maxhandle = 128;                // The maximum allowed number of files is already open
constexpr int err_nohugemem = 129;                // Amount of memory requested exceeds what is available
constexpr int err_broken = 130;                   // The interpreter has gone wrong at line %d in %s
constexpr int err_command = 131;                  // This Basic command cannot be used in a running program
constexpr int err_renumline = 132;                // Line number went outside the range 0..65279 when renumbering program
constexpr int err_line_warn = 133;                // Warning: line number is outside the range 0..65279
constexpr int err_renumline_warn = 134;           // Warning: could not find line %d when renumbering program
constexpr int err_linesadded = 135;               // Line numbers have been added to the program
constexpr int err_bracket_more = 136;             // Warning: number of '(' in line exceeds the number of ')'
constexpr int err_bracket_less = 137;             // Warning: number of '(' in line is less than the number of ')'
constexpr int err_bracket_nest = 138;             // Warning: '(' and ')' are nested incorrectly
constexpr int err_newsize = 139;                  // Memory available for Basic programs is now %d bytes
constexpr int err_closedone = 140;                // Note: one open file has been closed
constexpr int err_closedmany = 141;               // Note: %d open files have been closed
constexpr int err_edit = 142;                     // Edit session failed (%s)
constexpr int err_oscli = 143;                    // OSCLI failed (%s)
constexpr int err_nogzip = 144;                   // This build of the interpreter does not support gzipped programs
constexpr int err_fpformat = 145;                 // Warning: floating point number format is not known
constexpr int err_user = 146;                     // %s
constexpr int err_inputend = 147;                 // Have reached end of input
constexpr int err_structmiss = 148;               // Cannot find structure '%s{}'
constexpr int err_nomember = 149;                 // Cannot find member '%s' in structure '%s{}'
constexpr int err_structdims = 150;               // The structure '%s{}' has not been defined
constexpr int err_dupstruct = 151;                // Structure '%s{}' has already been created
constexpr int err_structwanted = 152;             // Type mismatch: structure wanted
constexpr int err_structlayout = 153;             // Type mismatch: structures of different layouts
constexpr int err_structaddr = 154;               // The data of structure '%s{}' is out of range
constexpr int err_structbroken = 155;             // The layout of structure '%s{}' has been overwritten
constexpr int err_bytewhole = 156;                // Type mismatch: an array of bytes cannot be used whole
constexpr int err_nextmiss = 157;                 // Cannot find 'NEXT' matching this 'EXIT FOR'
constexpr int err_untilmiss = 158;                // Cannot find 'UNTIL' matching this 'EXIT REPEAT'
constexpr int err_private = 159;                  // PRIVATE found outside a PROC or FN
constexpr int err_filenotfound = 160;             // File not found
constexpr int err_fileexists = 161;               // File exists
constexpr int err_accessdenied = 162;             // Access denied
constexpr int err_dirnotempty = 163;              // Directory not empty
constexpr int err_badname = 164;                  // Bad name
constexpr int error_count = 167;

enum error_kind { ek_none = 0, ek_warning = 1, ek_error = 2, ek_fatal = 3 };

struct error_entry {
    int number;          // the row's own number (checked against its index)
    int kind;            // error_kind
    int basic_number;    // the value ERR gives
    const char* message; // printf format
};

// Raises error `number` (kind error or fatal) with the arguments of its message: records ERR and
// ERL and unwinds to the ON ERROR handler or to the command loop. Never returns.
[[noreturn]] void error(int number, ...);
// Reports a warning or note (kinds none and warning) and returns.
void warning(int number, ...);
// The internal error "The interpreter has gone wrong at line %d in %s" for `module`.
[[noreturn]] void internal_error(const char* module);
// ERROR n,text: raises a user error (fatal when number is 0).
[[noreturn]] void show_error(std::int32_t number, const char* text, int length);
[[noreturn]] void handle_error(int kind);
void set_error();          // ON ERROR: handler = current
void set_local_error();    // ON ERROR LOCAL
void clear_error();        // ON ERROR OFF; start of every run and immediate line
const char* get_lasterror();   // REPORT, REPORT$
void print_details(bool backtrace);
const char* find_libname(waddr p);
const char* procfn(waddr p);   // "PROC" or "FN" by the token at p
void init_errors();
// After SIGTERM or SIGHUP: leaves through exit_interpreter (files flushed and closed, the
// screenshot written, the terminal restored) with status 128 + the signal's number. Called
// wherever escape_flag is acted on or cleared; returns at once when no such signal has come.
void end_if_signalled();
void restore_handlers();
// Looks up a row of the table (number already in range).
const error_entry& error_row(int number);
