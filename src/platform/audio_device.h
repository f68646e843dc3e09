// audio_device.h - the host's audio output: a stereo 16-bit stream that a device pulls from its own
// thread. The sound machine hands over the function that fills each buffer; nothing here knows notes.

#pragma once

#include <cstdint>

namespace audio {

// Fills `frames` stereo frames (left, right, interleaved) at `out`. Called on the device's thread.
using fill_function = void (*)(std::int16_t* out, int frames);

// Opens the default output at `rate` frames a second and starts it pulling from `fill`, `buffer`
// frames at a time. Only the
// audio part of the platform library is started. False, quietly, when there is no device.
bool open_device(int rate, int buffer, fill_function fill);
// Stops the device; when this returns, `fill` is no longer running and will not be called again.
void close_device();

}  // namespace audio
