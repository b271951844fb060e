#pragma once
// Cards as the driver's `state` names them ("10 ♥", "A ♠"): rank 1–13 and suit 0–3 in the
// game's order (♣ ♦ ♠ ♥), red for ♦ and ♥.
#include <optional>
#include <string>

struct TableCard {
    int rank = 0;
    int suit = 0;
    bool IsRed() const { return suit == 1 || suit == 3; }
    bool operator==(const TableCard&) const = default;
};

namespace TableCards {
std::optional<TableCard> Parse(const std::string& name);
std::string Name(TableCard card);
// The ASCII name a deal text uses for a rank ("A", "2" … "10", "J", "Q", "K").
std::string RankText(int rank);
}  // namespace TableCards
