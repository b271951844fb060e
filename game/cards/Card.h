#pragma once
// One playing card: its rank and suit as read from or written to deal text, and what is
// derived from them (numeric rank, colour, picture index in the card design).
#include <array>
#include <cstdint>
#include <string>

class Card {
public:
    // The numbers are part of the deal text format.
    enum class Suit : int32_t { Club = 0, Diamond = 1, Spade = 2, Heart = 3 };
    enum class Color : int32_t { Black = 0, Red = 1 };
    // No member 0: that number stands for a rank name that was not recognised.
    enum class Value : int32_t {
        Ace = 1, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King
    };

    static constexpr int32_t CARDS_PER_SUIT = 13;

    // Declaration-order member lists, found by argument-dependent lookup.
    friend constexpr std::array<Suit, 4> EnumMembers(Suit) {
        return {Suit::Club, Suit::Diamond, Suit::Spade, Suit::Heart};
    }
    friend constexpr std::array<Color, 2> EnumMembers(Color) { return {Color::Black, Color::Red}; }
    friend constexpr std::array<Value, 13> EnumMembers(Value) {
        return {Value::Ace, Value::Two, Value::Three, Value::Four, Value::Five, Value::Six, Value::Seven,
                Value::Eight, Value::Nine, Value::Ten, Value::Jack, Value::Queen, Value::King};
    }

    std::string card;
    Suit suit = Suit::Club;
    Value value{};
    Color color = Color::Black;
    int32_t spriteIndex = 0;

    // A generated card: the name comes from the rank.
    Card(Value value, Suit suit);
    // A card read from deal text: the rank comes from the name.
    Card(std::string card, Suit suit);

    // Exact, case-sensitive match of "A", "2" … "10", "J", "Q", "K"; anything else is 0.
    static Value ValueForName(const std::string& cardName);
    Color ColorForSuit() const;
    std::string NameForSuit() const;
    std::string NameForValue() const;
    // The rank's place within a suit's pictures (2 … 10, A, J, K, Q), without the suit offset.
    int32_t SpriteIndexForValue() const;
    // Rank name, a blank, the suit symbol ("10 ♥"); from value and suit, not from `card`.
    std::string ToString() const;

private:
    void UpdateDerivedFields();
};
