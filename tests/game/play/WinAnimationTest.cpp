// The dance after a win: each variant's departures, pivot and rays; the choice of variant;
// the main timer, and the tap that ends it from 2 s on.
#include <cmath>
#include <set>

#include "engine/core/Node.h"
#include "engine/tween/TweenRegistry.h"
#include "game/app/GDManager.h"
#include "game/play/GameManager.h"
#include "game/play/WinAnimation.h"
#include "game/play/WinAnimationFinisher.h"
#include "game/table/GameCard.h"
#include "tests/support/GameTestFixture.h"

namespace {

using engine::Node;

// Each foundation lists its ace first and its king last, on top. The suits run clubs, diamonds,
// spades, hearts, the reverse of the order in which the dance takes them.
const std::vector<std::string> kAllHome = {"AC 2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC",
                                           "AD 2D 3D 4D 5D 6D 7D 8D 9D TD JD QD KD",
                                           "AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS",
                                           "AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH"};

class WinAnimationTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        StartGameScreen();
        SetPosition({}, {}, kAllHome);
    }
    // The 52 cards on the moving layer in dance order, as the game hands them over.
    std::vector<Node*> DancingCards() {
        // Ranks run outside and suits inside: index 0 is KH, 1 is KS, 4 is QH and 51 is AC. The
        // checks on single indices below rely on this order.
        std::vector<Node*> nodes;
        for (const char* rank : {"K", "Q", "J", "T", "9", "8", "7", "6", "5", "4", "3", "2", "A"})
            for (const char* suit : {"H", "S", "D", "C"}) {
                Node* n = FindCard(std::string(rank) + suit)->GetNode();
                n->SetParent(Game().movingCardsParent, true);
                nodes.push_back(n);
            }
        return nodes;
    }
    // Puts every card back home, still, and removes the pivot.
    void StopDance() {
        // The endless motions are stopped first, or they would go on moving cards already put
        // back. Rotation and scale are reset by hand because the dance may have changed them.
        for (GameCard* c : Game().Cards()) {
            engine::TweenRegistry::Current().Kill(static_cast<const void*>(c->GetNode()));
            c->GetNode()->SetLocalRotation(0);
            c->GetNode()->SetLocalScale({1, 1});
        }
        // The cards go home before the pivot is destroyed, since they are its children during the
        // dance. The frame at the end separates the old pivot from the next one, which is looked
        // up by the same name.
        SetPosition({}, {}, kAllHome);
        engine::TweenRegistry::Current().Kill(static_cast<const void*>(Pivot()));
        Pivot()->Destroy();
        Tick();
    }
    Node* Pivot() const { return Game().movingCardsParent->Find("Rotating Parent"); }
    // Gives 0 when there is no pivot, so it can be asked before a dance as well.
    int CardsOnPivot() const {
        Node* pivot = Pivot();
        return pivot ? static_cast<int>(pivot->ChildCount()) : 0;
    }
    // Touches are switched off before the dance starts, and the taps in the tests have to end it
    // all the same. The callback may be empty.
    void Win(std::function<void()> done) {
        Game().EnableTouches(false, true);
        Game().PlayWinAnimation(std::move(done));
    }
    engine::Vec2 ScreenCentre() const { return CenterOf(Game().movingCardsParent); }
};

TEST_F(WinAnimationTest, EveryVariantSendsTheCardsOffOneByOneAndKeepsThemMoving) {
    // Cards leave at even steps from 0 s, so the last of 52 goes after 51 steps: 5.1 s at 0.1 s
    // each, or about 2.94 s in variant 3, where 52 steps take 3 s. The approach is the flight from
    // there to the pivot.
    const struct {
        float lastDeparture, approach;
        engine::Vec2 pivotStart;
    } variants[WinAnimation::VARIANTS_COUNT] = {
        {5.1f, 0.25f, {0, 150}}, {5.1f, 0.25f, {0, 150}}, {5.1f, 0.25f, {0, -50}},
        {51 * 3.0f / 52, 0.25f, {0, -100}}, {5.1f, 0.25f, {0, 0}}, {5.1f, 0.25f, {0, 0}},
        {5.1f, 0.25f, {0, 0}}, {5.1f, 0.5f, {0, 0}}, {5.1f, 0.5f, {0, 0}},
    };
    for (int v = 0; v < WinAnimation::VARIANTS_COUNT; ++v) {
        SCOPED_TRACE("variant " + std::to_string(v));
        const std::vector<Node*> cards = DancingCards();
        Node* pivot = WinAnimation::Play(v, cards, Game().movingCardsParent);
        ASSERT_EQ(pivot, Pivot());
        EXPECT_EQ(pivot->LocalPosition(), variants[v].pivotStart);
        // Stops 0.03 s before the last card arrives, and the next advance ends 0.03 s after it.
        // For variant 0 that is 5.32 s and 5.38 s around an arrival at 5.35 s.
        Advance(variants[v].lastDeparture + variants[v].approach - 0.03f);
        EXPECT_EQ(CardsOnPivot(), 51) << "the last card is still on its way";
        EXPECT_EQ(cards.back()->Parent(), Game().movingCardsParent);
        Advance(0.06f);
        ASSERT_EQ(CardsOnPivot(), 52);
        // Each arriving card goes in at the front of the child list, so the last one is child 0
        // and the first one ends up at the back.
        EXPECT_EQ(pivot->GetChild(0), cards.back()) << "later cards go behind";
        const engine::Vec2 before = cards[10]->Position();
        Advance(0.3f);
        EXPECT_NE(cards[10]->Position(), before) << "the motions are endless";
        StopDance();
    }
}

