// Press, tap, drag and drop as a player's finger produces them.
#include "engine/input/EventSystem.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/TestHandlers.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

// A card that can be tapped and dragged, lying on a column slot; a free cell to the right.
// The card has a child picture (its face) so handlers are found from the node hit upward.
class Pointer : public UiFixture {
protected:
    // Box positions count from the parent's lower left corner. The column's corner is at (100,
    // 200), so the card at (100, 500) inside it is centred on (200, 700), which is kOnCard.
    Pointer() {
        events.dragThreshold = 10;
        column = Box(canvasNode, "Column", {200, 500}, {200, 600});
        AddHandler<DropTarget>(column, log);
        cell = Box(canvasNode, "Cell", {700, 500}, {200, 300});
        // Covers the whole cell, so a drop there hits the frame first and has to be passed up to
        // the cell's DropTarget.
        Box(cell, "CellFrame", {100, 150}, {200, 300});
        AddHandler<DropTarget>(cell, log);
        card = Box(column, "Card", {100, 500}, {150, 200});
        AddHandler<TapTarget>(card, log);
        draggable = AddHandler<Draggable>(card, log);
        face = Box(card, "Face", {75, 100}, {150, 200});
        // With the face letting touches through, a press lands on the card itself; one test turns
        // this back on to check the search upward.
        face->GetComponent<Image>()->raycastTarget = false;
    }
    static constexpr Vec2 kOnCard{200, 700};
    EventLog log;
    Node* column;
    Node* cell;
    Node* card;
    Node* face;
    Draggable* draggable;
};

