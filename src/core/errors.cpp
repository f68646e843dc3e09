// errors.cpp - the error table, the one error routine, trapping by ON ERROR, and the report.
// error() formats the message, records ERR and ERL, then unwinds with basic_unwind to the
// handler's resumption point or to the command loop; nothing else prints errors.

#include "core/errors.h"

#include <algorithm>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "core/hooks.h"
#include "core/memory.h"
#include "core/tolvan.h"
#include "io/fileio.h"
#include "platform/console.h"
#include "program/tokens.h"
#include "screen/screen.h"
#include "statements/stack.h"
#include "variables/variables.h"

namespace {

// number, kind (0 none, 1 warning, 2 error, 3 fatal), ERR, message
constexpr error_entry errortable[] = {
    {0, 0, 0, "No error"},
    {1, 3, 0, "Unsupported Basic V feature found"},
    {2, 3, 0, "Unsupported Basic V statement type found"},
    {3, 3, 0, "This version of the interpreter does not support graphics"},
    {4, 3, 0, "VDU commands cannot be used as output is not to a screen"},
    {5, 2, 16, "Syntax error"},
    {6, 2, 0, "Silly!"},
    {7, 2, 0, "Bad program"},
    {8, 2, 17, "Escape"},
    {9, 3, 0, "STOP"},
    {10, 2, 0, "Line is longer than 1024 characters"},
    {11, 2, 0, "Line number is outside the range 0..65279"},
    {12, 2, 41, "Cannot find line %d"},
    {13, 2, 26, "Cannot find variable '%s'"},
    {14, 2, 14, "Cannot find array '%s)'"},
    {15, 2, 29, "Cannot find function 'FN%s'"},
    {16, 2, 29, "Cannot find procedure 'PROC%s'"},
    {17, 2, 31, "There are too many parameters in the call to '%s'"},
    {18, 2, 31, "There are not enough parameters in the call to '%s'"},
    {19, 2, 31, "Parameter no. %d is not a valid 'RETURN' parameter"},
    {20, 2, 31, "Call to built-in function has too many parameters"},
    {21, 2, 31, "Call to built-in function does not have enough parameters"},
    {22, 3, 0, "Program execution has run into a PROC or FN"},
    {23, 3, 10, "There is not enough memory to create array '%s)'"},
    {24, 3, 10, "There is not enough memory to create a byte array"},
    {25, 2, 10, "Dimension of array '%s)' is negative"},
    {26, 2, 10, "Array '%s)' has too many dimensions"},
    {27, 2, 10, "Array '%s)' has already been created"},
    {28, 2, 15, "Array index value of %d is out of range in reference to '%s)'"},
    {29, 2, 15, "Number of array indexes in reference to '%s)' is wrong"},
    {30, 2, 15, "The dimension number in call to 'DIM()' is out of range"},
    {31, 2, 14, "The dimensions of array '%s)' have not been defined"},
    {32, 2, 0, "Address is out of range"},
    {33, 1, 0, "Value entered is not a legal token value"},
    {34, 1, 28, "Warning: bad hexadecimal constant"},
    {35, 1, 28, "Warning: bad binary constant"},
    {36, 1, 20, "Warning: exponent is too large"},
    {37, 2, 0, "Variable name expected"},
    {38, 2, 4, "'=' missing or syntax error in statement has misled interpreter"},
    {39, 2, 27, "',' missing"},
    {40, 2, 27, "'(' missing"},
    {41, 2, 27, "')' missing"},
    {42, 1, 9, "Warning: '\"' missing"},
    {43, 2, 9, "'\"' missing"},
    {44, 2, 45, "'#' missing"},
    {45, 2, 49, "Cannot find matching 'ENDIF' for this 'IF' or 'ELSE'"},
    {46, 2, 49, "Cannot find 'ENDWHILE' matching this 'WHILE'"},
    {47, 2, 47, "Cannot find 'ENDCASE'"},
    {48, 2, 48, "'OF' missing"},
    {49, 2, 36, "'TO' missing"},
    {50, 2, 27, "',' or ')' expected"},
    {51, 2, 46, "Not in a 'WHILE' loop"},
    {52, 2, 43, "Not in a 'REPEAT' loop"},
    {53, 2, 32, "Not in a 'FOR' loop"},
    {54, 2, 33, "Variable after 'NEXT' is not the control variable of the current 'FOR' loop"},
    {55, 2, 18, "Division by zero"},
    {56, 2, 21, "Tried to take square root of a negative number"},
    {57, 2, 22, "Tried to take log of zero or a negative number"},
    {58, 2, 20, "Number is out of range"},
    {59, 2, 40, "'ON' statement index value of %d is out of range"},
    {60, 2, 20, "Floating point exception"},
    {61, 2, 19, "Character string is too long"},
    {62, 2, 0, "Unrecognisable operand"},
    {63, 2, 6, "Type mismatch: number wanted"},
    {64, 2, 6, "Type mismatch: string wanted"},
    {65, 2, 6, "Type mismatch: number wanted for PROC/FN parameter no. %d"},
    {66, 2, 6, "Type mismatch: string wanted for PROC/FN parameter no. %d"},
    {67, 2, 6, "Type mismatch: numeric variable wanted"},
    {68, 2, 6, "Type mismatch: string variable wanted"},
    {69, 2, 6, "Type mismatch: number or string wanted"},
    {70, 2, 6, "Type mismatch: array wanted"},
    {71, 2, 6, "Type mismatch: integer array wanted"},
    {72, 2, 6, "Type mismatch: floating point array wanted"},
    {73, 2, 6, "Type mismatch: string array wanted"},
    {74, 2, 6, "Type mismatch: numeric array wanted"},
    {75, 2, 6, "Type mismatch: array must have only one dimension"},
    {76, 2, 6, "Type mismatch: arrays must have the same dimensions"},
    {77, 2, 6, "Type mismatch: cannot perform matrix multiplication on these arrays"},
    {78, 2, 0, "Type mismatch: cannot swap variables or arrays of different types"},
    {79, 2, 0, "Type mismatch: cannot compare these operands"},
    {80, 2, 0, "Arithmetic operations cannot be performed on these operands"},
    {81, 2, 0, "Syntax error in expression"},
    {82, 2, 38, "RETURN encountered outside a subroutine"},
    {83, 2, 0, "Functions cannot be used as PROCs"},
    {84, 2, 0, "PROCs cannot be used as functions"},
    {85, 2, 13, "ENDPROC encountered outside a PROC"},
    {86, 2, 7, "'=' (function return) encountered outside a function"},
    {87, 2, 12, "LOCAL found outside a PROC or FN"},
    {88, 2, 0, "There are no more 'DATA' statements to read"},
    {89, 3, 0, "The interpreter has run out of memory"},
    {90, 2, 0, "'CASE' statement has too many 'WHEN' clauses"},
    {91, 2, 0, "'SYS' statement has too many parameters"},
    {92, 3, 0, "Arithmetic stack overflow"},
    {93, 3, 0, "Expression is too complex to evaluate"},
    {94, 1, 0, "Value of HIMEM must be in the range END to end of the Basic workspace"},
    {95, 1, 0, "Value of LOMEM must be in the range TOP to end of the Basic workspace"},
    {96, 1, 0, "Value of PAGE must lie in the Basic workspace"},
    {97, 2, 0, "LOMEM cannot be changed in a PROC or FN"},
    {98, 2, 0, "HIMEM cannot be changed in a PROC, FN or any other program structure"},
    {99, 2, 0, "Invalid option found after 'TRACE'"},
    {100, 2, 0, "'RESTORE ERROR' information is not the top item on the Basic stack"},
    {101, 2, 42, "'RESTORE DATA' information is not the top item on the Basic stack"},
    {102, 2, 0, "'SPC()' or 'TAB()' found outside an 'INPUT' or 'PRINT' statement"},
    {103, 2, 0, "Screen mode descriptor is invalid"},
    {104, 2, 0, "Screen mode is not available"},
    {105, 1, 0, "Library '%s' has already been loaded. Command ignored"},
    {106, 2, 0, "Cannot find library '%s'"},
    {107, 3, 0, "There is not enough memory to load library '%s'"},
    {108, 2, 0, "'LIBRARY LOCAL' can only be used at the start of a library"},
    {109, 2, 0, "File name missing"},
    {110, 3, 0, "Cannot find file '%s'"},
    {111, 2, 0, "Cannot open file '%s' for output"},
    {112, 2, 0, "Cannot open file '%s' for update"},
    {113, 2, 0, "Cannot write to file as it has been opened for input only"},
    {114, 2, 0, "Unable to read from file"},
    {115, 2, 0, "Unable to write to file"},
    {116, 2, 0, "Have reached end of file"},
    {117, 3, 0, "Could not read file '%s'"},
    {118, 3, 0, "Could not create file '%s'"},
    {119, 3, 0, "Could not finish writing to file '%s'"},
    {120, 3, 0, "Basic program file '%s' is empty"},
    {121, 3, 0, "Hit problem with file '%s'"},
    {122, 3, 0, "Unexpected signal (&%x) received"},
    {123, 2, 0, "OS command failed"},
    {124, 3, 0, "Handle is invalid or file associated with it has been closed"},
    {125, 3, 0, "The file pointer cannot be changed"},
    {126, 3, 0, "The file pointer's value cannot be found"},
    {127, 3, 0, "The size of the file cannot be found"},
    {128, 3, 0, "The maximum allowed number of files is already open"},
    {129, 3, 0, "Amount of memory requested exceeds what is available"},
    {130, 3, 0, "The interpreter has gone wrong at line %d in %s"},
    {131, 3, 0, "This Basic command cannot be used in a running program"},
    {132, 3, 0, "Line number went outside the range 0..65279 when renumbering program"},
    {133, 1, 0, "Warning: line number is outside the range 0..65279"},
    {134, 1, 0, "Warning: could not find line %d when renumbering program"},
    {135, 1, 0, "Line numbers have been added to the program"},
    {136, 1, 0, "Warning: number of '(' in line exceeds the number of ')'"},
    {137, 1, 0, "Warning: number of '(' in line is less than the number of ')'"},
    {138, 1, 0, "Warning: '(' and ')' are nested incorrectly"},
    {139, 1, 0, "Memory available for Basic programs is now %d bytes"},
    {140, 1, 0, "Note: one open file has been closed"},
    {141, 1, 0, "Note: %d open files have been closed"},
    {142, 3, 0, "Edit session failed (%s)"},
    {143, 2, 0, "OSCLI failed (%s)"},
    {144, 3, 0, "This build of the interpreter does not support gzipped programs"},
    {145, 1, 0, "Warning: floating point number format is not known"},
    {146, 2, 0, "%s"},
    // The end of standard input (or Ctrl-D on an empty line) where a line or a key was wanted:
    // trappable, with an ERR of its own, so that a filter can end cleanly in ON ERROR.
    {147, 2, 223, "Have reached end of input"},
    {148, 2, 26, "Cannot find structure '%s{}'"},
    {149, 2, 26, "Cannot find member '%s' in structure '%s{}'"},
    {150, 2, 14, "The structure '%s{}' has not been defined"},
    {151, 2, 10, "Structure '%s{}' has already been created"},
    {152, 2, 6, "Type mismatch: structure wanted"},
    {153, 2, 6, "Type mismatch: structures of different layouts"},
    {154, 2, 0, "The data of structure '%s{}' is out of range"},
    {155, 2, 0, "The layout of structure '%s{}' has been overwritten"},
    {156, 2, 6, "Type mismatch: an array of bytes cannot be used whole"},
    {157, 2, 0, "Cannot find 'NEXT' matching this 'EXIT FOR'"},
    {158, 2, 0, "Cannot find 'UNTIL' matching this 'EXIT REPEAT'"},
    {159, 2, 12, "PRIVATE found outside a PROC or FN"},
    {160, 2, 214, "File not found"},
    {161, 2, 196, "File exists"},
    {162, 2, 189, "Access denied"},
    {163, 2, 180, "Directory not empty"},
    {164, 2, 204, "Bad name"},
    // A PROC or FN whose only DEF is in a line that could not be tokenised: its line and the fault.
    {165, 2, 29, "Cannot find procedure 'PROC%s' (the DEF at line %d could not be read: %s)"},
    {166, 2, 29, "Cannot find function 'FN%s' (the DEF at line %d could not be read: %s)"},
};
// error_row, record and error index the table directly by error number, so a row's position must
// equal its number. This checks only that the count matches; a new row still has to go in at its
// own number, with error_count raised to suit.
static_assert(std::size(errortable) == error_count);

// Counts the terminating NUL, so the longest message kept is 199 characters; record and show_error
// both cut longer text to fit.
constexpr std::size_t errortext_size = 200;
// The last message, already formatted. Errors and warnings share this one buffer, so each new one
// replaces the text that get_lasterror and print_details use.
char errortext[errortext_size];
bool error_seen = false;   // false until the first error: REPORT then shows the notice

constexpr const char* no_error_notice = "No error has been reported yet";

// Runs asynchronously, possibly in the middle of any other operation, so it may only store this
// volatile byte. Raising or printing an error here could interrupt a heap update halfway.
void sigint_handler(int) { basicvars.escape_flag = 1; }

struct sigaction old_sigint, old_sigterm, old_sighup;

// SIGTERM or SIGHUP, once it has come. The handler raises escape_flag as well, so that the
// loops and the waits that already look for Escape notice it; error() (which every Escape
// reaches) and the places that clear escape_flag then end Tolvan the orderly way.
volatile std::sig_atomic_t ending_signal = 0;

void ending_handler(int signal) {
    ending_signal = signal;
    basicvars.escape_flag = 1;
}

// The line holding p, or 0 when p is in no program or library line.
std::int32_t line_of(waddr p) {
    if (p == null_addr) return 0;
    waddr line = find_linestart(p);
    return line == null_addr ? 0 : std::int32_t(get_lineno(line));
}

// The position errors are attributed to: current, or, when current is in no program line
// (inside EVAL text or a DATA item being read), the innermost saved position that is in one:
// the EVAL or READ that is running, even when it was reached through an FN called by an
// outer EVAL.
waddr error_position() {
    waddr p = basicvars.current;
    if (p == null_addr || find_linestart(p) != null_addr) return p;
    for (int d = basicvars.current_depth - 1; d >= 0; --d) {
        waddr saved = basicvars.saved_current[std::size_t(d)];
        if (find_linestart(saved) != null_addr) return saved;
    }
    return basicvars.current_depth > 0 ? basicvars.saved_current[0] : p;
}

bool line_in_message = false;   // the message recorded last names its line itself (the internal error)

void record(int number, std::va_list args) {
    end_if_signalled();
    basicvars.escape_flag = 0;
    line_in_message = number == err_broken;
    std::vsnprintf(errortext, errortext_size, errortable[number].message, args);
    error_seen = true;
    basicvars.error_number = errortable[number].basic_number;
    basicvars.error_line = line_of(error_position());
    if (number == err_escape) announce_event(hook_event::escape);
}

// Row 0 is excluded although it exists: "No error" is a state, and raising it counts as an out of
// range number.
bool in_table(int number) { return number >= 1 && number < error_count; }

int checked_number(int number) { return in_table(number) ? number : err_broken; }

// Builds a va_list from arguments supplied in this module, for the case where the caller's own
// arguments cannot be used.
void record_with(int number, ...) {
    std::va_list args;
    va_start(args, number);
    record(number, args);
    va_end(args);
}

// A number outside the table is reported, then becomes the internal error. Its arguments are
// not the ones the caller passed (those belong to no message), so they are supplied here.
[[noreturn]] void out_of_range(int number) {
    emulate_printf("Out of range error number %d\r\n", number);
    record_with(err_broken, line_of(error_position()), "errors");
    // The fatal kind makes handle_error pass over any ON ERROR handler.
    handle_error(ek_fatal);
}

// The name of a PROC/FN from its call block's name field: "PROC"/"FN" and the rest.
bool call_name(waddr block, const char*& kind, const char*& name) {
    // The block is read back from the Basic stack, which a program can overwrite, so both it and
    // the name it points to are checked. Returning false instead of raising matters: this runs
    // while an error is being reported. The 16 bytes cover the outer block at 0, the calling
    // position at 4 and the name at 12.
    if (!in_arena(block, 16)) return false;
    waddr n = get32(block + 12);
    if (!in_arena(n, 2)) return false;
    // A stored name starts with a one-byte token that tells PROC from FN; the readable text begins
    // at the next byte.
    kind = procfn(n);
    name = arena_cstr(n + 1);
    // strlen comes to a stop in the guard's zero bytes at the latest, so it can run before this
    // test. The length plus 2 takes in the token and the NUL, so a name that is only ended by the
    // guard is rejected.
    if (!in_arena(n, std::uint32_t(std::strlen(name)) + 2)) return false;
    return true;
}

// Where a PROC or FN call was made from, for the call trace: a call made inside EVAL text is
// charged to the EVAL itself, whose position was saved when that EVAL tokenised into its buffer.
// EVAL inside EVAL text steps back once for each level.
waddr call_position(waddr from) {
    const waddr buffers = basicvars.eval_lines;
    while (from >= buffers && from - buffers < line_buffer_size * std::uint32_t(max_saved_positions)) {
        // Buffer n holds the text of the EVAL whose caller was saved in saved_current[n]. An
        // offset of 2100 gives 2100 / 1040 = 2, so the search goes on from saved_current[2].
        const std::uint32_t depth = (from - buffers) / line_buffer_size;
        // Entries at or above current_depth are no longer in use, so the position cannot be traced
        // back further and is returned as it stands.
        if (depth >= std::uint32_t(basicvars.current_depth)) break;
        from = basicvars.saved_current[depth];
    }
    return from;
}

// Whether the report being written goes to standard error: an untrapped error's, when standard
// output is not a terminal, so that the data a program writes stays clean.
bool report_to_stderr = false;

// Writes part of a report: on the screen, or on standard error (with plain line ends, standard
// output flushed first so that the order holds when both go to one file). On a graphics display
// the report is drawn there as well, for the person at the window.
__attribute__((format(printf, 1, 2))) void report(const char* format, ...) {
    char text[errortext_size + 512];
    std::va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (!report_to_stderr) {
        emulate_vdustr(text, 0);
        return;
    }
    if (screen_on_display()) {
        screen_display_only(true);
        emulate_vdustr(text, 0);
        screen_display_only(false);
    }
    active_console().flush();
    std::string plain;
    for (const char* p = text; *p != 0; ++p)
        if (*p != '\r') plain += *p;
    std::fputs(plain.c_str(), stderr);
    std::fflush(stderr);
}

void print_location(waddr p) {
    const char* lib = find_libname(p);
    if (lib != nullptr) report(" in library '%s'\r\n", lib);
    else report("\r\n");
}

}  // namespace

