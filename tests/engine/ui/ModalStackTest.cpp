/*
 * Drives the modal stack of the fixture's event system through whole frames and checks which node
 * a touch hits, who hears the back key and what the time scale is. Two overlapping boxes play the
 * screen and the popup, and the tests keep the holders that Push and Lock return, since Reset on a
 * holder takes its layer off again. Changes to the stack take effect in Tick, so one stands
 * between a change and the checks that expect its result.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/ModalStack.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

class ModalStackTest : public UiFixture {
protected:
    // Behind spans 0 to 1000 on both axes and Popup 300 to 700, so {100, 100} lies over Behind
    // alone and {500, 500} over both.
    ModalStackTest() {
        behind = Box(canvasNode, "Behind", {500, 500}, {1000, 1000});
        popup = Box(canvasNode, "Popup", {500, 500}, {400, 400});
    }
    ModalStack& stack = events.Modals();
    Node* behind;
    Node* popup;
};

TEST_F(ModalStackTest, ChangesWaitForTheEndOfTheFrameAndTheTopTakesTheTouches) {
    // The fields are the layer's root, whether it traps touches, whether it pauses the game, and
    // its back key callback, here empty.
    ModalStack::Holder layer = stack.Push({popup->Weak(), true, false, {}});
    EXPECT_EQ(stack.Count(), 0u);
    EXPECT_EQ(HitName({100, 100}), "Behind");
    engine.Tick(kFrame);
    EXPECT_EQ(stack.Count(), 1u);
    EXPECT_EQ(HitName({100, 100}), "none");  // below the popup
    EXPECT_EQ(HitName({500, 500}), "Popup");
    // The layer goes on blocking until the tick, because leaving is put off just as entering is.
    layer.Reset();
    EXPECT_EQ(HitName({100, 100}), "none");
    engine.Tick(kFrame);
    EXPECT_EQ(HitName({100, 100}), "Behind");
}

TEST_F(ModalStackTest, ALayerThatDoesNotTrapLetsTouchesThrough) {
    ModalStack::Holder open = stack.Push({popup->Weak(), false, false, {}});
    engine.Tick(kFrame);
    EXPECT_EQ(HitName({100, 100}), "Behind");
}

TEST_F(ModalStackTest, ALockKeepsTouchesOffTheScreenButNotOffAPopupOpenedBeforeOrAfterIt) {
    Node* stealer = Box(canvasNode, "Stealer", {900, 900}, {100, 100});
    ModalStack::Holder lock = stack.Lock(stealer->Weak());
    engine.Tick(kFrame);
    EXPECT_EQ(HitName({100, 100}), "none");
    EXPECT_EQ(HitName({900, 900}), "Stealer") << "its own node stays touchable";
    // The popup itself traps nothing, so the "none" at {100, 100} below comes from the locks on
    // either side of it.
    ModalStack::Holder window = stack.Push({popup->Weak(), false, false, {}});
    ModalStack::Holder secondLock = stack.Lock();
    engine.Tick(kFrame);
    EXPECT_EQ(HitName({500, 500}), "Popup");
    EXPECT_EQ(HitName({100, 100}), "none");
    lock.Reset();
    secondLock.Reset();
    engine.Tick(kFrame);
    EXPECT_EQ(HitName({100, 100}), "Behind");
}

TEST_F(ModalStackTest, ALayerOfAHigherOrderStaysOnTopOfLaterOnes) {
    std::vector<std::string> heard;
    // The last field is the order, 1 here; the later push leaves it at its default and so goes
    // underneath.
    ModalStack::Holder consent = stack.Push({popup->Weak(), true, false, [&] { heard.push_back("consent"); }, false, 1});
    engine.Tick(kFrame);
    ModalStack::Holder later = stack.Push({behind->Weak(), true, false, [&] { heard.push_back("later"); }});
    engine.Tick(kFrame);
    EXPECT_EQ(HitName({500, 500}), "Popup");
    EXPECT_EQ(HitName({100, 100}), "none") << "the later layer lies below the higher order";
    events.QueueBack();
    engine.Tick(kFrame);
    // The callback only writes to the list, so the test takes the layer off itself before the
    // second back press.
    consent.Reset();
    engine.Tick(kFrame);
    events.QueueBack();
    engine.Tick(kFrame);
    EXPECT_EQ(heard, (std::vector<std::string>{"consent", "later"}));
}

TEST_F(ModalStackTest, PauseIsCountedWhateverOrderTheLayersLeaveIn) {
    ModalStack::Holder first = stack.Push({popup->Weak(), true, true, {}});
    ModalStack::Holder second = stack.Push({behind->Weak(), true, true, {}});
    engine.Tick(kFrame);
    EXPECT_EQ(Time::timeScale(), 0);
    // The layer that came first leaves first; the second still asks for a pause, so the scale must
    // stay 0.
    first.Reset();
    engine.Tick(kFrame);
    EXPECT_EQ(Time::timeScale(), 0);
    second.Reset();
    engine.Tick(kFrame);
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(ModalStackTest, TheBackKeyGoesToTheTopmostLayerThatTakesItElseToTheScreen) {
    std::vector<std::string> heard;
    events.backPressed.Subscribe([&] { heard.push_back("screen"); });
    ModalStack::Holder lower = stack.Push({behind->Weak(), true, false, [&] { heard.push_back("lower"); }});
    // This layer is on top and traps touches but has no back callback, so the key passes over it
    // to the lower one.
    ModalStack::Holder upper = stack.Push({popup->Weak(), true, false, {}});
    engine.Tick(kFrame);
    events.QueueBack();
    engine.Tick(kFrame);
    lower.Reset();
    engine.Tick(kFrame);
    events.QueueBack();
    engine.Tick(kFrame);
    EXPECT_EQ(heard, (std::vector<std::string>{"lower", "screen"}));
}

TEST_F(ModalStackTest, ALayerWhoseRootIsGoneNoLongerBlocksAndAHolderMayOutliveTheStack) {
    ModalStack::Holder layer = stack.Push({popup->Weak(), true, false, {}});
    engine.Tick(kFrame);
    // The holder is not reset here: the loss of the root alone must end the blocking.
    popup->Destroy();
    engine.Tick(kFrame);
    EXPECT_EQ(HitName({100, 100}), "Behind");
    // A stack of its own, apart from the event system's, can be destroyed while a holder still
    // refers to it.
    auto stray = std::make_unique<ModalStack>(engine);
    ModalStack::Holder outliving = stray->Lock();
    stray.reset();
    outliving.Reset();  // nothing to pop any more: no crash
}

}  // namespace
}  // namespace engine::test
