// os.h - the emulated operating system: star commands through the host shell, *KEY, the
// centisecond clock, CALL and USR, ADVAL, and the SYS entry point (the mouse: mouse.h).

#pragma once

#include <cstdint>

bool init_emulation();
void end_emulation();
std::int32_t emulate_time();
void emulate_setime(std::int32_t centiseconds);
void emulate_setimedol(const char* text);
// Runs a command; with `respfile` the output is captured into that file.
void emulate_oscli(const char* command, const char* respfile);
void emulate_key(const char* command);
bool check_command(const char* command);
void emulate_call(std::int32_t address, bool has_parameters);
std::int32_t emulate_usr(std::int32_t address);
void emulate_sys(std::int32_t number);
void emulate_getswino(const char* name, int length);
void emulate_waitdelay(std::int32_t centiseconds);
void emulate_endeq();
std::int32_t emulate_adval(std::int32_t n);
std::int32_t emulate_beatfn();    // BEAT: the current beat of the bar
std::int32_t emulate_beatsfn();   // BEATS: the beats in a bar
std::int32_t emulate_tempofn();
