/*
 * Drives a popup through its whole life: appearing, being shown, taking touches or the back key,
 * hiding and being destroyed. ShowPopup returns before the first animation frame, so the tests set
 * styles and flags on the returned popup and subscribe to its events before they advance time.
 * Where destruction matters they hold a weak handle to the node, because the popup pointer is no
 * longer valid after closing. Several popups are stacked to check refusal, counted pausing and the
 * order in which the back key closes them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/app/Resources.h"
#include "game/play/GameManager.h"
#include "game/table/SlotCard.h"
#include "tests/game/interface/PopupFixture.h"

namespace {

using Style = PopUp::AppearanceStyle;

// Counts how often a popup reports being shown and closed. The subscriptions point back at this
// object, so it has to stay alive and in place while the popup can still fire them.
struct Events {
    int shown = 0, closed = 0;
    void Watch(PopUp* p) {
        p->OnPopupShownCallback.Subscribe([this](PopUp*) { ++shown; });
        p->OnPopupClosedCallback.Subscribe([this](PopUp*) { ++closed; });
    }
};

class PopUpTest : public PopupFixture {};

// Runs the same body once for each style listed in the instantiation below.
class PopUpStyleTest : public PopupFixture, public ::testing::WithParamInterface<Style> {};

TEST_P(PopUpStyleTest, ShowsAndHidesOnRealTimeWithOneEventEach) {
    engine::Time::SetTimeScale(0);  // animates while the game is paused
    PopUp* popup = Open("Styled");
    // Set before any frame has run, so the appearance already uses this style.
    popup->_showingStyle = popup->_closingStyle = GetParam();
    Events events;
    events.Watch(popup);
    std::weak_ptr<engine::Node> node = popup->GetNode()->Weak();
    // Taken before the animation starts: this is the opacity the backdrop has to arrive at once
    // the popup is shown.
    const float backdropAlpha = popup->_backgroundImage->color().a;
    Tick(10);
    // Ten frames are about a sixth of a second, too early for an animated style to have finished.
    // The instant style is left out because it has nothing to be in the middle of.
    if (GetParam() != Style::Instant) {
        EXPECT_EQ(events.shown, 0);
        const engine::Vec2 scale = popup->_content->LocalScale();
        const engine::Vec2 at = popup->_content->AnchoredPosition();
        // One difference is enough, since a style may change the scale or just one axis of the
        // position.
        EXPECT_TRUE(scale.x != 1 || at.x != 0 || at.y != 0) << "the content is moving";
    }
    Advance(0.4f);
    EXPECT_EQ(events.shown, 1);
    EXPECT_TRUE(popup->PopupAppeared());
    EXPECT_FLOAT_EQ(popup->_content->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(popup->_content->AnchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(popup->_content->AnchoredPosition().y, 0);
    EXPECT_NEAR(popup->_backgroundImage->color().a, backdropAlpha, 1e-4);

    popup->ClosePopup();
    // Were the second call to start another hiding, the closed count below could reach 2.
    popup->ClosePopup();  // ignored: closing has begun
    Advance(0.4f);
    EXPECT_EQ(events.closed, 1);
    EXPECT_TRUE(node.expired());
}

INSTANTIATE_TEST_SUITE_P(AllStyles, PopUpStyleTest,
                         ::testing::Values(Style::Instant, Style::PopUp, Style::Slide_Top, Style::Slide_Right,
                                           Style::Slide_Bottom, Style::Slide_Left));

TEST_F(PopUpTest, InstantHidingClosesOnTheNextTweenStepWithoutTouchingTheBackdrop) {
    PopUp* popup = Open("Quick");
    Events events;
    events.Watch(popup);
    Advance(0.5f);
    const float alpha = popup->_backgroundImage->color().a;
    popup->ClosePopupInstantly();
    // The event is not raised inside the call but within the next two frames, so a caller may
    // still use the popup right after closing it.
    EXPECT_EQ(events.closed, 0);
    EXPECT_NEAR(popup->_backgroundImage->color().a, alpha, 1e-6);
    Tick(2);
    EXPECT_EQ(events.closed, 1);
}

TEST_F(PopUpTest, APopupThatAllowsNoneOnTopRefusesEveryLaterOne) {
    PopUp* lower = Open("Lower");
    lower->allowOtherPopupsOnTop = false;
    Tick();
    // The refused popup is still returned as a valid object and goes away in later frames, so the
    // events and the weak handle have to be attached before time advances.
    PopUp* upper = Open("Upper");
    Events events;
    events.Watch(upper);
    std::weak_ptr<engine::Node> node = upper->GetNode()->Weak();
    Advance(1);
    EXPECT_TRUE(node.expired());
    // The sum is 0 only if neither event was raised: a refused popup vanishes without telling its
    // listeners.
    EXPECT_EQ(events.shown + events.closed, 0);
    EXPECT_EQ(PopUp::OpenPopups(), std::vector<PopUp*>{lower});
}

TEST_F(PopUpTest, PausingIsCountedSoTheGameRunsOnlyWhenEveryPausingPopupHasClosed) {
    PopUp* lower = Open("Lower");
    lower->pauseEverything = true;
    Tick();
    PopUp* upper = Open("Upper");
    upper->pauseEverything = true;
    Advance(0.5f);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // Two popups pause, so closing the lower one leaves one and the time scale stays 0; closing
    // the upper leaves none and it returns to 1. A plain on/off flag would restart the game at the
    // first closing.
    lower->ClosePopup();
    Advance(0.5f);
    EXPECT_EQ(engine::Time::timeScale(), 0) << "the upper popup still pauses";
    upper->ClosePopup();
    Advance(0.5f);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(PopUpTest, TheBackKeyClosesTheTopmostPopupThatItCloses) {
    PopUp* lower = Open("Lower");
    Tick();
    // Pausing over a popup the back key closes: the back key closes this one first.
    PopUp* pausing = Open("Pausing");
    pausing->pauseEverything = true;
    pausing->closeOnAndroidBackButton = false;
    Advance(0.5f);
    // Not pausing: keeps its own setting, so the back key passes it by.
    PopUp* top = Open("Top");
    top->closeOnAndroidBackButton = false;
    Advance(0.5f);
    // The flag was set to false above and has been turned on by the popup itself.
    EXPECT_TRUE(pausing->closeOnAndroidBackButton);
    // The press is queued and handled in the frames that follow. From the top down, "Top" refuses
    // it and "Pausing" takes it; the second press passes "Top" again and closes "Lower".
    events->QueueBack();
    Advance(0.5f);
    EXPECT_EQ(PopUp::OpenPopups(), (std::vector<PopUp*>{lower, top}));
    events->QueueBack();
    Advance(0.5f);
    EXPECT_EQ(PopUp::OpenPopups(), std::vector<PopUp*>{top});
}

TEST_F(PopUpTest, ATouchOutsideThePanelClosesOnlyWhenAskedAndOnlyOnceShown) {
    PopUp* popup = Open("Outside");
    popup->_touchOutsideToRemove = true;
    // Two frames start the appearance but do not finish it, so the outside touch comes too early
    // and has to be ignored.
    Tick(2);
    Tap(Corner());  // still appearing
    Tap(Centre());  // on the panel
    EXPECT_FALSE(popup->PopupHiddingStarted());
    Advance(0.5f);
    Tap(Centre());
    EXPECT_FALSE(popup->PopupHiddingStarted());
    Tap(Corner());
    // Checked with no extra frames advanced, since hiding starts with the touch itself.
    EXPECT_TRUE(popup->PopupHiddingStarted());

    // The same touch on a popup left at its default setting, to show that closing from outside has
    // to be asked for.
    PopUp* keeps = Open("Keeps");
    Advance(0.5f);
    Tap(Corner());
    EXPECT_FALSE(keeps->PopupHiddingStarted());
}

TEST_F(PopUpTest, NothingBehindAnOpenPopupCanBeTouchedUnlessItsBackdropLetsTouchesThrough) {
    PopUp* popup = Open("Blocking");
    Advance(0.5f);
    // The corner lies outside the panel, so it is the backdrop's own node that catches the touch.
    EXPECT_EQ(events->HitTest(Corner()), popup->_backgroundImage->GetNode());
    popup->ClosePopupInstantly();
    Tick(2);
    PopUp* through = Open("Through");
    // Changed before the first frame. The backdrop is still there, but the touch now reaches the
    // node behind it.
    through->_blockRaycasts = false;
    Advance(0.5f);
    EXPECT_EQ(events->HitTest(Corner()), behind);
}

TEST_F(PopUpTest, NoCloseButtonRemovesTheTemplatesCloseButton) {
    PopUp* with = PopUp::ShowPopup(Simple("With", true));
    ASSERT_NE(with->_closeButton, nullptr);
    Advance(0.5f);
    EXPECT_NE(with->_closeButton, nullptr);
    // Calls the button's handler directly, so this part does not depend on where the button lies.
    with->_closeButton->onClick.Invoke();
    Advance(0.5f);
    EXPECT_TRUE(PopUp::OpenPopups().empty());

    PopUp* without = PopUp::ShowPopup(Simple("Without", true));
    // The template has already built its button by now, so the flag must remove an existing node:
    // both the pointer and the node are gone afterwards.
    without->noCloseButton = true;
    Advance(0.5f);
    EXPECT_EQ(without->_closeButton, nullptr);
    EXPECT_EQ(without->GetNode()->Find("Content/Panel/Close"), nullptr);
}

TEST_F(PopUpTest, SetBackgroundOpacityKeepsTheBackdropsColour) {
    PopUp* popup = Open("Dim");
    const engine::Color before = popup->_backgroundImage->color();
    popup->SetBackgroundOpacity(0.25f);
    const engine::Color after = popup->_backgroundImage->color();
    // Combines the new red, green and blue with the old alpha, so a mismatch can come only from a
    // changed colour.
    EXPECT_EQ((engine::Color{after.r, after.g, after.b, before.a}), before);
    EXPECT_FLOAT_EQ(after.a, 0.25f);
}

TEST_F(PopUpTest, CardsLandingUnderAPopupDoNotMakeTheTableTouchable) {
    StartGameScreen(false);
    Tick(2);  // the deal has begun: touches are locked
    PopUp* popup = Open("OverTheDeal");
    Advance(0.5f);
    // The first slot's place on screen, remembered because the same point is tested with the popup
    // open and again after it has gone.
    const engine::Vec2 card = CenterOf(Game().cardSlots[0]->GetNode());
    Advance(2);  // the last card lands and the game unlocks its touches
    ASSERT_FALSE(Game().Cards().empty());
    engine::Node* hit = events->HitTest(card);
    ASSERT_NE(hit, nullptr);
    // Some part of the popup must take the touch, whether backdrop or panel; a card here would
    // mean that unlocking the game had overridden the popup.
    EXPECT_TRUE(hit->IsChildOf(popup->GetNode())) << hit->Path();
    std::weak_ptr<engine::Node> root = popup->GetNode()->Weak();
    popup->ClosePopupInstantly();
    Tick(2);
    ASSERT_TRUE(root.expired());
    ASSERT_NE(events->HitTest(card), nullptr);
    // The popup's node no longer exists, so it is recognised by its path instead of its pointer.
    EXPECT_FALSE(events->HitTest(card)->Path().starts_with("RootCanvas/OverTheDeal"));
}

TEST_F(PopUpTest, APopupOpensFromATemplateRegisteredByNameAndAnUnknownNameOpensNone) {
    // Registers a function that makes the template, so the lookup by name yields a template and
    // ShowPopup builds the popup from it under the root canvas.
    Resources::Register<engine::Template>("Named", [] { return std::make_shared<engine::Template>(Simple("Named")); });
    PopUp* named = PopUp::ShowPopup(std::string("Named"));
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->GetNode()->Parent(), canvas);
    // An unknown name gives null rather than an empty popup, so callers that open by name have to
    // check.
    EXPECT_EQ(PopUp::ShowPopup(std::string("NoSuchPopup")), nullptr);
}

}  // namespace
