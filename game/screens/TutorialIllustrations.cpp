/*
 * Supplies the tutorial's pages, each a sentence with a function that draws its picture into a
 * given node. The helpers put cards, empty slots and overlapping columns at positions measured
 * from the picture's middle. Each drawing lays the felt first, so that the cards added after it
 * lie on top. The list is built once, but a picture's nodes are made only when its function is
 * called.
 */
#include "game/screens/TutorialIllustrations.h"

#include "engine/core/Node.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Image.h"
#include "game/cards/Card.h"
#include "game/app/Theme_Card.h"
#include "game/screens/Authoring.h"

using engine::Node;
using engine::Vec2;
using V = Card::Value;
using S = Card::Suit;

namespace {

constexpr Vec2 kCard{134, 188};
// Less than the card height of 188, so a card leaves a strip of 56 units visible on the one it
// covers.
constexpr float kRowStep = 56;

// The face comes from the first configured design, whichever one the player has selected. With no
// design, or an index outside its sprites, the card is still placed but gets no sprite.
void AddCard(Node* picture, Vec2 at, V value, S suit) {
    const auto& designs = Theme_Card::Configured();
    const int index = Card(value, suit).spriteIndex;
    engine::SpritePtr face;
    if (!designs.empty() && index >= 0 && index < static_cast<int>(designs.front()->cardSprites.size()))
        face = designs.front()->cardSprites[index].Load();
    Authoring::AddImage(Authoring::Place(picture, "Card", {0.5f, 0.5f}, at, kCard), face, engine::Color::White(), false);
}

// A slot has the size of a card, so both line up in one row; at 55 percent opacity the felt shows
// through.
void AddSlot(Node* picture, Vec2 at, const std::string& sprite) {
    Authoring::AddImage(Authoring::Place(picture, "Slot", {0.5f, 0.5f}, at, kCard), Authoring::ContentSprite(sprite),
                        {1, 1, 1, 0.55f}, false);
}

// The first card's middle lies at top and each further card 56 lower, added later so that it
// covers the one before. Three cards from 110 lie at 110, 54 and -2.
void AddColumn(Node* picture, float x, float top, std::initializer_list<std::pair<V, S>> cards) {
    float y = top;
    for (auto [value, suit] : cards) {
        AddCard(picture, {x, y}, value, suit);
        y -= kRowStep;
    }
}

// A green felt behind each picture, like the table.
void AddFelt(Node* picture) {
    auto* felt = Authoring::AddImage(Authoring::Stretch(picture, "Felt"),
                                     Authoring::ContentSprite("ui/rounded_panel.png", {72, 72, 72, 72}),
                                     {0.13f, 0.45f, 0.26f, 1}, false);
    // Slicing keeps the rounded corners at their own size while the middle stretches with the
    // picture.
    felt->type = engine::Image::Type::Sliced;
    felt->GetNode()->StretchToParent(-32, -32, -32, -32);
}

}  // namespace

const std::vector<TutorialIllustrations::Page>& TutorialIllustrations::Pages() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The functions capture nothing and can draw into a new node each time.
    static const std::vector<Page> pages = {
        {N_("Build the four foundations up by suit, from Ace to King, to win the game."),
         [](Node* p) {
             AddFelt(p);
             // The row is spaced by 160, which leaves 26 between cards 134 wide.
             AddCard(p, {-240, 0}, V::Three, S::Club);
             AddCard(p, {-80, 0}, V::Ace, S::Diamond);
             AddCard(p, {80, 0}, V::Two, S::Spade);
             AddSlot(p, {240, 0}, "ui/slot_foundation.png");
         }},
        {N_("In the columns, put a card on one rank higher of the other colour: a red 8 on a black 9."),
         [](Node* p) {
             AddFelt(p);
             AddColumn(p, -110, 110, {{V::King, S::Spade}, {V::Queen, S::Heart}, {V::Jack, S::Club}});
             AddColumn(p, 110, 110, {{V::Nine, S::Spade}, {V::Eight, S::Heart}, {V::Seven, S::Club}});
         }},
        {N_("Each free cell holds one card. Any card may go into an empty column."),
         [](Node* p) {
             AddFelt(p);
             AddCard(p, {-240, 0}, V::Five, S::Diamond);
             AddSlot(p, {-80, 0}, "ui/slot_freecell.png");
             AddCard(p, {80, 0}, V::Jack, S::Spade);
             AddSlot(p, {240, 0}, "ui/slot_freecell.png");
         }},
        // The movable-cards limit, shown as the example the text ends with.
        {N_("Several cards move at once when there is room: one more than the empty free cells, twice as many for each empty column. Two empty free cells: three cards."),
         [](Node* p) {
             AddFelt(p);
             AddSlot(p, {-260, 96}, "ui/slot_freecell.png");
             AddSlot(p, {-260, -96}, "ui/slot_freecell.png");
             // The two empty cells allow 2 + 1 = 3 cards, exactly the run on the right, and its
             // black seven fits on the red eight here.
             AddColumn(p, -40, 112, {{V::Nine, S::Club}, {V::Eight, S::Heart}});
             AddColumn(p, 200, 112, {{V::Seven, S::Spade}, {V::Six, S::Diamond}, {V::Five, S::Club}});
         }},
        {N_("Tap a card to send it where it fits, or drag it. Undo takes a move back; Hint shows a good one."),
         [](Node* p) {
             AddFelt(p);
             // The frame and the card share this node. The frame is added first and reaches 6
             // units past each edge, so it shows as a border around the card.
             Node* hinted = Authoring::Place(p, "Hinted", {0.5f, 0.5f}, {-150, 0}, kCard);
             Authoring::AddImage(Authoring::Stretch(hinted, "Frame"), Authoring::ContentSprite("ui/highlight.png"),
                                 engine::Color::White(), false)
                 ->GetNode()
                 ->StretchToParent(-6, -6, -6, -6);
             AddCard(hinted, {0, 0}, V::Ace, S::Heart);
             for (auto [icon, x] : {std::pair{"ui/icon_undo.png", 100.0f}, std::pair{"ui/icon_hint.png", 260.0f}})
                 Authoring::AddImage(Authoring::Place(p, "Icon", {0.5f, 0.5f}, {x, 0}, {128, 128}),
                                     Authoring::ContentSprite(icon), engine::Color::White(), false);
         }},
    };
    return pages;
}
