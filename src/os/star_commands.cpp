// star_commands.cpp - the star commands Tolvan answers itself before the host's shell is asked:
// comments (*| and *REM), *FLOAT, *FONT, *ESC, and the file commands *CAT (*.), *DIR, *MKDIR,
// *RMDIR, *DELETE, *RENAME and *COPY, which work on host files and report the dialect's errors
// ("File not found", "File exists", ...) rather than the shell's.
//
// A command is looked up by its first word, in any case, in `star_table`; a module that answers
// commands of its own adds rows there. A word written all in lower case that names a program of
// the host (cat, mkdir, dir ...) is left to the shell, as it always was: only words the host
// lacks are taken. Everything not in the table goes to the shell.

#include "os/star_commands.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/errors.h"
#include "io/keyboard.h"

namespace {

// The words of a command's arguments: blank-separated, a quoted word may hold blanks.
std::vector<std::string> words_of(const char* args) {
    std::vector<std::string> words;
    const char* p = args;
    for (;;) {
        while (*p == ' ' || *p == '\t') p++;
        if (*p == 0) return words;
        std::string word;
        if (*p == '"') {
            p++;
            while (*p != 0 && *p != '"') word += *p++;
            if (*p == '"') p++;
        } else {
            while (*p != 0 && *p != ' ' && *p != '\t') word += *p++;
        }
        words.push_back(word);
    }
}

// The dialect's error for a failed file operation.
[[noreturn]] void file_error(int code) {
    switch (code) {
    case ENOENT:
    case ENOTDIR: error(err_filenotfound);
    case EEXIST: error(err_fileexists);
    case ENOTEMPTY: error(err_dirnotempty);
    case EACCES:
    case EPERM:
    case EROFS: error(err_accessdenied);
    default: error(err_badname);
    }
}

std::string one_name(const char* args) {
    std::vector<std::string> words = words_of(args);
    if (words.empty()) error(err_filename);
    if (words.size() > 1) error(err_badname);
    return words[0];
}

void two_names(const char* args, std::string& from, std::string& to) {
    std::vector<std::string> words = words_of(args);
    if (words.size() < 2) error(err_filename);
    if (words.size() > 2) error(err_badname);
    from = words[0];
    to = words[1];
}

bool is_directory(const std::string& name) {
    struct stat st {};
    return stat(name.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool exists(const std::string& name) {
    struct stat st {};
    return lstat(name.c_str(), &st) == 0;
}

void star_nothing(const char*, std::string&) {}

// *FLOAT n: reals are 64-bit whatever is asked; the number, when given, must be one.
void star_float(const char* args, std::string&) {
    std::vector<std::string> words = words_of(args);
    if (words.size() > 1) error(err_syntax);
    if (words.size() == 1) {
        char* end = nullptr;
        std::strtol(words[0].c_str(), &end, 10);
        if (end == words[0].c_str() || *end != 0) error(err_syntax);
    }
}

// *ESC OFF / *ESC ON: whether the Escape key interrupts a program or is an ordinary key.
void star_esc(const char* args, std::string&) {
    std::vector<std::string> words = words_of(args);
    std::string word = words.size() == 1 ? words[0] : std::string();
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    if (word == "OFF") set_escape_key(false);
    else if (word == "ON") set_escape_key(true);
    else error(err_syntax);
}

// *CAT [folder], *. [folder]: the names in the folder, sorted, a folder's name ending in "/".
void star_cat(const char* args, std::string& out) {
    std::vector<std::string> words = words_of(args);
    if (words.size() > 1) error(err_badname);
    std::string folder = words.empty() ? "." : words[0];
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) file_error(errno);
    std::vector<std::string> names;
    while (dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name.empty() || name[0] == '.') continue;
        if (is_directory(folder + "/" + name)) name += '/';
        names.push_back(name);
    }
    closedir(dir);
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) out += name + "\n";
}

// *DIR [folder]: changes the current folder (the home folder when none is named).
void star_dir(const char* args, std::string&) {
    std::vector<std::string> words = words_of(args);
    if (words.size() > 1) error(err_badname);
    std::string folder;
    if (words.empty()) {
        const char* home = std::getenv("HOME");
        folder = home != nullptr && *home != 0 ? home : "/";
    } else {
        folder = words[0];
    }
    if (chdir(folder.c_str()) != 0) file_error(errno);
}

