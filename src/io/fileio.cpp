// fileio.cpp - the file channels: 25 host streams behind handles 254 down to 230, byte access, and
// the marker-byte records of PRINT# and INPUT#. The channel table owns its streams and closes them.
//
// Records, one value each, a marker byte first:
//   &40  integer: 4 bytes, most significant first
//   &88  double: the high 32 bits (sign, exponent) least significant byte first, then the low 32
//   &80  40-bit float (read only): 4 mantissa bytes least significant first, then the exponent e;
//        value 2^(e-128) * (0.5 + (m AND &7FFFFFFF) / 2^32), negative when bit 31 of m is set,
//        0 when all five bytes are 0
//   &00  string of up to 255 characters: length byte, then the characters last one first
//   &01  longer string: 4 length bytes least significant first, then the characters in order
//
// A stream that is written and then read is flushed in between, and one that is read and then
// written is repositioned in between, as the host streams require for update mode.

#include "io/fileio.h"

#include <sys/stat.h>

#include <array>
#include <bit>
#include <csignal>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

#include "core/errors.h"
#include "core/hooks.h"
#include "core/memory.h"
#include "core/statement.h"
#include "expressions/evaluate.h"
#include "io/print_input.h"
#include "program/tokens.h"
#include "statements/assign.h"
#include "statements/stack.h"
#include "variables/strings.h"

static_assert(std::numeric_limits<double>::is_iec559, "file records hold IEEE 754 doubles");

namespace {

constexpr std::int32_t first_handle = 254;
constexpr std::int32_t mode_closed = 0, mode_input = 1, mode_update = 2, mode_output = 3;
constexpr std::uint8_t marker_int = 0x40, marker_float = 0x88, marker_float40 = 0x80,
                       marker_shortstr = 0x00, marker_longstr = 0x01;
constexpr std::int32_t max_getdol = 65535;   // longest line GET$# returns

struct stream_closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using stream_ptr = std::unique_ptr<std::FILE, stream_closer>;

enum class last_access { none, read, write };

struct file_channel {
    stream_ptr stream;                         // the open host stream, or none
    std::int32_t openmode = mode_closed;       // mode_ value
    std::int32_t eofstate = 2;                 // 0 open, 1 a read met the end, 2 read after that
    last_access last = last_access::none;      // what the previous operation did to the stream
};

std::array<file_channel, max_open_files> fileinfo;   // static storage: streams close at exit

// Closes one entry; false when the host reported that buffered data could not be written.
bool close_entry(file_channel& ch) {
    bool ok = true;
    if (ch.stream) ok = std::fclose(ch.stream.release()) == 0;
    ch.openmode = mode_closed;
    ch.eofstate = 2;
    ch.last = last_access::none;
    return ok;
}

file_channel& map_handle(std::int32_t handle) {
    const std::int64_t index = std::int64_t(first_handle) - handle;
    if (index < 0 || index >= max_open_files) error(err_badhandle);
    file_channel& ch = fileinfo[std::size_t(index)];
    if (ch.openmode == mode_closed || !ch.stream) error(err_badhandle);
    return ch;
}

// The common start of every read.
std::FILE* start_read(file_channel& ch) {
    if (ch.eofstate != 0) {
        ch.eofstate = 2;
        error(err_hiteof);
    }
    if (ch.last == last_access::write) std::fflush(ch.stream.get());
    ch.last = last_access::read;
    return ch.stream.get();
}

// The common start of every write.
std::FILE* start_write(file_channel& ch) {
    if (ch.openmode == mode_input) error(err_openin);
    ch.eofstate = 0;
    if (ch.last == last_access::read) std::fseek(ch.stream.get(), 0, SEEK_CUR);
    ch.last = last_access::write;
    return ch.stream.get();
}

std::uint8_t read_byte(std::FILE* f) {
    const int c = std::fgetc(f);
    if (c == EOF) error(err_read);
    return std::uint8_t(c);
}

std::uint32_t read_le32(std::FILE* f) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; i++) v |= std::uint32_t(read_byte(f)) << (8 * i);
    return v;
}

void write_bytes(std::FILE* f, const void* bytes, std::size_t n) {
    if (n > 0 && std::fwrite(bytes, 1, n, f) != n) error(err_write);
}

void put_le32(std::uint8_t* p, std::uint32_t v) {
    for (int i = 0; i < 4; i++) p[i] = std::uint8_t(v >> (8 * i));
}

