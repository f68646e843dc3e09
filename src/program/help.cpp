// help.cpp - finding an entry of the built-in manual by the word given to HELP.
// A name matches whatever its case and spacing; failing that, the nearest names are offered.

#include "program/help.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <utility>

namespace {

// Upper case, single blanks, no blanks at the ends, no "(" at the end: "mid$ (" is "MID$".
std::string normalise(const std::string& text) {
    std::string out;
    for (char c : text) {
        unsigned char u = static_cast<unsigned char>(c);
        if (std::isspace(u)) {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += char(std::toupper(u));
        }
    }
    while (!out.empty() && (out.back() == ' ' || out.back() == '(')) out.pop_back();
    return out;
}

std::vector<std::string> keys_of(const manual_entry& entry) {
    std::vector<std::string> keys;
    std::string key;
    for (const char* p = entry.keys;; ++p) {
        if (*p == '|' || *p == '\0') {
            if (!key.empty()) keys.push_back(key);
            key.clear();
            if (*p == '\0') break;
        } else {
            key += *p;
        }
    }
    return keys;
}

// The edit distance of two names, with a prefix of the longer one counting as close.
std::size_t distance(const std::string& a, const std::string& b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

constexpr std::size_t nearest_shown = 6;

}  // namespace

const manual_entry* find_manual_entry(const std::string& word, std::vector<std::string>& nearest) {
    std::string wanted = normalise(word);
    std::vector<std::pair<std::size_t, std::string>> scored;
    for (unsigned i = 0; i < manual_entry_count; ++i) {
        for (const std::string& key : keys_of(manual_entries[i])) {
            std::string name = normalise(key);
            if (name == wanted) return &manual_entries[i];
            std::size_t score = distance(wanted, name);
            if (name.compare(0, wanted.size(), wanted) == 0 || wanted.compare(0, name.size(), name) == 0)
                score = std::min<std::size_t>(score, 1);
            scored.emplace_back(score, key);
        }
    }
    std::stable_sort(scored.begin(), scored.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Names within a few edits (more for a long word); the three closest when none is.
    std::size_t close = std::max<std::size_t>(3, wanted.size() / 2);
    nearest.clear();
    for (const auto& [score, key] : scored) {
        if (nearest.size() == nearest_shown || (score > close && nearest.size() >= 3)) break;
        if (std::find(nearest.begin(), nearest.end(), key) == nearest.end()) nearest.push_back(key);
    }
    return nullptr;
}
