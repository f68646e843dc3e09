// completion.h - the words that Tab completes at the prompt: the dialect's keywords and the
// names of the program in memory (its PROCs, FNs and variables). The keyboard asks for them
// through the hook that init_completion registers.

#pragma once

void init_completion();
