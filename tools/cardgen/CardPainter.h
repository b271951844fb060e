#pragma once
// Draws the faces, the back and the shop preview of one card design.
#include <map>
#include <utility>

#include "tools/cardgen/CardIdentity.h"
#include "tools/cardgen/CardStyle.h"
#include "tools/gfx/Canvas.h"
#include "tools/gfx/Font.h"

namespace cardgen {

class CardPainter {
public:
    CardPainter(const CardStyle& style, gfx::Font& regular, gfx::Font& bold);

    gfx::Canvas Face(CardIdentity card);
    gfx::Canvas Back();
    // The design's button in the theme shop: two faces fanned over the back.
    gfx::Canvas DesignPreview();
    // The main menu's four aces, fanned and drawn upright into one picture.
    gfx::Canvas AceFan();

private:
    gfx::Canvas Blank() const;
    gfx::Color Ink(CardIdentity card) const;
    // Where the middle of the face ends: the card's foot, or the turned index above it.
    float BodyBottom() const;
    const gfx::Canvas& Suit(int suit, float inkHeight);
    gfx::Canvas Rank(CardIdentity card, float capHeight, int maxWidth);

    void DrawBesideCorners(gfx::Canvas& face, CardIdentity card);
    void DrawLargeCorner(gfx::Canvas& face, CardIdentity card);
    void DrawPips(gfx::Canvas& face, CardIdentity card);
    void DrawJumbo(gfx::Canvas& face, CardIdentity card);
    void DrawMirroredCourt(gfx::Canvas& face, CardIdentity card);
    void DrawUprightCourt(gfx::Canvas& face, CardIdentity card);
    void DrawFigure(gfx::Canvas& canvas, CardIdentity card, gfx::Point base, float scale, const gfx::Shape& clip);
    void DrawSuitEmblem(gfx::Canvas& canvas, gfx::Point centre, float spread, float size, bool coloured);

    // Backs (CardPainter_Backs.cpp).
    void DrawLatticeBack(gfx::Canvas& back);
    void DrawRingsBack(gfx::Canvas& back);
    void DrawArgyleBack(gfx::Canvas& back);
    void DrawStarsBack(gfx::Canvas& back);
    void DrawPlainBack(gfx::Canvas& back);
    void DrawRosetteBack(gfx::Canvas& back);

    CardStyle _style;
    gfx::Font& _regular;
    gfx::Font& _bold;
    std::map<std::pair<int, int>, gfx::Canvas> _suits;  // by suit and ink height
};

}  // namespace cardgen
