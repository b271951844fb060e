// Crowded columns close up so the whole column stays in the play area, and open up again.
#include "engine/core/Node.h"
#include "engine/tween/TweenRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "game/play/GameManager.h"
#include "game/table/GameCard.h"
#include "game/table/SlotCard.h"
#include "tests/support/GameTestFixture.h"

namespace {

// The first `count` cards of a fixed order, by alias.
std::string CardsForAColumn(int count) {
    // 48 cards, with no aces, so count may be at most 48. The order matters to tests that need a
    // certain last card.
    static const char* const kDeck[] = {
        "KC", "KD", "KS", "KH", "QC", "QD", "QS", "QH", "JC", "JD", "JS", "JH", "10C", "10D", "10S", "10H",
        "9C", "9D", "9S", "9H", "8C", "8D", "8S", "8H", "7C", "7D", "7S", "7H", "6C", "6D", "6S", "6H",
        "5C", "5D", "5S", "5H", "4C", "4D", "4S", "4H", "3C", "3D", "3S", "3H", "2C", "2D", "2S", "2H"};
    std::string cards;
    for (int i = 0; i < count; ++i) cards += std::string(cards.empty() ? "" : " ") + kDeck[i];
    return cards;
}

// Sets the play area to a known height, fills the first column and compares the distance between
// its cards with the formula. Respace lays a column and asks for the new distances directly, while
// the dragging test relies on the game to do so after a move. The wait of 0.2 s lets the cards
// reach their places and the delayed hint search at 0.165 s run.
class ColumnLayout : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        StartGameScreen();
        // A play area 800 high for cards 188 high: (800 - 188) / (k - 1) for k cards.
        engine::Node* cards = Game().cardsParent;
        // The bottom panel takes up whatever the play area has above 800: an area 1000 high makes
        // the panel 200 higher. The tick then lets the layout follow before the sizes are checked.
        Game().bottomPanel->SetMinHeight(Game().bottomPanel->minHeight() + cards->Size().y - 800);
        Tick();
        ASSERT_NEAR(cards->Size().y, 800, 0.01f);
        ASSERT_NEAR(Game().cardSlots[0]->GetNode()->Size().y, 188, 0.01f);
    }
    SlotCard& FirstColumn() { return *Game().cardSlots[0]; }
    // Puts k cards in the first column and lets the re-spacing run.
    void Respace(int k) {
        SetPosition({CardsForAColumn(k)});
        Game().UpdateColumnCardsDistances();
        Advance(0.2f);
    }
    // Each card is the child of the one above it, so following the children visits the whole
    // column.
    bool AnyTweenOnTheFirstColumn() {
        for (GameCard* c = FirstColumn().GetFirstCard(); c; c = c->GetChildCard())
            if (engine::TweenRegistry::Current().IsTweening(static_cast<const void*>(c->GetNode()))) return true;
        return false;
    }
};

// 612 divided by k - 1, held between 15 and 40. Ten cards would give 68 and get 40; 17 give 38.25;
// 41 give 15.3; 45 would give 13.9 and get 15.
TEST_F(ColumnLayout, DistanceFillsThePlayAreaBetweenTheMinimumAndTheNormalDistance) {
    struct Case {
        int cards;
        float distance;
    } cases[] = {{2, 40}, {10, 40}, {17, 38.25f}, {20, 612.0f / 19}, {41, 15.3f}, {45, 15}};
    for (const Case& c : cases) {
        Respace(c.cards);
        EXPECT_NEAR(FirstColumn().CardsDistance(), c.distance, 0.001f) << c.cards;
        // Positions are relative to the card above, so each card after the first is one distance
        // below its parent, however deep it lies.
        for (GameCard* card = FirstColumn().GetFirstCard()->GetChildCard(); card; card = card->GetChildCard())
            ASSERT_NEAR(card->GetNode()->LocalPosition().y, -c.distance, 0.001f) << c.cards << " " << card->ToString();
        EXPECT_NEAR(FirstColumn().GetFirstCard()->GetNode()->LocalPosition().y, 0, 0.001f) << c.cards;
    }
}

