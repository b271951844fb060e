/*
 * Turns PO text into the translation map line by line. A keyword line picks the string it fills, a
 * field of the current entry or a scratch string for dropped parts, and bare quoted lines add to
 * that same string. An entry is stored only when the next begins or the text ends, as later lines
 * may still extend it. A bad line ends the parse with no partial result.
 */
#include "engine/platform/PoFile.h"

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
    bool fuzzy = false, hasId = false;
};

}  // namespace

std::optional<PoFile> PoFile::Parse(const std::string& text, std::string& error) {
    PoFile po;
    Entry entry;
    std::string* continuing = nullptr;  // the string that a bare quoted line continues
    bool nextFuzzy = false;
    std::string ignored;  // context and plural forms: read, checked and dropped
    auto finish = [&] {
        // The header's empty id drops it here. A long text may also start with an empty msgid, but
        // its continuation lines have filled the id by now. If an id occurs twice, even under
        // different contexts, the later translation wins.
        if (entry.hasId && !entry.id.empty() && !entry.str.empty() && !entry.fuzzy) po.translations[entry.id] = entry.str;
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
            // The flag precedes its entry, while the previous one is still open, so it is held
            // until the next msgid.
            if (view.starts_with("#,") && view.find("fuzzy") != std::string_view::npos) nextFuzzy = true;
            continue;
        }
        auto keyword = [&](std::string_view word) {
            // The character after the word must be a space or a quote, so msgid does not match a
            // msgid_plural line.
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
        } else if (keyword("msgstr") || keyword("msgstr[0]")) {
            target = &entry.str;
            rest = view.substr(view[6] == '[' ? 9 : 6);
        } else if (view.starts_with("msgstr[")) {
            target = &ignored;
            // Without a closing bracket, npos + 1 wraps to 0 and Quoted gets the whole line, which
            // it rejects for not starting with a quote.
            rest = view.substr(view.find(']') + 1);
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
    // The last entry has no successor to finish it.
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
