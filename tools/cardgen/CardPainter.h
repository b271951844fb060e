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

private:
    gfx::Canvas Blank() const;
    gfx::Color Ink(CardIdentity card) const;
    const gfx::Canvas& Suit(int suit, float inkHeight);
    gfx::Canvas Rank(CardIdentity card, float capHeight, int maxWidth);

    void DrawStackedCorners(gfx::Canvas& face, CardIdentity card);
    void DrawSpreadCorner(gfx::Canvas& face, CardIdentity card);
    void DrawPips(gfx::Canvas& face, CardIdentity card);
    void DrawJumbo(gfx::Canvas& face, CardIdentity card);
    void DrawMirroredCourt(gfx::Canvas& face, CardIdentity card);
    void DrawUprightCourt(gfx::Canvas& face, CardIdentity card);
    void DrawSuitEmblem(gfx::Canvas& canvas, gfx::Point centre, float spread, float size, bool coloured);
    void DrawLatticeBack(gfx::Canvas& back);
    void DrawRingsBack(gfx::Canvas& back);

    CardStyle _style;
    gfx::Font& _regular;
    gfx::Font& _bold;
    std::map<std::pair<int, int>, gfx::Canvas> _suits;  // by suit and ink height
};

}  // namespace cardgen
