#include "tools/cardgen/CardPainter.h"

#include <algorithm>
#include <cmath>

#include "tools/cardgen/CourtOrnament.h"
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

Shape CardOutline() { return Shape::RoundedRect({0, 0, W, H}, CARD_CORNER_RADIUS); }

// Draws a layer at (x, y) and again turned half round about the card's centre: the
// double-ended look of playing cards.
void DrawBothWays(Canvas& face, const Canvas& layer, int x, int y) {
    face.Draw(layer, x, y);
    face.Draw(layer.Rotated180(), face.Width() - x - layer.Width(), face.Height() - y - layer.Height());
}

}  // namespace

CardPainter::CardPainter(const CardStyle& style, gfx::Font& regular, gfx::Font& bold)
    : _style(style), _regular(regular), _bold(bold) {}

Canvas CardPainter::Blank() const {
    Canvas card(gfx::CARD_PICTURE_WIDTH, gfx::CARD_PICTURE_HEIGHT);
    card.Fill(CardOutline(), _style.face);
    card.Fill(CardOutline().InnerStroke(2.0f), _style.border);
    return card;
}

Color CardPainter::Ink(CardIdentity card) const { return card.IsRed() ? _style.red : _style.black; }

const Canvas& CardPainter::Suit(int suit, float inkHeight) {
    const std::pair key{suit, static_cast<int>(std::lround(inkHeight))};
    auto found = _suits.find(key);
    if (found == _suits.end())
        found = _suits.emplace(key, _regular.Fitted(CardIdentity{1, suit}.SuitSymbol(), inkHeight)).first;
    return found->second;
}

Canvas CardPainter::Rank(CardIdentity card, float capHeight, int maxWidth) {
    Canvas rank = _bold.Text(card.RankName(), capHeight);
    // "10" is two digits wide: narrowed like the tens of printed decks rather than shrunk.
    if (rank.Width() > maxWidth) return rank.Resized(maxWidth, rank.Height());
    return rank;
}

Canvas CardPainter::Face(CardIdentity card) {
    Canvas face = Blank();
    if (_style.corner == CardStyle::Corner::Stacked)
        DrawStackedCorners(face, card);
    else
        DrawSpreadCorner(face, card);
    const bool pips = _style.body == CardStyle::Body::Pips;
    if (card.IsCourt())
        pips ? DrawMirroredCourt(face, card) : DrawUprightCourt(face, card);
    else
        pips ? DrawPips(face, card) : DrawJumbo(face, card);
    return face;
}

void CardPainter::DrawStackedCorners(Canvas& face, CardIdentity card) {
    constexpr int COLUMN_WIDTH = 60;
    constexpr int RANK_TOP = 9;
    constexpr int GAP = 4;
    const Canvas rank = Rank(card, _style.rankCapHeight, 46);
    const Canvas& suit = Suit(card.suit, _style.cornerSuitHeight);
    Canvas corner(COLUMN_WIDTH, RANK_TOP + rank.Height() + GAP + suit.Height());
    corner.Draw(rank, (COLUMN_WIDTH - rank.Width()) / 2, RANK_TOP, Ink(card));
    corner.Draw(suit, (COLUMN_WIDTH - suit.Width()) / 2, RANK_TOP + rank.Height() + GAP, Ink(card));
    DrawBothWays(face, corner, 0, 0);
}

void CardPainter::DrawSpreadCorner(Canvas& face, CardIdentity card) {
    constexpr int EDGE = 16;
    constexpr int TOP = 14;
    const Canvas rank = Rank(card, _style.rankCapHeight, 116);
    face.Draw(rank, EDGE, TOP, Ink(card));
    const Canvas& suit = Suit(card.suit, _style.cornerSuitHeight);
    face.DrawCentred(suit, {W - EDGE - 28, TOP + _style.rankCapHeight / 2}, Ink(card));
}

void CardPainter::DrawPips(Canvas& face, CardIdentity card) {
    if (card.rank == 1) {
        face.DrawCentred(Suit(card.suit, _style.acePipHeight), CENTRE, Ink(card));
        return;
    }
    constexpr float COLUMN_SPACING = 52;
    constexpr float TOP_ROW = 88;
    constexpr float BOTTOM_ROW = H - TOP_ROW;
    const Canvas& upright = Suit(card.suit, _style.pipHeight);
    const Canvas turned = upright.Rotated180();
    for (const PipPlace& pip : PipLayout(card.rank)) {
        const Point at{CENTRE.x + pip.column * COLUMN_SPACING, TOP_ROW + pip.row * (BOTTOM_ROW - TOP_ROW)};
        face.DrawCentred(pip.row > 0.5f ? turned : upright, at, Ink(card));
    }
}

void CardPainter::DrawJumbo(Canvas& face, CardIdentity card) {
    const float height = card.rank == 1 ? _style.acePipHeight : _style.pipHeight;
    face.DrawCentred(Suit(card.suit, height), {CENTRE.x, 224}, Ink(card));
}

