// sound_statements.cpp - the sound statements: each reads its operands from the line and hands
// them to the sound machine (os/sound.h). A SOUND whose queue is full waits here, and Escape ends
// the wait.

#include "io/sound_statements.h"

#include <string>

#include "core/errors.h"
#include "core/statement.h"
#include "expressions/evaluate.h"
#include "io/keyboard.h"
#include "os/sound.h"
#include "platform/console.h"
#include "program/tokens.h"
#include "statements/stack.h"
#include "variables/strings.h"

namespace {

// Reads up to `most` integer operands separated by commas, at least `least` ("',' missing" when
// one of those is absent); their count.
int integer_operands(std::int32_t* values, int least, int most) {
    int count = 0;
    while (count < most) {
        if (count > 0) {
            if (byte_at(basicvars.current) != ',') {
                if (count < least) error(err_comma);
                break;
            }
            basicvars.current++;
        }
        values[count++] = eval_integer();
    }
    return count;
}

}  // namespace

// SOUND ON, SOUND OFF, or SOUND channel, amplitude, pitch, duration [, after].
void exec_sound() {
    basicvars.current++;
    std::uint8_t token = byte_at(basicvars.current);
    if (token == tk_on || token == tk_off) {
        basicvars.current++;
        check_ateol();
        if (token == tk_on) sound_on();
        else sound_off();
        return;
    }
    std::int32_t v[5] = {0, 0, 0, 0, 0};
    integer_operands(v, 4, 5);
    check_ateol();
    if (sound_try_note(v[0], v[1], v[2], v[3], v[4])) return;
    // The queue is full: what was printed is shown, and the note waits for a place.
    active_console().flush();
    do {
        poll_escape();
        sound_pause();
    } while (!sound_try_note(v[0], v[1], v[2], v[3], v[4]));
}

void exec_envelope() {
    basicvars.current++;
    std::int32_t v[14];
    integer_operands(v, 14, 14);
    check_ateol();
    sound_envelope(v);
}

void exec_beats() {
    basicvars.current++;
    std::int32_t n;
    integer_operands(&n, 1, 1);
    check_ateol();
    sound_set_beats(n);
}

void exec_tempo() {
    basicvars.current++;
    std::int32_t n;
    integer_operands(&n, 1, 1);
    check_ateol();
    sound_set_tempo(n);
}

void exec_voices() {
    basicvars.current++;
    std::int32_t n;
    integer_operands(&n, 1, 1);
    check_ateol();
    sound_voices(n);
}

void exec_stereo() {
    basicvars.current++;
    std::int32_t v[2];
    integer_operands(v, 2, 2);
    check_ateol();
    sound_stereo(v[0], v[1]);
}

// VOICE channel, name$: the name is one of the voices of the sound machine, in any case.
void exec_voice() {
    basicvars.current++;
    std::int32_t channel;
    integer_operands(&channel, 1, 1);
    if (byte_at(basicvars.current) != ',') error(err_comma);
    basicvars.current++;
    expression();
    stack_item_kind kind = get_topitem();
    if (kind != item_string && kind != item_strtemp) want_string();
    string_value name = pop_string();
    std::string text(reinterpret_cast<const char*>(host(name.text)), std::size_t(name.length));
    if (kind == item_strtemp) free_string(name.length, name.text);
    check_ateol();
    if (!sound_voice(channel, text.data(), int(text.size()))) {
        std::string message = "There is no voice called '" + text + "' (the voices are " + sound_voice_names() + ")";
        error(err_user, message.c_str());
    }
}