struct GestureCase {
    const char* name;
    std::vector<Vec2> moves;  // the release is at the last point
    EventLog expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// GestureCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const GestureCase& c, std::ostream* os) { *os << c.name; }

class TapOrDrag : public Pointer, public ::testing::WithParamInterface<GestureCase> {};

TEST_P(TapOrDrag, ThresholdSeparatesTapsFromDrags) {
    const GestureCase& c = GetParam();
    Gesture(kOnCard, c.moves);
    EXPECT_EQ(log, c.expected) << c.name;
}

// The distance is measured straight from the press point, not along the path. (206, 707) is about
// 9.2 away and (200, 709) is 9 away, so the wobble stays a tap although the finger travels more
// than 10 in all. (210, 700) is exactly 10 away and already drags. The move that crosses the
// threshold yields both begin and drag, and on release the order is up, drop, end.
INSTANTIATE_TEST_SUITE_P(
    Gestures, TapOrDrag,
    ::testing::Values(
        GestureCase{"still", {}, {"down Card", "up Card", "click Card"}},
        GestureCase{"wobble under the threshold", {{206, 707}, {200, 709}},
                    {"down Card", "up Card", "click Card"}},
        GestureCase{"exactly the threshold", {{210, 700}},
                    {"down Card", "begin Card", "drag Card", "up Card", "drop Card on Column", "end Card"}},
        GestureCase{"drag onto the free cell", {{300, 700}, {500, 600}, {700, 500}},
                    {"down Card", "begin Card", "drag Card", "drag Card", "drag Card", "up Card",
                     "drop Card on Cell", "end Card"}},
        GestureCase{"drag onto nothing", {{600, 1500}, {600, 1800}},
                    {"down Card", "begin Card", "drag Card", "drag Card", "up Card", "end Card"}}));

TEST_F(Pointer, ReleaseAwayFromThePressedHandlerIsNoTap) {
    // The neighbour starts at x 280 and the card ends at x 275, so moving from 272 to 281 changes
    // the handler under the finger while covering only 9 units.
    Node* neighbour = Box(canvasNode, "Neighbour", {330, 700}, {100, 100});
    AddHandler<TapTarget>(neighbour, log);
    Gesture({272, 700}, {{281, 700}});  // under the threshold, but onto the neighbour
    EXPECT_EQ(log, (EventLog{"down Card", "up Card"}));
    log.clear();
    draggable->SetEnabled(false);  // nothing to drag: the finger just slides off
    Gesture(kOnCard, {{700, 500}});
    EXPECT_EQ(log, (EventLog{"down Card", "up Card"}));
}

// After a refusal the gesture is spent: the release still sends up, but there is no drag, drop,
// end or click, even though the finger lets go over a cell that accepts drops.
TEST_F(Pointer, BeginDragHandlerCanCancel) {
    draggable->refuse = true;
    Gesture(kOnCard, {{300, 700}, {700, 500}});
    EXPECT_EQ(log, (EventLog{"down Card", "begin Card", "up Card"}));
    EXPECT_EQ(card->Position(), kOnCard);
}

TEST_F(Pointer, DragIsFoundFromTheHitNodeUpAndTheCardFollowsThePointer) {
    face->GetComponent<Image>()->raycastTarget = true;
    events.QueuePointerDown(kOnCard);
    // Press and move are queued together, so a single frame has to start the drag and also carry
    // the card to the new point.
    events.QueuePointerMove({400, 900});
    engine.Tick(kFrame);
    EXPECT_TRUE(events.IsDragging());
    EXPECT_EQ(card->Position(), (Vec2{400, 900}));
    // This point is outside the column, which ends at x 300 and y 800, so the column can be
    // reached only through the parents of the face.
    events.QueuePointerUp({400, 900});
    engine.Tick(kFrame);
    // The face still catches touches, so the drop goes up from it to the column it lies in.
    EXPECT_EQ(log, (EventLog{"down Card", "begin Card", "drag Card", "up Card", "drop Card on Column", "end Card"}));
    EXPECT_FALSE(events.IsPointerDown());
}

TEST_F(Pointer, DraggedNodeDestroyedMidDragGetsNoMoreEvents) {
    events.QueuePointerDown(kOnCard);
    events.QueuePointerMove({300, 700});
    engine.Tick(kFrame);
    card->Destroy();
    engine.Tick(kFrame);  // removed at the end of the frame
    // The card no longer exists here, so neither event may reach its handlers. The release must
    // still clear the pointer state, or the next press would start from a stale one.
    events.QueuePointerMove({700, 500});
    events.QueuePointerUp({700, 500});
    engine.Tick(kFrame);
    EXPECT_EQ(log, (EventLog{"down Card", "begin Card", "drag Card"}));
    EXPECT_FALSE(events.IsPointerDown());
}

TEST_F(Pointer, PressAndReleaseInOneFrameIsATapAndBackKeyIsAnEvent) {
    int backs = 0;
    events.backPressed.Subscribe([&] { ++backs; });
    events.QueuePointerDown(kOnCard);
    events.QueuePointerUp(kOnCard);
    // Back is queued like the pointer events, so its subscriber runs inside Tick as well.
    events.QueueBack();
    EXPECT_EQ(backs, 0);  // nothing happens before the input phase
    engine.Tick(kFrame);
    EXPECT_EQ(log, (EventLog{"down Card", "up Card", "click Card"}));
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(EventSystem::Current(), &events);
}

struct SecondTapCase {
    const char* name;
    float gapSeconds;
    Vec2 offset;  // of the second tap from the first
    const char* second;
};

void PrintTo(const SecondTapCase& c, std::ostream* os) { *os << c.name; }

// Each case taps twice and logs only the second tap, whose last entry tells a click from a double
// click; a double click replaces the click and does not follow it.
class SecondTap : public Pointer, public ::testing::WithParamInterface<SecondTapCase> {};

TEST_P(SecondTap, IsADoubleClickOnlyWhenQuickAndNearTheFirst) {
    const SecondTapCase& c = GetParam();
    Gesture(kOnCard, {});
    engine.Tick(c.gapSeconds);
    log.clear();
    Gesture(kOnCard + c.offset, {});
    EXPECT_EQ(log, (EventLog{"down Card", "up Card", std::string(c.second) + " Card"})) << c.name;
}

// The offset (15, -12) is about 19 units long and still counts as near, while 30 does not. Both
// points are on the card, which reaches from x 125 to 275, so distance alone decides and not a
// change of handler.
INSTANTIATE_TEST_SUITE_P(
    Taps, SecondTap,
    ::testing::Values(SecondTapCase{"quick, same spot", 0.2f, {0, 0}, "double click"},
                      SecondTapCase{"quick, a finger's width off", 0.2f, {15, -12}, "double click"},
                      SecondTapCase{"quick, too far", 0.2f, {30, 0}, "click"},
                      SecondTapCase{"too slow", 0.5f, {0, 0}, "click"}));

// A double click uses up both of its taps. Tap three therefore has no earlier tap to pair with and
// is a plain click, and tap four pairs with tap three.
TEST_F(Pointer, AThirdQuickTapStartsTheCountAgain) {
    for (int i = 0; i < 4; ++i) Gesture(kOnCard, {});
    EXPECT_EQ(log, (EventLog{"down Card", "up Card", "click Card", "down Card", "up Card", "double click Card",
                             "down Card", "up Card", "click Card", "down Card", "up Card", "double click Card"}));
}

TEST_F(Pointer, SecondaryButtonReachesItsOwnHandlerAndItsReleaseFollowsThePress) {
    AddHandler<PeekTarget>(card, log);
    int presses = 0;
    events.pointerPressed.Subscribe([&] { ++presses; });
    events.QueueSecondaryDown(kOnCard);
    engine.Tick(kFrame);
    // The release goes to the handler that took the press, not to whatever is under the pointer,
    // so a peek cannot be left open by sliding off the card.
    events.QueueSecondaryUp({700, 500});  // let go over the free cell
    engine.Tick(kFrame);
    EXPECT_EQ(log, (EventLog{"peek Card", "unpeek Card"}));
    EXPECT_EQ(presses, 0) << "the right button is no tap, press or drag";
    // A release with no press before it and a press that finds no handler must both leave the log
    // at its two entries.
    events.QueueSecondaryUp(kOnCard);
    events.QueueSecondaryDown({700, 500});  // nothing there takes it
    engine.Tick(kFrame);
    EXPECT_EQ(log.size(), 2u);
    // The secondary press above was never released, and it must not block an ordinary tap.
    Gesture(kOnCard, {});
    EXPECT_EQ(presses, 1);
}

TEST_F(Pointer, AFingerRestingOnAHandlerOfLongPressesPeeksInsteadOfTappingOrDragging) {
    auto* peek = AddHandler<PeekTarget>(card, log);
    // Presses on the card, runs frames until the given time has passed, makes the moves one frame
    // apart and releases at the last point. The log is cleared first, so each check sees one hold
    // only.
    auto hold = [&](float seconds, std::vector<Vec2> moves) {
        log.clear();
        events.QueuePointerDown(kOnCard);
        for (int frame = 0; frame * kFrame < seconds; ++frame) engine.Tick(kFrame);
        for (Vec2 to : moves) {
            events.QueuePointerMove(to);
            engine.Tick(kFrame);
        }
        events.QueuePointerUp(moves.empty() ? kOnCard : moves.back());
        engine.Tick(kFrame);
    };
    peek->longPress = true;
    events.QueuePointerDown(kOnCard);
    engine.Tick(kFrame);
    // A long press is recognised by time passing without new input, so the engine has to report
    // itself busy while the finger is down, and idle again after the release.
    EXPECT_TRUE(engine.IsBusy()) << "frames run on while a finger rests";
    events.QueuePointerUp(kOnCard);
    engine.Tick(kFrame);
    EXPECT_FALSE(engine.IsBusy());

    hold(0.6f, {});
    EXPECT_EQ(log, (EventLog{"down Card", "peek Card", "up Card", "unpeek Card"}));
    hold(0.6f, {{400, 700}});
    EXPECT_EQ(log, (EventLog{"down Card", "peek Card", "up Card", "unpeek Card"})) << "and no drag after it";
    hold(0.3f, {});
    EXPECT_EQ(log, (EventLog{"down Card", "up Card", "click Card"})) << "a shorter press is a tap";
    peek->longPress = false;
    // The previous tap ended just before this press, yet a single click is expected: a second
    // press that starts quickly but is held for 0.6 s makes no double click.
    hold(0.6f, {});
    EXPECT_EQ(log, (EventLog{"down Card", "up Card", "click Card"})) << "a handler that takes none: a slow tap";
}

}  // namespace
}  // namespace engine::test