TEST_F(ColumnLayout, ColumnClosesUpAsItGrowsAndOpensAsItShrinks) {
    SetPosition({CardsForAColumn(19), "2H 8D"});  // the 19th card is the 9 of spades
    Game().UpdateColumnCardsDistances();
    Advance(0.2f);
    ASSERT_NEAR(FirstColumn().CardsDistance(), 612.0f / 18, 0.001f);
    // 8♦ fits on 9♠ and makes the twentieth card, so the distance goes from 34 to about 32.2.
    // Taking it away to a free cell brings back 34.
    DragCard("8D", ColumnPoint(0));
    Advance(0.2f);
    ASSERT_EQ(FirstColumn().CardCount(), 20);
    EXPECT_NEAR(FirstColumn().CardsDistance(), 612.0f / 19, 0.001f);
    EXPECT_NEAR(FindCard("8D")->GetNode()->LocalPosition().y, -612.0f / 19, 0.001f);
    DragCard("8D", FreecellPoint(0));
    Advance(0.2f);
    EXPECT_NEAR(FirstColumn().CardsDistance(), 612.0f / 18, 0.001f);
}

// With one card there are no gaps to divide by, so the distance of about 21.1 from 30 cards is
// kept. Two cards give a new one, limited to 40.
TEST_F(ColumnLayout, CompressedColumnKeepsItsDistanceUntilItHoldsTwoCardsAgain) {
    Respace(30);
    const float crowded = FirstColumn().CardsDistance();
    ASSERT_LT(crowded, 40);
    Respace(1);
    EXPECT_EQ(FirstColumn().CardsDistance(), crowded);
    Respace(2);
    EXPECT_EQ(FirstColumn().CardsDistance(), 40);
}

TEST_F(ColumnLayout, RespacingThatChangesNothingStartsNoAnimationAndNoHintSearch) {
    Respace(20);
    // The delayed hint search is registered under the game manager's address, so a tween on that
    // address means a search is waiting.
    const void* controller = &Game();
    Game().UpdateColumnCardsDistances();
    EXPECT_FALSE(AnyTweenOnTheFirstColumn());
    EXPECT_FALSE(engine::TweenRegistry::Current().IsTweening(controller));

    // 25 cards need 25.5 instead of 32.2, so this time the cards move and a search is due.
    SetPosition({CardsForAColumn(25)});
    Game().UpdateColumnCardsDistances();
    EXPECT_TRUE(AnyTweenOnTheFirstColumn());
    EXPECT_TRUE(engine::TweenRegistry::Current().IsTweening(controller)) << "the hint search 0.165 s later";
    Advance(0.2f);
    EXPECT_FALSE(engine::TweenRegistry::Current().IsTweening(controller));
}

TEST_F(ColumnLayout, BottomPanelGrowsOnceWithTouchesLockedMeanwhile) {
    GameManager& gm = Game();
    SetPosition({CardsForAColumn(20)});
    const float before = gm.bottomPanel->minHeight();
    engine::Button* menu = gm.GetNode()->GetScene()->Root()->Find("RootCanvas/GameplayArea/BottomPanel/Menu")
                               ->GetComponent<engine::Button>();

    gm.ResizeBottomPanel(90);
    // The resizing is still running at 0.1 s and over by 0.3 s, so the lock is seen both on and
    // off.
    Advance(0.1f);
    EXPECT_TRUE(gm.touchStealer->raycastTarget);
    EXPECT_FALSE(menu->interactable());
    Advance(0.2f);
    EXPECT_NEAR(gm.bottomPanel->minHeight(), before + 90, 0.001f);
    EXPECT_FALSE(gm.touchStealer->raycastTarget);
    EXPECT_TRUE(menu->interactable());
    // The play area has gone from 800 to 710, which leaves 522 for the 19 gaps, about 27.5 each,
    // without the test asking for new distances.
    EXPECT_NEAR(FirstColumn().CardsDistance(), (710.0f - 188) / 19, 0.001f) << "the smaller play area re-spaces";

    // A second request must neither add another 90 nor leave the touches locked.
    gm.ResizeBottomPanel(90);
    Advance(0.3f);
    EXPECT_NEAR(gm.bottomPanel->minHeight(), before + 90, 0.001f);
    EXPECT_FALSE(gm.touchStealer->raycastTarget);
}

}  // namespace
