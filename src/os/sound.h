// sound.h - the sound machine: nine channels with four-note queues, envelopes, stereo placing and
// the beat counter, timed by the clock; it plays through the audio device when one opens.

#pragma once

#include <cstdint>

// Registers the listener that closes the device and the TOLVAN_AUDIO file at shutdown. Nothing
// starts until the first note: the clock of the sound, the device and the file.
void init_sound();

// SOUND channel, amplitude, pitch, duration, after. The channel may carry the first machine's
// &HSFC flags. False when the channel's queue is full: nothing was done, and the caller waits
// (sound_pause) and tries again. Always true while the sound is off.
bool sound_try_note(std::int32_t channel, std::int32_t amplitude, std::int32_t pitch,
                    std::int32_t duration, std::int32_t after);
// Sleeps a little (at most a centisecond or two) while a full queue plays on.
void sound_pause();
void sound_off();   // silences every channel and ignores notes until sound_on
void sound_on();
// ENVELOPE n, T, PI1, PI2, PI3, PN1, PN2, PN3, AA, AD, AS, AR, ALA, ALD: the fourteen values.
void sound_envelope(const std::int32_t values[14]);
void sound_voices(std::int32_t count);
// Gives channel 1-8 the voice of that name (in any case); false when no voice has the name.
bool sound_voice(std::int32_t channel, const char* name, int length);
// The names of the voices, separated by commas, for messages and the manual.
const char* sound_voice_names();
void sound_stereo(std::int32_t channel, std::int32_t position);
// The beat counter: BEATS n, TEMPO t and the functions BEATS, BEAT and TEMPO.
void sound_set_beats(std::int32_t beats);
void sound_set_tempo(std::int32_t tempo);
std::int32_t sound_beats();
std::int32_t sound_beat();
std::int32_t sound_tempo();
// The free places (0-4) in the queue of channel 0-8.
std::int32_t sound_free_places(int channel);
// Empties channel 0-8: its waiting notes are dropped and the note it plays stops (*FX 15, 21).
void sound_flush_queue(int channel);
// Empties every channel (Escape does this).
void sound_flush_all();
