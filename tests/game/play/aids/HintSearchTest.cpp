// The hint search: which move each pass finds, and which one wins, on small positions.
#include <algorithm>

#include "game/table/GameCard.h"
#include "game/table/SlotCard.h"
#include "game/table/SlotFoundation.h"
#include "game/table/SlotFreecell.h"
#include "tests/game/play/aids/AidsFixture.h"

namespace {

// Lays a position, runs SetHintCard and compares the card found and its target. The search tries
// four kinds of move in turn: onto a foundation, onto another card, into an empty column, into a
// free cell. A position that tests a later kind must therefore offer none of the earlier ones,
// which is what the filler columns are for.
class HintSearch : public AidsFixture {};

// The hint's typed target: a slot by kind and number, a card by its name.
std::string TargetName(const GameManager& gm) {
    // Numbers count from 1, so "home1" is the first foundation and "col8" the last column.
    auto indexOf = [](const auto& slots, const auto* slot) {
        return std::to_string(std::find(slots.begin(), slots.end(), slot) - slots.begin() + 1);
    };
    if (gm.HintTargetType_Foundation()) return "home" + indexOf(gm.foundationSlots, gm.HintTargetType_Foundation());
    if (gm.HintTargetType_GameCard()) return gm.HintTargetType_GameCard()->ToString();
    if (gm.HintTargetType_EmptyColumn()) return "col" + indexOf(gm.cardSlots, gm.HintTargetType_EmptyColumn());
    if (gm.HintTargetType_Freecell()) return "cell" + indexOf(gm.freecellSlots, gm.HintTargetType_Freecell());
    return "none";
}

// Columns that offer no move of their own: kings, and twos with no three or ace about.
std::vector<std::string> WithFillers(std::vector<std::string> columns) {
    // Fills up to eight columns from the start of the list: two given columns get the first six
    // fillers. At least one column must be given, since there are only seven fillers.
    const std::vector<std::string> fillers = {"KC", "KD", "KS", "KH", "2S", "2C", "2D"};
    for (std::size_t i = 0; columns.size() < 8; ++i) columns.push_back(fillers[i]);
    return columns;
}

struct Case {
    const char* what;
    std::vector<std::string> columns, freecells, foundations;
    std::string card, target;  // card "" when there is no hint
};

TEST_F(HintSearch, PassesInOrderFirstCandidateAndFirstSlotWin) {
    // Some cases turn on a move that is passed over. In the first, 9♠ 8♥ could go onto 10♦, but 2♥
    // goes home. 8♥ may leave 9♠ for 9♣, since each has one ordered card beneath. 8♣ may not leave
    // 10♠ 9♥ for a bare 9♦, as two ordered cards beneath are more than none. 9♠ under 5♦ is
    // disabled and so cannot go onto 10♥.
    const Case cases[] = {
        {"a foundation beats a column move found earlier",
         {"9S 8H", "10D", "2H", "KC", "KD", "KS", "KH", "2S"}, {}, {"AH"}, "2 ♥", "home1"},
        {"the first accepting foundation, the first candidate",
         {"5S", "AD", "AH", "KC", "KD", "KS", "KH", "2S"}, {}, {"AC"}, "A ♦", "home2"},
        {"onto a card with as many ordered cards beneath",
         WithFillers({"10D 9C", "9S 8H"}), {}, {}, "8 ♥", "9 ♣"},
        {"a longer run is never split to join a shorter one",
         WithFillers({"9D", "10S 9H 8C"}), {}, {}, "9 ♦", "cell1"},
        {"a disabled card takes no part",
         WithFillers({"9S 5D", "10H"}), {}, {}, "5 ♦", "cell1"},
        {"a free-cell card has no ordered cards beneath",
         WithFillers({"9S"}), {"8H"}, {}, "8 ♥", "9 ♠"},
        {"a free-cell card into an empty column when no column card qualifies",
         {"KC", "KD", "KS", "KH", "2S", "2C", "2D", ""}, {"5H"}, {}, "5 ♥", "col8"},
        {"a column card off its run goes before free-cell cards, to the first empty column",
         {"KC", "", "KD 5S", "KS", "KH", "2S", "2C", ""}, {"9H"}, {}, "5 ♠", "col2"},
        {"a run down to the column's bottom never goes to an empty column",
         {"10S 9H 8C", "KC", "KD", "KS", "KH", "2S", "2D", ""}, {}, {}, "8 ♣", "cell1"},
        {"the first empty free cell for the leftmost top card", WithFillers({"7D"}), {"9H"}, {}, "7 ♦", "cell2"},
        {"no hint once every free cell is taken", WithFillers({"7D"}), {"9H", "9C", "9S", "10D"}, {}, "", "none"},
    };
    GameManager& gm = Game();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetPosition(c.columns, c.freecells, c.foundations);
        gm.SetHintCard();
        EXPECT_EQ(gm.HintCard() ? gm.HintCard()->ToString() : "", c.card);
        EXPECT_EQ(TargetName(gm), c.target);
        // TargetName reports only the first typed target it meets, so a second one left set would
        // go unnoticed there. The count catches it: exactly one with a hint, none without.
        const int typedTargets = (gm.HintTargetType_Foundation() != nullptr) + (gm.HintTargetType_GameCard() != nullptr) +
                                 (gm.HintTargetType_EmptyColumn() != nullptr) + (gm.HintTargetType_Freecell() != nullptr);
        EXPECT_EQ(typedTargets, gm.HintCard() ? 1 : 0);
        // The case without a hint follows one that had a hint, so a target left over from that
        // search would show here.
        if (!gm.HintCard()) {
            EXPECT_EQ(gm.HintTarget(), nullptr);
        }
    }
}

// The two kinds of target rest differently: on a card, the hint points to that card's dropping
// position; in an empty column, to the position of the slot itself.
TEST_F(HintSearch, TargetIsWhereTheCardWouldComeToRest) {
    GameManager& gm = Game();
    SetPosition(WithFillers({"10D 9C", "9S 8H"}));
    gm.SetHintCard();
    GameCard* nine = FindCard("9C");
    ASSERT_EQ(gm.HintTargetType_GameCard(), nine);
    EXPECT_EQ(gm.HintTarget(), nine->GetNode());
    EXPECT_EQ(gm.HintTargetPosition(), nine->GetDroppingPosition());

    SetPosition({"KC", "KD", "KS", "KH", "2S", "2C", "2D", ""}, {"5H"});
    gm.SetHintCard();
    // Kings and twos lying alone are at the bottom of their columns and do not qualify, so 5♥
    // leaves its free cell for the eighth column.
    EXPECT_EQ(gm.HintTarget(), gm.cardSlots[7]->GetNode());
    EXPECT_EQ(gm.HintTargetPosition(), gm.cardSlots[7]->GetNode()->Position());
}

}  // namespace