// A number outside the table yields the row of the internal error, so the reference is valid for
// any argument.
const error_entry& error_row(int number) { return errortable[checked_number(number)]; }

// Control does not come back to the caller: handle_error leaves by an exception or ends the
// interpreter. Callers must have their own state in order before raising.
void error(int number, ...) {
    if (!in_table(number)) [[unlikely]]
        out_of_range(number);
    std::va_list args;
    va_start(args, number);
    record(number, args);
    va_end(args);
    int kind = errortable[number].kind;
    if (kind < ek_error) {
        // The text of a warning raised this way is printed even if an ON ERROR handler then traps
        // it; an ordinary trapped error prints nothing.
        print_details(false);
        kind = ek_error;   // a warning raised as an error still leaves the statement
    }
    handle_error(kind);
}

// Unlike error, this returns and the statement carries on. It still goes through record, so it
// replaces the last message, ERR and ERL and clears a pending Escape.
void warning(int number, ...) {
    if (!in_table(number)) [[unlikely]]
        out_of_range(number);
    std::va_list args;
    va_start(args, number);
    record(number, args);
    va_end(args);
    print_details(false);
}

// The message of err_broken takes a line number and a module name, in that order, and the line is
// worked out while current still marks the place of the failure.
void internal_error(const char* module) { error(err_broken, line_of(error_position()), module); }

