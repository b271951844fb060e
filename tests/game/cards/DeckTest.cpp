/*
 * Checks a deck of cards on its way from JSON text to card objects and back. Parse reads the text
 * and refuses whatever lacks the form of a deal, but it accepts unknown ranks, undefined suits and
 * any number of cards. DeserializeData works out the derived card fields anew and can warn about
 * bad cards, and CompleteDeckFault decides whether the cards make a full deal. The tests start
 * mostly from one ordered deck, with single cards replaced where a fault is needed.
 */
#include "game/cards/Deck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/game/LogCapture.h"

using Suit = Card::Suit;
using Value = Card::Value;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Goes suit by suit from ace to king: clubs at 0 to 12, diamonds at 13 to 25, spades at 26 to 38
// and hearts at 39 to 51. The replaced positions and expected messages below depend on this order.
std::vector<Card> OrderedCards() {
    std::vector<Card> cards;
    for (Suit s : EnumMembers(Suit{}))
        for (Value v : EnumMembers(Value{})) cards.emplace_back(v, s);
    return cards;
}

// Deal text of the ordered deck with the given (card, suit) replaced at 0-based positions.
std::string DealText(std::vector<std::pair<std::size_t, nlohmann::json>> replacements = {}) {
    nlohmann::json list = nlohmann::json::array();
    // Writes just the two fields that Deck itself writes. The JSON library sorts object keys, so
    // "card" comes before "suit" whatever the order here.
    for (const Card& c : OrderedCards()) list.push_back({{"card", c.card}, {"suit", static_cast<int>(c.suit)}});
    for (auto& [position, element] : replacements) list[position] = element;
    return nlohmann::json{{"cardsList", list}}.dump();
}

}  // namespace

TEST(DeckListing, EightCardsALineAndNoBreakAfterTheLast) {
    const std::string listing = Deck(OrderedCards()).ToString();
    // 52 cards make six full lines of eight and a seventh with four, hence six line breaks.
    EXPECT_EQ(std::count(listing.begin(), listing.end(), '\n'), 6);
    EXPECT_EQ(listing.substr(0, listing.find('\n')),
              "A \u2663, 2 \u2663, 3 \u2663, 4 \u2663, 5 \u2663, 6 \u2663, 7 \u2663, 8 \u2663");
    // At the end of a full line the break takes the place of the comma, but the short last line
    // keeps its comma and blank after the final card.
    EXPECT_EQ(listing.substr(listing.rfind('\n') + 1), "10 \u2665, J \u2665, Q \u2665, K \u2665, ");
}

TEST(DeckDeserialize, WarnsAboutBadCardsByPositionAndKeepsWhatWasRead) {
    // Positions here count from 0 and the messages from 1, so 9 is reported as card no 10. The
    // card at 30 has two faults and gets two lines, value before suit.
    auto deck = Deck::Parse(DealText({{9, {{"card", "X"}, {"suit", 1}}},
                                      {20, {{"card", "9"}, {"suit", 4}}},
                                      {30, {{"card", "k"}, {"suit", -2}}}}),
                            "deal_017");
    ASSERT_TRUE(deck);
    // Taken before the call, to show afterwards that the cards are changed in place and not built
    // anew.
    const Card* tenth = &deck->cardsList[9];
    // Created after Parse, so the lines compared below come from DeserializeData alone.
    LogCapture log;
    deck->DeserializeData(true);
    EXPECT_THAT(log.Texts(), ElementsAre("[deal_017] Wrong <b>value</b> for card no: 10",
                                         "[deal_017] Wrong <b>suit</b> for card no: 21",
                                         "[deal_017] Wrong <b>value</b> for card no: 31",
                                         "[deal_017] Wrong <b>suit</b> for card no: 31"));
    EXPECT_EQ(&deck->cardsList[9], tenth);  // same objects, so references stay valid
    EXPECT_EQ(tenth->card, "X");
    EXPECT_EQ(static_cast<int>(tenth->value), 0);
    const Card& badSuit = deck->cardsList[20];
    EXPECT_EQ(static_cast<int>(badSuit.suit), 4);
    // A suit outside the enum counts as black, and the rank is still read as usual.
    EXPECT_EQ(badSuit.color, Card::Color::Black);
    EXPECT_EQ(badSuit.value, Value::_9);
}

TEST(DeckDeserialize, RecomputesDerivedFieldsSilentlyWithoutChecking) {
    // The second card is wrong in both rank and suit. It would cause two warnings if the check
    // were on.
    Deck deck({Card(Value::_A, Suit::Club), Card("X", static_cast<Suit>(7))});
    // Changing the name and the suit leaves value, colour and picture as they were for the ace of
    // clubs. DeserializeData has to follow, and then gives the queen of hearts with picture 3 * 13
    // + 12 = 51.
    deck.cardsList[0].card = "Q";
    deck.cardsList[0].suit = Suit::Heart;
    LogCapture log;
    deck.DeserializeData(false);
    EXPECT_TRUE(log.lines.empty());
    const Card& c = deck.cardsList[0];
    EXPECT_EQ(c.value, Value::_Q);
    EXPECT_EQ(c.color, Card::Color::Red);
    EXPECT_EQ(c.spriteIndex, 51);
}