// Opens `name` in `mode` in the lowest free entry and returns its handle, or 0 when the host
// cannot open it. A name holding a NUL byte cannot be opened (the host would see a shorter one).
std::int32_t open_channel(const char* name, std::int32_t length, const char* mode, std::int32_t openmode) {
    std::size_t index = 0;
    while (index < fileinfo.size() && fileinfo[index].openmode != mode_closed) index++;
    if (index == fileinfo.size()) error(err_maxhandle);
    if (length < 0) length = 0;
    const std::string path(name, std::size_t(length));
    if (path.empty() || path.find('\0') != std::string::npos) return 0;
    stream_ptr stream(std::fopen(path.c_str(), mode));
    if (!stream) return 0;
    if (openmode == mode_input) {   // a directory opens for reading but yields nothing
        struct stat info {};
        if (fstat(fileno(stream.get()), &info) != 0 || S_ISDIR(info.st_mode)) return 0;
    }
    file_channel& ch = fileinfo[index];
    ch.stream = std::move(stream);
    ch.openmode = openmode;
    ch.eofstate = 0;
    ch.last = last_access::none;
    return first_handle - std::int32_t(index);
}

// A NUL-terminated copy of a file name for a message, kept short enough for any message buffer.
std::string message_name(const char* name, std::int32_t length) {
    std::string s(name, std::size_t(length < 0 ? 0 : length));
    s = s.substr(0, s.find('\0'));
    if (s.size() > 200) s = s.substr(0, 200);
    return s;
}

long file_size(std::FILE* f, int failure) {
    const long here = std::ftell(f);
    if (here < 0) error(failure);
    if (std::fseek(f, 0, SEEK_END) != 0) error(failure);
    const long size = std::ftell(f);
    std::fseek(f, here, SEEK_SET);
    if (size < 0) error(failure);
    return size;
}

inline waddr& cur() { return basicvars.current; }

// The handle after '#' of PRINT# and INPUT#: a factor.
std::int32_t channel_factor() {
    cur()++;   // the '#'
    return eval_intfactor();
}

// Pops the string on top of the stack and hands its bytes to `write`, then frees it if it was a
// temporary.
template <class Write>
void write_popped_string(Write write) {
    const bool temporary = get_topitem() == item_strtemp;
    const string_value s = pop_string();
    if (s.length > 0) check_arena(s.text, std::uint32_t(s.length), "fileio");
    write(reinterpret_cast<const char*>(host(s.text)), s.length);
    if (temporary && s.length > 0) free_string(s.length, s.text);
}

}  // namespace

void init_fileio() {
    add_hook(hook_event::shutdown, fileio_shutdown);
    // A write beyond the file-size limit (ulimit -f) fails with EFBIG, and the program or the
    // SAVE reports it, instead of the signal ending Tolvan with the program in memory lost.
    std::signal(SIGXFSZ, SIG_IGN);
    for (auto& ch : fileinfo) close_entry(ch);
}

std::int32_t fileio_openin(const char* name, std::int32_t length) {
    return open_channel(name, length, "rb", mode_input);
}

std::int32_t fileio_openout(const char* name, std::int32_t length) {
    const std::int32_t h = open_channel(name, length, "wb+", mode_output);
    if (h == 0) error(err_openout, message_name(name, length).c_str());
    return h;
}

std::int32_t fileio_openup(const char* name, std::int32_t length) {
    const std::int32_t h = open_channel(name, length, "rb+", mode_update);
    if (h == 0) error(err_openup, message_name(name, length).c_str());
    return h;
}

// Handle 0 closes every channel. Data the host could not write out is reported after closing.
void fileio_close(std::int32_t handle) {
    bool ok = true;
    // Closing the trace file stops the trace going to it: its handle may soon name another file.
    if (handle == 0 || handle == basicvars.trace_handle) basicvars.trace_handle = 0;
    if (handle == 0) {
        for (auto& ch : fileinfo) {
            if (ch.openmode != mode_closed) ok = close_entry(ch) && ok;
        }
    } else {
        ok = close_entry(map_handle(handle));
    }
    if (!ok) error(err_write);
}

void fileio_shutdown() {
    int count = 0;
    for (auto& ch : fileinfo) {
        if (ch.openmode != mode_closed) {
            close_entry(ch);
            count++;
        }
    }
    if (count == 1) warning(err_closedone);
    if (count > 1) warning(err_closedmany, count);
}

std::int32_t fileio_bget(std::int32_t handle) {
    file_channel& ch = map_handle(handle);
    std::FILE* f = start_read(ch);
    if (ch.openmode == mode_output) ch.eofstate = 1;
    const int c = std::fgetc(f);
    if (c == EOF) {
        ch.eofstate = 1;
        return 0;
    }
    return c;
}

std::int32_t fileio_getdol(std::int32_t handle, char* buffer) {
    std::FILE* f = start_read(map_handle(handle));
    std::int32_t n = 0;
    int c = 0;
    while (n < max_getdol && (c = getc_unlocked(f)) != EOF) {
        buffer[n++] = char(c);
        if (c == '\n') break;
    }
    if (n == 0) error(err_read);
    if (buffer[n - 1] == '\n') {
        n--;
        if (n > 0 && buffer[n - 1] == '\r') n--;
    }
    return n;
}