void show_error(std::int32_t number, const char* text, int length) {
    basicvars.error_number = number;
    line_in_message = false;
    if (length < 0) length = 0;
    std::size_t n = std::min<std::size_t>(std::size_t(length), errortext_size - 1);
    std::memcpy(errortext, text, n);
    errortext[n] = 0;
    error_seen = true;
    basicvars.error_line = line_of(error_position());
    handle_error(number == 0 ? ek_fatal : ek_error);
}

void handle_error(int kind) {
    if (kind != ek_fatal && basicvars.error_handler != null_addr &&
        basicvars.error_stack >= basicvars.stack_top) {
        reset_stack(basicvars.error_stack);
        if (basicvars.error_is_local && basicvars.local_restart != 0)
            throw basic_unwind{basicvars.local_restart};
        basicvars.proc_block = null_addr;
        basicvars.gosub_block = null_addr;
        throw basic_unwind{restart_run};
    }
    basicvars.run_flags &= ~rf_running;
    // An error raised while an untrapped error is being reported (closing files, say) must not
    // report again without end: the second one goes straight back to the prompt.
    static int reporting = 0;
    if (reporting == 0) {
        struct depth_guard {
            depth_guard() { ++reporting; }
            ~depth_guard() { --reporting; }
        } guard;
        emulate_vdu(6);
        emulate_vdu(4);
        struct stderr_guard {
            stderr_guard() { report_to_stderr = (basicvars.run_flags & rf_output_redirected) != 0; }
            ~stderr_guard() { report_to_stderr = false; }
        } to_stderr;
        print_details(true);
        if (basicvars.run_flags & rf_close_on_error) {
            // The note about the files closed must not become the last error: REPORT$, ERR and
            // ERL go on describing the error just reported.
            char text[errortext_size];
            std::memcpy(text, errortext, errortext_size);
            std::int32_t number = basicvars.error_number;
            std::int32_t line = basicvars.error_line;
            fileio_shutdown();
            std::memcpy(errortext, text, errortext_size);
            basicvars.error_number = number;
            basicvars.error_line = line;
        }
    }
    if (basicvars.run_flags & rf_quit_at_end) exit_interpreter(1);
    basicvars.current = null_addr;
    basicvars.proc_block = null_addr;
    basicvars.gosub_block = null_addr;
    throw basic_unwind{restart_command_loop};
}

