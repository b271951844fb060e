/*
 * Checks how a card is built from a rank and a suit, and how it is shown as text. The constructors
 * take either a rank value or a rank name and fill in the remaining fields, the picture index
 * among them. Bad names and undefined suits are covered too, because a card made from them must
 * still exist with predictable fields. Deck relies on that when it reads deals with faulty cards.
 */
#include "game/cards/Card.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

using Suit = Card::Suit;
using Value = Card::Value;

// The match is exact: lower case, surrounding blanks and a leading zero all give 0, the value that
// stands for no rank.
TEST(CardValueForName, MatchesOnlyTheThirteenExactNames) {
    const struct {
        const char* name;
        int value;
    } cases[] = {
        {"A", 1},  {"2", 2},   {"9", 9},   {"10", 10}, {"J", 11},   {"Q", 12},  {"K", 13},
        {"1", 0},  {"11", 0},  {"k", 0},   {"a", 0},   {" A", 0},   {"A ", 0},  {"", 0},
        {"02", 0}, {"X", 0},   {"10 ", 0}, {"Ace", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(static_cast<int>(Card::ValueForName(c.name)), c.value) << '"' << c.name << '"';
}

TEST(CardConstruction, DerivesNameColourAndPicture) {
    const struct {
        Card card;
        const char* name;
        int value;
        Card::Color color;
        // The index is suit times 13 plus a place within the suit. The places run 2 to 9, 10, A,
        // J, K, Q, so the ace comes ninth after zero and the king before the queen. Queen of
        // hearts: 3 * 13 + 12 = 51. An unknown rank takes place 0, and suit 4 leads beyond the 52
        // pictures: 4 * 13 + 9 = 61.
        int spriteIndex;
    } cases[] = {
        {Card(Value::Queen, Suit::Heart), "Q", 12, Card::Color::Red, 51},
        {Card(Value::Ace, Suit::Club), "A", 1, Card::Color::Black, 9},
        {Card(Value::Two, Suit::Diamond), "2", 2, Card::Color::Red, 13},
        {Card(Value::King, Suit::Heart), "K", 13, Card::Color::Red, 50},
        {Card(Value::Ten, Suit::Spade), "10", 10, Card::Color::Black, 34},
        {Card("7", Suit::Spade), "7", 7, Card::Color::Black, 31},
        {Card("J", Suit::Diamond), "J", 11, Card::Color::Red, 23},
        // An unknown name and an undefined suit still give a card; it cannot be played out.
        {Card("X", Suit::Heart), "X", 0, Card::Color::Red, 39},
        {Card("A", static_cast<Suit>(4)), "A", 1, Card::Color::Black, 61},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.card.card, c.name);
        EXPECT_EQ(static_cast<int>(c.card.value), c.value);
        EXPECT_EQ(c.card.color, c.color);
        EXPECT_EQ(c.card.spriteIndex, c.spriteIndex);
    }
}

TEST(CardConstruction, TheFiftyTwoCardsUseEveryPictureOnce) {
    std::vector<int> indices;
    for (Suit s : EnumMembers(Suit{}))
        for (Value v : EnumMembers(Value{})) indices.push_back(Card(v, s).spriteIndex);
    // After sorting, the indices must be exactly 0 to 51. A picture used twice would push another
    // one out and break the comparison.
    std::sort(indices.begin(), indices.end());
    std::vector<int> expected(52);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(indices, expected);
}

TEST(CardText, ToStringIsRankBlankSymbolFromValueAndSuit) {
    EXPECT_EQ(Card(Value::King, Suit::Diamond).ToString(), "K \u2666");
    EXPECT_EQ(Card(Value::Ten, Suit::Heart).ToString(), "10 \u2665");
    EXPECT_EQ(Card(Value::Ace, Suit::Club).ToString(), "A \u2663");
    EXPECT_EQ(Card(Value::Five, Suit::Spade).ToString(), "5 \u2660");

    Card renamed(Value::Queen, Suit::Heart);
    renamed.card = "K";
    EXPECT_EQ(renamed.ToString(), "Q \u2665");  // the name field is not what is shown

    // An unknown rank or suit leaves its part of the text empty, but the blank between the two
    // stays.
    EXPECT_EQ(Card("X", Suit::Club).ToString(), " \u2663");
    EXPECT_EQ(Card("A", static_cast<Suit>(-1)).ToString(), "A ");
}
