// The in-game check of whether the table can still be won: it agrees with the solver's full
// answer on positions along recorded solutions and on the same positions with their free
// cells filled, gives in slices the answer it gives at once with no slice past its work, drops
// a check when the table changes, and never calls a position lost that it could not search to
// the end. Budgets are counted in the solver's work, never on the clock: the game's own budget
// gives one answer however the work is cut, so every machine and build gives the same verdict.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/play/WinnabilityCheck.h"
#include "solver/BoardText.h"
#include "solver/DealGenerator.h"
#include "solver/DealText.h"
#include "solver/Solver.h"

namespace {

using Verdict = WinnabilityCheck::Verdict;

const std::filesystem::path CONTENT = FREECELL_SOURCE_CONTENT_DIR;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

struct Recorded {
    std::string name;  // "00012 after 30 moves"
    solver::Position position;
};

// Positions along the recorded solutions of the curated deals 1 to `lastDeal`, every `every`
// moves, and each won end.
std::vector<Recorded> RecordedPositions(int lastDeal, std::size_t every) {
    std::vector<Recorded> positions;
    for (int deal = 1; deal <= lastDeal; ++deal) {
        char stem[16];
        std::snprintf(stem, sizeof stem, "%05d", deal);
        std::string error;
        const auto cards = solver::DealText::Read(ReadFile(CONTENT / "deals" / (std::string(stem) + ".json")), &error);
        EXPECT_TRUE(cards) << stem << ": " << error;
        const auto moves = solver::Move::ParseList(ReadFile(CONTENT / "solutions" / (std::string(stem) + ".txt")), &error);
        EXPECT_TRUE(moves) << stem << ": " << error;
        if (!cards || !moves) continue;
        solver::Position position = solver::Position::FromDeal(*cards);
        for (std::size_t i = 0; i < moves->size(); ++i) {
            if (i % every == 0) positions.push_back({std::string(stem) + " after " + std::to_string(i) + " moves", position});
            position.Apply((*moves)[i]);
        }
        EXPECT_TRUE(position.IsWon()) << stem;
        positions.push_back({std::string(stem) + " won", position});
    }
    return positions;
}

// The position after a careless player has filled every free cell from the column tops,
// leftmost column first: now and then a game that can no longer be won.
solver::Position WithFreeCellsFilled(solver::Position position) {
    for (int column = 0; column < solver::Position::COLUMNS && position.EmptyFreeCells() > 0; ++column) {
        if (position.Height(column) == 0) continue;
        int cell = 0;
        while (!position.FreeCell(cell).IsNone()) ++cell;
        position.Apply({solver::Move::Column(column), solver::Move::FreeCell(cell), 1});
    }
    return position;
}

// As the game checks it after a move, with the game's budget.
WinnabilityCheck::Answer CheckAtOnce(const solver::Position& position) { return WinnabilityCheck::Check(position); }

TEST(WinnabilityCheck, AgreesWithTheFullSearchOnRecordedAndBlockedPositions) {
    int lost = 0;
    for (const Recorded& recorded : RecordedPositions(100, 10)) {
        const WinnabilityCheck::Answer answer = CheckAtOnce(recorded.position);
        EXPECT_EQ(answer.verdict, Verdict::Winnable) << recorded.name;
        EXPECT_LE(answer.positions, WinnabilityCheck::MAX_POSITIONS) << "within its budget";
        if (!recorded.position.IsWon()) {
            ASSERT_TRUE(answer.nextMove) << recorded.name;
            // The move it offers keeps the game winnable.
            solver::Position after = recorded.position;
            after.Apply(*answer.nextMove);
            EXPECT_EQ(solver::Solver().Solve(after).status, solver::SolveStatus::Solved) << recorded.name;
        }

        const solver::Position blocked = WithFreeCellsFilled(recorded.position);
        const solver::SolveStatus full = solver::Solver().Solve(blocked).status;
        const Verdict verdict = CheckAtOnce(blocked).verdict;
        if (full == solver::SolveStatus::Unsolvable) {
            ++lost;
            EXPECT_EQ(verdict, Verdict::Lost) << recorded.name << ", free cells filled";
        } else {
            EXPECT_NE(verdict, Verdict::Lost) << recorded.name << ", free cells filled";
        }
    }
    EXPECT_GE(lost, 5) << "the filled free cells lose some of the games";
}

TEST(WinnabilityCheck, GivesInSlicesTheAnswerItGivesAtOnceAndNoSliceGoesPastItsWork) {
    std::vector<Recorded> positions = RecordedPositions(100, 10);
    for (std::size_t i = 0, recorded = positions.size(); i < recorded; ++i)
        positions.push_back({positions[i].name + ", free cells filled", WithFreeCellsFilled(positions[i].position)});
    // A search the budget ends: it stops at the same unit of work in every slicing.
    positions.push_back({"classic deal 11982", solver::Position::FromDeal(solver::DealGenerator::Classic(11982))});
    int longChecks = 0;
    for (const Recorded& recorded : positions) {
        const WinnabilityCheck::Answer whole = CheckAtOnce(recorded.position);
        longChecks += whole.work > 3 * WinnabilityCheck::SLICE_WORK;
        for (const std::uint64_t sliceWork : {std::uint64_t{1}, std::uint64_t{7}, std::uint64_t{333},
                                              WinnabilityCheck::SLICE_WORK}) {
            WinnabilityCheck check;
            check.Start(recorded.position);
            std::uint64_t slices = 0;
            for (bool done = false; !done; ++slices) {
                const std::uint64_t before = check.Work();
                done = check.Slice(sliceWork);
                const std::uint64_t after = done ? check.Result().work : check.Work();
                ASSERT_LE(after - before, sliceWork) << recorded.name << " in slices of " << sliceWork;
            }
            const WinnabilityCheck::Answer& sliced = check.Result();
            EXPECT_EQ(sliced.verdict, whole.verdict) << recorded.name << " in slices of " << sliceWork;
            EXPECT_EQ(sliced.nextMove, whole.nextMove) << recorded.name << " in slices of " << sliceWork;
            EXPECT_EQ(sliced.positions, whole.positions) << recorded.name << " in slices of " << sliceWork;
            EXPECT_EQ(sliced.work, whole.work) << recorded.name << " in slices of " << sliceWork;
            // Every slice but the last does all the work it may: the verdict takes the fewest frames.
            EXPECT_EQ(slices, std::max<std::uint64_t>(1, (whole.work + sliceWork - 1) / sliceWork)) << recorded.name;
        }
    }
    EXPECT_GE(longChecks, 3) << "some checks search long enough to restart across many slices";
    EXPECT_EQ(CheckAtOnce(positions.back().position).verdict, Verdict::Unknown) << positions.back().name;
}

TEST(WinnabilityCheck, ANewPositionOrACancelDropsTheCheckUnderWay) {
    const solver::Position dealt = solver::Position::FromDeal(solver::DealGenerator::Classic(11982));
    WinnabilityCheck check;
    check.Start(dealt);
    EXPECT_FALSE(check.Slice(100));
    EXPECT_TRUE(check.Pending());
    EXPECT_EQ(check.Work(), 100u);

    // The longest proof of a loss among the filled free cells.
    Recorded lost;
    std::uint64_t longest = 0;
    for (const Recorded& recorded : RecordedPositions(100, 10)) {
        const solver::Position filled = WithFreeCellsFilled(recorded.position);
        const WinnabilityCheck::Answer answer = CheckAtOnce(filled);
        if (answer.verdict == Verdict::Lost && answer.work > longest) {
            longest = answer.work;
            lost = {recorded.name + ", free cells filled", filled};
        }
    }
    ASSERT_GT(longest, 3u);
    check.Start(lost.position);
    EXPECT_EQ(check.Work(), 0u) << "the new position's check starts afresh";
    while (!check.Slice(3)) {
    }
    EXPECT_EQ(check.Result().verdict, Verdict::Lost) << lost.name;
    EXPECT_EQ(check.Result().positions, CheckAtOnce(lost.position).positions);

    check.Start(dealt);
    EXPECT_EQ(check.Result().verdict, Verdict::Unknown) << "no verdict of the earlier position stays";
    check.Slice(100);
    check.Cancel();
    EXPECT_FALSE(check.Pending());
    EXPECT_TRUE(check.Slice()) << "nothing left to do";
    EXPECT_EQ(check.Result().verdict, Verdict::Unknown);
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
    EXPECT_EQ(WinnabilityCheck::Check(*blocked).verdict, Verdict::Lost);

    // The classic deal that cannot be won takes a search far beyond the budget to prove so.
    const solver::Position hopeless = solver::Position::FromDeal(solver::DealGenerator::Classic(11982));
    const WinnabilityCheck::Answer answer = WinnabilityCheck::Check(hopeless, 2'000);
    EXPECT_EQ(answer.verdict, Verdict::Unknown);
    EXPECT_FALSE(answer.nextMove);
    EXPECT_EQ(WinnabilityCheck::Check(hopeless, 50'000'000, solver::SolverRun::UNLIMITED).verdict, Verdict::Lost);
    // Out of work is no proof either; the budget ends the search at its last unit.
    const WinnabilityCheck::Answer outOfWork = WinnabilityCheck::Check(hopeless, 50'000'000);
    EXPECT_EQ(outOfWork.verdict, Verdict::Unknown);
    EXPECT_EQ(outOfWork.work, WinnabilityCheck::MAX_WORK);
}

}  // namespace