void CardPainter::DrawMirroredCourt(Canvas& face, CardIdentity card) {
    const Rect panel{54, 40, W - 108, H - 80};
    const Shape outline = Shape::RoundedRect(panel, 10);
    const Color paper = _style.courtPanel;
    face.Fill(outline, [paper](float, float y) {
        return Color::Lerp(paper.Shaded(0.93f), paper, std::abs(y - CENTRE.y) / (H / 2 - 40));
    });

    Canvas half(static_cast<int>(panel.w), static_cast<int>(panel.h / 2));
    const float middle = panel.w / 2;
    DrawCourtOrnament(half, card.rank, {middle, 48}, 1.0f, {_style.gold, _style.goldShadow, Ink(card)});
    const Canvas letter = _bold.Text(card.RankName(), 62);
    half.Draw(letter, static_cast<int>(std::lround(middle - letter.Width() / 2.0f)), 56, Ink(card));
    for (float side : {-1.0f, 1.0f}) half.DrawCentred(Suit(card.suit, 26), {middle + side * 48, 87}, Ink(card));
    DrawBothWays(face, half, static_cast<int>(panel.x), static_cast<int>(panel.y));

    face.Fill(Shape::Capsule({panel.x + 12, CENTRE.y}, {panel.x + panel.w - 12, CENTRE.y}, 1.0f), _style.gold);
    face.Fill(Shape::Polygon({{CENTRE.x, CENTRE.y - 7}, {CENTRE.x + 7, CENTRE.y}, {CENTRE.x, CENTRE.y + 7},
                              {CENTRE.x - 7, CENTRE.y}}),
              _style.gold);
    face.Fill(outline.InnerStroke(3.0f), Ink(card));
    face.Fill(Shape::RoundedRect({panel.x + 6, panel.y + 6, panel.w - 12, panel.h - 12}, 6).InnerStroke(1.5f),
              _style.gold);
}

void CardPainter::DrawUprightCourt(Canvas& face, CardIdentity card) {
    const Shape outline = Shape::RoundedRect({24, 92, W - 48, H - 114}, 18);
    face.Fill(outline, Color::Lerp(_style.courtPanel, Ink(card), 0.08f));
    face.Fill(outline.InnerStroke(3.0f), Ink(card));
    DrawCourtOrnament(face, card.rank, {CENTRE.x, 170}, 1.5f, {_style.gold, _style.goldShadow, Ink(card)});
    for (float side : {-1.0f, 1.0f}) face.DrawCentred(Suit(card.suit, 34), {CENTRE.x + side * 74, 146}, Ink(card));
    const Canvas letter = _bold.Text(card.RankName(), 104);
    face.Draw(letter, static_cast<int>(std::lround(CENTRE.x - letter.Width() / 2.0f)), 188, Ink(card));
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

void CardPainter::DrawLatticeBack(Canvas& back) {
    constexpr float SPACING = 24;
    const Shape field = Shape::RoundedRect({14, 14, W - 28, H - 28}, 12);
    const CardStyle& s = _style;
    back.Fill(field, [&s](float x, float y) {
        const float fromCentre = std::hypot((x - CENTRE.x) / W, (y - CENTRE.y) / H) * 1.6f;
        const Color ground = Color::Lerp(s.backField, s.backFieldEdge, std::min(fromCentre, 1.0f));
        auto lineDistance = [](float u) { return std::abs(u - SPACING * std::round(u / SPACING)); };
        const float d = std::min(lineDistance((x + y) * 0.7071f), lineDistance((x - y) * 0.7071f));
        const float line = std::clamp(1.6f - d, 0.0f, 1.0f) * s.backPattern.a;
        return Color::Lerp(ground, s.backPattern.WithAlpha(1), line);
    });
    back.Fill(Shape::RoundedRect({22, 22, W - 44, H - 44}, 8).InnerStroke(2.0f), gfx::WHITE.WithAlpha(0.75f));
    const Shape medallion = Shape::Ellipse(CENTRE, 46, 60);
    back.Fill(medallion, s.backFieldEdge);
    back.Fill(medallion.InnerStroke(3.0f), gfx::WHITE.WithAlpha(0.85f));
    DrawSuitEmblem(back, CENTRE, 24, 22, false);
}

void CardPainter::DrawRingsBack(Canvas& back) {
    constexpr float SPACING = 14;
    const Shape field = Shape::RoundedRect({12, 12, W - 24, H - 24}, 14);
    const CardStyle& s = _style;
    back.Fill(field, [&s, &field](float x, float y) {
        const Color ground = Color::Lerp(s.backField, s.backFieldEdge, std::abs(y - CENTRE.y) / (H / 2));
        const float depth = -field.Distance(x, y);
        const float d = std::abs(std::fmod(depth, SPACING) - SPACING / 2);
        const float line = std::clamp(1.4f - d, 0.0f, 1.0f) * s.backPattern.a;
        return Color::Lerp(ground, s.backPattern.WithAlpha(1), line);
    });
    const Shape badge = Shape::Circle(CENTRE, 50);
    back.Fill(badge.Grown(4), s.gold);
    back.Fill(badge, gfx::WHITE);
    DrawSuitEmblem(back, CENTRE, 22, 26, true);
}

Canvas CardPainter::Back() {
    Canvas back = Blank();
    if (_style.back == CardStyle::Back::Lattice)
        DrawLatticeBack(back);
    else
        DrawRingsBack(back);
    return back;
}

Canvas CardPainter::DesignPreview() {
    constexpr int STEP_X = 90;
    constexpr int STEP_Y = 20;
    constexpr int SHADOW = 14;
    Canvas preview(static_cast<int>(W) + 2 * STEP_X + SHADOW, static_cast<int>(H) + 2 * STEP_Y + SHADOW);
    const Canvas cards[3] = {Back(), Face({1, 2}), Face({13, 3})};
    for (int i = 0; i < 3; ++i) {
        const float x = static_cast<float>(i * STEP_X);
        const float y = static_cast<float>(i * STEP_Y);
        preview.Fill(Shape::RoundedRect({x + 3, y + 5, W, H}, CARD_CORNER_RADIUS).Softened(8),
                     Color::Hex(0x000000, 0.35f));
        preview.Draw(cards[i], i * STEP_X, i * STEP_Y);
    }
    return preview;
}

}  // namespace cardgen
