// os.cpp - the emulated operating system: star commands through the host shell, *KEY, the
// centisecond clock, the CALL and USR entry points, WAIT n, ADVAL and the SYS stub.
// Screen output goes through the VDU driver; function-key texts are handed to the keyboard.

#include "os/os.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <chrono>

#include "core/errors.h"
#include "core/hooks.h"
#include "io/keyboard.h"
#include "os/osbyte.h"
#include "os/sound.h"
#include "os/star_commands.h"
#include "platform/console.h"
#include "platform/window_events.h"
#include "screen/screen.h"
#include "variables/variables.h"

namespace {

std::uint32_t startime = 0;   // raw clock reading at which TIME was 0

constexpr int static_a = 1, static_x = 24, static_y = 25;   // indexes of A%, X%, Y% among @%, A%..Z%

// The host clock in centiseconds; only the low 24 bits of the seconds count, so it wraps every
// 2^24 seconds. The arithmetic is unsigned so that the wrap is harmless.
std::uint32_t raw_clock() {
    timeval tv{};
    gettimeofday(&tv, nullptr);
    return (std::uint32_t(tv.tv_sec) & 0xffffffu) * 100u + std::uint32_t(tv.tv_usec / 10000);
}

std::int32_t static_int(int index) { return gets32(static_value(index)); }

// Runs `command` with /bin/sh. With `respfile` the command's standard output goes to that file
// (the file is opened here, not named to the shell, so its name is never parsed as shell text;
// a symbolic link put in its place is not followed).
// Returns the exit status, 128 + the signal for a command killed by one, or -1 when the command
// could not be run at all (including the shell's own "not found" and "cannot execute").
int run_host_command(const char* command, const char* respfile) {
    active_console().flush();
    std::fflush(nullptr);
    int outfd = -1;
    if (respfile != nullptr) {
        outfd = open(respfile, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (outfd < 0) return -1;
    }
    pid_t pid = fork();
    if (pid < 0) {
        if (outfd >= 0) close(outfd);
        return -1;
    }
    if (pid == 0) {
        if (outfd >= 0) {
            dup2(outfd, STDOUT_FILENO);
        }
        // The command starts with the signal dispositions a shell would give it.
        for (int sig : {SIGINT, SIGQUIT, SIGPIPE, SIGTERM, SIGFPE, SIGTSTP}) signal(sig, SIG_DFL);
        execl("/bin/sh", "sh", "-c", command, static_cast<char*>(nullptr));
        _exit(127);
    }
    if (outfd >= 0) close(outfd);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    if (WIFEXITED(status)) {
        int code = WEXITSTATUS(status);
        if (code == 126 || code == 127) return -1;
        return code;
    }
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

[[noreturn]] void key_error(const char* text) { error(err_user, text); }

std::int32_t emulate_mos(std::int32_t address) {
    switch (address) {
    case 0xffee: {
        std::int32_t a = static_int(static_a);
        emulate_vdu(a & 0xff);
        return a;
    }
    case 0xfff4:
        // OSBYTE 0: the version with X other than 0; with 0 the first machine raised an error.
        if (static_int(static_a) == 0) {
            if (static_int(static_x) != 0) return 0x2000;
            break;
        }
        return emulate_osbyte(static_int(static_a), static_int(static_x), static_int(static_y));
    default: break;
    }
    error(err_unsupported);
}

bool is_mos_address(std::int32_t address) { return address >= 0xffce && address <= 0xfff7; }

// Programs for the first machine give its 16-bit entry points as negative numbers (CALL -12 is
// CALL &FFF4): those are taken as the addresses they stand for.
std::int32_t entry_address(std::int32_t address) {
    return address < 0 && address >= -0x10000 ? address + 0x10000 : address;
}

void check_unsupported() {
    if (basicvars.run_flags & rf_flag_unsupported) error(err_unsupported);
}

}   // namespace

bool init_emulation() {
    add_hook(hook_event::shutdown, end_emulation);
    init_sound();
    init_osbyte();
    startime = raw_clock();
    return true;
}

void end_emulation() {}

std::int32_t emulate_time() { return static_cast<std::int32_t>(raw_clock() - startime); }

void emulate_setime(std::int32_t centiseconds) { startime = raw_clock() - std::uint32_t(centiseconds); }

void emulate_setimedol(const char*) {}

// True when the command's first word (letters and digits, at most ten) is "key", in any case.
bool check_command(const char* command) {
    char word[11];
    std::size_t n = 0;
    while (n < 10 && std::isalnum(static_cast<unsigned char>(command[n]))) {
        word[n] = static_cast<char>(std::tolower(static_cast<unsigned char>(command[n])));
        n++;
    }
    word[n] = 0;
    return std::strcmp(word, "key") == 0;
}

void emulate_oscli(const char* command, const char* respfile) {
    if (command == nullptr) return;
    while (*command == ' ' || *command == '*') command++;
    if ((basicvars.run_flags & rf_no_builtin_star) == 0 && check_command(command)) {
        emulate_key(command);
        return;
    }
    if ((basicvars.run_flags & rf_no_builtin_star) == 0) {
        std::string out;
        if (run_star_command(command, out)) {
            if (respfile != nullptr) {
                std::FILE* file = std::fopen(respfile, "wb");
                if (file == nullptr) error(err_cmdfail);
                std::fwrite(out.data(), 1, out.size(), file);
                std::fclose(file);
            } else {
                for (std::size_t start = 0; start < out.size();) {
                    std::size_t end = out.find('\n', start);
                    if (end == std::string::npos) end = out.size();
                    emulate_printf("%s\r\n", out.substr(start, end - start).c_str());
                    start = end + 1;
                }
            }
            basicvars.return_code = 0;
            return;
        }
    }
    bool raw = set_keyboard_raw(false);   // the command gets the terminal as the user has it
    int result = run_host_command(command, respfile);
    set_keyboard_raw(raw);
    basicvars.return_code = result;
    find_cursor();
    if (result < 0) {
        if (respfile != nullptr) std::remove(respfile);
        error(err_cmdfail);
    }
}

// *KEY n string: defines a function key. The string may be quoted; | escapes control codes.
void emulate_key(const char* command) {
    const char* p = command + 3;   // past "key"
    if (*p != 0) p++;
    while (*p == ' ') p++;
    if (!std::isdigit(static_cast<unsigned char>(*p))) key_error("Key number is missing");
    int key = 0;
    while (std::isdigit(static_cast<unsigned char>(*p))) {
        key = key * 10 + (*p - '0');
        if (key > 15) key_error("Key number is outside range 0 to 15");
        p++;
    }
    while (*p == ' ') p++;
    if (*p == 0) key_error("Key string is missing");
    bool quoted = *p == '"';
    if (quoted) p++;
    char text[256];
    int length = 0;
    while (*p != 0 && !(quoted && *p == '"') && length < 255) {
        unsigned char c = static_cast<unsigned char>(*p++);
        if (c == '|' || c == 221) {
            if (*p == 0) key_error("Character missing after '|' in key string");
            c = static_cast<unsigned char>(*p++);
            if (std::isalpha(c) || c == '@') c = static_cast<unsigned char>(std::toupper(c) - 64);
        }
        text[length++] = static_cast<char>(c);
    }
    set_fn_string(key, text, length);
}

void emulate_call(std::int32_t address, bool has_parameters) {
    address = entry_address(address);
    if (has_parameters || !is_mos_address(address)) error(err_unsupported);
    emulate_mos(address);
}

std::int32_t emulate_usr(std::int32_t address) {
    address = entry_address(address);
    if (!is_mos_address(address)) error(err_unsupported);
    return emulate_mos(address);
}

void emulate_sys(std::int32_t) { error(err_unsupported); }

void emulate_getswino(const char*, int) { error(err_unsupported); }

// Sleeps n centiseconds in short steps, so that Escape ends the wait at once.
void emulate_waitdelay(std::int32_t centiseconds) {
    if (centiseconds <= 0) return;
    active_console().flush();
    auto until =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(std::int64_t(centiseconds) * 10);
    while (!basicvars.escape_flag) {
        if (display::window_attention) display::attend_window(0);
        auto now = std::chrono::steady_clock::now();
        if (now >= until) break;
        auto step = std::chrono::milliseconds(20);
        std::this_thread::sleep_for(until - now < step ? until - now : step);
    }
}

void emulate_endeq() { error(err_unsupported); }

// ADVAL(-5) to ADVAL(-8): the free places in the sound queues of channels 0 to 3. The analogue
// inputs and the other buffers are not there.
std::int32_t emulate_adval(std::int32_t n) {
    if (n <= -5 && n >= -8) return sound_free_places(-5 - n);
    check_unsupported();
    return 0;
}

std::int32_t emulate_beatfn() { return sound_beat(); }

std::int32_t emulate_beatsfn() { return sound_beats(); }

std::int32_t emulate_tempofn() { return sound_tempo(); }

