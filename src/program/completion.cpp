// completion.cpp - the words that Tab completes at the prompt: every keyword of the tokeniser's
// tables, and the names that the program's listing holds (PROCname, FNname, variables with their
// %, $ or & and an opening bracket for arrays). The keyboard asks through set_completion_source,
// so it never reaches up into the program store.

#include "program/completion.h"

#include <cctype>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "core/basicdefs.h"
#include "core/memory.h"
#include "io/keyboard.h"
#include "program/tokens.h"

namespace {

bool is_name_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '`'; }

// The names in one line of listing text, strings and the text after REM and DATA left out.
void names_in(const char* text, std::set<std::string>& words) {
    const char* p = text;
    while (*p != 0) {
        if (*p == '"') {
            const char* close = std::strchr(p + 1, '"');
            if (close == nullptr) return;
            p = close + 1;
            continue;
        }
        if (!std::isalpha(static_cast<unsigned char>(*p)) && *p != '_' && *p != '`') {
            p++;
            continue;
        }
        const char* start = p;
        while (is_name_char(*p)) p++;
        std::string word(start, std::size_t(p - start));
        if (word == "REM" || word == "DATA") return;
        if (*p == '%' || *p == '$' || *p == '&') word += *p++;
        if (*p == '(' && !word.starts_with("PROC") && !word.starts_with("FN")) word += '(';
        if (word.size() > 1) words.insert(word);
    }
}

void gather(std::vector<std::string>& out) {
    std::set<std::string> words;
    auto add = [&](const char* name) {
        if (name != nullptr && name[0] != 0 && std::isalpha(static_cast<unsigned char>(name[0]))) words.insert(name);
    };
    for (int b = 0x80; b <= 0xed; b++) add(onebyte_name(std::uint8_t(b)));
    for (int b = 0; b < 256; b++) {
        add(command_name(std::uint8_t(b)));
        add(printfn_name(std::uint8_t(b)));
        add(function_name(std::uint8_t(b)));
    }
    // The program's lines, listed one at a time; a damaged line length ends the walk.
    char* text = reinterpret_cast<char*>(host(basicvars.string_work));
    waddr p = basicvars.program_start;
    reset_indent();
    try {
        for (int guard = 0; guard < 70000 && p < basicvars.top && !is_end_marker(p); guard++) {
            std::uint32_t length = get_linelen(p);
            if (length < 7 || length > basicvars.top - p) break;
            expand(p, text);
            names_in(text, words);
            p += length;
        }
    } catch (const basic_unwind&) {
        // a line the lister cannot read: the names found so far will do
    }
    reset_indent();   // the lister's indentation is left as the next listing expects it
    out.assign(words.begin(), words.end());
}

}  // namespace

void init_completion() { set_completion_source(gather); }