void fileio_getnumber(std::int32_t handle, bool& is_integer, std::int32_t& i, double& f) {
    std::FILE* s = start_read(map_handle(handle));
    const std::uint8_t marker = read_byte(s);
    if (marker == marker_int) {
        std::uint32_t v = 0;
        for (int k = 0; k < 4; k++) v = v << 8 | read_byte(s);
        is_integer = true;
        i = std::int32_t(v);
    } else if (marker == marker_float) {
        const std::uint64_t high = read_le32(s);
        const std::uint64_t low = read_le32(s);
        is_integer = false;
        f = std::bit_cast<double>(high << 32 | low);
    } else if (marker == marker_float40) {
        const std::uint32_t m = read_le32(s);
        const int e = read_byte(s);
        is_integer = false;
        if (m == 0 && e == 0) {
            f = 0.0;
        } else {
            const double mantissa = 0.5 + double(m & 0x7fffffffu) / 4294967296.0;
            f = std::ldexp((m & 0x80000000u) ? -mantissa : mantissa, e - 128);
        }
    } else {
        error(err_numeric);
    }
}

std::int32_t fileio_getstring(std::int32_t handle, char* buffer) {
    std::FILE* s = start_read(map_handle(handle));
    const std::uint8_t marker = read_byte(s);
    if (marker == marker_shortstr) {
        const std::int32_t n = read_byte(s);
        for (std::int32_t k = n - 1; k >= 0; k--) buffer[k] = char(read_byte(s));
        return n;
    }
    if (marker == marker_longstr) {
        const std::uint32_t n = read_le32(s);
        if (n > std::uint32_t(max_string_length)) error(err_strlen);
        if (n > 0 && std::fread(buffer, 1, n, s) != n) error(err_read);
        return std::int32_t(n);
    }
    error(err_string);
}

void fileio_bput(std::int32_t handle, std::int32_t value) {
    std::FILE* f = start_write(map_handle(handle));
    if (std::fputc(value & 0xff, f) == EOF) error(err_write);
}

void fileio_bputstr(std::int32_t handle, const char* text, std::int32_t length) {
    std::FILE* f = start_write(map_handle(handle));
    if (length > 0) write_bytes(f, text, std::size_t(length));
}

void fileio_printint(std::int32_t handle, std::int32_t value) {
    std::FILE* f = start_write(map_handle(handle));
    const std::uint32_t v = std::uint32_t(value);
    const std::uint8_t record[5] = {marker_int, std::uint8_t(v >> 24), std::uint8_t(v >> 16),
                                    std::uint8_t(v >> 8), std::uint8_t(v)};
    write_bytes(f, record, sizeof record);
}

void fileio_printfloat(std::int32_t handle, double value) {
    std::FILE* f = start_write(map_handle(handle));
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    std::uint8_t record[9] = {marker_float};
    put_le32(record + 1, std::uint32_t(bits >> 32));
    put_le32(record + 5, std::uint32_t(bits));
    write_bytes(f, record, sizeof record);
}

void fileio_printstring(std::int32_t handle, const char* text, std::int32_t length) {
    std::FILE* f = start_write(map_handle(handle));
    if (length < 0) length = 0;
    if (length <= 255) {
        std::uint8_t record[2 + 255] = {marker_shortstr, std::uint8_t(length)};
        for (std::int32_t k = 0; k < length; k++) record[2 + k] = std::uint8_t(text[length - 1 - k]);
        write_bytes(f, record, std::size_t(2 + length));
    } else {
        std::uint8_t header[5] = {marker_longstr};
        put_le32(header + 1, std::uint32_t(length));
        write_bytes(f, header, sizeof header);
        write_bytes(f, text, std::size_t(length));
    }
}

std::int32_t fileio_getptr(std::int32_t handle) {
    file_channel& ch = map_handle(handle);
    const long pos = std::ftell(ch.stream.get());
    if (pos < 0 || pos > std::numeric_limits<std::int32_t>::max()) error(err_getptrfail);
    return std::int32_t(pos);
}

void fileio_setptr(std::int32_t handle, std::int32_t offset) {
    file_channel& ch = map_handle(handle);
    if (offset < 0 || std::fseek(ch.stream.get(), offset, SEEK_SET) != 0) error(err_setptrfail);
    ch.eofstate = 0;
    ch.last = last_access::none;
}

std::int32_t fileio_getext(std::int32_t handle) {
    file_channel& ch = map_handle(handle);
    const long size = file_size(ch.stream.get(), err_getextfail);
    ch.last = last_access::none;
    if (size > std::numeric_limits<std::int32_t>::max()) error(err_getextfail);
    return std::int32_t(size);
}

