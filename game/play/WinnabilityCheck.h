#pragma once
// Whether the table can still be won, answered by our solver within a few milliseconds of CPU
// after a move, on the game's one thread. A search that runs out of its budget answers
// Unknown: only a complete search proves a position lost. A position that does not hold the
// 52 cards once each is Unknown too.
#include <cstdint>
#include <optional>

#include "tools/solver/Move.h"
#include "tools/solver/Position.h"

class WinnabilityCheck {
public:
    enum class Verdict { Unknown, Winnable, Lost };

    // Positions a check may visit (about a millisecond per 10,000 on a phone-class core) and a
    // hard cap on its time, whichever comes first.
    static constexpr std::uint64_t MAX_POSITIONS = 40'000;
    static constexpr double MAX_SECONDS = 0.006;

    struct Answer {
        Verdict verdict = Verdict::Unknown;
        // The first move of a solution: a single card, as the solver numbers places.
        std::optional<solver::Move> nextMove;
        std::uint64_t positions = 0;
    };

    static Answer Check(const solver::Position& position, std::uint64_t maxPositions = MAX_POSITIONS,
                        double maxSeconds = MAX_SECONDS);
};
