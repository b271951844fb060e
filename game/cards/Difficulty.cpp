/*
 * Sorts solution lengths into levels and turns levels into saved keys and captions.
 */
#include "game/cards/Difficulty.h"

#include "engine/platform/Localization.h"

namespace Difficulties {

// Bounds are inclusive: 86 is Easy, 87 Medium, 96 Hard and 97 Expert.
Difficulty ForRunMoves(int runMoves) {
    if (runMoves <= EASY_MOST_RUN_MOVES) return Difficulty::Easy;
    if (runMoves <= MEDIUM_MOST_RUN_MOVES) return Difficulty::Medium;
    if (runMoves <= HARD_MOST_RUN_MOVES) return Difficulty::Hard;
    return Difficulty::Expert;
}

std::string_view Key(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy: return "easy";
        case Difficulty::Medium: return "medium";
        case Difficulty::Hard: return "hard";
        case Difficulty::Expert: return "expert";
    }
    // Reached only by a number cast to the enum that matches no member.
    return "medium";
}

// Compares through Key, so both directions share one spelling; case matters, and an unknown key
// gives none.
std::optional<Difficulty> FromKey(std::string_view key) {
    for (Difficulty difficulty : ALL)
        if (Key(difficulty) == key) return difficulty;
    return std::nullopt;
}

const char* Caption(Difficulty difficulty) {
    switch (difficulty) {
        // N_ only marks the caption for translation; the English text is returned.
        case Difficulty::Easy: return N_("Easy");
        case Difficulty::Medium: return N_("Medium");
        case Difficulty::Hard: return N_("Hard");
        case Difficulty::Expert: return N_("Expert");
    }
    return N_("Medium");
}

}  // namespace Difficulties
