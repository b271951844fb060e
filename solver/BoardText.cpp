/*
 * Converts between the text of a board and a Position. Read goes through the lines once: labelled
 * lines fill the free cells and the foundations, and every other line that counts fills the next
 * column, so the order of the column lines is what numbers them. The board as a whole is judged
 * only after the last line, because the labelled lines may stand anywhere. Write produces text in
 * the form Read accepts.
 */
#include "solver/BoardText.h"

#include <cctype>
#include <sstream>
#include <vector>

namespace solver {

namespace {

std::vector<std::string> Words(std::string_view line) {
    std::istringstream stream{std::string(line)};
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

std::optional<Position> Fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return std::nullopt;
}

// The index of a letter is the suit number of Card, so S is 2 and H is 3.
constexpr std::string_view SUIT_LETTERS = "CDSH";
// The index is the rank itself: 0 for an empty foundation, 1 for A, 10 for T, 13 for K.
constexpr std::string_view RANK_LETTERS = "0A23456789TJQK";

// "0" for an empty foundation, else a rank as in a card's text.
std::optional<int> FoundationRank(const std::string& text) {
    if (text == "10") return 10;
    if (text.size() != 1) return std::nullopt;
    const auto rank = RANK_LETTERS.find(static_cast<char>(std::toupper(text[0])));
    if (rank == std::string_view::npos) return std::nullopt;
    return static_cast<int>(rank);
}

// A game builds no column taller than 19 cards: 7 dealt, the last a King, and Queen to Ace on
// it. A card at row r (from 0) was dealt (r < 7) or laid on a card one rank higher at row
// r - 1, so r + rank never exceeds 19 on a board a game reaches; a board where it does would
// also let moves grow a column past what a position holds.
constexpr int LONGEST_COLUMN = 19;
static_assert(LONGEST_COLUMN < Position::COLUMN_CAPACITY);

// Names the first card whose row and rank add up to more than 19, or gives an empty string. A
// Queen (12) at row 7 passes with 19; at row 8 it makes 20 and the board is refused. Rows count
// from 0 here and from 1 in the message.
std::string UnreachableColumn(const Position& position) {
    for (int column = 0; column < Position::COLUMNS; ++column)
        for (int row = 0; row < position.Height(column); ++row) {
            const Card card = position.At(column, row);
            if (row + card.Rank() > LONGEST_COLUMN)
                return "column " + std::to_string(column + 1) + " cannot occur in a game: " + card.Text() + " at row " +
                       std::to_string(row + 1) + " could carry it past " + std::to_string(LONGEST_COLUMN) + " cards";
        }
    return {};
}

}  // namespace

std::optional<Position> BoardText::Read(std::string_view text, std::string* error) {
    Position position;
    int column = 0;
    std::istringstream stream{std::string(text)};
    for (std::string line; std::getline(stream, line);) {
        std::string_view rest = line;
        while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
        if (rest.empty() || rest.front() == '#') continue;
        if (StartsWith(rest, "Freecells:")) {
            const auto words = Words(rest.substr(10));
            if (words.size() > Position::FREE_CELLS) return Fail(error, "more than four free cells");
            for (std::size_t cell = 0; cell < words.size(); ++cell) {
                // A dash still uses up its place: "- 8D" puts the card into the second cell.
                if (words[cell] == "-") continue;
                const auto card = Card::Parse(words[cell]);
                if (!card) return Fail(error, "\"" + words[cell] + "\" is not a card");
                position.SetFreeCell(static_cast<int>(cell), *card);
            }
            continue;
        }
        if (StartsWith(rest, "Foundations:")) {
            for (const std::string& word : Words(rest.substr(12))) {
                // "H-10" gives suit 3 and, from the text after the dash, rank 10. The length test
                // comes first so that word[1] and substr(2) stay within the word.
                const auto suit = word.size() >= 3 && word[1] == '-'
                                      ? SUIT_LETTERS.find(static_cast<char>(std::toupper(word[0])))
                                      : std::string_view::npos;
                const auto rank = FoundationRank(word.size() >= 3 ? word.substr(2) : "");
                if (suit == std::string_view::npos || !rank) {
                    return Fail(error, "\"" + word + "\" is not a foundation such as H-5");
                }
                position.SetFoundation(static_cast<int>(suit), *rank);
            }
            continue;
        }
        // A lone colon leaves no words, but the line is still counted as a column below.
        if (rest.front() == ':') rest.remove_prefix(1);
        if (column == Position::COLUMNS) return Fail(error, "more than eight columns");
        for (const std::string& word : Words(rest)) {
            const auto card = Card::Parse(word);
            if (!card) return Fail(error, "\"" + word + "\" is not a card");
            // PushToColumn does not check for room itself, so a full column has to be caught here.
            if (position.Height(column) == Position::COLUMN_CAPACITY) {
                return Fail(error, "column " + std::to_string(column + 1) + " is too long");
            }
            position.PushToColumn(column, *card);
        }
        ++column;
    }
    std::string problem = position.Problem();
    if (problem.empty()) problem = UnreachableColumn(position);
    if (!problem.empty()) return Fail(error, problem);
    return position;
}

std::string BoardText::Write(const Position& position) {
    std::string text = "Foundations:";
    for (int suit = 0; suit < Card::SUITS; ++suit) {
        text += ' ';
        text += SUIT_LETTERS[suit];
        text += '-';
        text += RANK_LETTERS[position.Foundation(suit)];
    }
    text += "\nFreecells:";
    for (int cell = 0; cell < Position::FREE_CELLS; ++cell) {
        text += ' ';
        text += position.FreeCell(cell).IsNone() ? "-" : position.FreeCell(cell).Text();
    }
    text += '\n';
    for (int column = 0; column < Position::COLUMNS; ++column) {
        text += ':';
        // An empty column comes out as a lone colon; a blank line would be skipped by Read and
        // shift the later columns left.
        for (int row = 0; row < position.Height(column); ++row) text += ' ' + position.At(column, row).Text();
        text += '\n';
    }
    return text;
}

}  // namespace solver
