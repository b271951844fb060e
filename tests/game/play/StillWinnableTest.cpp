// The solver's verdict on the table after every change: a table with every free cell and
// column blocked is lost; where the hint's passes find nothing on a table that can still be
// won, the hint is the solver's move; a table with cards missing is not judged. The verdict
// comes slice by slice across frames: what waits for it, and a move that overtakes it.
#include "engine/core/Node.h"
#include "engine/tween/TweenRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/app/GDManager.h"
#include "game/interface/PopUp.h"
#include "game/play/GameManager.h"
#include "game/play/SolverTable.h"
#include "game/table/GameCard.h"
#include "tests/support/GameTestFixture.h"

namespace {

using Verdict = WinnabilityCheck::Verdict;

class StillWinnable : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        StartGameScreen();
    }
    // The solver's work for the table now on it, when checked at once.
    std::uint64_t WorkOfTheTable() {
        return WinnabilityCheck::Check(SolverTable::PositionOf(Game().GetTable())).work;
    }
    // Frames until the verdict, never more than `most`.
    int FramesToTheVerdict(int most) {
        int frames = 0;
        while (Game().IsCheckingWinnability() && frames < most) {
            Tick();
            ++frames;
        }
        return frames;
    }
    bool IsOpen(const std::string& popup) {
        for (PopUp* open : PopUp::OpenPopups())
            if (open->GetNode()->Name() == popup) return true;
        return false;
    }
    // Free cells full; the only move splits the run 9H 8S 7H to put 7H on 8C, which the passes
    // never offer. It frees 8S for home and then 8C 7H for 9H, which empties a column.
    void PutOnlyTheSolversMove() {
        SetPosition({"9H 8S 7H", "8C", "6H 9S", "7C TS", "8H JS", "9C QS", "TH TC", "JH QH JC"}, {"KS", "KH", "KC", "QC"},
                    {"AS 2S 3S 4S 5S 6S 7S", "AH 2H 3H 4H 5H", "AC 2C 3C 4C 5C 6C",
                     "AD 2D 3D 4D 5D 6D 7D 8D 9D TD JD QD KD"});
    }
    // Deal 1 a few moves in, three free cells taken: it can be won, but 4S into the last free
    // cell loses it.
    void PutOneMoveFromALoss() {
        SetPosition({"2D 7H QC 6H", "JC KS 7S TC AC JD 4S", "9S 8C 4H 7D 6S 2S 9D", "6D KC AS TD 8H 5S 8S",
                     "4C 3D QS AD 3C", "9H 6C 5H 5C 3H", "5D KD 2C 9C 7C JH", "JS 4D KH TH TS QD"},
                    {"8D", "3S", "QH", ""}, {"AH 2H"});
    }
};

// Every top card and free card is black and no ace is free: nothing can move at all.
const std::vector<std::string> kBlockedColumns = {
    "AH 2H 3H 4H 5H KS", "6H 7H 8H 9H TH QS", "JH QH KH AD 2D JS", "3D 4D 5D 6D 7D TS",
    "8D 9D TD JD QD 9S", "KD AS AC 2S 3S 8S", "4S 5S 2C 3C 4C 7S", "5C 6C 7C 8C 9C 6S"};

TEST_F(StillWinnable, ABlockedTableIsLostAndATableMissingCardsIsNotJudged) {
    SetPosition(kBlockedColumns, {"KC", "QC", "JC", "TC"});
    EXPECT_EQ(Game().Winnability(), Verdict::Lost);
    EXPECT_EQ(Game().HintCard(), nullptr);

    SetPosition({"KH"}, {}, {"AC 2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC"});
    EXPECT_EQ(Game().Winnability(), Verdict::Unknown) << "38 cards are off the table";
}

TEST_F(StillWinnable, TheHintTakesTheSolversMoveWhereThePassesFindNothing) {
    PutOnlyTheSolversMove();
    EXPECT_EQ(Game().Winnability(), Verdict::Winnable);
    ASSERT_TRUE(Game().HintMove().has_value());
    EXPECT_EQ(*Game().HintMove(), (rules::Move{rules::Place::Column(0), rules::Place::Column(1), 1}));
    ASSERT_NE(Game().HintCard(), nullptr);
    EXPECT_EQ(Game().HintCard()->ToString(), Names("7H"));
}

