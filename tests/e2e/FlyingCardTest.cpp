// A card still flying back from a refused drop, pressed where the touch lock does not reach
// (the return's overshoot carries it past the screen edge): it must stay on the table.
#include "engine/core/Node.h"
#include "game/play/GameManager.h"
#include "game/table/GameCard.h"
#include "game/table/Pile.h"
#include "game/table/SlotCard.h"
#include "tests/e2e/HeadlessGame.h"

namespace {

class FlyingCard : public HeadlessGame {
protected:
    FlyingCard() : HeadlessGame(1) {}
};

TEST_F(FlyingCard, PressedInMidAirItIsNotPickedUpAndNeverLeavesTheTable) {
    for (const char* command : {"wait 2", "dragcard 9 ♣ home4", "frames 7", "dragcard 9 ♣ col4", "frames 600"})
        Do(command);
    GameManager& gm = Game();
    EXPECT_TRUE(gm.movingCardsParent->Children().empty()) << "a card left in mid-air";
    // What the table shows is what the model holds.
    const json state = Do("state");
    for (int c = 0; c < 8; ++c) {
        json shown = json::array();
        for (GameCard* card = Pile::FirstCardOn(gm.cardSlots[c]->GetNode()); card; card = card->GetChildCard())
            shown.push_back(card->ToString());
        EXPECT_EQ(shown, state["columns"][c]) << "column " << c + 1;
    }
    EXPECT_EQ(state["columns"][0].back(), "9 ♣");
    EXPECT_EQ(state["moves"], 0);
}

}  // namespace
