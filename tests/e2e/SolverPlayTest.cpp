// The solver in play through the driver: a table one careless move from a loss is marked lost
// within the check's budget once the move is made, and the game says so and offers an undo or
// a new deal; the mark names the verdict; a numbered deal chosen from the game menu is won
// with the solver's own moves.
#include "game/app/GDManager.h"
#include "game/play/SolverTable.h"
#include "game/play/WinnabilityCheck.h"
#include "tests/e2e/HeadlessGame.h"
#include "tests/game/rules/TablePositions.h"
#include "solver/DealGenerator.h"
#include "solver/Solver.h"

namespace {

class SolverPlay : public HeadlessGame {
protected:
    void SetUp() override { Do("wait 2.5"); }  // the first deal lands
    // The game menu's Deal number: the number typed into its popup and Play pressed.
    void AskForDeal(const std::string& number) {
        Do("tapbutton Menu");
        Do("wait 0.5");
        Do("tapbutton Deal number");
        Do("wait 1");
        Do("tapnode RootCanvas/DealNumber/Content/Panel/Body/Number");
        Do("type " + number);
        Do("tapbutton Play");
    }
    // Frames until the check under way has its verdict, never more than `most`.
    int FramesToTheVerdict(int most) {
        int frames = 0;
        for (; Do("state")["winnable"] == "checking" && frames < most; ++frames) Do("frames 1");
        return frames;
    }
    // The frames a check of the table now on it may take: one slice a frame.
    int BudgetOfTheTable() {
        const WinnabilityCheck::Answer answer = WinnabilityCheck::Check(SolverTable::PositionOf(Game().GetTable()));
        EXPECT_LE(answer.positions, WinnabilityCheck::MAX_POSITIONS);
        return static_cast<int>((answer.work + WinnabilityCheck::SLICE_WORK - 1) / WinnabilityCheck::SLICE_WORK);
    }
};

// Deal 1 a few moves in, three free cells taken: it can be won, but 4S into the last free cell
// blocks every column and free cell for good.
const rules::Table kOneMoveFromALoss =
    TablePositions::Position({"2D 7H QC 6H", "JC KS 7S TC AC JD 4S", "9S 8C 4H 7D 6S 2S 9D", "6D KC AS TD 8H 5S 8S",
                              "4C 3D QS AD 3C", "9H 6C 5H 5C 3H", "5D KD 2C 9C 7C JH", "JS 4D KH TH TS QD"},
                             {"8D", "3S", "QH", ""}, {"AH 2H"});

TEST_F(SolverPlay, AMoveThatLosesTheGameIsToldWithAnUndoAndANewDealOffered) {
    Game().SetTable(kOneMoveFromALoss);
    Game().SaveUndoState();
    EXPECT_LT(FramesToTheVerdict(BudgetOfTheTable()), BudgetOfTheTable());
    EXPECT_EQ(Do("state")["winnable"], "yes");

    Do("dragcard 4S cell4");
    ASSERT_EQ(Do("state")["freecells"][3], "4 ♠");
    EXPECT_LT(FramesToTheVerdict(BudgetOfTheTable()), BudgetOfTheTable()) << "within its budget";
    Do("frames 1");  // the popup opens at the end of the frame
    json state = Do("state");
    EXPECT_EQ(state["winnable"], "no");
    ASSERT_FALSE(state["popups"].empty());
    EXPECT_EQ(state["popups"].back()["name"], "LostGame");
    EXPECT_EQ(state["popups"].back()["buttons"], json::array({"Undo", "New game"}));
    EXPECT_EQ(state["labels"].value("RootCanvas/LostGame/Content/Panel/Body/Message", ""),
              "This game can no longer be won.");

    Do("tapbutton Undo");
    Do("wait 1");
    state = Do("state");
    EXPECT_TRUE(state["popups"].empty());
    EXPECT_TRUE(state["freecells"][3].is_null()) << "the card is back";
    EXPECT_NE(state["winnable"], "no");

    Do("dragcard 4S cell4");
    Do("wait 0.5");
    const int played = Do("state")["statistics"]["overall"]["played"];
    Do("tapbutton New game");
    Do("wait 0.5");
    Do("tapbutton Yes");  // a deal with moves is not left without asking
    Do("wait 3");
    state = Do("state");
    EXPECT_EQ(state["moves"], 0) << "a new deal";
    EXPECT_EQ(state["columns"][0].size(), 7u);
    EXPECT_EQ(state["statistics"]["overall"]["played"], played + 1) << "the lost deal counts as played";
    EXPECT_EQ(state["statistics"]["recent"].back()["won"], false);
}

// The mark on its setting names the verdict in the interface language; the deal proven lost is
// lost from its first card, where no check within its budget could prove it, and lost it stays
// without a popup offering a way out of a deal the player chose knowing.
TEST_F(SolverPlay, TheMarkSaysItsVerdictAndTheDealProvenLostIsLostFromTheStart) {
    const std::string mark = "RootCanvas/GameplayArea/BottomPanel/WinnableMark/Label";
    GDManager::Instance()->preferences.winnableMarkEnabled = true;
    Game().RefreshWinnableMark();
    FramesToTheVerdict(BudgetOfTheTable());
    ASSERT_EQ(Do("state")["winnable"], "yes") << "a curated deal";
    EXPECT_EQ(Do("state")["labels"].value(mark, ""), "Winnable");

    AskForDeal("11982");
    Do("wait 1");
    Do("tapbutton Yes");
    Do("wait 3");
    json state = Do("state");
    ASSERT_EQ(state["deal"], "#11982");
    EXPECT_EQ(state["winnable"], "no") << "known before any move";
    EXPECT_EQ(state["labels"].value(mark, ""), "Lost");
    EXPECT_TRUE(state["popups"].empty());

    ASSERT_TRUE(state["hint"].is_object());
    Do("dragcard " + state["hint"]["card"].get<std::string>() + " " + state["hint"]["target"].get<std::string>());
    Do("wait 1");
    state = Do("state");
    EXPECT_EQ(state["moves"], 1);
    EXPECT_EQ(state["winnable"], "no");
    EXPECT_TRUE(state["popups"].empty());

    Do("tapbutton Menu");
    Do("wait 0.5");
    Do("tapbutton Settings");
    Do("wait 1");
    Do("tapbutton Language");
    Do("wait 1");
    Do("tapbutton German");
    Do("wait 1");
    EXPECT_EQ(Do("state")["labels"].value(mark, ""), "Verloren");
}

TEST_F(SolverPlay, ANumberedDealIsWonWithTheSolversMoves) {
    AskForDeal("617");
    Do("wait 3");
    ASSERT_EQ(Do("state")["deal"], "#617");

    const solver::Solution solution =
        solver::Solver().Solve(solver::Position::FromDeal(solver::DealGenerator::Classic(617)));
    ASSERT_EQ(solution.status, solver::SolveStatus::Solved);
    for (const solver::Move& move : solution.moves) {
        if (Game().IsWon()) break;
        const RecordedMove resolved = Resolve(move.Notation());
        ASSERT_NE(resolved.card, nullptr) << move.Notation();
        Do("dragcard " + resolved.card->ToString() + " " + resolved.target);
    }
    const json state = Do("state");
    EXPECT_EQ(state["won"], true);
    // Every move but the winning one, which opens the game-over popup instead of being counted.
    EXPECT_EQ(state["moves"], static_cast<int>(solution.moves.size()) - 1);
    EXPECT_EQ(state["statistics"]["overall"]["won"], 1);
    EXPECT_EQ(state["statistics"]["recent"].back()["deal"], "#617");
    EXPECT_FALSE(Game().isWinningDeal) << "no win tracking for a numbered deal";
}

}  // namespace
