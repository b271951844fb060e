// Showing the hint: the flying copies, the free-cell flashes, the button, and the automatic
// hint on the game clock.
#include "engine/core/Time.h"
#include "engine/tween/TweenRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/app/GDManager.h"
#include "game/table/GameCard.h"
#include "game/table/SlotCard.h"
#include "game/table/SlotFreecell.h"
#include "tests/game/play/aids/AidsFixture.h"

namespace {

// Q♥ J♠ 10♥ goes onto K♣: a stack of three.
const std::vector<std::string> kStackOntoKing = {"KC", "5D QH JS 10H", "KD", "KS", "KH", "2S", "2C", "2D"};
// 7♦ goes to the second free cell; the other three cells are empty.
const std::vector<std::string> kToFreecell = {"7D", "KC", "KD", "KS", "KH", "2S", "2C", "2D"};
// Nothing moves anywhere useful and every free cell is taken.
const std::vector<std::string> kNoHintFreecells = {"9H", "9C", "9S", "10D"};

// The copies reach the target 0.9 s after the start and are gone at 1.65 s. The tests stop 0.05 s
// or more to either side of these times, so that frame rounding does not decide the result.
constexpr float kCopyFlightEnd = 0.25f + 0.65f;
constexpr float kCopyAnimation = kCopyFlightEnd + 0.75f;

// Finds a hint on a small position, shows it by button, by direct call or by the game clock, and
// then looks at what appeared. Copies of cards show up as children of the moving layer, free-cell
// flashes as extra children of the cells. The button's state is read after the same label refresh
// that the game uses, so the hint has to be set first.
class HintAnimation : public AidsFixture {
protected:
    void SetHintPosition(const std::vector<std::string>& columns, const std::vector<std::string>& freecells = {}) {
        SetPosition(columns, freecells);
        Game().SetHintCard();
        // The refresh has to follow the search, because the hint button depends on whether a hint
        // was found.
        Game().RefreshLabelsAndButtons();
        ASSERT_NE(Game().HintCard(), nullptr);
    }
    bool HintButton() const { return Game().hintButton->interactable(); }
    // The pointers are borrowed from the layer and are good only while the copies live, so the
    // tests ask again after letting time pass. Nodes already marked for destruction are left out,
    // as they can still be among the children.
    std::vector<engine::Node*> Copies() const {
        std::vector<engine::Node*> copies;
        for (const auto& child : Game().movingCardsParent->Children())
            if (!child->IsPendingDestroy()) copies.push_back(child.get());
        return copies;
    }
    // A cell's children are told apart by their component: whatever is not a card counts as a
    // flash border.
    std::vector<engine::Node*> Borders(SlotFreecell* cell) const {
        std::vector<engine::Node*> borders;
        for (const auto& child : cell->GetNode()->Children())
            if (!child->GetComponent<GameCard>() && !child->IsPendingDestroy()) borders.push_back(child.get());
        return borders;
    }
};

TEST_F(HintAnimation, StackOfThreeFliesAsAFanOfCopiesWhileTheCardsStay) {
    SetHintPosition(kStackOntoKing);
    GameManager& gm = Game();
    ASSERT_EQ(gm.HintCard(), FindCard("QH"));
    // The target and the cards' positions are noted before the hint starts, so that the later
    // comparison shows whether the real cards moved.
    const engine::Vec2 target = gm.HintTargetPosition();
    const std::vector<GameCard*> run = {FindCard("QH"), FindCard("JS"), FindCard("10H")};
    std::vector<engine::Vec2> before;
    for (GameCard* c : run) before.push_back(c->GetNode()->Position());

    // Starting from 10 points makes the button's price visible: one point, leaving 9.
    gm.UpdateScore(10, false);
    audio->ClearStarted();
    gm.OnButtonPressed_Hint();
    EXPECT_EQ(gm.Score(), 9);
    ASSERT_EQ(audio->Started().size(), 1u);
    EXPECT_EQ(audio->Started()[0].clip, gm.sfxCardHint->Name());
    EXPECT_EQ(MovingNodeNames(), (std::vector<std::string>{"Q ♥", "J ♠", "10 ♥"}));
    EXPECT_FALSE(HintButton());
    EXPECT_TRUE(engine::TweenRegistry::Current().IsTweening(GameManager::HINTS_ANIMATIONS_ID));
    // The copies carry the card component too, but disabled, so they cannot be taken for playable
    // cards.
    for (engine::Node* copy : Copies()) EXPECT_FALSE(copy->GetComponent<GameCard>()->CardEnabled());

    // A second request while it runs shows nothing more.
    Advance(0.3f);
    gm.AnimateHintMoves();
    EXPECT_EQ(Copies().size(), 3u);

    // 0.3 s have already passed, so this stops at 0.95 s, just after the flight has ended and well
    // before the copies vanish.
    Advance(kCopyFlightEnd - 0.3f + 0.05f);
    const std::vector<engine::Node*> copies = Copies();
    ASSERT_EQ(copies.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The distance to the card above, negative because y falls down the column. Copy i must
        // land i distances from the target: with cards 40 apart, at 0, -40 and -80.
        const float spacing = i == 0 ? 0 : before[i].y - before[i - 1].y;
        EXPECT_NEAR(copies[i]->Position().x, target.x, 0.01f);
        EXPECT_NEAR(copies[i]->Position().y, target.y + spacing * static_cast<float>(i), 0.01f);
        EXPECT_EQ(run[i]->GetNode()->Position(), before[i]) << "the real cards never move";
    }
    EXPECT_LT(before[1].y, before[0].y);

    // Runs from 0.95 s to 1.7 s, just past the end at 1.65 s.
    Advance(kCopyAnimation - kCopyFlightEnd);
    EXPECT_TRUE(Copies().empty());
    EXPECT_TRUE(HintButton());
    EXPECT_FALSE(engine::TweenRegistry::Current().IsTweening(GameManager::HINTS_ANIMATIONS_ID));
}

// 9♥ takes the first cell, so the hint's target is the second. The flash nevertheless shows on all
// three empty cells and not on the target alone.
TEST_F(HintAnimation, FreecellHintFlashesEveryEmptyCellThreeTimes) {
    SetHintPosition(kToFreecell, {"9H"});
    GameManager& gm = Game();
    ASSERT_EQ(gm.HintTargetType_Freecell(), gm.freecellSlots[1]);
    audio->ClearStarted();
    gm.AnimateHintMoves();
    EXPECT_TRUE(Copies().empty());
    EXPECT_TRUE(audio->Started().empty()) << "a free-cell hint is silent";
    EXPECT_TRUE(Borders(gm.freecellSlots[0]).empty()) << "a taken cell does not flash";
    // Gives -1 when the cell does not have exactly one border, a value that cannot pass for the
    // full alpha expected in the hold.
    auto alphaOfBorder = [&](int cell) {
        std::vector<engine::Node*> borders = Borders(gm.freecellSlots[cell]);
        return borders.size() == 1 ? borders[0]->GetComponent<engine::CanvasGroup>()->alpha() : -1.0f;
    };

    // One flash is 0.25 s of fading in, 0.65 s of hold and 0.75 s of fading out, 1.65 s in all.
    const float flash = 0.25f + 0.65f + 0.75f;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // 0.55 s into the round, between the end of the fade-in at 0.25 s and the start of the
        // fade-out at 0.9 s.
        Advance(0.25f + 0.3f);  // in the hold
        for (int cell = 1; cell < 4; ++cell) EXPECT_FLOAT_EQ(alphaOfBorder(cell), 1.0f);
        Advance(flash - 0.25f - 0.3f - 0.05f);  // near the end of the fade
        EXPECT_LT(alphaOfBorder(1), 0.2f);
        EXPECT_FALSE(HintButton());
        // Completes exactly 1.65 s, so the next round is looked at in the same phases.
        Advance(0.05f);
    }
    // Three rounds end at 4.95 s; this goes just beyond, after which the borders are gone.
    Advance(0.05f);
    for (int cell = 1; cell < 4; ++cell) EXPECT_TRUE(Borders(gm.freecellSlots[cell]).empty());
    EXPECT_TRUE(HintButton());
}

