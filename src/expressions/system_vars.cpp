// system_vars.cpp - the system variables @dir$, @tmp$, @usr$, @cmd$ and @lib$: folders and the
// program's command line as strings.
//
// They are stored as typed: "@" then the variable name dir$ (and so on), an item that was a
// syntax error as an operand; the name after "@" is read from the source form each time and
// never becomes a variable. The folders end in "/".
//   @dir$  the folder of the program that was loaded (the current folder when there is none)
//   @tmp$  $TMPDIR, or /tmp
//   @usr$  $HOME
//   @cmd$  the words after the program file, joined by blanks
//   @lib$  Tolvan's folder of BASIC libraries: $TOLVAN_LIB, else share/tolvan/lib beside the
//          folder of the interpreter (the installed layout)

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/errors.h"
#include "core/memory.h"
#include "core/statement.h"
#include "expressions/evaluate_internal.h"
#include "program/tokens.h"
#include "statements/stack.h"
#include "variables/strings.h"

namespace {

std::string as_folder(std::string path) {
    if (path.empty()) path = ".";
    if (path.back() != '/') path += '/';
    return path;
}

std::string current_folder() {
    char buffer[PATH_MAX];
    return as_folder(getcwd(buffer, sizeof buffer) != nullptr ? buffer : ".");
}

std::string program_folder() {
    const char* name = basicvars.program_name;
    if (name[0] == '\0') return current_folder();
    char resolved[PATH_MAX];
    std::string path = realpath(name, resolved) != nullptr ? resolved : name;
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return current_folder();
    return path.substr(0, slash + 1);
}

std::string environment_folder(const char* variable, const char* otherwise) {
    const char* value = std::getenv(variable);
    return as_folder(value != nullptr && *value != '\0' ? value : otherwise);
}

std::string command_words() {
    std::string words;
    const arg_node* node = basicvars.arg_list;
    if (node != nullptr) node = node->next;   // the program itself
    for (; node != nullptr; node = node->next) {
        if (!words.empty()) words += ' ';
        words += node->text;
    }
    return words;
}

std::string library_folder() {
    const char* value = std::getenv("TOLVAN_LIB");
    if (value != nullptr && *value != '\0') return as_folder(value);
    char self[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return "";
    std::string path(self, std::size_t(n));
    std::size_t slash = path.find_last_of('/');
    std::string bin = slash == std::string::npos ? "." : path.substr(0, slash);
    slash = bin.find_last_of('/');
    std::string prefix = slash == std::string::npos ? "." : bin.substr(0, slash);
    return prefix + "/share/tolvan/lib/";
}

}  // namespace

void do_system_variable() {
    const waddr at = basicvars.current;   // the "@"
    if (byte_at(at + 1) != tk_xvar) bad_syntax();
    const waddr name = get_srcaddr(at + 1);
    if (name == null_addr || !in_arena(name, 5)) bad_syntax();
    char word[5] = {};
    for (std::uint32_t i = 0; i < 4; ++i) word[i] = char(byte_at(name + i));
    const std::uint8_t after = byte_at(name + 4);
    if (word[3] != '$' || after == '(' || after == '{' || after == '.') bad_syntax();
    std::string value;
    if (std::strcmp(word, "dir$") == 0) value = program_folder();
    else if (std::strcmp(word, "tmp$") == 0) value = environment_folder("TMPDIR", "/tmp");
    else if (std::strcmp(word, "usr$") == 0) value = environment_folder("HOME", "/");
    else if (std::strcmp(word, "cmd$") == 0) value = command_words();
    else if (std::strcmp(word, "lib$") == 0) value = library_folder();
    else bad_syntax();
    basicvars.current = at + 2 + std::uint32_t(skiptable[tk_xvar]);   // past the name's token
    if (value.size() > std::size_t(max_string_length)) value.resize(std::size_t(max_string_length));
    waddr text = value.empty() ? nullstring : alloc_string(std::int32_t(value.size()));
    if (!value.empty()) std::memcpy(host(text), value.data(), value.size());
    push_strtemp(std::int32_t(value.size()), text);
}
