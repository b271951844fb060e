// The classic numbered deals on the game's table: their well-known layouts in the game's
// dealing order, the deal the solver proves unwinnable, and a numbered deal played through
// the driver: named "#N", not curated (no win tracking), recorded like any game.
#include "game/play/NumberedDeal.h"
#include "game/play/SolverTable.h"
#include "game/play/WinnabilityCheck.h"
#include "tests/e2e/HeadlessGame.h"
#include "tools/solver/DealGenerator.h"

namespace {

// A column of the dealt table, bottom card first, as "JD KD 2S".
std::string Column(const rules::Table& table, int column) {
    static const char* kRanks = "A23456789TJQK";
    static const char* kSuits = "CDSH";
    std::string text;
    for (const rules::TableCard& card : table.columns[column]) {
        if (!text.empty()) text += ' ';
        text += kRanks[card.Rank() - 1];
        text += kSuits[static_cast<int>(card.suit)];
    }
    return text;
}

TEST(NumberedDeals, AreDealtWithTheirClassicLayouts) {
    const rules::Table deal1 = rules::Table::Dealt(NumberedDeal::Deck(1));
    EXPECT_EQ(Column(deal1, 0), "JD KD 2S 4C 3S 6D 6S");
    EXPECT_EQ(Column(deal1, 7), "5H 3H 3C 7S 7D TC");
    EXPECT_EQ(Column(rules::Table::Dealt(NumberedDeal::Deck(617)), 0), "7D TD TH KD 4C 4S JD");

    const rules::Table hopeless = rules::Table::Dealt(NumberedDeal::Deck(NumberedDeal::UNWINNABLE));
    EXPECT_EQ(SolverTable::PositionOf(hopeless),
              solver::Position::FromDeal(solver::DealGenerator::Classic(NumberedDeal::UNWINNABLE)));
    EXPECT_EQ(NumberedDeal::Name(617), "#617");
}

class NumberedDealFlow : public HeadlessGame {};

TEST_F(NumberedDealFlow, ANumberedDealIsNamedRecordedAndNotCurated) {
    Do("wait 2.5");
    Do("dragcard " + Do("state")["columns"][0].back().get<std::string>() + " cell1");
    Game().PlayNumberedDeal(1);
    Do("wait 3");
    json state = Do("state");
    EXPECT_EQ(state["deal"], "#1");
    EXPECT_EQ(state["columns"][0],
              json::array({"J ♦", "K ♦", "2 ♠", "4 ♣", "3 ♠", "6 ♦", "6 ♠"}));
    EXPECT_FALSE(Game().isWinningDeal) << "no win tracking for a numbered deal";
    EXPECT_EQ(state["statistics"]["overall"]["played"], 1) << "the deal left for it counts";

    Do("dragcard " + state["columns"][0].back().get<std::string>() + " cell1");
    Do("tapbutton Menu");
    Do("wait 0.5");
    Do("tapbutton Restart this deal");
    Do("wait 0.5");
    Do("tapbutton Yes");
    Do("wait 3");
    state = Do("state");
    EXPECT_EQ(state["deal"], "#1") << "a restart keeps the number";
    EXPECT_EQ(state["statistics"]["recent"].back()["deal"], "#1");
    Do("tapbutton Menu");
    Do("wait 0.5");
    Do("tapbutton New game");
    Do("wait 3");
    EXPECT_EQ(Do("state")["deal"], DealtDealName()) << "a new game is a curated deal again";
}

TEST_F(NumberedDealFlow, TheDealNumberPopupRefusesAWrongNumberAndWarnsBeforeTheUnwinnableDeal) {
    const std::string body = "RootCanvas/DealNumber/Content/Panel/Body/";
    Do("wait 2.5");
    Do("tapbutton Menu");
    Do("wait 0.5");
    Do("tapbutton Deal number");
    Do("wait 1");
    Do("tapnode " + body + "Number");
    Do("type 0");
    Do("tapbutton Play");
    EXPECT_TRUE(Do("state")["labels"].contains(body + "Problem")) << "no deal 0";

    Do("tapnode " + body + "Number");
    Do("type 11982");
    Do("tapbutton Play");
    Do("wait 1");
    ASSERT_EQ(Do("state")["popups"].back()["buttons"], json::array({"No", "Yes"})) << "a warning first";
    Do("tapbutton Yes");
    Do("wait 3");
    const json state = Do("state");
    EXPECT_EQ(state["deal"], "#11982");
    EXPECT_EQ(state["columns"][0].size(), 7u);
}

}  // namespace
