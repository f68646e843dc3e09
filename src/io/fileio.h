// fileio.h - file channels: handles 254 downwards, byte access and the PRINT#/INPUT# records.

#pragma once

#include <cstdint>

#include "core/basicdefs.h"

void init_fileio();
std::int32_t fileio_openin(const char* name, std::int32_t length);
std::int32_t fileio_openout(const char* name, std::int32_t length);
std::int32_t fileio_openup(const char* name, std::int32_t length);
void fileio_close(std::int32_t handle);
void fileio_shutdown();
std::int32_t fileio_bget(std::int32_t handle);
// No size is passed, so the caller must supply a buffer big enough for the longest result.
std::int32_t fileio_getdol(std::int32_t handle, char* buffer);
// The three references match what store_input_number takes, which uses i when is_integer is true
// and f otherwise.
void fileio_getnumber(std::int32_t handle, bool& is_integer, std::int32_t& i, double& f);
std::int32_t fileio_getstring(std::int32_t handle, char* buffer);
void fileio_bput(std::int32_t handle, std::int32_t value);
void fileio_bputstr(std::int32_t handle, const char* text, std::int32_t length);
void fileio_printint(std::int32_t handle, std::int32_t value);
void fileio_printfloat(std::int32_t handle, double value);
void fileio_printstring(std::int32_t handle, const char* text, std::int32_t length);
// Offsets are signed 32-bit, so a position past 2147483647 cannot be expressed.
std::int32_t fileio_getptr(std::int32_t handle);
void fileio_setptr(std::int32_t handle, std::int32_t offset);
std::int32_t fileio_getext(std::int32_t handle);
void fileio_setext(std::int32_t handle, std::int32_t size);
bool fileio_eof(std::int32_t handle);
bool isapath(const char* name);
// statements of the channels
void exec_bput();
void exec_close();
// exec_print calls this with current still on the '#' and does nothing afterwards, so current must
// be left at the end of the statement.
void print_file();   // PRINT# (current just after PRINT)
// exec_input tests for '#' before LINE, and this path bypasses read_input and its reset of
// print_count.
void input_file();   // INPUT# (current just after INPUT)
