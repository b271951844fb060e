#pragma once
// The table as a value: eight columns, four free cells and four foundations, each a pile
// listed from its bottom card up. Moves are values too; the display only animates them.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/cards/Card.h"

namespace rules {

inline constexpr int COLUMNS = 8;
inline constexpr int FREECELLS = 4;
inline constexpr int FOUNDATIONS = 4;

struct TableCard {
    Card::Value value{};
    Card::Suit suit = Card::Suit::Club;

    static TableCard Of(const Card& card) { return {card.value, card.suit}; }
    int Rank() const { return static_cast<int>(value); }
    bool IsRed() const { return suit == Card::Suit::Diamond || suit == Card::Suit::Heart; }
    bool operator==(const TableCard&) const = default;
};

enum class PlaceKind : std::uint8_t { Column, Freecell, Foundation };

struct Place {
    PlaceKind kind = PlaceKind::Column;
    int index = 0;

    static Place Column(int i) { return {PlaceKind::Column, i}; }
    static Place Freecell(int i) { return {PlaceKind::Freecell, i}; }
    static Place Foundation(int i) { return {PlaceKind::Foundation, i}; }
    bool operator==(const Place&) const = default;
};

// `count` cards taken from the top of `from` and laid, in the same order, on `to`.
struct Move {
    Place from;
    Place to;
    int count = 1;
    bool operator==(const Move&) const = default;
};

// Where a card lies: its pile and its index from the bottom of that pile.
struct Location {
    Place place;
    int index = 0;
};

using PileCards = std::vector<TableCard>;

class Table {
public:
    std::array<PileCards, COLUMNS> columns;
    std::array<PileCards, FREECELLS> freecells;  // at most one card each
    std::array<PileCards, FOUNDATIONS> foundations;

    // The deal: card i of the deck goes to column i mod 8, each on the one before.
    static Table Dealt(const std::vector<Card>& deck);

    const PileCards& Pile(Place place) const;
    PileCards& Pile(Place place);
    std::optional<Location> Find(TableCard card) const;
    int EmptyColumns() const;
    int EmptyFreecells() const;
    int CardsHome() const;
    bool IsWon() const { return CardsHome() == 52; }
    bool operator==(const Table&) const = default;
};

// Moves the cards without asking the rules (the inverse of a legal move is rarely legal);
// refuses, leaving the table as it was, a move that names a pile it cannot take from.
bool Apply(Table& table, const Move& move);
Move Inverse(const Move& move);

}  // namespace rules
