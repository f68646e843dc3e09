// sound_statements.h - SOUND, ENVELOPE, VOICES, VOICE, STEREO, BEATS and TEMPO: they parse their
// operands and hand them to the sound machine.

#pragma once

void exec_beats();
void exec_envelope();
void exec_sound();
void exec_stereo();
void exec_tempo();
void exec_voice();
void exec_voices();
