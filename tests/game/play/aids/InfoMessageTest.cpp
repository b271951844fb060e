// The info messages: fade in, stay, fade out; and the no-useful-moves message that stays
// until a move leaves a hint again.
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/game/play/aids/AidsFixture.h"

namespace {

// Shows messages and follows their panels by active flag, alpha and text as time passes. Messages
// with a stay duration are started directly and hide by themselves. The one about useful moves is
// driven through OnMoveFinished, so those tests lay a position first and then report a move.
class InfoMessage : public AidsFixture {
protected:
    float Alpha(engine::Node* panel) const { return panel->GetComponent<engine::CanvasGroup>()->alpha(); }
    std::string Text(engine::Node* panel) const { return panel->GetComponentInChildren<engine::Text>(true)->text(); }
};

// Nothing useful is left and every free cell is taken; then the same with a free cell open.
const std::vector<std::string> kStuckColumns = {"7D", "KC", "KD", "KS", "KH", "2S", "2C", "2D"};
const std::vector<std::string> kFullFreecells = {"9H", "9C", "9S", "10D"};
// The fourth cell is open, so 7♦ can go there and a hint exists.
const std::vector<std::string> kOneFreecellOpen = {"9H", "9C", "9S"};

TEST_F(InfoMessage, FadesInStaysAndFadesOutThenHides) {
    engine::Node* panel = Game().msg_NotEnoughSpots;
    // Passing no text must leave this one in place, which the last line checks after the panel has
    // hidden.
    const std::string authored = Text(panel);
    Game().ShowInfoMessage(panel, GameManager::MESSAGE_STAY_DURATION, nullptr);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(Alpha(panel), 0);
    Advance(0.1f);
    EXPECT_GT(Alpha(panel), 0);
    EXPECT_LT(Alpha(panel), 1);
    // At 3.1 s the message is staying; the later steps look at it at 3.7 s and at 4.05 s, when it
    // has to be hidden.
    Advance(3.0f);
    EXPECT_EQ(Alpha(panel), 1) << "staying";
    Advance(0.6f);  // 3.7 s: fading out
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_LT(Alpha(panel), 1);
    Advance(0.35f);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(Text(panel), authored);
}

TEST_F(InfoMessage, CustomTextAndShowingAgainStartsOver) {
    engine::Node* panel = Game().msg_NotEnoughSpots;
    const std::string text = "Only five cards fit";
    Game().ShowInfoMessage(panel, 1, &text);
    EXPECT_EQ(Text(panel), text);
    Advance(1.5f);  // fading out
    // No text is given this time, so the panel keeps the one set last and does not go back to its
    // first text.
    Game().ShowInfoMessage(panel, 1, nullptr);
    EXPECT_EQ(Alpha(panel), 0);
    Advance(1.0f);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(Alpha(panel), 1) << "the earlier fade-out no longer runs";
    EXPECT_EQ(Text(panel), text);
}

TEST_F(InfoMessage, NoUsefulMovesStaysUntilAMoveLeavesAHint) {
    GameManager& gm = Game();
    engine::Node* panel = gm.msg_NoUsefulMoves;
    SetPosition(kStuckColumns, kFullFreecells);
    gm.OnMoveFinished(true);
    ASSERT_EQ(gm.HintCard(), nullptr);
    // A minute is far beyond the life of a timed message, so this one has no end of its own.
    Advance(60);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(Alpha(panel), 1);

    SetPosition(kStuckColumns, kFullFreecells);
    gm.OnMoveFinished(true);
    Advance(1);
    EXPECT_TRUE(panel->ActiveSelf()) << "another move with no hint keeps it";

    SetPosition(kStuckColumns, kOneFreecellOpen);
    gm.OnMoveFinished(true);
    ASSERT_NE(gm.HintCard(), nullptr);
    // Checked without letting a frame pass: the panel hides at once instead of fading out.
    EXPECT_FALSE(panel->ActiveSelf());

    // Also while it is still fading in.
    SetPosition(kStuckColumns, kFullFreecells);
    gm.OnMoveFinished(true);
    Advance(0.1f);
    SetPosition(kStuckColumns, kOneFreecellOpen);
    gm.OnMoveFinished(true);
    EXPECT_FALSE(panel->ActiveSelf());
    // The interrupted fade-in must not bring the panel back later.
    Advance(1);
    EXPECT_FALSE(panel->ActiveSelf());
}

}  // namespace
