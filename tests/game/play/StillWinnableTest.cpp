// The solver's verdict on the table after every change: a table with every free cell and
// column blocked is lost; where the hint's passes find nothing on a table that can still be
// won, the hint is the solver's move; a table with cards missing is not judged.
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "game/app/GDManager.h"
#include "game/play/GameManager.h"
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
    // Free cells full; the only move splits the run 9H 8S 7H to put 7H on 8C, which the
    // passes never offer. It frees 8S for home and then 8C 7H for 9H, which empties a column.
    SetPosition({"9H 8S 7H", "8C", "6H 9S", "7C TS", "8H JS", "9C QS", "TH TC", "JH QH JC"}, {"KS", "KH", "KC", "QC"},
                {"AS 2S 3S 4S 5S 6S 7S", "AH 2H 3H 4H 5H", "AC 2C 3C 4C 5C 6C",
                 "AD 2D 3D 4D 5D 6D 7D 8D 9D TD JD QD KD"});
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

}  // namespace
