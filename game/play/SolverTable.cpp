/*
 * Translates between the game's table and the solver's. PositionOf hands the whole table over as a
 * solver position, and TableMove turns a move found there back into one for the game. The solver
 * keeps foundations by suit while the game lets a suit start on any empty pile, so the way back
 * has to look the pile up.
 */
#include "game/play/SolverTable.h"

#include "game/rules/Rules.h"

namespace SolverTable {
namespace {

solver::Card SolverCard(const rules::TableCard& card) { return {card.Rank(), static_cast<int>(card.suit)}; }

// The pile that already holds the suit wins over an empty one, even if the empty one comes first:
// with pile 0 empty and hearts on pile 1, a heart goes to 1. Nothing when neither exists.
std::optional<rules::Place> FoundationFor(const rules::TableCard& card, const rules::Table& table) {
    std::optional<rules::Place> empty;
    for (int i = 0; i < rules::FOUNDATIONS; ++i) {
        const rules::PileCards& pile = table.foundations[i];
        if (!pile.empty() && pile.back().suit == card.suit) return rules::Place::Foundation(i);
        if (pile.empty() && !empty) empty = rules::Place::Foundation(i);
    }
    return empty;
}

}  // namespace

solver::Position PositionOf(const rules::Table& table) {
    solver::Position position;
    for (int column = 0; column < rules::COLUMNS; ++column)
        for (const rules::TableCard& card : table.columns[column]) position.PushToColumn(column, SolverCard(card));
    for (int cell = 0; cell < rules::FREECELLS; ++cell)
        if (!table.freecells[cell].empty()) position.SetFreeCell(cell, SolverCard(table.freecells[cell].back()));
    // The top card tells all: its suit picks the solver's foundation and its rank says how far
    // that has come.
    for (const rules::PileCards& foundation : table.foundations)
        if (!foundation.empty())
            position.SetFoundation(static_cast<int>(foundation.back().suit), foundation.back().Rank());
    return position;
}

std::optional<rules::Move> TableMove(const solver::Move& move, const rules::Table& table) {
    // The solver numbers its places in one row, columns, then free cells, then the foundation, so
    // this refuses moves off a foundation and numbers past the end.
    if (move.from >= solver::Move::FOUNDATION || move.to > solver::Move::FOUNDATION) return std::nullopt;
    const auto place = [](std::uint8_t p) {
        return solver::Move::IsColumn(p) ? rules::Place::Column(p) : rules::Place::Freecell(p - solver::Move::FIRST_FREE_CELL);
    };
    rules::Move tableMove{place(move.from), {}, move.count};
    const rules::PileCards& from = table.Pile(tableMove.from);
    if (from.size() < static_cast<std::size_t>(move.count)) return std::nullopt;
    if (move.to == solver::Move::FOUNDATION) {
        const std::optional<rules::Place> home = FoundationFor(from.back(), table);
        if (!home) return std::nullopt;
        tableMove.to = *home;
    } else {
        tableMove.to = place(move.to);
    }
    // The game's own rules have the last word, so a move that does not fit this table gives
    // nothing.
    if (!rules::IsMovable(table, tableMove.from, move.count) || !rules::Accepts(table, tableMove)) return std::nullopt;
    return tableMove;
}

}  // namespace SolverTable
