// Every way a player gets a deal on the table, mid-game or after a win: the game menu's new
// game and restart, a numbered deal, the main menu's Play resuming the game or choosing a
// curated deal, and the game-over popup's buttons. Each time the table holds the 52 cards of
// one deck, each shown once, and no card is left from the deal before.
#include <set>

#include "tests/e2e/HeadlessGame.h"

namespace {

struct DealAction {
    const char* name;
    bool afterAWin;  // else with a move made in the deal before
    std::vector<std::string> commands;
};

void PrintTo(const DealAction& action, std::ostream* os) { *os << action.name; }

class DealActions : public HeadlessGame, public ::testing::WithParamInterface<DealAction> {
protected:
    void SetUp() override { Do("wait 2.5"); }  // the first deal lands
};

TEST_P(DealActions, PutOneWholeDeckOnTheTable) {
    const DealAction& action = GetParam();
    if (action.afterAWin) {
        WinWithTheLastCard();
        if (HasFatalFailure()) return;
        Do("wait 17");  // the dance, then the game-over popup
    } else {
        Do("dragcard " + Do("state")["columns"][0].back().get<std::string>() + " cell1");
    }
    for (const std::string& command : action.commands) Do(command);

    const json state = Do("state");
    ASSERT_EQ(state["scene"], "Game");
    EXPECT_EQ(state["won"], false);
    std::multiset<std::string> shown;
    for (const json& column : state["columns"])
        for (const json& card : column) shown.insert(card.get<std::string>());
    for (const json& cell : state["freecells"])
        if (!cell.is_null()) shown.insert(cell.get<std::string>());
    for (const json& home : state["foundations"])
        for (const json& card : home) shown.insert(card.get<std::string>());
    EXPECT_EQ(shown.size(), 52u);
    EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), 52u) << "each card once";

    GameManager& gm = Game();
    const std::vector<GameCard*> cards = app.GetEngine().Scenes().FindObjectsOfType<GameCard>(true);
    EXPECT_EQ(cards.size(), 52u) << "no card left from another deal";
    for (const GameCard* card : cards) {
        ASSERT_NE(card->Card(), nullptr);
        EXPECT_TRUE(gm.LocationOf(card)) << card->ToString() << " is on the table the model holds";
        EXPECT_EQ(card->GetNode()->Name(), card->Card()->ToString());
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryDeal, DealActions,
    ::testing::Values(
        DealAction{"NewGame", false, {"tapbutton Menu", "wait 0.5", "tapbutton New game", "wait 0.5", "tapbutton Yes", "wait 3"}},
        DealAction{"Restart", false,
                   {"tapbutton Menu", "wait 0.5", "tapbutton Restart this deal", "wait 0.5", "tapbutton Yes", "wait 3"}},
        DealAction{"NumberedDeal", false,
                   {"tapbutton Menu", "wait 0.5", "tapbutton Deal number", "wait 1",
                    "tapnode RootCanvas/DealNumber/Content/Panel/Body/Number", "type 617", "tapbutton Play", "wait 0.5",
                    "tapbutton Yes", "wait 3"}},
        DealAction{"Resume", false,
                   {"tapbutton Menu", "wait 0.5", "tapbutton Main menu", "wait 1", "tapbutton Play", "wait 3"}},
        DealAction{"CuratedDealFromTheMainMenu", true,
                   {"tapbutton Main menu", "wait 1", "tapbutton Play", "wait 1", "tapbutton Play", "wait 3"}},
        DealAction{"NewGameAfterAWin", true, {"tapbutton New game", "wait 3"}},
        DealAction{"PlayAgain", true, {"tapbutton Play again", "wait 3"}}),
    [](const ::testing::TestParamInfo<DealAction>& info) { return std::string(info.param.name); });

}  // namespace