TEST_F(StillWinnable, TheMarkByTheMoveCounterShowsAKnownVerdictOnlyWhenItsSettingIsOn) {
    engine::Node* mark = Game().winnableMark->GetNode();
    SetPosition(kBlockedColumns, {"KC", "QC", "JC", "TC"});
    EXPECT_FALSE(mark->ActiveSelf()) << "off by default";

    GDManager::Instance()->preferences.winnableMarkEnabled = true;
    Game().RefreshWinnableMark();
    ASSERT_TRUE(mark->ActiveSelf());
    const engine::Color lost = Game().winnableMark->color();
    EXPECT_GT(lost.r, lost.g) << "red for a lost table";

    SetPosition({"KH"}, {}, {"AC 2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC"});
    EXPECT_FALSE(mark->ActiveSelf()) << "nothing while the verdict is unknown";
}

TEST_F(StillWinnable, TheVerdictComesSliceBySliceAndTheEndOfTheMoveWaitsForIt) {
    GameManager& gm = Game();
    gm.winnabilitySliceWork = 10;
    PutOnlyTheSolversMove();
    const std::uint64_t work = WorkOfTheTable();
    ASSERT_GT(work, 3 * gm.winnabilitySliceWork);
    gm.OnMoveFinished(true);
    EXPECT_TRUE(gm.IsCheckingWinnability());
    EXPECT_EQ(gm.Winnability(), Verdict::Unknown);
    EXPECT_EQ(gm.HintCard(), nullptr);
    EXPECT_FALSE(gm.msg_NoUsefulMoves->ActiveSelf()) << "no word before the solver has had its say";

    const auto slices = static_cast<int>((work + gm.winnabilitySliceWork - 1) / gm.winnabilitySliceWork);
    const int frames = FramesToTheVerdict(10 * slices);
    EXPECT_GT(frames, 0);
    EXPECT_LT(frames, slices) << "one slice a frame, each doing all the work it may";
    EXPECT_EQ(gm.Winnability(), Verdict::Winnable);
    ASSERT_NE(gm.HintCard(), nullptr);
    EXPECT_EQ(gm.HintCard()->ToString(), Names("7H"));
    EXPECT_TRUE(gm.hintButton->interactable());
    EXPECT_FALSE(gm.msg_NoUsefulMoves->ActiveSelf());
}

TEST_F(StillWinnable, AHintAskedBeforeTheVerdictFinishesTheCheckAndShowsTheSolversMove) {
    GameManager& gm = Game();
    gm.winnabilitySliceWork = 10;
    PutOnlyTheSolversMove();
    gm.OnMoveFinished(true);
    ASSERT_TRUE(gm.IsCheckingWinnability());
    gm.OnShortcut("h");
    EXPECT_FALSE(gm.IsCheckingWinnability());
    ASSERT_NE(gm.HintCard(), nullptr);
    EXPECT_EQ(gm.HintCard()->ToString(), Names("7H"));
    EXPECT_TRUE(engine::TweenRegistry::Current().IsTweening(GameManager::HINTS_ANIMATIONS_ID)) << "the hint shows";
}

TEST_F(StillWinnable, AMoveBeforeTheVerdictStartsTheCheckOverAndTheLossIsTold) {
    GameManager& gm = Game();
    gm.winnabilitySliceWork = 100;
    PutOneMoveFromALoss();
    ASSERT_GT(WorkOfTheTable(), 20 * gm.winnabilitySliceWork) << "a check of many frames";
    ASSERT_TRUE(gm.IsCheckingWinnability());

    DragCard("4S", FreecellPoint(3));
    ASSERT_EQ(Freecell(3), Names("4S"));
    const std::uint64_t work = WorkOfTheTable();
    const auto slices = static_cast<int>((work + gm.winnabilitySliceWork - 1) / gm.winnabilitySliceWork);
    // A slice came with the move; then one a frame, each doing all the work it may.
    EXPECT_EQ(FramesToTheVerdict(10 * slices), slices - 1) << "the new table's check, from its start";
    EXPECT_EQ(gm.Winnability(), Verdict::Lost);
    Tick();
    EXPECT_TRUE(IsOpen("LostGame"));
    EXPECT_FALSE(gm.msg_NoUsefulMoves->ActiveSelf());
}

}  // namespace
