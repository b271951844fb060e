#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace solver {

// One byte per card so that positions stay small and cheap to copy: the rank (1..13) in the
// upper bits, the suit in the lower two. Suits are numbered as in the deal text
// (0 clubs, 1 diamonds, 2 spades, 3 hearts), so the red suits are the odd ones.
// Code 0 means "no card".
class Card {
public:
    static constexpr int SUITS = 4;
    static constexpr int RANKS = 13;

    constexpr Card() = default;
    constexpr Card(int rank, int suit) : _code(static_cast<std::uint8_t>(rank << 2 | suit)) {}
    static constexpr Card FromCode(std::uint8_t code) {
        Card card;
        card._code = code;
        return card;
    }

    constexpr std::uint8_t Code() const { return _code; }
    constexpr int Rank() const { return _code >> 2; }
    constexpr int Suit() const { return _code & 3; }
    constexpr bool IsRed() const { return (_code & 1) != 0; }
    constexpr bool IsNone() const { return _code == 0; }
    // Whether this card may lie on `below` in a column: one rank lower, the other colour.
    constexpr bool FitsOn(Card below) const {
        return Rank() + 1 == below.Rank() && IsRed() != below.IsRed();
    }
    constexpr bool operator==(const Card&) const = default;

    // "AC", "TD", "KH": rank A 2..9 T J Q K, suit C D S H.
    std::string Text() const;
    // Accepts the text above in either case, and "10" for the ten.
    static std::optional<Card> Parse(std::string_view text);

private:
    std::uint8_t _code = 0;
};

}  // namespace solver
