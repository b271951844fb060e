/*
 * Runs arbitrary bytes through the deal text reader and names the first rule that breaks, or
 * returns an empty string. Text that is read goes through a full round trip, then the deck's own
 * verdict on completeness is checked against its faults and its cards.
 */
#include "fuzz/deal/DealTextCheck.h"

#include <set>

#include "engine/core/Log.h"
#include "game/cards/Deck.h"

namespace {

bool SameCards(const Deck& a, const Deck& b) {
    if (a.cardsList.size() != b.cardsList.size()) return false;
    for (std::size_t i = 0; i < a.cardsList.size(); ++i)
        if (a.cardsList[i].card != b.cardsList[i].card || a.cardsList[i].suit != b.cardsList[i].suit) return false;
    return true;
}

}  // namespace

std::string DealTextProblem(std::span<const uint8_t> bytes) {
    // Refusals are logged; a fuzzer has no use for millions of lines.
    engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
    const std::string text(bytes.begin(), bytes.end());
    std::optional<Deck> deck;
    try {
        deck = Deck::Parse(text, "fuzz");
        if (!deck) return "";
        deck->DeserializeData(true);
        const std::optional<Deck> again = Deck::Parse(deck->Serialize(false), "again");
        if (!again) return "the text a deck is written to is refused";
        if (!SameCards(*deck, *again)) return "the deck written and read again is another deck";
        // Equal answers are the contradiction: true and true is complete with a fault, false and
        // false is incomplete with none named.
        if (deck->IsCompleteDeck() == deck->CompleteDeckFault().has_value())
            return "complete and faulty at once, or neither";
        if (deck->IsCompleteDeck()) {
            // The set drops repeats, so 52 cards with one pair alike leave 51 names.
            std::set<std::string> names;
            for (const Card& c : deck->cardsList) names.insert(c.ToString());
            if (names.size() != Deck::CARDS_IN_DECK) return "a complete deck without 52 distinct cards";
        }
    } catch (const std::exception& e) {
        return std::string("threw: ") + e.what();
    }
    return "";
}
