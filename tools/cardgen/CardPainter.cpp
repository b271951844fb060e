/*
 * Paints complete card pictures by stacking layers on a canvas, from the blank card upwards. A
 * face takes the blank, then its corner index, then a body of pips, one large suit symbol or a
 * court figure, as the style and the rank decide; a back takes the same blank and one pattern. The
 * shop preview and the ace fan are composed from finished pictures, so a change to a face shows in
 * them too. Suit symbols come from a cache that fills during drawing, which is why the methods
 * that use them are not const.
 */
#include "tools/cardgen/CardPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/cards/CardFanMetrics.h"
#include "tools/cardgen/CourtFigure.h"
#include "tools/cardgen/PipLayout.h"
#include "tools/gfx/CardMetrics.h"

namespace cardgen {
namespace {

using gfx::CARD_CORNER_RADIUS;
using gfx::Canvas;
using gfx::Color;
using gfx::Point;
using gfx::Rect;
using gfx::Shape;

constexpr float W = gfx::CARD_PICTURE_WIDTH;
constexpr float H = gfx::CARD_PICTURE_HEIGHT;
constexpr Point CENTRE{W / 2, H / 2};
// The index stays above this line: a covering card leaves the top 40 of 188 design units
// (80 px) visible, and its edge shadow takes a little of that.
constexpr float INDEX_BOTTOM = 74;
constexpr int EDGE = 14;

Shape CardOutline() { return Shape::RoundedRect({0, 0, W, H}, CARD_CORNER_RADIUS); }

// Draws a layer at (x, y) and again turned half round about the card's centre: the
// double-ended look of playing cards.
void DrawBothWays(Canvas& face, const Canvas& layer, int x, int y) {
    // The layer's margins are mirrored along with it: on a 200 x 300 face, a 60 x 50 layer at (30,
    // 72) has its turned copy at (200 - 30 - 60, 300 - 72 - 50) = (110, 178).
    face.Draw(layer, x, y);
    face.Draw(layer.Rotated180(), face.Width() - x - layer.Width(), face.Height() - y - layer.Height());
}

}  // namespace

// The style is copied, but the fonts are kept by reference and must outlive the painter.
CardPainter::CardPainter(const CardStyle& style, gfx::Font& regular, gfx::Font& bold)
    : _style(style), _regular(regular), _bold(bold) {}

Canvas CardPainter::Blank() const {
    Canvas card(gfx::CARD_PICTURE_WIDTH, gfx::CARD_PICTURE_HEIGHT);
    const CardStyle& s = _style;
    card.Fill(CardOutline(), [&s](float x, float y) {
        // Offsets are taken as fractions of the card's size, so the shading follows its
        // proportions: the middle of a side gives 0.5 * 1.4 = 0.7, a square corner about 0.707 *
        // 1.4 = 0.99, nearly the full edge colour.
        const float fromCentre = std::hypot((x - CENTRE.x) / W, (y - CENTRE.y) / H) * 1.4f;
        return Color::Lerp(s.face, s.faceEdge, std::min(fromCentre, 1.0f));
    });
    card.Fill(CardOutline().InnerStroke(2.0f), _style.border);
    return card;
}

float CardPainter::BodyBottom() const {
    // The turned index of the bottom-right corner keeps its own strip.
    return _style.corner == CardStyle::Corner::Beside ? H - INDEX_BOTTOM + 14 : H;
}

// Throws std::out_of_range for a suit outside 0 to 3.
Color CardPainter::Ink(CardIdentity card) const { return _style.suitInk.at(card.suit); }

// Symbols are cached by suit and whole-pixel height, without a colour, since the ink is given when
// they are drawn. Requests for 47.6 and 48.4 share the key 48 and both get the size asked for
// first. Inserting into a std::map does not move its other entries, so a returned reference stays
// good through later calls.
const Canvas& CardPainter::Suit(int suit, float inkHeight) {
    const std::pair key{suit, static_cast<int>(std::lround(inkHeight))};
    auto found = _suits.find(key);
    if (found == _suits.end())
        found = _suits.emplace(key, _regular.Fitted(CardIdentity{1, suit}.SuitSymbol(), inkHeight)).first;
    return found->second;
}

Canvas CardPainter::Rank(CardIdentity card, float capHeight, int maxWidth) {
    Canvas rank = (_style.boldRank ? _bold : _regular).Text(card.RankName(), capHeight);
    // "10" is two digits wide: narrowed like the tens of printed decks rather than shrunk.
    if (rank.Width() > maxWidth) return rank.Resized(maxWidth, rank.Height());
    return rank;
}

// Corner and body are separate settings, so any pairing must fit together: the bodies keep clear
// of the index through INDEX_BOTTOM and BodyBottom.
Canvas CardPainter::Face(CardIdentity card) {
    Canvas face = Blank();
    if (_style.corner == CardStyle::Corner::Beside)
        DrawBesideCorners(face, card);
    else
        DrawLargeCorner(face, card);
    const bool pips = _style.body == CardStyle::Body::Pips;
    if (card.IsCourt())
        pips ? DrawMirroredCourt(face, card) : DrawUprightCourt(face, card);
    else
        pips ? DrawPips(face, card) : DrawJumbo(face, card);
    return face;
}

void CardPainter::DrawBesideCorners(Canvas& face, CardIdentity card) {
    constexpr int TOP = 16;
    constexpr int GAP = 5;
    const Canvas rank = Rank(card, _style.rankCapHeight, static_cast<int>(_style.rankCapHeight * 1.25f));
    const Canvas& suit = Suit(card.suit, _style.cornerSuitHeight);
    const int height = std::max(rank.Height(), suit.Height());
    // The layer includes the margins to the card's edges, so drawing it at (0, 0) gives the turned
    // copy the same margins at the opposite corner.
    Canvas corner(EDGE + rank.Width() + GAP + suit.Width(), TOP + height);
    // The shorter of the two is centred on the taller: with heights 40 and 30 the suit starts 5 px
    // below the rank.
    corner.Draw(rank, EDGE, TOP + (height - rank.Height()) / 2, Ink(card));
    corner.Draw(suit, EDGE + rank.Width() + GAP, TOP + (height - suit.Height()) / 2, Ink(card));
    DrawBothWays(face, corner, 0, 0);
}

void CardPainter::DrawLargeCorner(Canvas& face, CardIdentity card) {
    constexpr int TOP = 12;
    const Canvas rank = Rank(card, _style.rankCapHeight, 120);
    face.Draw(rank, EDGE + 2, TOP, Ink(card));
    const Canvas& suit = Suit(card.suit, _style.cornerSuitHeight);
    // DrawCentred takes a middle point, so half the symbol's width is subtracted to keep its right
    // edge at W - 18 whatever its size.
    face.DrawCentred(suit, {W - EDGE - 4 - suit.Width() / 2.0f, TOP + _style.rankCapHeight / 2}, Ink(card));
}

void CardPainter::DrawPips(Canvas& face, CardIdentity card) {
    if (card.rank == 1) {
        face.DrawCentred(Suit(card.suit, _style.acePipHeight), CENTRE, Ink(card));
        return;
    }
    constexpr float COLUMN_SPACING = 54;
    // Nothing of the pips reaches into the visible strip.
    const float topRow = INDEX_BOTTOM + _style.pipHeight / 2 + 8;
    const float bottomRow = H - topRow;
    const Canvas& upright = Suit(card.suit, _style.pipHeight);
    const Canvas turned = upright.Rotated180();
    for (const PipPlace& pip : PipLayout(card.rank)) {
        const Point at{CENTRE.x + pip.column * COLUMN_SPACING, topRow + pip.row * (bottomRow - topRow)};
        // The row runs as a fraction from the top row at 0 to the bottom row at 1. A pip at
        // exactly 0.5 stays upright.
        face.DrawCentred(pip.row > 0.5f ? turned : upright, at, Ink(card));
    }
}

void CardPainter::DrawJumbo(Canvas& face, CardIdentity card) {
    const float height = card.rank == 1 ? _style.acePipHeight : _style.pipHeight;
    // With Beside corners the body ends at H - 60, which puts the symbol 7 px below the card's
    // centre; with a Large corner it ends at H, which puts it 37 px below.
    face.DrawCentred(Suit(card.suit, height), {CENTRE.x, (INDEX_BOTTOM + BodyBottom()) / 2}, Ink(card));
}

void CardPainter::DrawFigure(Canvas& canvas, CardIdentity card, Point base, float scale, const Shape& clip) {
    const Color ink = Ink(card);
    // Black (or, on a dark face, white) suits dress in blue: a robe of the ink itself would
    // swallow its folds and trim.
    const float saturation = std::max({ink.r, ink.g, ink.b}) - std::min({ink.r, ink.g, ink.b});
    const Color robe = saturation < 0.15f ? Color::Lerp(Color::Hex(0x2a4fa8), ink, 0.2f) : ink;
    // The values follow the field order of FigureColors. All are colours, so two swapped entries
    // would still compile.
    const FigureColors colors{robe,        Color::Lerp(_style.courtPanel, gfx::WHITE, 0.6f),
                              _style.skin, _style.hair,
                              _style.gold, _style.goldShadow,
                              _style.line};
    DrawCourtFigure(canvas, card.rank, base, scale, clip, colors, Suit(card.suit, 16 * scale), ink);
}

void CardPainter::DrawMirroredCourt(Canvas& face, CardIdentity card) {
    const Rect panel{30, INDEX_BOTTOM - 2, W - 60, H - 2 * (INDEX_BOTTOM - 2)};
    const Shape outline = Shape::RoundedRect(panel, 10);
    const Color paper = _style.courtPanel;
    face.Fill(outline, [paper](float, float y) {
        return Color::Lerp(paper.Shaded(0.92f), paper, std::abs(y - CENTRE.y) / (H / 2 - 70));
    });

    Canvas half(static_cast<int>(panel.w), static_cast<int>(panel.h / 2));
    // The clip is as tall as the whole panel, so it runs past the foot of this half canvas: only
    // the top corners are rounded, and the figure is cut straight where its turned twin meets it.
    const Shape inside = Shape::RoundedRect({4, 4, panel.w - 8, panel.h}, 7);
    const float scale = std::min((panel.h / 2 - 4) / FIGURE_HEIGHT, (panel.w - 12) / FIGURE_WIDTH);
    DrawFigure(half, card, {panel.w / 2, panel.h / 2}, scale, inside);
    DrawBothWays(face, half, static_cast<int>(panel.x), static_cast<int>(panel.y));

    // The gold bar covers the seam between the halves, and the frames cover the figure's edges, so
    // these fills must come after both halves.
    face.Fill(Shape::Capsule({panel.x + 8, CENTRE.y}, {panel.x + panel.w - 8, CENTRE.y}, 1.2f), _style.gold);
    face.Fill(outline.InnerStroke(3.0f), Ink(card));
    face.Fill(Shape::RoundedRect({panel.x + 6, panel.y + 6, panel.w - 12, panel.h - 12}, 6).InnerStroke(1.5f),
              _style.gold);
}

void CardPainter::DrawUprightCourt(Canvas& face, CardIdentity card) {
    // The panel's foot lies at BodyBottom() - 22, matching the 22 px side margins when the body
    // reaches the card's foot.
    const Rect panel{22, INDEX_BOTTOM + 16, W - 44, BodyBottom() - INDEX_BOTTOM - 38};
    const Shape outline = Shape::RoundedRect(panel, 16);
    face.Fill(outline, Color::Lerp(_style.courtPanel, Ink(card), 0.06f));
    const float scale = std::min((panel.h - 12) / FIGURE_HEIGHT, (panel.w - 12) / FIGURE_WIDTH);
    DrawFigure(face, card, {CENTRE.x, panel.y + panel.h}, scale, outline);
    face.Fill(outline.InnerStroke(2.5f), Ink(card).WithAlpha(0.6f));
}

void CardPainter::DrawSuitEmblem(Canvas& canvas, Point centre, float spread, float size, bool coloured) {
    // Spade above, heart right, club below, diamond left.
    const Point offsets[4] = {{0, spread}, {-spread, 0}, {0, -spread}, {spread, 0}};
    for (int suit = 0; suit < 4; ++suit) {
        const CardIdentity card{1, suit};
        canvas.DrawCentred(Suit(suit, size), {centre.x + offsets[suit].x, centre.y + offsets[suit].y},
                           coloured ? Ink(card) : gfx::WHITE);
    }
}

Canvas CardPainter::Back() {
    Canvas back = Blank();
    switch (_style.back) {
        case CardStyle::Back::Lattice: DrawLatticeBack(back); break;
        case CardStyle::Back::Rings: DrawRingsBack(back); break;
        case CardStyle::Back::Argyle: DrawArgyleBack(back); break;
        case CardStyle::Back::Stars: DrawStarsBack(back); break;
        case CardStyle::Back::Plain: DrawPlainBack(back); break;
        case CardStyle::Back::Rosette: DrawRosetteBack(back); break;
    }
    return back;
}

Canvas CardPainter::DesignPreview() {
    constexpr int STEP_X = 90;
    constexpr int STEP_Y = 20;
    constexpr int SHADOW = 14;
    // The last card sits at (180, 40); the extra 14 px make room for its shifted, softened shadow.
    Canvas preview(static_cast<int>(W) + 2 * STEP_X + SHADOW, static_cast<int>(H) + 2 * STEP_Y + SHADOW);
    // A club and a diamond: the suits whose ink tells the four-colour design from the others.
    const Canvas cards[3] = {Back(), Face({1, 0}), Face({13, 1})};
    for (int i = 0; i < 3; ++i) {
        const float x = static_cast<float>(i * STEP_X);
        const float y = static_cast<float>(i * STEP_Y);
        preview.Fill(Shape::RoundedRect({x + 3, y + 5, W, H}, CARD_CORNER_RADIUS).Softened(8),
                     Color::Hex(0x000000, 0.35f));
        preview.Draw(cards[i], i * STEP_X, i * STEP_Y);
    }
    return preview;
}

Canvas CardPainter::AceFan() {
    // A card's picture at its own size: the fan's pixels to its design units.
    constexpr float SCALE = W / FAN_CARD_WIDTH;
    Canvas fan(static_cast<int>(std::lround(FAN_WIDTH * SCALE)), static_cast<int>(std::lround(FAN_HEIGHT * SCALE)));
    constexpr int MARGIN = 16;
    // The margin keeps the softened rim from being cut off at the canvas edge. One shadow picture
    // serves all four cards.
    Canvas shadow(static_cast<int>(W) + 2 * MARGIN, static_cast<int>(H) + 2 * MARGIN);
    shadow.Fill(Shape::RoundedRect({MARGIN, MARGIN, W, H}, CARD_CORNER_RADIUS).Softened(10), Color::Hex(0x000000, 0.3f));
    // Spades, hearts, clubs, diamonds from the left, the later ones on top, each with a soft
    // shadow on the card under it.
    constexpr int SUITS[4] = {2, 3, 0, 1};
    for (int i = 0; i < 4; ++i) {
        // Positions are -1.5, -0.5, 0.5 and 1.5, symmetric about the fan's middle.
        const float t = static_cast<float>(i) - 1.5f;
        const Point at{FanPivotX(t) * SCALE, fan.Height() - FanPivotY(t) * SCALE};
        const float turn = FanTiltDegrees(t) * std::numbers::pi_v<float> / 180;
        // The card's bottom middle is the turning point, shifted by MARGIN inside the shadow
        // picture. The (4, 6) offset is added on the fan, not before turning, so every shadow
        // falls the same way whatever the card's tilt.
        fan.DrawTurned(shadow, {W / 2 + MARGIN, H + MARGIN}, {at.x + 4, at.y + 6}, turn);
        fan.DrawTurned(Face({1, SUITS[i]}), {W / 2, H}, at, turn);
    }
    return fan;
}

}  // namespace cardgen
