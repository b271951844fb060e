// A card still flying back from a refused drop, pressed where the touch lock does not reach
// (the return's overshoot carries it past the screen edge): it must stay on the table.
#include "engine/core/Node.h"
#include "game/cards/CardName.h"
#include "game/play/GameManager.h"
#include "game/table/GameCard.h"
#include "game/table/Pile.h"
#include "game/table/SlotCard.h"
#include "tests/e2e/HeadlessGame.h"

namespace {

class FlyingCard : public HeadlessGame {
protected:
    FlyingCard() : HeadlessGame(HeadlessGameSetup::WithSeed(2)) {}
};

// The last card of the first column, not an Ace (a foundation refuses it), and a column it
// does not fit on: both drags are refused.
std::pair<std::string, std::string> CardAndRefusingColumn(const nlohmann::json& state) {
    const std::string name = state["columns"][0].back();
    const Card card = *CardName::Parse(name);
    EXPECT_NE(card.value, Card::Value::Ace) << "the deal of this seed";
    for (int c = 1; c < 8; ++c) {
        const Card top = *CardName::Parse(state["columns"][c].back().get<std::string>());
        const bool fits = top.color != card.color && static_cast<int>(top.value) == static_cast<int>(card.value) + 1;
        if (!fits) return {name, "col" + std::to_string(c + 1)};
    }
    ADD_FAILURE() << "no column refuses " << name;
    return {name, "col2"};
}

TEST_F(FlyingCard, PressedInMidAirItIsNotPickedUpAndNeverLeavesTheTable) {
    Do("wait 2");
    const auto [card, column] = CardAndRefusingColumn(Do("state"));
    for (const std::string& command :
         {"dragcard " + card + " home4", std::string("frames 7"), "dragcard " + card + " " + column, std::string("frames 600")})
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
    EXPECT_EQ(state["columns"][0].back(), card);
    EXPECT_EQ(state["moves"], 0);
}

}  // namespace
