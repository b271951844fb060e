#pragma once
// Everything that makes one card design differ from another; the painter draws any of them.
#include <array>
#include <string_view>
#include <vector>

#include "tools/gfx/Color.h"

namespace cardgen {

struct CardStyle {
    // Beside: a rank with its suit to the right of it in the top-left corner and, turned, in
    // the bottom-right. Large: a big rank on the left and a big suit on the right of the top
    // edge only. Both stay within the strip a covering card leaves visible.
    enum class Corner { Beside, Large };
    // Pips: the traditional pip layout, court figures double-ended in a panel.
    // Jumbo: one large suit symbol, court figures upright.
    enum class Body { Pips, Jumbo };
    enum class Back { Lattice, Rings, Argyle, Stars, Plain, Rosette };

    std::string_view name;
    Corner corner;
    Body body;
    Back back;
    bool boldRank;

    gfx::Color face;
    gfx::Color faceEdge;  // the face shades towards this at its rim
    gfx::Color border;
    std::array<gfx::Color, 4> suitInk;  // clubs, diamonds, spades, hearts

    float rankCapHeight;
    float cornerSuitHeight;
    float pipHeight;
    float acePipHeight;

    gfx::Color courtPanel;
    gfx::Color gold;
    gfx::Color goldShadow;
    gfx::Color skin;
    gfx::Color hair;
    gfx::Color line;  // outlines of the court figures

    gfx::Color backField;
    gfx::Color backFieldEdge;
    gfx::Color backPattern;

    static CardStyle Classic();
    static CardStyle LargeIndex();
    static CardStyle FourColour();
    static CardStyle Midnight();
    static CardStyle Minimal();
    static CardStyle Vintage();
    static std::vector<CardStyle> All();
};

}  // namespace cardgen