TEST(DeckText, ReadsOnlyCardAndSuitAndWritesThemBackInOrder) {
    // The first card carries a value, colour and picture that contradict its name and suit. They
    // are ignored: the king of hearts gets picture 3 * 13 + 11 = 50 whatever the text says.
    const std::string text = R"({"name":"x","cardsList":[
        {"suit":3,"card":"K","value":1,"color":0,"spriteIndex":0},
        {"card":"10","suit":0},
        {"card":"A","suit":2,"extra":[1,2]}]})";
    auto deck = Deck::Parse(text, "custom");
    ASSERT_TRUE(deck);
    EXPECT_EQ(deck->filename, "custom");
    ASSERT_EQ(deck->cardsList.size(), 3u);
    EXPECT_EQ(deck->cardsList[0].value, Value::_K);
    EXPECT_EQ(deck->cardsList[0].spriteIndex, 50);
    EXPECT_EQ(deck->Serialize(false),
              R"({"cardsList":[{"card":"K","suit":3},{"card":"10","suit":0},{"card":"A","suit":2}]})");

    // True asks for the form with line breaks. Reading it back must give the same deck, so the two
    // forms differ in layout and not in content.
    auto again = Deck::Parse(deck->Serialize(true), "again");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Serialize(false), deck->Serialize(false));
    EXPECT_NE(deck->Serialize(true).find('\n'), std::string::npos);
}

TEST(DeckText, AFullDealSurvivesARoundTrip) {
    const std::string text = DealText();
    auto deck = Deck::Parse(text, "full");
    ASSERT_TRUE(deck);
    // Compares the text itself, so key order and compact layout must agree with what DealText
    // produces, not just the cards.
    EXPECT_EQ(deck->Serialize(false), text);
}

TEST(DeckText, RefusesTextThatIsNotADealWithOneLineNamingTheFile) {
    // Each text breaks one rule of the form: cut off, wrong top level, a missing or mistyped list,
    // or a card with a missing or mistyped field. One bad card refuses the whole deal, even after
    // a good one. The last two suits lie outside the 32-bit range and must not be wrapped round
    // into a valid number.
    const char* cases[] = {
        "",
        "{\"cardsList\":[",
        "[]",
        "{}",
        R"({"cards":[]})",
        R"({"cardsList":{}})",
        R"({"cardsList":[3]})",
        R"({"cardsList":[{"suit":1}]})",
        R"({"cardsList":[{"card":7,"suit":1}]})",
        R"({"cardsList":[{"card":"7"}]})",
        R"({"cardsList":[{"card":"7","suit":"1"}]})",
        R"({"cardsList":[{"card":"7","suit":1.5}]})",
        R"({"cardsList":[{"card":"7","suit":1},{"card":"8","suit":null}]})",
        R"({"cardsList":[{"card":"7","suit":4294967296}]})",
        R"({"cardsList":[{"card":"7","suit":-2147483649}]})",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        // A fresh capture per text, so the count of one line below belongs to a single call of
        // Parse.
        LogCapture log;
        EXPECT_FALSE(Deck::Parse(text, "broken_deal"));
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].level, engine::Log::Level::Error);
        EXPECT_THAT(log.lines[0].text, HasSubstr("[broken_deal]"));
    }
}

TEST(DeckText, AcceptsAnyWhitespaceAndTheWholeInt32SuitRange) {
    auto deck = Deck::Parse(" {\n\t\"cardsList\" : [ {\"card\":\"A\", \"suit\": 2147483647},"
                            "{\"card\":\"2\",\"suit\":-2147483648} ] }\n",
                            "wide");
    ASSERT_TRUE(deck);
    EXPECT_EQ(static_cast<int32_t>(deck->cardsList[0].suit), 2147483647);
    // Written as a subtraction because 2147483648 does not fit into an int, so the minus sign
    // alone could not form this value as an int.
    EXPECT_EQ(static_cast<int32_t>(deck->cardsList[1].suit), -2147483647 - 1);
}

// Parse lets all the broken decks below through, so this check is what keeps an incomplete deal
// from counting as a full one.
TEST(DeckCompleteness, OnlyFiftyTwoDistinctKnownCardsMakeADeal) {
    EXPECT_TRUE(Deck(OrderedCards()).IsCompleteDeck());

    // The refusal names the card and the field that is wrong.
    const struct {
        const char* why;
        std::string text;
        // The exact text of the fault. Cards are counted from 1, and for a duplicate the earlier
        // card is named as well.
        const char* fault;
    } broken[] = {
        {"a duplicate", DealText({{51, {{"card", "A"}, {"suit", 0}}}}),
         "card no 52: A \u2663 again (\"card\" and \"suit\" as card no 1)"},
        {"an unknown rank", DealText({{5, {{"card", "X"}, {"suit", 0}}}}), "card no 6: \"card\" \"X\" is not a rank"},
        {"an undefined suit", DealText({{5, {{"card", "6"}, {"suit", 4}}}}), "card no 6: \"suit\" 4 is not a suit"},
    };
    // The duplicate puts an ace of clubs in place of the king of hearts. The deck still has 52
    // cards, so counting them would not find the fault.
    for (const auto& b : broken) {
        auto deck = Deck::Parse(b.text, b.why);
        ASSERT_TRUE(deck) << b.why;
        EXPECT_FALSE(deck->IsCompleteDeck()) << b.why;
        EXPECT_EQ(deck->CompleteDeckFault().value_or(""), b.fault) << b.why;
    }
    // One card too few and one too many are both refused, the latter although all 52 cards are
    // present.
    auto short_ = OrderedCards();
    short_.pop_back();
    EXPECT_EQ(Deck(short_).CompleteDeckFault().value_or(""), "51 cards, not 52");
    auto long_ = OrderedCards();
    long_.emplace_back(Value::_A, Suit::Club);
    EXPECT_FALSE(Deck(long_).IsCompleteDeck());
}
