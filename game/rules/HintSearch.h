#pragma once
// The hint: one useful move, searched in passes of falling worth.
#include <optional>

#include "game/rules/Table.h"

namespace rules {

// Passes in order: a foundation; building on another column (never splitting a longer
// ordered run to join a shorter one); an empty column (not for a run that already reaches
// down to its column's bottom); and only when none of these exists, a column card to a free
// cell. Within a pass the first movable run wins, and only its first accepting slot counts.
std::optional<Move> FindHint(const Table& table);

}  // namespace rules
