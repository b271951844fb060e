/*
 * Converts deals between JSON text and a list of cards, and checks them at two levels. Parse
 * demands only the right shape, so an unknown rank or suit number still gets through.
 * DeserializeData can log such cards while it refreshes their derived fields, and
 * CompleteDeckFault names the first thing that keeps the list from being a full deck. Card
 * positions in messages count from 1.
 */
#include "game/cards/Deck.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace {

// An enum cast from an integer can hold a number with no member, so membership is looked up in the
// list and not assumed from the type.
template <class E>
bool IsMember(E e) {
    const auto members = EnumMembers(e);
    return std::find(members.begin(), members.end(), e) != members.end();
}

bool IsInt32(const nlohmann::json& v) {
    // Unsigned numbers go first because is_number_integer() is true for them as well:
    // 18446744073709551615 read as int64_t would turn into -1 and pass the range test.
    if (v.is_number_unsigned()) return v.get<uint64_t>() <= std::numeric_limits<int32_t>::max();
    if (!v.is_number_integer()) return false;
    const auto n = v.get<int64_t>();
    return n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max();
}

// Why the text is not a deal, or nothing when it is one.
std::optional<std::string> DealTextFault(const nlohmann::json& doc) {
    if (doc.is_discarded()) return "not valid JSON";
    // On anything but an object the search is skipped and end() stands for "not found", so one
    // test covers both cases.
    const auto list = doc.is_object() ? doc.find("cardsList") : doc.end();
    if (list == doc.end() || !list->is_array()) return "no \"cardsList\" array";
    std::size_t position = 0;
    for (const auto& element : *list) {
        const std::string where = "card no " + std::to_string(++position);
        if (!element.is_object()) return where + " is not an object";
        const auto card = element.find("card");
        if (card == element.end() || !card->is_string()) return where + " has no \"card\" string";
        const auto suit = element.find("suit");
        if (suit == element.end() || !IsInt32(*suit)) return where + " has no integer \"suit\"";
    }
    return std::nullopt;
}

}  // namespace

Deck::Deck(std::vector<Card> cardsList_) : cardsList(std::move(cardsList_)) {}

std::optional<Deck> Deck::Parse(std::string_view text, std::string filename) {
    const auto doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    // Has to come before the loop below, which reads "cardsList", "card" and "suit" without
    // checking that they exist or have the right type.
    if (auto fault = DealTextFault(doc)) {
        engine::Log::Error("[" + filename + "] Not a deal text: " + *fault);
        return std::nullopt;
    }
    std::vector<Card> cards;
    cards.reserve(doc["cardsList"].size());
    for (const auto& element : doc["cardsList"])
        cards.emplace_back(element["card"].get<std::string>(),
                           static_cast<Card::Suit>(element["suit"].get<int32_t>()));
    Deck deck(std::move(cards));
    deck.filename = std::move(filename);
    return deck;
}

// Writes the stored name and suit number, not the derived rank, so a card with an unknown rank
// name keeps it. The ordered json type puts "card" before "suit".
std::string Deck::Serialize(bool indented) const {
    // An explicit array, so an empty deck is written as []; a default json value would be null,
    // which Parse refuses.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Card& c : cardsList)
        list.push_back({{"card", c.card}, {"suit", static_cast<int32_t>(c.suit)}});
    const nlohmann::ordered_json doc = {{"cardsList", std::move(list)}};
    // A rank name with broken UTF-8 is written with replacement characters, never thrown.
    return doc.dump(indented ? 4 : -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Takes `card` and `suit` as the truth and recomputes the other fields from them, overwriting what
// was there. `checkErrors` changes only the logging: faulty cards are updated too, and the loop
// goes on to the end.
void Deck::DeserializeData(bool checkErrors) {
    for (std::size_t i = 0; i < cardsList.size(); ++i) {
        Card& stored = cardsList[i];
        // Building a second card runs the constructor's own derivation, so the rules stay in one
        // place.
        const Card scratch(stored.card, stored.suit);
        if (checkErrors) {
            const std::string where = "[" + filename + "] Wrong <b>";
            const std::string number = "</b> for card no: " + std::to_string(i + 1);
            if (!IsMember(scratch.value)) engine::Log::Error(where + "value" + number);
            if (!IsMember(scratch.suit)) engine::Log::Error(where + "suit" + number);
        }
        stored.value = scratch.value;
        stored.color = scratch.color;
        stored.spriteIndex = scratch.spriteIndex;
    }
}

bool Deck::IsCompleteDeck() const { return !CompleteDeckFault(); }

std::optional<std::string> Deck::CompleteDeckFault() const {
    std::map<std::pair<Card::Value, Card::Suit>, std::size_t> seen;
    for (std::size_t i = 0; i < cardsList.size(); ++i) {
        const Card& c = cardsList[i];
        const std::string where = "card no " + std::to_string(i + 1) + ": ";
        // Read from the name and not from the stored value, so the answer does not depend on
        // DeserializeData having run.
        const Card::Value value = Card::ValueForName(c.card);
        if (!IsMember(value)) return where + "\"card\" \"" + c.card + "\" is not a rank";
        if (!IsMember(c.suit))
            return where + "\"suit\" " + std::to_string(static_cast<int32_t>(c.suit)) + " is not a suit";
        // emplace leaves an existing entry alone, so `first` still holds the earlier position: if
        // card 7 repeats card 3, the message points back to 3.
        const auto [first, isNew] = seen.emplace(std::pair(value, c.suit), i + 1);
        if (!isNew)
            return where + Card(value, c.suit).ToString() + " again (\"card\" and \"suit\" as card no " +
                   std::to_string(first->second) + ")";
    }
    // Checked last, when the cards are known to be real and all different. With 13 ranks and 4
    // suits, a 53rd card would already have been reported as a repeat.
    if (cardsList.size() != CARDS_IN_DECK)
        return std::to_string(cardsList.size()) + " cards, not " + std::to_string(CARDS_IN_DECK);
    return std::nullopt;
}

std::string Deck::ToString() const {
    std::string listing;
    // A line break follows every eighth card and a comma each of the others, the last one
    // included: ten cards give a line of eight, then two that each end in ", ".
    for (std::size_t i = 0; i < cardsList.size(); ++i)
        listing += cardsList[i].ToString() + ((i + 1) % 8 == 0 ? "\n" : ", ");
    return listing;
}