TEST_F(HintAnimation, WhileACardMovesTheButtonCostsThePointsShowsNothingAndRearms) {
    SetHintPosition(kStackOntoKing);
    GameManager& gm = Game();
    gm.UpdateScore(10, false);
    // Any busy card blocks the display; K♦ has no part in this hint. The price is taken all the
    // same.
    FindCard("KD")->isBusy = true;
    gm.OnButtonPressed_Hint();
    EXPECT_EQ(gm.Score(), 9);
    EXPECT_TRUE(Copies().empty());

    FindCard("KD")->isBusy = false;
    // Counted from the press, 11.9 s and then 12.1 s lie on either side of the 12 s period.
    Advance(11.9f);
    EXPECT_TRUE(Copies().empty());
    Advance(0.2f);
    EXPECT_EQ(Copies().size(), 3u) << "the automatic hint, a full period after the press";
}

TEST_F(HintAnimation, AutomaticHintEvery12sOfGameTime) {
    SetHintPosition(kStackOntoKing);
    GameManager& gm = Game();
    gm.AutoHintSetup();
    Advance(11.9f);
    EXPECT_TRUE(Copies().empty());
    Advance(0.2f);
    EXPECT_EQ(Copies().size(), 3u);
    EXPECT_EQ(gm.Score(), 0) << "only the button costs points";

    Advance(kCopyAnimation + 0.1f);
    ASSERT_TRUE(Copies().empty());
    engine::Time::SetTimeScale(0);
    Advance(30);
    EXPECT_TRUE(Copies().empty()) << "paused";
    engine::Time::SetTimeScale(1);
    // The copies appeared by 12.1 s and the check after them was at 13.85 s. This wait of 9.95 s
    // leads to 23.8 s and the next one to 24.1 s, around the second hint at 24 s. The 30 paused
    // seconds do not count.
    Advance(12 - 0.2f - kCopyAnimation - 0.1f - 0.1f);
    EXPECT_TRUE(Copies().empty());
    Advance(0.3f);
    EXPECT_EQ(Copies().size(), 3u) << "12 s after the previous one";
}

