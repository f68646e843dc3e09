// sound.cpp - the sound machine: channel 0 plays noise and channels 1-8 tones, each with one note
// sounding and up to four waiting; envelopes step every few centiseconds; a mixer turns the channels
// into 16-bit stereo at 48 kHz.
//
// Time is the clock's, never the device's: the machine runs in centisecond ticks counted from the
// first note, and whoever needs it up to date (a statement, the device's thread, the wait at the
// end of the run) brings it up to the present under one lock. So a run with no device keeps the
// same time, and what is played is fixed by the notes and the moments they were given. The samples
// go to the device (through a short buffer that absorbs the device's own timing) and to the
// TOLVAN_AUDIO file. Nothing here knows the statements: they call the functions of sound.h.

#include "os/sound.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "core/basicdefs.h"
#include "core/hooks.h"
#include "platform/audio_device.h"
#include "platform/console.h"
#include "platform/window_events.h"

namespace {

using clock_type = std::chrono::steady_clock;

constexpr int sample_rate = 48000;
constexpr int tick_frames = sample_rate / 100;   // one centisecond
constexpr int channel_count = 9;                 // 0 noise, 1-8 tones
constexpr int queue_places = 4;
constexpr int envelope_count = 16;
constexpr std::int64_t unlimited = -1;
constexpr double middle_c = 261.63;
constexpr double channel_peak = 0.3 * 32767;     // one channel at full loudness
constexpr double gain_ramp = 1.0 / 96;           // per frame: silence to full in 2 ms, no clicks

enum class voice { square, sine, triangle, sawtooth, pulse };

struct voice_name {
    const char* name;
    voice shape;
};
constexpr std::array<voice_name, 5> voice_names{{
    {"Square", voice::square},
    {"Sine", voice::sine},
    {"Triangle", voice::triangle},
    {"Sawtooth", voice::sawtooth},
    {"Pulse", voice::pulse},
}};

struct envelope {
    bool defined = false;
    int step = 1;              // centiseconds a step
    bool pitch_once = false;   // the pitch part runs once instead of repeating
    int pitch_change[3] = {};
    int pitch_steps[3] = {};
    int attack = 0, decay = 0, sustain = 0, release = 0;
    int attack_level = 0, decay_level = 0;
};

struct note {
    std::int32_t amplitude;
    std::int32_t pitch;
    std::int64_t ticks;        // unlimited: until the channel is emptied
    int sync;                  // starts together with this many other channels
    bool hold;                 // continues the previous note's envelope
    std::int64_t earliest;     // the tick before which it does not start
};

enum class loudness_phase { attack, decay, sustain, release };

struct channel {
    std::array<note, queue_places> queue{};
    int waiting = 0;
    bool sounding = false;      // a note is in its duration: the channel is busy
    std::int64_t ticks_left = 0;
    bool enveloped = false;     // the loudness comes from `shape` (also while releasing)
    bool releasing = false;
    envelope shape;
    loudness_phase phase = loudness_phase::attack;
    int level = 0;              // 0-126, the envelope's loudness
    int step_left = 0;          // ticks to the envelope's next step
    bool first_step = true;
    int section = 0, section_done = 0;
    double fixed_gain = 0;      // the loudness of a note without an envelope
    double pitch = 53;          // quarter semitones from the bottom of the first machine's scale
    bool fine = false;          // given in the fine form: the envelope does not wrap it
    double target_gain = 0;
    double gain = 0;
    double oscillator = 0;      // phase, 0 to 1
    voice shape_of_wave = voice::square;
    double left = 1, right = 1;
    // The noise generator of channel 0.
    std::uint32_t shifter = 0x4000;
    double shift_clock = 0;
    int periodic_count = 0;
};

struct machine {
    std::mutex lock;
    bool started = false;
    bool enabled = true;
    clock_type::time_point origin;
    std::int64_t ticks = 0;          // ticks rendered
    int voices = 8;
    std::array<envelope, envelope_count> envelopes{};
    std::array<channel, channel_count> channels{};
    // The beat counter.
    std::int32_t bar = 0;
    std::int32_t tempo = 0x1000;
    double beat_base = 0;
    clock_type::time_point beat_anchor;
    // The TOLVAN_AUDIO file.
    int file = -1;
    std::uint32_t file_bytes = 0;    // data written
    std::int64_t silent_frames = 0;  // zeros held back: written only when sound follows
    std::vector<std::int16_t> file_buffer;
    // The device and what it has still to play.
    bool device = false;
    std::vector<std::int16_t> fifo;
    std::size_t fifo_head = 0, fifo_count = 0;   // in frames
    bool reprime = false;
    bool drained = false;
};

// Kept for the whole run and never destroyed, so that a device thread still running while the
// process ends finds it intact.
machine& m = *new machine;

constexpr std::size_t fifo_frames = sample_rate * 2;
constexpr std::size_t device_lead = 3000;   // frames of lead the device is kept ahead by
constexpr std::size_t device_buffer = 1024;  // frames the device asks for at a time

double decibels(double db) { return std::pow(10.0, db / 20); }

// The gain of each amplitude form, the loudest of each being the same: -15 to -1 in 2 dB steps,
// envelope levels 1-126 in quarter decibels, &100+v (v 1-127) in steps of 0.375 dB.
double fixed_gain(std::int32_t a) { return a >= 0 ? 0 : decibels((-a - 15) * 2.0); }
double level_gain(int level) { return level <= 0 ? 0 : decibels((level - 126) * 0.25); }
double loudness_gain(int v) { return v <= 0 ? 0 : decibels((std::min(v, 127) - 127) * 0.375); }

double frequency(double pitch) {
    double f = middle_c * std::pow(2.0, (pitch - 53) / 48);
    return std::clamp(f, 1.0, sample_rate / 2.0 - 1);
}

std::int64_t clock_ticks(clock_type::time_point now) {
    auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(now - m.origin).count();
    return elapsed < 0 ? 0 : elapsed / 10000;
}

// --- The TOLVAN_AUDIO file: RIFF WAVE, 16-bit stereo PCM, the sizes kept right after each write so
// that the file is whole however the run ends.

void put16(std::uint8_t* p, std::uint32_t v) {
    p[0] = std::uint8_t(v);
    p[1] = std::uint8_t(v >> 8);
}
void put32(std::uint8_t* p, std::uint32_t v) {
    put16(p, v);
    put16(p + 2, v >> 16);
}

void write_all(int fd, const void* data, std::size_t length) {
    const char* p = static_cast<const char*>(data);
    while (length > 0) {
        ssize_t n = ::write(fd, p, length);
        if (n <= 0) return;   // a full disk: the file just ends early
        p += n;
        length -= std::size_t(n);
    }
}

void write_sizes() {
    std::uint8_t b[4];
    put32(b, 36 + m.file_bytes);
    (void)::pwrite(m.file, b, 4, 4);
    put32(b, m.file_bytes);
    (void)::pwrite(m.file, b, 4, 40);
}

void open_file(const char* name) {
    m.file = ::open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (m.file < 0) {
        std::fprintf(stderr, "tolvan: cannot write the sound to %s: %s\n", name, std::strerror(errno));
        return;
    }
    std::uint8_t h[44] = {};
    std::memcpy(h, "RIFF", 4);
    std::memcpy(h + 8, "WAVEfmt ", 8);
    put32(h + 16, 16);
    put16(h + 20, 1);                       // PCM
    put16(h + 22, 2);                       // stereo
    put32(h + 24, sample_rate);
    put32(h + 28, sample_rate * 4);
    put16(h + 32, 4);
    put16(h + 34, 16);
    std::memcpy(h + 36, "data", 4);
    write_all(m.file, h, sizeof h);
    m.file_bytes = 0;
    write_sizes();
}

void flush_file() {
    if (m.file < 0 || m.file_buffer.empty()) return;
    std::vector<std::uint8_t> bytes(m.file_buffer.size() * 2);
    for (std::size_t i = 0; i < m.file_buffer.size(); i++)
        put16(&bytes[2 * i], std::uint16_t(m.file_buffer[i]));
    write_all(m.file, bytes.data(), bytes.size());
    m.file_bytes += std::uint32_t(bytes.size());
    m.file_buffer.clear();
    write_sizes();
}

// Writes the silence held back, in pieces.
void flush_silence() {
    flush_file();
    static const std::vector<std::uint8_t> zeros(1 << 16, 0);
    while (m.silent_frames > 0) {
        std::size_t frames = std::size_t(std::min<std::int64_t>(m.silent_frames, zeros.size() / 4));
        write_all(m.file, zeros.data(), frames * 4);
        m.file_bytes += std::uint32_t(frames * 4);
        m.silent_frames -= std::int64_t(frames);
    }
}

// Adds rendered frames to the file; runs of silence wait until sound follows them, so the file
// ends where the last sound ends, whoever brought the machine up to date.
void file_frames(const std::int16_t* frames, int count) {
    if (m.file < 0) return;
    for (int i = 0; i < count; i++) {
        const std::int16_t* f = frames + 2 * i;
        if (f[0] == 0 && f[1] == 0) {
            m.silent_frames++;
            continue;
        }
        if (m.silent_frames > 0) flush_silence();
        m.file_buffer.push_back(f[0]);
        m.file_buffer.push_back(f[1]);
    }
    flush_file();
}

// --- The device's buffer: frames rendered, waiting for the device's thread to take them.

void fifo_push(const std::int16_t* frames, int count) {
    if (!m.device) return;
    if (m.reprime) {
        // After running dry the device is given its lead again, as silence.
        m.reprime = false;
        static const std::int16_t zero[2] = {0, 0};
        for (std::size_t i = 0; i < device_lead; i++) fifo_push(zero, 1);
    }
    for (int i = 0; i < count; i++) {
        if (m.fifo_count == fifo_frames) {   // the device has stopped taking: drop the oldest
            m.fifo_head = (m.fifo_head + 1) % fifo_frames;
            m.fifo_count--;
        }
        std::size_t at = (m.fifo_head + m.fifo_count) % fifo_frames;
        m.fifo[2 * at] = frames[2 * i];
        m.fifo[2 * at + 1] = frames[2 * i + 1];
        m.fifo_count++;
    }
}

// --- The channels.

void stop_channel(channel& c) {
    c.waiting = 0;
    c.sounding = false;
    c.releasing = false;
    c.enveloped = false;
    c.target_gain = 0;
}

void start_note(channel& c, int number) {
    note n = c.queue[0];
    std::move(c.queue.begin() + 1, c.queue.begin() + c.waiting, c.queue.begin());
    c.waiting--;
    c.sounding = true;
    c.ticks_left = n.ticks;
    if (n.hold) return;   // the sound goes on as it was: only the channel is kept busy
    c.releasing = false;
    c.enveloped = false;
    std::int32_t a = n.amplitude;
    if (a >= 1 && a <= 255) {
        const envelope& e = m.envelopes[std::size_t((a - 1) & 15)];
        if (e.defined) {
            c.enveloped = true;
            c.shape = e;
            c.phase = loudness_phase::attack;
            c.level = 0;
            c.step_left = 1;
            c.first_step = true;
            c.section = 0;
            c.section_done = 0;
        } else {
            c.fixed_gain = 1;   // an envelope never defined: the loudest plain tone
        }
    } else if (a >= 256) {
        c.fixed_gain = loudness_gain(std::min(a, 383) - 256);
    } else {
        c.fixed_gain = fixed_gain(std::max(a, -15));
    }
    std::int32_t p = std::clamp(n.pitch, 0, 32767);
    c.fine = p >= 256;
    c.pitch = c.fine ? 53 + (p - 0x4000) * 48.0 / 4096 : p;
    if (number == 0) c.periodic_count = 0;
}

void end_duration(channel& c) {
    c.sounding = false;
    if (c.enveloped) {
        c.releasing = true;
        c.phase = loudness_phase::release;
    }
}

// Moves `level` by `change` towards `target`; true when it has reached it (or cannot move).
bool approach(int& level, int change, int target) {
    if (change > 0 && level < target) {
        level = std::min(level + change, target);
        return level >= target;
    }
    if (change < 0 && level > target) {
        level = std::max(level + change, target);
        return level <= target;
    }
    return true;
}

void step_envelope(channel& c) {
    envelope& e = c.shape;
    switch (c.phase) {
    case loudness_phase::attack:
        if (approach(c.level, e.attack, e.attack_level)) c.phase = loudness_phase::decay;
        break;
    case loudness_phase::decay:
        if (approach(c.level, e.decay, e.decay_level)) c.phase = loudness_phase::sustain;
        break;
    case loudness_phase::sustain: c.level = std::clamp(c.level + std::min(e.sustain, 0), 0, 126); break;
    case loudness_phase::release:
        if (e.release < 0) c.level = std::max(c.level + e.release, 0);
        else c.level = 0;   // a release that does not fall ends at once
        if (c.level == 0) {
            c.releasing = false;
            c.enveloped = false;
        }
        break;
    }
    // The pitch changes from the second step on, section by section.
    if (c.first_step) {
        c.first_step = false;
        return;
    }
    for (int tries = 0; tries < 4 && c.section < 3; tries++) {
        int s = c.section;
        if (c.section_done < e.pitch_steps[s]) {
            c.pitch += e.pitch_change[s];
            if (!c.fine) c.pitch = std::fmod(c.pitch + 256, 256);
            if (++c.section_done >= e.pitch_steps[s]) {
                c.section_done = 0;
                c.section++;
                if (c.section == 3 && !e.pitch_once) c.section = 0;
            }
            break;
        }
        c.section_done = 0;
        c.section++;
        if (c.section == 3 && !e.pitch_once) c.section = 0;
    }
}

// Starts the notes that can start at tick `now`: on a free channel, when their time has come and,
// for a note that waits for others, when enough other channels hold one that waits as it does.
void start_ready_notes(std::int64_t now) {
    for (int i = 0; i < channel_count; i++) {
        channel& c = m.channels[std::size_t(i)];
        if (c.sounding || c.waiting == 0 || c.queue[0].earliest > now) continue;
        int sync = c.queue[0].sync;
        if (sync == 0) {
            start_note(c, i);
            continue;
        }
        std::array<int, channel_count> group{};
        int found = 0;
        for (int j = 0; j < channel_count && found <= sync; j++) {
            channel& o = m.channels[std::size_t(j)];
            if (!o.sounding && o.waiting > 0 && o.queue[0].sync == sync && o.queue[0].earliest <= now)
                group[std::size_t(found++)] = j;
        }
        if (found <= sync) continue;
        for (int k = 0; k <= sync; k++) start_note(m.channels[std::size_t(group[std::size_t(k)])], group[std::size_t(k)]);
    }
}

double wave_value(voice shape, double t, double dt) {
    // The steps of the square, pulse and sawtooth are smoothed over one frame each side, so that
    // high notes do not fold back into false tones.
    auto blep = [dt](double x) {
        if (x < dt) {
            x /= dt;
            return x + x - x * x - 1;
        }
        if (x > 1 - dt) {
            x = (x - 1) / dt;
            return x * x + x + x + 1;
        }
        return 0.0;
    };
    switch (shape) {
    case voice::square: return (t < 0.5 ? 1.0 : -1.0) + blep(t) - blep(std::fmod(t + 0.5, 1.0));
    case voice::sine: return std::sin(2 * M_PI * t);
    case voice::triangle: return 4 * std::fabs(t - 0.5) - 1;
    case voice::sawtooth: return 2 * t - 1 - blep(t);
    case voice::pulse:
        return ((t < 0.25 ? 1.0 : -1.0) + blep(t) - blep(std::fmod(t + 0.75, 1.0)) + 0.5) * (2.0 / 3);
    }
    return 0;
}

// Channel 0: the pitch's low three bits pick periodic (0-3) or white (4-7) noise, shifted at a
// high, middle or low rate, or at sixteen times channel 1's frequency.
double noise_value(channel& c, int kind, double channel1) {
    static constexpr double rates[3] = {16000, 8000, 4000};
    double rate = (kind & 3) == 3 ? channel1 * 16 : rates[kind & 3];
    c.shift_clock += rate / sample_rate;
    while (c.shift_clock >= 1) {
        c.shift_clock -= 1;
        std::uint32_t bit = (c.shifter ^ (c.shifter >> 1)) & 1;
        c.shifter = (c.shifter >> 1) | (bit << 14);
        c.periodic_count = (c.periodic_count + 1) & 15;
    }
    if (kind & 4) return (c.shifter & 1) ? 1.0 : -1.0;
    return c.periodic_count == 0 ? 1.0 : -1.0 / 15;   // a narrow pulse, every sixteen shifts
}

void render_tick(std::int16_t* out) {
    std::array<double, tick_frames * 2> mix{};
    double channel1 = frequency(m.channels[1].pitch);
    for (int i = 0; i < channel_count; i++) {
        channel& c = m.channels[std::size_t(i)];
        double target = c.enveloped ? level_gain(c.level) : (c.sounding ? c.fixed_gain : 0);
        if (i > m.voices) target = 0;   // beyond VOICES: kept in time, not heard
        c.target_gain = target;
        if (c.gain == 0 && target == 0) continue;
        double dt = frequency(c.pitch) / sample_rate;
        int kind = int(c.pitch) & 7;
        for (int f = 0; f < tick_frames; f++) {
            if (c.gain < target) c.gain = std::min(target, c.gain + gain_ramp);
            else if (c.gain > target) c.gain = std::max(target, c.gain - gain_ramp);
            double v = i == 0 ? noise_value(c, kind, channel1) : wave_value(c.shape_of_wave, c.oscillator, dt);
            if (i != 0) {
                c.oscillator += dt;
                if (c.oscillator >= 1) c.oscillator -= 1;
            }
            v *= c.gain * channel_peak;
            mix[std::size_t(2 * f)] += v * c.left;
            mix[std::size_t(2 * f + 1)] += v * c.right;
        }
    }
    for (std::size_t k = 0; k < mix.size(); k++)
        out[k] = std::int16_t(std::lround(std::clamp(mix[k], -32767.0, 32767.0)));
}

// One centisecond: durations that end, notes that start, envelope steps, then the samples.
void run_tick(std::vector<std::int16_t>& rendered) {
    for (channel& c : m.channels)
        if (c.sounding && c.ticks_left == 0) end_duration(c);
    start_ready_notes(m.ticks);
    for (channel& c : m.channels) {
        if (c.enveloped && --c.step_left <= 0) {
            step_envelope(c);
            c.step_left = c.shape.step;
        }
    }
    std::size_t at = rendered.size();
    rendered.resize(at + tick_frames * 2);
    render_tick(&rendered[at]);
    for (channel& c : m.channels)
        if (c.sounding && c.ticks_left > 0) c.ticks_left--;
    m.ticks++;
}

// Brings the machine up to the present. The caller holds the lock.
void catch_up() {
    if (!m.started) return;
    std::int64_t due = clock_ticks(clock_type::now());
    if (due <= m.ticks) return;
    std::vector<std::int16_t> rendered;
    rendered.reserve(std::size_t(std::min<std::int64_t>(due - m.ticks, 1000)) * tick_frames * 2);
    while (m.ticks < due) {
        run_tick(rendered);
        if (rendered.size() >= std::size_t(100 * tick_frames * 2) || m.ticks == due) {
            int frames = int(rendered.size() / 2);
            file_frames(rendered.data(), frames);
            fifo_push(rendered.data(), frames);
            rendered.clear();
        }
    }
}

// The device's thread: takes what has been rendered, bringing the machine up to date first.
void fill_device(std::int16_t* out, int frames) {
    std::lock_guard<std::mutex> hold(m.lock);
    catch_up();
    if (m.fifo_count > device_lead + sample_rate / 2) {   // the device has fallen behind: catch it up
        std::size_t drop = m.fifo_count - device_lead;
        m.fifo_head = (m.fifo_head + drop) % fifo_frames;
        m.fifo_count -= drop;
    }
    int f = 0;
    for (; f < frames && m.fifo_count > 0; f++) {
        out[2 * f] = m.fifo[2 * m.fifo_head];
        out[2 * f + 1] = m.fifo[2 * m.fifo_head + 1];
        m.fifo_head = (m.fifo_head + 1) % fifo_frames;
        m.fifo_count--;
    }
    if (f < frames) {
        std::memset(out + 2 * f, 0, std::size_t(frames - f) * 4);
        m.reprime = true;
    }
}

// Whether anything is still to be heard: a note of limited length sounding, a release, a note
// waiting that will start, or a sound still fading. Notes of unlimited length (and what waits
// behind them) do not count: they would never end.
bool still_playing() {
    for (channel& c : m.channels) {
        if (c.sounding && c.ticks_left == unlimited) continue;
        if (c.releasing || c.gain != 0) return true;
        if (c.sounding && c.ticks_left != unlimited) return true;
        if (!c.sounding && c.waiting > 0 && c.queue[0].sync == 0) return true;
    }
    return false;
}

// Waits for `until` unless Escape comes first (keeping a window answering); false on Escape.
bool wait_until(clock_type::time_point until) {
    while (clock_type::now() < until) {
        if (basicvars.escape_flag) return false;
        if (display::window_attention) display::attend_window(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// At the end of the run the queues play out, and the device is given the time to play what it
// was handed; Escape, a signal or closing the window cuts them short.
void play_out() {
    active_console().flush();   // what the program printed is seen while its music ends
    std::size_t lead = 0;
    for (;;) {
        {
            std::lock_guard<std::mutex> hold(m.lock);
            catch_up();
            if (!still_playing()) {
                if (m.device) lead = m.fifo_count + device_buffer;
                break;
            }
        }
        if (!wait_until(clock_type::now() + std::chrono::milliseconds(5))) return;
    }
    wait_until(clock_type::now() + std::chrono::microseconds(std::int64_t(lead) * 1000000 / sample_rate));
}

void end_sound() {
    if (m.started) {
        {
            std::lock_guard<std::mutex> hold(m.lock);
            catch_up();
        }
        if (m.device) audio::close_device();   // not under the lock: its thread may be waiting for it
        std::lock_guard<std::mutex> hold(m.lock);
        m.device = false;
        flush_file();
    } else if (const char* name = std::getenv("TOLVAN_AUDIO"); name != nullptr && *name != 0) {
        open_file(name);   // nothing was played: the file is empty, but there
    }
    if (m.file >= 0) ::close(m.file);
    m.file = -1;
}

// The first note starts the clock of the sound, the file and the device.
void start_machine() {
    bool device = audio::open_device(sample_rate, int(device_buffer), fill_device);   // its thread waits for `started`
    std::lock_guard<std::mutex> hold(m.lock);
    if (const char* name = std::getenv("TOLVAN_AUDIO"); name != nullptr && *name != 0) open_file(name);
    m.fifo.assign(fifo_frames * 2, 0);
    m.reprime = true;
    m.device = device;
    m.origin = clock_type::now();
    m.ticks = 0;
    m.started = true;
    add_hook(hook_event::shutdown, play_out);   // later than the screen's and keyboard's: runs first
}

void reset_beats_anchor() {
    auto now = clock_type::now();
    if (m.beat_anchor != clock_type::time_point{}) {
        double cs = std::chrono::duration<double>(now - m.beat_anchor).count() * 100;
        m.beat_base += cs * std::max(m.tempo, 0) / 4096.0;
    }
    m.beat_anchor = now;
}

channel* channel_at(int number) {
    if (number < 0 || number >= channel_count) return nullptr;
    return &m.channels[std::size_t(number)];
}

}  // namespace

void init_sound() {
    add_hook(hook_event::shutdown, end_sound);
    add_hook(hook_event::escape, sound_flush_all);
}

bool sound_try_note(std::int32_t channel_word, std::int32_t amplitude, std::int32_t pitch,
                    std::int32_t duration, std::int32_t after) {
    if (!m.started) start_machine();   // only the statements' thread starts it
    std::lock_guard<std::mutex> hold(m.lock);
    if (!m.enabled) return true;
    catch_up();
    int number = channel_word & 15;
    channel* c = channel_at(number);
    if (c == nullptr) return true;   // no such channel: nothing to play
    bool flush = (channel_word & 0x10) != 0;
    if (!flush && c->waiting == queue_places) return false;
    if (flush) stop_channel(*c);
    note n{};
    n.amplitude = amplitude;
    n.pitch = pitch;
    n.ticks = duration < 0 || duration == 255 ? unlimited : std::int64_t(duration == 0 ? 1 : duration * 5);
    n.sync = (channel_word >> 8) & 3;
    n.hold = (channel_word & 0x1000) != 0;
    std::int64_t delay = 0;
    if (after > 0 && m.tempo > 0) delay = std::int64_t(after) * 4096 / m.tempo;
    n.earliest = m.ticks + delay;
    c->queue[std::size_t(c->waiting++)] = n;
    start_ready_notes(m.ticks);
    return true;
}

void sound_pause() { std::this_thread::sleep_for(std::chrono::milliseconds(5)); }

void sound_off() {
    std::lock_guard<std::mutex> hold(m.lock);
    catch_up();
    for (channel& c : m.channels) stop_channel(c);
    m.enabled = false;
}

void sound_on() {
    std::lock_guard<std::mutex> hold(m.lock);
    m.enabled = true;
}

void sound_envelope(const std::int32_t values[14]) {
    std::int32_t n = values[0];
    if (n < 1 || n > envelope_count) return;
    envelope e;
    e.defined = true;
    e.step = std::max(values[1] & 0x7f, 1);
    e.pitch_once = (values[1] & 0x80) != 0;
    auto signed_byte = [](std::int32_t v) { return int(std::int8_t(std::uint8_t(v))); };
    for (int i = 0; i < 3; i++) {
        e.pitch_change[i] = signed_byte(values[2 + i]);
        e.pitch_steps[i] = values[5 + i] & 0xff;
    }
    e.attack = std::clamp(values[8], -127, 127);
    e.decay = std::clamp(values[9], -127, 127);
    e.sustain = std::clamp(values[10], -127, 127);
    e.release = std::clamp(values[11], -127, 127);
    e.attack_level = std::clamp(values[12], 0, 126);
    e.decay_level = std::clamp(values[13], 0, 126);
    std::lock_guard<std::mutex> hold(m.lock);
    m.envelopes[std::size_t(n - 1)] = e;
}

void sound_voices(std::int32_t count) {
    std::lock_guard<std::mutex> hold(m.lock);
    m.voices = std::clamp(count, 1, 8);
}

bool sound_voice(std::int32_t number, const char* name, int length) {
    for (const voice_name& v : voice_names) {
        if (int(std::strlen(v.name)) != length || strncasecmp(v.name, name, std::size_t(length)) != 0) continue;
        if (number >= 1 && number < channel_count) {
            std::lock_guard<std::mutex> hold(m.lock);
            m.channels[std::size_t(number)].shape_of_wave = v.shape;
        }
        return true;
    }
    return false;
}

const char* sound_voice_names() { return "Square, Sine, Triangle, Sawtooth, Pulse"; }

void sound_stereo(std::int32_t number, std::int32_t position) {
    channel* c = channel_at(number);
    if (c == nullptr) return;
    // Centre is full in both ears; towards one side the other ear fades out evenly.
    int p = std::clamp(position, -127, 127);
    std::lock_guard<std::mutex> hold(m.lock);
    c->left = p <= 0 ? 1.0 : (127 - p) / 127.0;
    c->right = p >= 0 ? 1.0 : (127 + p) / 127.0;
}

void sound_set_beats(std::int32_t beats) {
    m.bar = std::max(beats, 0);
    m.beat_base = 0;
    m.beat_anchor = clock_type::now();
}

void sound_set_tempo(std::int32_t tempo) {
    reset_beats_anchor();
    m.tempo = tempo;
}

std::int32_t sound_beats() { return m.bar; }

std::int32_t sound_beat() {
    if (m.bar <= 0) return 0;
    reset_beats_anchor();
    return std::int32_t(std::fmod(std::floor(m.beat_base), double(m.bar)));
}

std::int32_t sound_tempo() { return m.tempo; }

std::int32_t sound_free_places(int number) {
    channel* c = channel_at(number);
    if (c == nullptr) return 0;
    std::lock_guard<std::mutex> hold(m.lock);
    catch_up();
    return queue_places - c->waiting;
}

void sound_flush_queue(int number) {
    channel* c = channel_at(number);
    if (c == nullptr) return;
    std::lock_guard<std::mutex> hold(m.lock);
    catch_up();
    stop_channel(*c);
}

void sound_flush_all() {
    std::lock_guard<std::mutex> hold(m.lock);
    catch_up();
    for (channel& c : m.channels) stop_channel(c);
}
