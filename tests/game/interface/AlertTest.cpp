/*
 * Opens alerts on the popup fixture's empty screen, closes them by button, back key, backdrop
 * touch or timeout, and checks which button id the completion callback receives and how often it
 * runs. Time moves only when a test advances it, so the waits around each action let the popup
 * finish opening or closing. The busy indicator's tests use the fixture's full-screen image as a
 * probe: when a hit test at the centre returns it, nothing in front is catching touches.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/interface/Alert.h"
#include "game/interface/WaitingCircle.h"
#include "tests/game/interface/PopupFixture.h"

namespace {

using ID = PopUp::PressedButtonID;

class AlertTest : public PopupFixture {
protected:
    // Taps the middle of the button on the screen rather than calling its handler, so the alert
    // has to be open and the button reachable by touch.
    void Press(Alert* alert, const std::string& buttonName) {
        engine::Node* button = alert->GetNode()->Find("Content/Panel/Body/" + buttonName);
        ASSERT_NE(button, nullptr) << buttonName;
        Tap(CenterOf(button));
    }
    // Empty until a callback comes, which keeps "not called" apart from a reported Undefined.
    std::optional<ID> reported;
    int calls = 0;
    Alert::Completion Record() {
        return [this](ID id) {
            reported = id;
            ++calls;
        };
    }
};

TEST_F(AlertTest, AnOkAlertReportsUndefinedHoweverItCloses) {
    const std::vector<std::function<void(Alert*)>> closings = {
        [this](Alert* a) { Press(a, "Button Ok"); },
        [this](Alert*) { events->QueueBack(); Tick(); },
        [this](Alert* a) { a->Popup()->_touchOutsideToRemove = true; Tap(Corner()); },
    };
    for (const auto& close : closings) {
        // All three closings report the same id, so without the reset a missing callback would
        // pass on the previous round's value.
        reported.reset();
        Alert* alert = Alert::ShowAlert("Title", "Message", false, 0, false, Record());
        EXPECT_EQ(alert->title->text(), "Title");
        EXPECT_EQ(alert->message->text(), "Message");
        Advance(0.5f);
        close(alert);
        Advance(0.5f);
        EXPECT_EQ(reported, ID::Undefined);
    }
    // The total over the three rounds shows that each closing called back exactly once.
    EXPECT_EQ(calls, 3);
}

TEST_F(AlertTest, AYesNoAlertReportsItsButtonAndUndefinedOnTheBackKey) {
    for (const auto& [button, expected] : std::vector<std::pair<std::string, ID>>{{"Button Yes", ID::Yes}, {"Button No", ID::No}}) {
        Alert* alert = Alert::ShowAlertWithYesNoButtons("Sure?", "Really", false, Record());
        Advance(0.5f);
        EXPECT_EQ(alert->Popup()->_closeButton, nullptr);
        Press(alert, button);
        Advance(0.5f);
        EXPECT_EQ(reported, expected);
    }
    Alert::ShowAlertWithYesNoButtons("Sure?", "Really", false, Record());
    Advance(0.5f);
    events->QueueBack();
    Advance(0.5f);
    EXPECT_EQ(reported, ID::Undefined);
    EXPECT_EQ(calls, 3);
}

TEST_F(AlertTest, AnAlertThatPausesStillClosesItselfOnRealTime) {
    Alert::ShowAlert("Saved", "", true, 2, true, Record());
    Advance(1);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(calls, 0);
    // That makes 2.5 s in all, past the alert's 2 s, although the time scale was 0 while it
    // waited.
    Advance(1.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(AlertTest, ARefusedAlertNeverCallsBack) {
    PopUp* blocker = Open("Blocker");
    blocker->allowOtherPopupsOnTop = false;
    Tick();
    Alert::ShowAlert("Hidden", "", false, 0.5f, false, Record());
    // Well past the 0.5 s after which a shown alert would have closed and reported.
    Advance(2);
    EXPECT_EQ(calls, 0);
}

TEST_F(AlertTest, TheBusyIndicatorKeepsItsLastSettingsAndGoesWhenHidden) {
    WaitingCircle::Hide(0);  // none shown: nothing happens
    // The last argument decides whether the indicator catches touches: with false the image behind
    // is still hit.
    WaitingCircle::Show(1, 4, false);
    Tick();
    EXPECT_EQ(events->HitTest(Centre()), behind);
    // Zeros keep the durations of the call before, here 1 and 4, while the touch setting does
    // change.
    WaitingCircle::Show(0, 0, true);
    Tick(2);
    EXPECT_FLOAT_EQ(WaitingCircle::ShowDuration(), 1);
    EXPECT_FLOAT_EQ(WaitingCircle::CircleRotationDuration(), 4);
    ASSERT_NE(WaitingCircle::Instance(), nullptr);
    EXPECT_NE(events->HitTest(Centre()), behind);
    const float angle = WaitingCircle::Instance()->circle->Rotation();
    Advance(1);
    // A full turn in 4 s is 360 / 4 = 90 degrees a second, in the negative direction.
    EXPECT_NEAR(WaitingCircle::Instance()->circle->Rotation() - angle, -90, 2) << "a quarter turn a second";
    WaitingCircle::Hide(0);
    Advance(1.1f);
    EXPECT_EQ(WaitingCircle::Instance(), nullptr);
    EXPECT_EQ(events->HitTest(Centre()), behind);
}

TEST_F(AlertTest, ShowingTheBusyIndicatorAgainReplacesOneStillFadingOut) {
    WaitingCircle::Show(0.25f, 8, true);
    Advance(0.5f);
    WaitingCircle* first = WaitingCircle::Instance();
    // A weak reference does not keep the node alive, so it can tell later whether the first
    // indicator was really destroyed.
    std::weak_ptr<engine::Node> firstNode = first->GetNode()->Weak();
    WaitingCircle::Hide(1);
    // A few ticks into a 1 s fade, the old indicator is still there when the new one is asked for.
    Tick(5);
    WaitingCircle::Show(0, 0, true);
    Advance(1.5f);
    EXPECT_TRUE(firstNode.expired()) << "no invisible indicator left catching touches";
    ASSERT_NE(WaitingCircle::Instance(), nullptr) << "the new one stays until it is hidden";
    EXPECT_NE(events->HitTest(Centre()), behind);
}

// A note in small print (the sign-in's "already taken" message has one) is drawn at a size a
// player reads, not the few pixels its tag asks for.
TEST_F(AlertTest, SmallPrintInAMessageIsStillReadable) {
    Alert* alert = Alert::ShowAlert("Error!", "Taken.\n\n<size=12><color=#000000aa>Use the same code.</color></size>", false, 0,
                                    false, nullptr);
    Advance(0.5f);
    // The tag asks for 12, so the check covers each run of the message and not just the label's
    // own size.
    for (const engine::TextRun& run : alert->message->Runs())
        EXPECT_GE(run.size, 30) << "\"" << run.text << "\"";
}

}  // namespace
