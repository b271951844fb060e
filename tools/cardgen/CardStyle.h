#pragma once
// Everything that makes one card design differ from another; the painter draws any of them.
#include <string_view>

#include "tools/gfx/Color.h"

namespace cardgen {

struct CardStyle {
    // Stacked: small rank over suit in the top-left and, turned, in the bottom-right corner.
    // Spread: a large rank on the left and the suit on the right of the top edge only.
    enum class Corner { Stacked, Spread };
    // Pips: the traditional pip layout, court cards as a mirrored double-ended panel.
    // Jumbo: one large suit symbol, court cards as a single upright panel.
    enum class Body { Pips, Jumbo };
    enum class Back { Lattice, Rings };

    std::string_view name;
    Corner corner;
    Body body;
    Back back;

    gfx::Color face;
    gfx::Color border;
    gfx::Color red;
    gfx::Color black;

    float rankCapHeight;
    float cornerSuitHeight;
    float pipHeight;
    float acePipHeight;

    gfx::Color courtPanel;
    gfx::Color gold;
    gfx::Color goldShadow;

    gfx::Color backField;
    gfx::Color backFieldEdge;
    gfx::Color backPattern;

    static CardStyle Classic();
    static CardStyle Modern();
};

}  // namespace cardgen
