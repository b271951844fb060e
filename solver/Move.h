#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace solver {

// A move of `count` cards from one place to another. Places are numbered 0..7 for the columns,
// 8..11 for the free cells and 12 for "a foundation" (the one of the card's suit).
// Recorded solutions hold single-card moves only; the search also uses run moves (count > 1)
// between columns, which are expanded into single-card moves before they leave the solver.
struct Move {
    static constexpr std::uint8_t FIRST_FREE_CELL = 8;
    static constexpr std::uint8_t FOUNDATION = 12;

    std::uint8_t from = 0;
    std::uint8_t to = 0;
    std::uint8_t count = 1;

    static constexpr std::uint8_t Column(int index) { return static_cast<std::uint8_t>(index); }
    static constexpr std::uint8_t FreeCell(int index) {
        return static_cast<std::uint8_t>(FIRST_FREE_CELL + index);
    }
    static constexpr bool IsColumn(std::uint8_t place) { return place < FIRST_FREE_CELL; }
    static constexpr bool IsFreeCell(std::uint8_t place) {
        return place >= FIRST_FREE_CELL && place < FOUNDATION;
    }

    constexpr bool operator==(const Move&) const = default;

    // Standard notation of a single-card move: columns 1..8, free cells a..d, foundation h
    // ("3a", "38", "a8", "5h").
    std::string Notation() const;
    static std::optional<Move> Parse(std::string_view notation);

    // A solution as one line of notations separated by single blanks.
    static std::string FormatList(const std::vector<Move>& moves);
    // Reads notations separated by any whitespace; nullopt names the first bad token in `error`.
    static std::optional<std::vector<Move>> ParseList(std::string_view text, std::string* error);
};

}  // namespace solver
