#pragma once
// Reads a gettext PO file, the format translators' tools open: msgid / msgstr pairs of quoted
// strings (continued on following lines), with C escapes. Comments, the header entry, fuzzy
// entries and untranslated ones (empty msgstr) add nothing; msgctxt is read and ignored.
// A plural entry keeps every form (msgstr[0], msgstr[1], ...), its first also as the singular.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct PoFile {
    std::map<std::string, std::string, std::less<>> translations;  // English text → translation
    // English singular → the forms, in the order of the language's plural rule
    std::map<std::string, std::vector<std::string>, std::less<>> plurals;

    // None, with the reason in `error`, when the text is not a PO file.
    static std::optional<PoFile> Parse(const std::string& text, std::string& error);
    static std::optional<PoFile> Read(const std::filesystem::path& file, std::string& error);
};

}  // namespace engine
