/*
 * Builds a card from either its rank or its rank name, works out the other one, and then derives
 * colour and picture index from the result. Bad input is never refused: an unknown name gives
 * value 0 and a strange suit number is kept, so callers have to check for them.
 */
#include "game/cards/Card.h"

#include <utility>

Card::Card(Value value_, Suit suit_) : suit(suit_), value(value_) {
    card = NameForValue();
    UpdateDerivedFields();
}

// The name is stored exactly as given, even when it is not a rank, so it can be reported or
// written back unchanged.
Card::Card(std::string card_, Suit suit_) : card(std::move(card_)), suit(suit_) {
    value = ValueForName(card);
    UpdateDerivedFields();
}

// Needs value and suit to be set first. Jack of Spades: 10 within the suit plus 2 * 13 gives
// picture 36. Assigning the public fields later does not run this again.
void Card::UpdateDerivedFields() {
    color = ColorForSuit();
    // Unsigned arithmetic: a corrupt suit number from deal text must wrap, not overflow.
    spriteIndex = static_cast<int32_t>(static_cast<uint32_t>(SpriteIndexForValue()) +
                                       static_cast<uint32_t>(suit) * CARDS_PER_SUIT);
}

Card::Value Card::ValueForName(const std::string& cardName) {
    if (cardName == "A") return Value::Ace;
    if (cardName == "J") return Value::Jack;
    if (cardName == "Q") return Value::Queen;
    if (cardName == "K") return Value::King;
    for (int32_t n = 2; n <= 10; ++n)
        if (cardName == std::to_string(n)) return static_cast<Value>(n);
    return Value{};
}

Card::Color Card::ColorForSuit() const {
    return suit == Suit::Diamond || suit == Suit::Heart ? Color::Red : Color::Black;
}

std::string Card::NameForSuit() const {
    switch (suit) {
        case Suit::Club: return "\u2663";
        case Suit::Diamond: return "\u2666";
        case Suit::Spade: return "\u2660";
        case Suit::Heart: return "\u2665";
    }
    // Reached when the suit number from deal text matches no member.
    return "";
}

std::string Card::NameForValue() const {
    const auto n = static_cast<int32_t>(value);
    switch (value) {
        case Value::Ace: return "A";
        case Value::Jack: return "J";
        case Value::Queen: return "Q";
        case Value::King: return "K";
        default: return n >= 2 && n <= 10 ? std::to_string(n) : "";
    }
}

int32_t Card::SpriteIndexForValue() const {
    // The card design orders each suit 2 … 10, A, J, K, Q.
    static constexpr std::array<int32_t, 14> kBase{0, 9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 11};
    const auto n = static_cast<int32_t>(value);
    // The range test keeps a bad rank from indexing outside the table; such a card gets 0, the
    // same as a Two.
    return n >= 1 && n <= 13 ? kBase[n] : 0;
}

std::string Card::ToString() const { return NameForValue() + " " + NameForSuit(); }
