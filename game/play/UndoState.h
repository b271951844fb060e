#pragma once
// One undo entry: the move that made the position on the table, or none for a position that
// was put there (the deal). Undoing plays the move's inverse.
#include <optional>

#include "game/rules/Table.h"

struct UndoState {
    std::optional<rules::Move> move;
};