// Expects current to stand at the handler's first statement, which is where execution resumes. The
// level comes from get_safestack, so trapping abandons all loops and calls in progress.
void set_error() {
    basicvars.error_handler = basicvars.current;
    basicvars.error_stack = get_safestack();
    basicvars.error_is_local = false;
}

void set_local_error() {
    basicvars.error_handler = basicvars.current;
    // The present stack top is kept, so what was on the stack when ON ERROR LOCAL ran survives
    // trapping and only later entries are dropped.
    basicvars.error_stack = get_stacktop();
    basicvars.error_is_local = true;
}

void clear_error() {
    end_if_signalled();
    basicvars.error_handler = null_addr;
    basicvars.local_restart = 0;
    basicvars.escape_flag = 0;
}

// Never null, but it may point at the shared buffer, so a caller that needs the text beyond the
// next error or warning must copy it.
const char* get_lasterror() { return error_seen ? errortext : no_error_notice; }

void print_details(bool backtrace) {
    basicvars.print_count = 0;
    if (basicvars.error_line == 0) {
        if (basicvars.load_line != 0) report("[Line %d] %s\r\n", basicvars.load_line, errortext);
        else report("%s\r\n", errortext);
        return;
    }
    const char* kind = nullptr;
    const char* name = nullptr;
    const bool line_named = line_in_message;
    if (basicvars.proc_block != null_addr && call_name(basicvars.proc_block, kind, name)) {
        if (line_named) report("%s in %s%s", errortext, kind, name);
        else report("%s at line %d in %s%s", errortext, basicvars.error_line, kind, name);
    } else if (line_named) {
        report("%s", errortext);
    } else {
        report("%s at line %d", errortext, basicvars.error_line);
    }
    print_location(error_position());
    if (!backtrace || (basicvars.trace_flags & trace_calls_on_error) == 0 || basicvars.proc_block == null_addr) return;
    report("PROC/FN call trace:\r\n");
    waddr block = basicvars.proc_block;
    for (int count = 0; block != null_addr && count < 10; ++count) {
        if (!call_name(block, kind, name)) break;
        waddr from = call_position(get32(block + 4));
        waddr outer = get32(block);
        std::int32_t line = line_of(from);
        if (line != 0) report("  %s%s was called from line %d", kind, name, line);
        else report("  %s%s was called from the command line", kind, name);
        const char* okind = nullptr;
        const char* oname = nullptr;
        if (outer != null_addr && call_name(outer, okind, oname)) report(" in %s%s", okind, oname);
        print_location(from);
        block = outer;
    }
}