void star_mkdir(const char* args, std::string&) {
    std::string name = one_name(args);
    if (mkdir(name.c_str(), 0777) != 0) file_error(errno);
}

void star_rmdir(const char* args, std::string&) {
    std::string name = one_name(args);
    if (!exists(name)) error(err_filenotfound);
    if (!is_directory(name)) error(err_badname);
    if (rmdir(name.c_str()) != 0) file_error(errno == EEXIST ? ENOTEMPTY : errno);
}

void star_delete(const char* args, std::string&) {
    std::string name = one_name(args);
    if (!exists(name)) error(err_filenotfound);
    if (is_directory(name)) error(err_badname);   // *RMDIR removes folders
    if (unlink(name.c_str()) != 0) file_error(errno);
}

// *RENAME old new: refuses to replace a file that exists.
void star_rename(const char* args, std::string&) {
    std::string from, to;
    two_names(args, from, to);
    if (!exists(from)) error(err_filenotfound);
    if (exists(to)) error(err_fileexists);
    if (std::rename(from.c_str(), to.c_str()) != 0) file_error(errno);
}

// *COPY from to: a copy of a file, into the folder `to` when that is one; an existing file is
// replaced, as a copy would replace it.
void star_copy(const char* args, std::string&) {
    std::string from, to;
    two_names(args, from, to);
    if (!exists(from)) error(err_filenotfound);
    if (is_directory(from)) error(err_badname);
    if (is_directory(to)) {
        std::size_t slash = from.find_last_of('/');
        to += "/" + (slash == std::string::npos ? from : from.substr(slash + 1));
    }
    std::FILE* in = std::fopen(from.c_str(), "rb");
    if (in == nullptr) file_error(errno);
    std::FILE* out = std::fopen(to.c_str(), "wb");
    if (out == nullptr) {
        int code = errno;
        std::fclose(in);
        file_error(code);
    }
    char buffer[65536];
    bool failed = false;
    for (;;) {
        std::size_t n = std::fread(buffer, 1, sizeof buffer, in);
        if (n == 0) break;
        if (std::fwrite(buffer, 1, n, out) != n) {
            failed = true;
            break;
        }
    }
    failed = failed || std::ferror(in) != 0;
    std::fclose(in);
    if (std::fclose(out) != 0) failed = true;
    if (failed) error(err_write);
}

}  // namespace

std::vector<star_command> star_table = {
    {"REM", star_nothing},     {"FLOAT", star_float},   {"FONT", star_nothing},  {"ESC", star_esc},
    {"CAT", star_cat},         {".", star_cat},         {"DIR", star_dir},       {"MKDIR", star_mkdir},
    {"RMDIR", star_rmdir},     {"DELETE", star_delete}, {"RENAME", star_rename}, {"COPY", star_copy},
};

namespace {

// True when the host has a program of that name on its PATH.
bool host_has(const std::string& word) {
    const char* path = std::getenv("PATH");
    if (path == nullptr) return false;
    std::string all = path;
    std::size_t start = 0;
    while (start <= all.size()) {
        std::size_t end = all.find(':', start);
        if (end == std::string::npos) end = all.size();
        std::string folder = all.substr(start, end - start);
        if (folder.empty()) folder = ".";
        if (access((folder + "/" + word).c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

bool run_star_command(const char* command, std::string& out) {
    if (*command == '|') return true;   // a comment
    std::string word;
    const char* p = command;
    if (*p == '.') {
        word = ".";
        p++;
    } else {
        while (std::isalpha(static_cast<unsigned char>(*p))) word += *p++;
    }
    if (word.empty() || (*p != 0 && *p != ' ' && *p != '\t' && word != "." && word != "REM")) return false;
    std::string upper = word;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    for (const star_command& row : star_table) {
        if (upper != row.name) continue;
        bool lower_case = std::none_of(word.begin(), word.end(), [](unsigned char c) { return std::isupper(c); });
        if (lower_case && word != "." && host_has(word)) return false;   // the host's own program
        row.run(p, out);
        return true;
    }
    return false;
}
