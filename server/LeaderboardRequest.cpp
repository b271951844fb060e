/*
 * Turns a raw request path into a typed command or a refusal text. ParseRequest splits the path at
 * each "/" and only then decodes the pieces, picks the command by its verb and the number of
 * pieces, and checks numbers, text and name before returning. NameProblem and TextProblem both
 * read their input through CodePoints, and an empty result from them means the value is accepted.
 * Nothing is kept between calls, so threads may parse at the same time.
 */
#include "server/LeaderboardRequest.h"

#include <charconv>
#include <optional>
#include <vector>

namespace leaderboards {

namespace {

// The value 0 to 15 of a hexadecimal digit in either case, or -1 for any other character.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Percent escapes decoded; a '+' stays a '+' in a path. None for a broken escape.
std::optional<std::string> Unescape(std::string_view piece) {
    std::string out;
    for (std::size_t i = 0; i < piece.size(); ++i) {
        if (piece[i] != '%') {
            out += piece[i];
            continue;
        }
        // A digit past the end counts as -1, so a piece ending in "%4" is refused. "%2F" gives 2 *
        // 16 + 15 = 47, the "/".
        const int high = i + 1 < piece.size() ? HexValue(piece[i + 1]) : -1;
        const int low = i + 2 < piece.size() ? HexValue(piece[i + 2]) : -1;
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        // Skips the two digits; the loop's own step skips the "%".
        i += 2;
    }
    return out;
}

// Empty pieces are kept: "/lb/x/" gives "", "lb", "x" and "". The views point into the path, which
// must outlive them.
std::vector<std::string_view> Split(std::string_view path) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = path.find('/', start);
        pieces.push_back(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos) return pieces;
        start = slash + 1;
    }
}

// A whole decimal number with an optional "-". At most 18 characters are taken, which always fit
// in 64 bits, so overflow cannot occur.
std::optional<std::int64_t> Number(std::string_view text) {
    std::int64_t value = 0;
    if (text.empty() || text.size() > 18) return std::nullopt;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end must be reached too, otherwise "12a" would pass as 12.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The code points of valid UTF-8 text; none when it is not valid (overlong forms and
// surrogates included).
std::optional<std::u32string> CodePoints(const std::string& s) {
    std::u32string points;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the number of bytes that follow it. A continuation byte
        // in lead position gives -1.
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        // Also refuses a sequence cut off by the end of the string, which keeps the reads below in
        // range.
        if (extra < 0 || i + extra >= s.size()) return std::nullopt;
        // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three further
        // bytes. For C3 A9 that is 3, and (3 << 6) | 0x29 gives 0xE9.
        std::uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            cp = (cp << 6) | (next & 0x3F);
        }
        static constexpr std::uint32_t MIN[] = {0, 0x80, 0x800, 0x10000};
        // The smallest value allowed for each length refuses overlong forms: C0 AF decodes to
        // 0x2F, below 0x80.
        if (cp < MIN[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
        points += static_cast<char32_t>(cp);
        i += extra + 1;
    }
    return points;
}

// NUL, the C0 and C1 control characters and DEL: nothing a row or a page may hold.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// Characters that make a name look like another one: bidirectional marks, embeddings,
// overrides and isolates, and the invisible joiners and spaces.
bool IsInvisibleOrBidi(char32_t c) {
    return c == 0x061C || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2060 && c <= 0x2069) || c == 0xFEFF;
}

// Writes a refusal reason when an entry's text cannot be stored the same way on every store.
std::string TextProblem(const std::string& text) {
    // This limit counts bytes, while the one for names counts code points.
    if (text.size() > MAX_TEXT_BYTES) return "text longer than " + std::to_string(MAX_TEXT_BYTES) + " bytes";
    const auto points = CodePoints(text);
    if (!points) return "text is not UTF-8";
    for (char32_t c : *points)
        if (IsControl(c) || c == '|') return "text with a forbidden character";
    return {};
}

}  // namespace

std::string NameProblem(const std::string& name) {
    if (name.empty()) return "empty player name";
    const auto points = CodePoints(name);
    if (!points) return "player name is not UTF-8";
    // Counted in code points, so a two-byte letter counts once.
    if (points->size() > MAX_NAME_CHARACTERS) return "player name longer than " + std::to_string(MAX_NAME_CHARACTERS) + " characters";
    for (char32_t c : *points)
        if (IsControl(c) || IsInvisibleOrBidi(c) || c == '|' || c == '/') return "player name with a forbidden character";
    return {};
}

std::variant<ParsedRequest, std::string> ParseRequest(std::string_view rawPath) {
    // Measured before the query is cut off, so a query passed in counts towards the limit.
    if (rawPath.size() > MAX_PATH_BYTES) return std::string("path too long");
    if (const auto query = rawPath.find('?'); query != std::string_view::npos) rawPath = rawPath.substr(0, query);
    // At least four pieces are required, so args below holds the code and the verb, and the
    // subtraction for `count` cannot wrap round.
    const auto pieces = Split(rawPath);
    // "", "lb", code, command, arguments...
    if (pieces.size() < 4 || !pieces[0].empty() || pieces[1] != "lb") return std::string("unknown request");
    std::vector<std::string> args;
    for (std::size_t i = 2; i < pieces.size(); ++i) {
        auto piece = Unescape(pieces[i]);
        if (!piece) return std::string("bad escape in path");
        args.push_back(std::move(*piece));
    }
    ParsedRequest request{args[0], ReadBoardCommand{false}};
    const std::string& verb = args[1];
    // For "/lb/C/add/N/5/60/T" there are eight pieces, six args and a count of 4: the name is
    // args[2], the score args[3], the seconds args[4] and the text args[5].
    const std::size_t count = args.size() - 2;  // pieces after the verb
    if (verb == "pipe-seconds" && count == 0) {
        request.command = ReadBoardCommand{false};
    } else if (verb == "pipe-seconds-asc" && count == 0) {
        request.command = ReadBoardCommand{true};
    } else if (verb == "pipe-get" && (count == 1 || (count == 2 && args[3].empty()))) {
        // One empty piece after the name is allowed, which is what the trailing "/" leaves behind.
        request.command = ReadOneCommand{args[2]};
    } else if (verb == "delete" && count == 1) {
        request.command = DeleteCommand{args[2]};
    } else if (verb == "add" && (count == 3 || count == 4)) {
        const auto score = Number(args[3]);
        const auto seconds = Number(args[4]);
        if (!score || !seconds) return std::string("score and seconds must be whole numbers");
        // Number lets "-5" through, so the lower bound is tested here as well as the upper one.
        if (*score < 0 || *score > MAX_VALUE || *seconds < 0 || *seconds > MAX_VALUE)
            return "score and seconds must lie in 0 to " + std::to_string(MAX_VALUE);
        AddCommand add{args[2], *score, *seconds, count == 4 ? args[5] : std::string()};
        if (std::string problem = TextProblem(add.text); !problem.empty()) return problem;
        request.command = std::move(add);
    } else {
        return std::string("unknown request");
    }
    // Picks the name out of whichever command has one, at compile time; a board read gives null
    // and skips the check. A new command with a member `name` is covered without a change here.
    if (const std::string* name = std::visit(
            [](const auto& c) -> const std::string* {
                if constexpr (requires { c.name; }) return &c.name;
                else return nullptr;
            },
            request.command)) {
        if (std::string problem = NameProblem(*name); !problem.empty()) return problem;
    }
    return request;
}

}  // namespace leaderboards
