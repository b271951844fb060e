// The classic numbered deals on the game's table: their well-known layouts in the game's
// dealing order, the warning before the deal that cannot be won, and a numbered deal played
// through the driver: named "#N", not curated (no win tracking), recorded like any game.
#include "game/cards/NumberedDeal.h"
#include "tests/e2e/HeadlessGame.h"
#include "solver/Card.h"

namespace {

// A column of the dealt table, bottom card first, as "JD KD 2S".
std::string Column(const rules::Table& table, int column) {
    // Cards are joined with single spaces, with none before the first. The cast of the suit relies
    // on the table's suits and the solver's being numbered alike; reordering one of them would
    // change the letters in the text.
    std::string text;
    for (const rules::TableCard& card : table.columns[column]) {
        if (!text.empty()) text += ' ';
        text += solver::Card(card.Rank(), static_cast<int>(card.suit)).Text();
    }
    return text;
}

TEST(NumberedDeals, AreDealtWithTheirClassicLayouts) {
    // Every column, bottom card first, as the classic numbering deals them.
    const struct {
        // In each deal the first four columns hold seven cards and the last four hold six: 4 x 7 +
        // 4 x 6 = 52.
        std::uint32_t number;
        std::vector<std::string> columns;
    } deals[] = {
        {1,
         {"JD KD 2S 4C 3S 6D 6S", "2D KC KS 5C TD 8S 9C", "9H 9S 9D TS 4S 8D 2H", "JC 5S QD QH TH QS 6H",
          "5D AD JS 4H 8H 6C", "7H QC AS AC 2C 3D", "7C KH AH 4D JH 8C", "5H 3H 3C 7S 7D TC"}},
        {617,
         {"7D TD TH KD 4C 4S JD", "AD 7S QC 5H QS TS KS", "5C QD 3H 9S 9C 2H KC", "3S AC 9D 3C 9H 5D 4H",
          "5S 6D 6S 8S 7C JC", "8C 8H 8D 7H 6H 6C", "2D AS 3D 4D 2C JH", "AH KH TC JS 2S QH"}},
        {NumberedDeal::UNWINNABLE,
         {"AH 3D KD JC 6C JD KC", "AS 3H 6H 5D 2C 7D 8D", "4H QS 5S 5C TH 8H 2S", "AC QC 4D 8C QH 9C 3S",
          "2D 8S 9H 9D 6D 2H", "6S 7H JH TD TC QD", "TS AD 9S KH 4S 4C", "JS KS 3C 7C 7S 5H"}},
    };
    for (const auto& deal : deals) {
        // The number becomes a deck, the deck a dealt table, and each column is then compared as
        // text. A failure message counts columns from 1, so index 0 is reported as column 1.
        const rules::Table table = rules::Table::Dealt(NumberedDeal::Deck(deal.number));
        for (int column = 0; column < 8; ++column)
            EXPECT_EQ(Column(table, column), deal.columns[column]) << "deal " << deal.number << ", column " << column + 1;
    }
    // The layouts above use the constant by name, so its value is pinned here. The popup test
    // below types the same number as digits.
    EXPECT_EQ(NumberedDeal::UNWINNABLE, 11982u);
    EXPECT_EQ(NumberedDeal::Name(617), "#617");
}

class NumberedDealFlow : public HeadlessGame {};

TEST_F(NumberedDealFlow, ANumberedDealIsNamedRecordedAndNotCurated) {
    Do("wait 2.5");
    // A move is made first because a deal left untouched is not recorded, and the played count
    // below expects 1.
    Do("dragcard " + Do("state")["columns"][0].back().get<std::string>() + " cell1");
    Game().PlayNumberedDeal(1);
    Do("wait 3");
    json state = Do("state");
    EXPECT_EQ(state["deal"], "#1");
    EXPECT_EQ(state["columns"][0],
              json::array({"J ♦", "K ♦", "2 ♠", "4 ♣", "3 ♠", "6 ♦", "6 ♠"}));
    EXPECT_FALSE(Game().isWinningDeal) << "no win tracking for a numbered deal";
    EXPECT_EQ(state["statistics"]["overall"]["played"], 1) << "the deal left for it counts";

    // This move makes the restart ask for confirmation, hence the tap on Yes. It also makes the
    // abandoned attempt a recorded game, which the last recent entry then shows under its number.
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
    // No Yes is tapped this time, since the restarted deal has had no moves.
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
    // The refusal shows as a label inside the popup, which stays open, so the number field can be
    // tapped again for the next try.
    EXPECT_TRUE(Do("state")["labels"].contains(body + "Problem")) << "no deal 0";

    Do("tapnode " + body + "Number");
    Do("type 11982");
    Do("tapbutton Play");
    Do("wait 1");
    // This has to hold before going on, because the next step taps Yes in this very popup. The
    // last entry in the list is the one opened latest.
    ASSERT_EQ(Do("state")["popups"].back()["buttons"], json::array({"No", "Yes"})) << "a warning first";
    Do("tapbutton Yes");
    Do("wait 3");
    const json state = Do("state");
    EXPECT_EQ(state["deal"], "#11982");
    // Only the size of the first column is checked, as the full layout of this deal is compared in
    // the first test.
    EXPECT_EQ(state["columns"][0].size(), 7u);
}

// The deal-number popup opens ready to type into, and Enter deals what was typed.
TEST_F(NumberedDealFlow, TheDealNumberPopupTakesDigitsAtOnceAndEnterDeals) {
    Do("wait 2.5");
    Do("tapbutton Menu");
    Do("wait 0.5");
    Do("tapbutton Deal number");
    Do("wait 0.5");
    Do("type 617");
    Do("key return");
    Do("wait 3");
    const json state = Do("state");
    EXPECT_EQ(state["deal"], "#617");
    EXPECT_EQ(state["popups"], json::array());
}

}  // namespace
