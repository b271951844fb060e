/*
 * Translates moves to and from two-character notation, one character per place, and lists of them
 * to and from a line of text. Parsing checks the form only; whether a move is legal depends on a
 * board, which is not known here.
 */
#include "solver/Move.h"

#include <cctype>

namespace solver {

namespace {

char PlaceLetter(std::uint8_t place) {
    if (Move::IsColumn(place)) return static_cast<char>('1' + place);
    if (Move::IsFreeCell(place)) return static_cast<char>('a' + place - Move::FIRST_FREE_CELL);
    return 'h';
}

// The inverse of PlaceLetter, in either case: "B" gives place 9, the second free cell.
std::optional<std::uint8_t> ParsePlace(char letter) {
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    if (lower >= '1' && lower <= '8') return Move::Column(lower - '1');
    if (lower >= 'a' && lower <= 'd') return Move::FreeCell(lower - 'a');
    if (lower == 'h') return Move::FOUNDATION;
    return std::nullopt;
}

}  // namespace

// The count is not written, so a run move would lose its length here.
std::string Move::Notation() const { return {PlaceLetter(from), PlaceLetter(to)}; }

std::optional<Move> Move::Parse(std::string_view notation) {
    if (notation.size() != 2) return std::nullopt;
    const auto from = ParsePlace(notation[0]);
    const auto to = ParsePlace(notation[1]);
    // Cards never leave a foundation, so "h3" is refused while "3h" is read.
    if (!from || !to || *from == FOUNDATION || *from == *to) return std::nullopt;
    return Move{*from, *to, 1};
}

std::string Move::FormatList(const std::vector<Move>& moves) {
    std::string text;
    for (const Move& move : moves) {
        if (!text.empty()) text += ' ';
        text += move.Notation();
    }
    return text;
}

// Empty or blank text is a valid list of no moves. The number in an error counts the tokens from
// 1.
std::optional<std::vector<Move>> Move::ParseList(std::string_view text, std::string* error) {
    std::vector<Move> moves;
    std::size_t at = 0;
    while (at < text.size()) {
        if (std::isspace(static_cast<unsigned char>(text[at]))) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
        const std::string_view token = text.substr(at, end - at);
        const auto move = Parse(token);
        if (!move) {
            if (error) {
                *error = "move " + std::to_string(moves.size() + 1) + " \"" + std::string(token) +
                         "\" is not a move";
            }
            return std::nullopt;
        }
        moves.push_back(*move);
        at = end;
    }
    return moves;
}

}  // namespace solver
