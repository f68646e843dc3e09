// redirected_input.cpp - standard input that is not a terminal, read through a buffer of our own
// with read(2), so that lines and single bytes come from one stream in their order, a wait can
// be limited (INKEY), and a signal (Escape, SIGTERM) breaks off a blocking read at once.

#include "io/redirected_input.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "core/basicdefs.h"

namespace {

constexpr std::size_t chunk_size = 65536;

struct input_buffer {
    std::vector<unsigned char> bytes = std::vector<unsigned char>(chunk_size);
    std::size_t first = 0, last = 0;   // the bytes not yet taken: [first, last)
    bool ended = false;                // read(2) has reported the end (or failed)
};

input_buffer in;

// Reads more bytes after those held, waiting at most `ms` milliseconds (-1: for ever). Returns
// 1 when bytes came, input_none, input_end or input_interrupted.
int fill(int ms) {
    if (in.ended) return input_end;
    if (in.first == in.last) {
        in.first = in.last = 0;
    } else if (in.last == in.bytes.size()) {
        // room for more after what is held
        std::memmove(in.bytes.data(), in.bytes.data() + in.first, in.last - in.first);
        in.last -= in.first;
        in.first = 0;
        if (in.last == in.bytes.size()) in.bytes.resize(in.bytes.size() + chunk_size);
    }
    for (;;) {
        if (basicvars.escape_flag) return input_interrupted;
        if (ms >= 0) {
            pollfd p{STDIN_FILENO, POLLIN, 0};
            int r = poll(&p, 1, ms);
            if (r < 0 && errno == EINTR) continue;
            if (r == 0) return input_none;
        }
        ssize_t n = read(STDIN_FILENO, in.bytes.data() + in.last, in.bytes.size() - in.last);
        if (n > 0) {
            in.last += std::size_t(n);
            return 1;
        }
        if (n < 0 && errno == EINTR) continue;   // the flag is looked at again above
        if (n < 0 && errno == EAGAIN) {
            // a non-blocking descriptor handed down to us: wait as a blocking read would
            pollfd p{STDIN_FILENO, POLLIN, 0};
            if (poll(&p, 1, ms) == 0) return input_none;
            continue;
        }
        in.ended = true;   // the end, or an error that no retry would mend
        return input_end;
    }
}

}  // namespace

int redirected_byte(int ms) {
    if (in.first == in.last) {
        int r = fill(ms);
        if (r < 0) return r;
    }
    return in.bytes[in.first++];
}

int redirected_line(char* buffer, int size) {
    if (size <= 1) return input_end;
    const std::size_t most = std::size_t(size) - 1;
    std::size_t scanned = 0;   // bytes held already known to hold no line feed
    for (;;) {
        std::size_t held = in.last - in.first;
        const unsigned char* start = in.bytes.data() + in.first;
        const void* lf = std::memchr(start + scanned, '\n', held - scanned);
        std::size_t length = lf != nullptr ? std::size_t(static_cast<const unsigned char*>(lf) - start) + 1 : 0;
        if (lf == nullptr && held >= most) length = most;   // too long: cut here
        if (length > 0 || (in.ended && held > 0)) {
            if (length == 0) length = held;   // the last line, without its line feed
            std::size_t stored = length < most ? length : most;
            std::memcpy(buffer, start, stored);
            buffer[stored] = 0;
            in.first += length;
            if (lf == nullptr && stored == most && !in.ended) {
                // the rest of the long line is dropped, so that it is never taken for a line
                for (;;) {
                    int c = redirected_byte(-1);
                    if (c < 0 || c == '\n') break;
                }
            }
            return int(stored);
        }
        scanned = held;   // counted from the first byte held, which a fill keeps in its place
        int r = fill(-1);
        if (r == input_end) {
            if (in.last > in.first) continue;   // what came before the end is the last line
            buffer[0] = 0;
            return input_end;
        }
        if (r < 0) return r;
    }
}
