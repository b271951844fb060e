/*
 * Replays short move lists on a five-card endgame and checks what the verdict says: whether the
 * game is won, the error text and the number of cards home. Each list is replayed on a newly built
 * board, so no case depends on another.
 */
#include <gtest/gtest.h>

#include "Boards.h"
#include "solver/Verifier.h"

namespace {

// Five cards left: K♣ with Q♥ on it, Q♣, J♣, and K♥ in the first free cell.
const char* ENDGAME =
    "Foundations: C-T D-K S-K H-J\n"
    "Freecells: KH\n"
    "KC QH\n"
    "QC\n"
    "JC\n";

solver::Verdict Replay(const std::string& moves) {
    return solver::Verifier::Replay(Board(ENDGAME), Moves(moves));
}

// The 47 cards already home plus these five make 52; K♣ comes free only after Q♥ has left it.
TEST(Verifier, AcceptsAWinningReplay) {
    const auto verdict = Replay("3h 2h 1h 1h ah");
    EXPECT_TRUE(verdict.won) << verdict.error;
    EXPECT_EQ(verdict.cardsOnFoundations, 52);
}

TEST(Verifier, NamesTheFirstIllegalMove) {
    const struct {
        const char* moves;
        const char* error;
    } cases[] = {
        {"2h", "move 1 (2h) QC cannot go home yet"},
        {"31 32", "move 2 (32) takes from an empty column"},
        {"32", "move 1 (32) JC has the colour of QC"},
        {"12", "move 1 (12) QH is not one rank below QC"},
        {"a1", "move 1 (a1) KH is not one rank below QH"},
        {"bh", "move 1 (bh) takes from an empty free cell"},
        {"2a", "move 1 (2a) the free cell is taken"},
        {"4h", "move 1 (4h) takes from an empty column"},
    };
    // K♥ on Q♥ breaks both the rank and the colour rule, and the rank is what the error names.
    for (const auto& c : cases) {
        const auto verdict = Replay(c.moves);
        EXPECT_FALSE(verdict.won) << c.moves;
        EXPECT_EQ(verdict.error, c.error) << c.moves;
    }
}

TEST(Verifier, RefusesRunMovesAndPositionsThatAreNotADeck) {
    // K♣ Q♥ is a proper run and column 4 is empty, so only the card count can be refused.
    const auto run = solver::Verifier::Replay(Board(ENDGAME), {{0, 3, 2}});
    EXPECT_EQ(run.error, "move 1 (14) moves more than one card");
    const auto notADeck = solver::Verifier::Replay(solver::Position(), {});
    EXPECT_EQ(notADeck.error, "the start position is not a deck: the card AC is missing");
}

TEST(Verifier, ALegalReplayThatStopsShortIsNotAWin) {
    const auto verdict = Replay("3h 2h");
    EXPECT_TRUE(verdict.error.empty()) << verdict.error;
    EXPECT_FALSE(verdict.won);
    EXPECT_EQ(verdict.cardsOnFoundations, 49);
}

}  // namespace