const char* find_libname(waddr p) {
    // The program area is ruled out first, so the libraries are searched only for positions
    // outside it. Null therefore means either the program itself or a position in no library.
    if (p >= basicvars.page && p < basicvars.top) return nullptr;
    waddr lib = find_library(p);
    if (lib == null_addr) return nullptr;
    waddr name = get32(lib + lr_name);
    if (!in_arena(name, 1)) return nullptr;
    return arena_cstr(name);
}

// Any token other than tk_proc counts as FN. The byte is read unchecked, so p must already be
// known to lie in the arena.
const char* procfn(waddr p) { return byte_at(p) == tk_proc ? "PROC" : "FN"; }

void end_if_signalled() {
    int signal = ending_signal;
    if (signal == 0) [[likely]]
        return;
    ending_signal = 0;   // whatever the exit does on its way out, it is not started twice
    basicvars.current = null_addr;   // the exit belongs to no line of the program
    exit_interpreter(128 + signal);
}

void init_errors() {
    errortext[0] = 0;
    error_seen = false;
    // Without SA_RESTART, so that a blocking read or wait is broken off and sees the flag.
    struct sigaction ending{};
    ending.sa_handler = ending_handler;
    sigemptyset(&ending.sa_mask);
    sigaction(SIGTERM, &ending, &old_sigterm);
    sigaction(SIGHUP, &ending, &old_sighup);
    if (basicvars.misc_flags & mf_trap_signals) {
        struct sigaction action{};
        action.sa_handler = sigint_handler;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, &old_sigint);
    }
}

void restore_handlers() {
    sigaction(SIGTERM, &old_sigterm, nullptr);
    sigaction(SIGHUP, &old_sighup, nullptr);
    if (basicvars.misc_flags & mf_trap_signals) sigaction(SIGINT, &old_sigint, nullptr);
}