void fileio_setext(std::int32_t handle, std::int32_t) {
    map_handle(handle);
    error(err_unsupported);
}

// True when the next read would find no data. A stream that can be read is asked for its next
// byte, which is put back: from the stream's buffer, without a system call while the buffer
// holds data, and right for pipes, FIFOs and terminals too, where the size says nothing. A file
// opened for output only cannot be read: its position is compared with its size.
bool fileio_eof(std::int32_t handle) {
    file_channel& ch = map_handle(handle);
    std::FILE* f = ch.stream.get();
    if (ch.openmode == mode_output) {
        const long here = std::ftell(f);
        if (here < 0 || std::fseek(f, 0, SEEK_END) != 0) return std::feof(f) != 0;
        const long size = std::ftell(f);
        std::fseek(f, here, SEEK_SET);
        ch.last = last_access::none;
        return here == size;
    }
    if (ch.last == last_access::write) std::fflush(f);
    ch.last = last_access::read;
    const int c = getc_unlocked(f);
    if (c == EOF) {
        std::clearerr(f);   // a later read tries again: a terminal or a growing file may have more
        return true;
    }
    std::ungetc(c, f);
    return false;
}

bool isapath(const char* name) { return std::strpbrk(name, "\\/:") != nullptr; }

// BPUT#h, item [, or ; item]... : numbers as one byte, strings as their bytes and a line feed
// unless a ';' ends the statement. Entered at BPUT; leaves current at the end of the statement.
void exec_bput() {
    cur()++;
    if (byte_at(cur()) != '#') error(err_hashmiss);
    cur()++;
    const std::int32_t handle = eval_intfactor();
    if (byte_at(cur()) != ',') error(err_comma);
    cur()++;
    for (;;) {
        expression();
        switch (get_topitem()) {
        case item_int:
            fileio_bput(handle, pop_int());
            break;
        case item_float:
            fileio_bput(handle, to_int(pop_float()));
            break;
        case item_string:
        case item_strtemp:
            write_popped_string([handle](const char* text, std::int32_t length) {
                fileio_bputstr(handle, text, length);
                if (isateol(cur())) fileio_bput(handle, 10);
            });
            break;
        default:
            error(err_numstr);
        }
        const std::uint8_t t = byte_at(cur());
        if (t == ',' || t == ';') {
            cur()++;
            if (t == ';' && isateol(cur())) return;
        } else if (isateol(cur())) {
            return;
        } else {
            error(err_syntax);
        }
    }
}

// CLOSE#h; CLOSE#0 closes every channel. Entered at CLOSE.
void exec_close() {
    cur()++;
    if (byte_at(cur()) != '#') error(err_hashmiss);
    cur()++;
    expression();
    std::int32_t handle = 0;
    if (get_topitem() == item_int) {
        handle = pop_int();
    } else if (get_topitem() == item_float) {
        handle = to_int(pop_float());
    } else {
        error(err_numeric);
    }
    check_ateol();
    fileio_close(handle);
}

// PRINT#h, item, item... : one record per item. Entered on the '#'.
void print_file() {
    const std::int32_t handle = channel_factor();
    while (!isateol(cur())) {
        if (byte_at(cur()) != ',') error(err_syntax);
        cur()++;
        expression();
        switch (get_topitem()) {
        case item_int:
            fileio_printint(handle, pop_int());
            break;
        case item_float:
            fileio_printfloat(handle, pop_float());
            break;
        case item_string:
        case item_strtemp:
            write_popped_string([handle](const char* text, std::int32_t length) {
                fileio_printstring(handle, text, length);
            });
            break;
        default:
            error(err_numstr);
        }
    }
}

// INPUT#h, destination, ... : each destination takes the next record. Entered on the '#'.
void input_file() {
    const std::int32_t handle = channel_factor();
    if (isateol(cur())) return;
    if (byte_at(cur()) != ',') error(err_syntax);
    cur()++;
    for (;;) {
        lvalue destination{};
        get_lvalue(destination);
        switch (destination.type) {
        case vt_intword:
        case vt_float:
        case vt_intbyteptr:
        case vt_intwordptr:
        case vt_floatptr: {
            bool is_integer = false;
            std::int32_t i = 0;
            double f = 0.0;
            fileio_getnumber(handle, is_integer, i, f);
            store_input_number(destination, is_integer, i, f);
            break;
        }
        case vt_stringdol:
        case vt_dolstrptr: {
            char* buffer = reinterpret_cast<char*>(host(basicvars.string_work));
            const std::int32_t n = fileio_getstring(handle, buffer);
            store_input_string(destination, buffer, n);
            break;
        }
        default:
            error(err_numstr);
        }
        if (byte_at(cur()) != ',') break;
        cur()++;
    }
    if (!isateol(cur())) error(err_syntax);
}
