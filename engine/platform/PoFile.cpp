#include "engine/platform/PoFile.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <string_view>

namespace engine {
namespace {

// The quoted string at the start of `rest` with its escapes resolved; none when malformed.
std::optional<std::string> Quoted(std::string_view rest) {
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
    if (rest.empty() || rest.front() != '"') return std::nullopt;
    std::string out;
    for (std::size_t i = 1; i < rest.size(); ++i) {
        const char c = rest[i];
        if (c == '"') {
            // Only blanks may follow the closing quote: "a" "b" on one line is malformed.
            for (std::size_t j = i + 1; j < rest.size(); ++j)
                if (rest[j] != ' ' && rest[j] != '\t' && rest[j] != '\r') return std::nullopt;
            return out;
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        // Steps past the backslash; a line that ends there has no closing quote either.
        if (++i == rest.size()) return std::nullopt;
        switch (rest[i]) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            default: return std::nullopt;
        }
    }
    return std::nullopt;
}

struct Entry {
    std::string id, str;
    std::vector<std::string> forms;  // of a plural entry
    bool fuzzy = false, hasId = false;
};

}  // namespace

std::optional<PoFile> PoFile::Parse(const std::string& text, std::string& error) {
    PoFile po;
    Entry entry;
    std::string* continuing = nullptr;  // the string that a bare quoted line continues
    bool nextFuzzy = false;
    std::string ignored;  // the context and the English plural: read, checked and dropped
    auto finish = [&] {
        if (!entry.forms.empty()) entry.str = entry.forms.front();
        const bool complete = std::ranges::none_of(entry.forms, [](const std::string& form) { return form.empty(); });
        if (entry.hasId && !entry.id.empty() && !entry.str.empty() && !entry.fuzzy && complete) {
            po.translations[entry.id] = entry.str;
            if (!entry.forms.empty()) po.plurals[entry.id] = entry.forms;
        }
        entry = Entry{};
        ignored.clear();
        continuing = nullptr;
    };
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        std::string_view view(line);
        if (number == 1 && view.starts_with("\xEF\xBB\xBF")) view.remove_prefix(3);  // a byte-order mark
        while (!view.empty() && (view.back() == '\r' || view.back() == ' ')) view.remove_suffix(1);
        if (view.empty()) continue;
        if (view.starts_with("#")) {
            if (view.starts_with("#,") && view.find("fuzzy") != std::string_view::npos) nextFuzzy = true;
            continue;
        }
        auto keyword = [&](std::string_view word) {
            return view.starts_with(word) && view.size() > word.size() && (view[word.size()] == ' ' || view[word.size()] == '"');
        };
        std::string* target = nullptr;
        std::string_view rest;
        if (keyword("msgctxt")) {
            finish();
            target = &ignored;
            rest = view.substr(7);
        } else if (keyword("msgid")) {
            if (entry.hasId) finish();
            entry.hasId = true;
            entry.fuzzy = nextFuzzy;
            nextFuzzy = false;
            target = &entry.id;
            rest = view.substr(5);
        } else if (keyword("msgid_plural")) {
            target = &ignored;
            rest = view.substr(12);
        } else if (keyword("msgstr")) {
            target = &entry.str;
            rest = view.substr(6);
        } else if (view.starts_with("msgstr[")) {
            const std::size_t close = view.find(']');
            const std::string_view digits = view.substr(7, close == std::string_view::npos ? 0 : close - 7);
            std::size_t index = 0;  // in order from 0; no language has more than six forms
            const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
            if (digits.empty() || failure != std::errc{} || end != digits.data() + digits.size() ||
                index != entry.forms.size() || index > 5) {
                error = "line " + std::to_string(number) + ": plural forms out of order";
                return std::nullopt;
            }
            entry.forms.emplace_back();
            target = &entry.forms.back();
            rest = view.substr(close + 1);
        } else if (view.front() == '"' && continuing) {
            target = continuing;
            rest = view;
        } else {
            error = "line " + std::to_string(number) + ": not a PO line";
            return std::nullopt;
        }
        std::optional<std::string> value = Quoted(rest);
        if (!value) {
            error = "line " + std::to_string(number) + ": a malformed quoted string";
            return std::nullopt;
        }
        *target += *value;
        continuing = target;
    }
    finish();
    return po;
}

std::optional<PoFile> PoFile::Read(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open " + file.string();
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), error);
}

}  // namespace engine