TEST_F(HintAnimation, SettingOffShowsNoHintUntilSwitchedOn) {
    SetHintPosition(kStackOntoKing);
    GameManager& gm = Game();
    GDManager::Instance()->autoHintEnabled = false;
    gm.AutoHintSetup();
    Advance(30);
    EXPECT_TRUE(Copies().empty());

    GDManager::Instance()->autoHintEnabled = true;
    // Setting up again starts a full period: the 30 s that passed with the setting off bring the
    // first hint no closer.
    gm.AutoHintSetup();
    Advance(11.9f);
    EXPECT_TRUE(Copies().empty());
    Advance(0.2f);
    EXPECT_EQ(Copies().size(), 3u);
}

TEST_F(HintAnimation, AMoveCutsTheAnimationShortAndTheButtonFollowsTheNewPosition) {
    SetHintPosition(kStackOntoKing);
    GameManager& gm = Game();
    gm.AnimateHintMoves();
    Advance(0.3f);

    // The free cell was the only hint of this position, so filling all four cells leaves none.
    SetPosition(kToFreecell, kNoHintFreecells);
    gm.OnMoveFinished(true);
    ASSERT_EQ(gm.HintCard(), nullptr);
    // The tweens must be gone as soon as the move is finished, with no frame in between; the
    // copies are looked for after the next tick.
    EXPECT_FALSE(engine::TweenRegistry::Current().IsTweening(GameManager::HINTS_ANIMATIONS_ID));
    EXPECT_FALSE(HintButton()) << "no hint is left to show";
    Tick();
    EXPECT_TRUE(Copies().empty());
}

}  // namespace
