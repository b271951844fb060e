/*
 * Replays a list of moves on a plain copy of the start position and reports whether they win. The
 * start is tested first, then copied into a table. From there each move goes through the legality
 * check and, only if that returns an empty string, is applied, so every check sees the table left
 * by the moves before it. The first refused move ends the replay.
 */
#include "solver/Verifier.h"

#include <array>

namespace solver {

namespace {

struct Table {
    std::array<std::vector<Card>, Position::COLUMNS> columns;
    std::array<Card, Position::FREE_CELLS> cells{};
    // Holds the highest rank laid on each suit, which is also the number of its cards at home: 0
    // for none, 13 for a full suit.
    std::array<int, Card::SUITS> foundations{};
};

// Empty when the move is legal on `table`.
std::string Check(const Table& table, const Move& move) {
    if (move.count != 1) return "moves more than one card";
    Card card;
    if (Move::IsColumn(move.from)) {
        // Must come before back(), which is undefined on an empty vector.
        if (table.columns[move.from].empty()) return "takes from an empty column";
        card = table.columns[move.from].back();
    } else if (Move::IsFreeCell(move.from)) {
        card = table.cells[move.from - Move::FIRST_FREE_CELL];
        if (card.IsNone()) return "takes from an empty free cell";
    } else {
        return "takes from a foundation";
    }
    if (Move::IsColumn(move.to)) {
        const auto& target = table.columns[move.to];
        if (target.empty()) return {};
        const Card below = target.back();
        if (card.Rank() + 1 != below.Rank()) return card.Text() + " is not one rank below " + below.Text();
        if (card.IsRed() == below.IsRed()) return card.Text() + " has the colour of " + below.Text();
        return {};
    }
    if (Move::IsFreeCell(move.to)) {
        if (!table.cells[move.to - Move::FIRST_FREE_CELL].IsNone()) return "the free cell is taken";
        return {};
    }
    // With 3 on the suit's foundation only its 4 passes; with 0 only the ace does.
    if (card.Rank() != table.foundations[card.Suit()] + 1) return card.Text() + " cannot go home yet";
    return {};
}

// Tests nothing itself: the move must have passed Check on this same table, or pop_back could run
// on an empty column.
void Play(Table& table, const Move& move) {
    Card card;
    if (Move::IsColumn(move.from)) {
        card = table.columns[move.from].back();
        table.columns[move.from].pop_back();
    } else {
        card = table.cells[move.from - Move::FIRST_FREE_CELL];
        table.cells[move.from - Move::FIRST_FREE_CELL] = Card();
    }
    if (Move::IsColumn(move.to)) {
        table.columns[move.to].push_back(card);
    } else if (Move::IsFreeCell(move.to)) {
        table.cells[move.to - Move::FIRST_FREE_CELL] = card;
    } else {
        ++table.foundations[card.Suit()];
    }
}

}  // namespace

Verdict Verifier::Replay(const Position& start, const std::vector<Move>& moves) {
    Verdict verdict;
    const std::string problem = start.Problem();
    if (!problem.empty()) {
        verdict.error = "the start position is not a deck: " + problem;
        return verdict;
    }
    Table table;
    // Rows are pushed from 0 up, so back() is the card of the last row, the one free to move.
    for (int column = 0; column < Position::COLUMNS; ++column) {
        for (int row = 0; row < start.Height(column); ++row) table.columns[column].push_back(start.At(column, row));
    }
    for (int cell = 0; cell < Position::FREE_CELLS; ++cell) table.cells[cell] = start.FreeCell(cell);
    for (int suit = 0; suit < Card::SUITS; ++suit) table.foundations[suit] = start.Foundation(suit);

    for (std::size_t i = 0; i < moves.size(); ++i) {
        const std::string fault = Check(table, moves[i]);
        if (!fault.empty()) {
            verdict.error = "move " + std::to_string(i + 1) + " (" + moves[i].Notation() + ") " + fault;
            break;
        }
        Play(table, moves[i]);
    }
    // Also counted after an illegal move, giving the cards home up to that point.
    for (int rank : table.foundations) verdict.cardsOnFoundations += rank;
    // Legal moves that stop short leave the error empty and won false.
    verdict.won = verdict.error.empty() && verdict.cardsOnFoundations == 52;
    return verdict;
}

}  // namespace solver
