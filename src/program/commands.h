// commands.h - the immediate commands behind the 0xfc prefix: LIST, SAVE, LOAD, RENUMBER, ...

#pragma once

void exec_command();
void init_commands();
