// The in-game check of whether the table can still be won: it agrees with the solver's full
// answer along recorded solutions, proves a blocked table lost, and never calls a position
// lost that it could not search to the end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/play/WinnabilityCheck.h"
#include "tools/solver/BoardText.h"
#include "tools/solver/DealGenerator.h"
#include "tools/solver/DealText.h"
#include "tools/solver/Solver.h"

namespace {

const std::filesystem::path CONTENT = FREECELL_SOURCE_CONTENT_DIR;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

TEST(WinnabilityCheck, AgreesWithTheFullSearchAlongRecordedSolutions) {
    for (int deal = 1; deal <= 40; deal += 3) {
        char stem[8];
        std::snprintf(stem, sizeof stem, "%05d", deal);
        std::string error;
        const auto cards = solver::DealText::Read(ReadFile(CONTENT / "deals" / (std::string(stem) + ".json")), &error);
        ASSERT_TRUE(cards) << stem << ": " << error;
        const auto moves = solver::Move::ParseList(ReadFile(CONTENT / "solutions" / (std::string(stem) + ".txt")), &error);
        ASSERT_TRUE(moves) << stem << ": " << error;
        solver::Position position = solver::Position::FromDeal(*cards);
        for (std::size_t i = 0; i < moves->size(); ++i) {
            if (i % 12 == 0) {
                const WinnabilityCheck::Answer answer = WinnabilityCheck::Check(position, WinnabilityCheck::MAX_POSITIONS, 60);
                EXPECT_EQ(answer.verdict, WinnabilityCheck::Verdict::Winnable) << stem << " after " << i << " moves";
                EXPECT_LE(answer.positions, WinnabilityCheck::MAX_POSITIONS) << "within its budget";
                ASSERT_TRUE(answer.nextMove);
                // The move it offers keeps the game winnable.
                solver::Position after = position;
                after.Apply(*answer.nextMove);
                EXPECT_EQ(solver::Solver().Solve(after).status, solver::SolveStatus::Solved) << stem << " " << i;
            }
            position.Apply((*moves)[i]);
        }
        EXPECT_TRUE(position.IsWon());
        EXPECT_EQ(WinnabilityCheck::Check(position).verdict, WinnabilityCheck::Verdict::Winnable);
    }
}

// Every free cell holds a black card and every column ends in a black card: nothing can move,
// and no Ace is free.
std::string BlockedBoard() {
    const char* tops[] = {"KC", "KS", "QC", "QS", "JC", "JS", "TC", "TS"};
    const char* rest[] = {"AC", "AD", "AH", "AS", "2C", "2D", "2H", "2S", "3C", "3D", "3H", "3S", "4C", "4D",
                          "4H", "4S", "5C", "5D", "5H", "5S", "6C", "6D", "6H", "6S", "7C", "7D", "7H", "7S",
                          "8D", "8H", "9D", "9H", "TD", "TH", "JD", "JH", "QD", "QH", "KD", "KH"};
    std::string board;
    for (int column = 0; column < 8; ++column) {
        for (int row = 0; row < 5; ++row) board += std::string(rest[column * 5 + row]) + " ";
        board += std::string(tops[column]) + "\n";
    }
    return board + "Freecells: 9C 9S 8C 8S\n";
}

TEST(WinnabilityCheck, ProvesABlockedTableLostAndNeverGuessesLost) {
    std::string error;
    const auto blocked = solver::BoardText::Read(BlockedBoard(), &error);
    ASSERT_TRUE(blocked) << error;
    EXPECT_EQ(WinnabilityCheck::Check(*blocked).verdict, WinnabilityCheck::Verdict::Lost);

    // The classic deal that cannot be won takes a search far beyond the budget to prove so.
    const solver::Position hopeless = solver::Position::FromDeal(solver::DealGenerator::Classic(11982));
    const WinnabilityCheck::Answer answer = WinnabilityCheck::Check(hopeless, 2'000, 60);
    EXPECT_EQ(answer.verdict, WinnabilityCheck::Verdict::Unknown);
    EXPECT_FALSE(answer.nextMove);
    EXPECT_EQ(WinnabilityCheck::Check(hopeless, 50'000'000, 60).verdict, WinnabilityCheck::Verdict::Lost);
}

}  // namespace