TEST_F(WinAnimationTest, RaysOfTheStarVariants) {
    // With x given first, the angle is measured from straight up and grows to the right: (0, 1)
    // gives 0 and (1, 0) gives a quarter turn.
    auto direction = [](engine::Vec2 p) { return std::atan2(p.x, p.y); };
    const std::vector<Node*> cards = DancingCards();
    WinAnimation::Play(6, cards, Game().movingCardsParent);
    Advance(5.1f + 0.25f + 0.2f);  // the last card is out on its ray
    EXPECT_NEAR(direction(cards.front()->LocalPosition()), direction(cards.back()->LocalPosition()), 1e-3)
        << "variant 6: the first and the last card share a ray";
    // Without this check, cards that all flew along one line would also pass the shared ray above.
    EXPECT_GT(std::abs(direction(cards[1]->LocalPosition()) - direction(cards[0]->LocalPosition())), 0.05);
    StopDance();

    const std::vector<Node*> star = DancingCards();
    WinAnimation::Play(5, star, Game().movingCardsParent);
    Advance(5.1f + 0.25f + 0.2f);
    // Eight rays lie 45 degrees apart, so card 8 is back on the ray of card 0, and card 2 is at 90
    // degrees, pointing right.
    EXPECT_NEAR(direction(star[0]->LocalPosition()), direction(star[8]->LocalPosition()), 1e-3) << "eight rays";
    EXPECT_NEAR(direction(star[2]->LocalPosition()), std::atan2(1.0f, 0.0f), 1e-3) << "card 2 points right";
}

TEST(WinAnimationChoice, NeverTheSameVariantTwiceAndNeverVariantZeroFirst) {
    std::set<int> seen;
    int previous = 0;  // at launch
    // Each draw gets the one before it, so only direct repeats are ruled out. Variant 0 can't come
    // first but must turn up later for the set to reach nine.
    for (int win = 0; win < 500; ++win) {
        const int v = WinAnimation::ChooseVariant(previous);
        ASSERT_NE(v, previous);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, WinAnimation::VARIANTS_COUNT);
        seen.insert(v);
        previous = v;
    }
    EXPECT_EQ(seen.size(), 9u) << "every variant comes up";
}

TEST_F(WinAnimationTest, CardsLeaveTheFoundationsKingsFirstAndTheVariantIsRemembered) {
    // Sets the remembered variant to a known value, so that a different one afterwards proves a
    // new choice was made and stored.
    GDManager::Instance()->lastWinningAnimationIndex = 0;
    Win(nullptr);
    // Read before any time passes: the choice is stored when the dance starts and not when it
    // ends.
    const int variant = GDManager::Instance()->lastWinningAnimationIndex;
    EXPECT_NE(variant, 0);
    EXPECT_EQ(Foundation(0), "");
    // Long enough for two cards in every variant. With the slowest approach of 0.5 s the second
    // card leaves at 0.1 s and arrives at 0.6 s.
    Advance(0.7f);
    ASSERT_GE(CardsOnPivot(), 2);
    std::set<std::string> firstTwo;
    // Counts back from the end of the child list, where the earliest arrivals are.
    for (int i = 0; i < 2; ++i)
        firstTwo.insert(Pivot()->GetChild(Pivot()->ChildCount() - 1 - i)->GetComponent<GameCard>()->ToString());
    EXPECT_EQ(firstTwo, (std::set<std::string>{Names("KH"), Names("KS")})) << "the last foundation's King first";
}

TEST_F(WinAnimationTest, TapEndsItFromTwoSecondsOnAndTheTimerOtherwiseAfterFifteen) {
    int completions = 0;
    Win([&] { ++completions; });
    Advance(1.5f);
    Tap(ScreenCentre());
    EXPECT_EQ(completions, 0) << "a tap in the first 2 s does nothing";
    // Brings the dance to about 2.1 s, just past the point from which a tap counts.
    Advance(0.6f);
    Tap(ScreenCentre());
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(engine::TweenRegistry::Current().IsTweening(GameManager::WIN_ANIMATION_ID));
    Tap(ScreenCentre());
    // Runs past the 15 s mark, so a timer that had outlived the tap would complete a second time
    // here.
    Advance(20);
    EXPECT_EQ(completions, 1) << "only the first tap counts";
    EXPECT_EQ(CardsOnPivot(), 52) << "the dance goes on behind";
}

TEST_F(WinAnimationTest, TheDevelopmentSwitchKeepsTheDanceGoingForThousandsOfSeconds) {
    Game().testInfiniteWinAnimation = true;
    int completions = 0;
    Win([&] { ++completions; });
    // Four times the usual 15 s, so the ordinary timer would have run out long before.
    Advance(60);
    EXPECT_EQ(completions, 0);
    Tap(ScreenCentre());
    EXPECT_EQ(completions, 1) << "a tap still ends it";
}

TEST_F(WinAnimationTest, WithoutATapTheCompletionRunsAfterFifteenSecondsAndMayBeEmpty) {
    int completions = 0;
    Win([&] { ++completions; });
    // 14.9 s and then 15.1 s enclose the end of the timer.
    Advance(14.9f);
    EXPECT_EQ(completions, 0);
    Advance(0.2f);
    EXPECT_EQ(completions, 1);

    SetPosition({}, {}, kAllHome);
    // With an empty callback there is no count to check, so the end of the timer is seen from its
    // animation id, which must no longer be active after the tap.
    Win(nullptr);
    Advance(2.1f);
    Tap(ScreenCentre());
    EXPECT_FALSE(engine::TweenRegistry::Current().IsTweening(GameManager::WIN_ANIMATION_ID));
}

}  // namespace
