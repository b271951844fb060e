#include "tools/cardgen/CardStyle.h"

namespace cardgen {

using gfx::Color;

CardStyle CardStyle::Classic() {
    return {.name = "classic",
            .corner = Corner::Stacked,
            .body = Body::Pips,
            .back = Back::Lattice,
            .face = Color::Hex(0xffffff),
            .border = Color::Hex(0x9ea3a8),
            .red = Color::Hex(0xc8102e),
            .black = Color::Hex(0x141414),
            // The whole index stays within the 80 px a covering card leaves visible.
            .rankCapHeight = 40,
            .cornerSuitHeight = 26,
            .pipHeight = 52,
            .acePipHeight = 128,
            .courtPanel = Color::Hex(0xf7ebcb),
            .gold = Color::Hex(0xd9a925),
            .goldShadow = Color::Hex(0x8a6410),
            .backField = Color::Hex(0x2a4fa8),
            .backFieldEdge = Color::Hex(0x17306f),
            .backPattern = Color::Hex(0x8fb0ff, 0.45f)};
}

CardStyle CardStyle::Modern() {
    return {.name = "modern",
            .corner = Corner::Spread,
            .body = Body::Jumbo,
            .back = Back::Rings,
            .face = Color::Hex(0xfdfcf8),
            .border = Color::Hex(0xbfc4c9),
            .red = Color::Hex(0xe0243c),
            .black = Color::Hex(0x1c2733),
            .rankCapHeight = 58,
            .cornerSuitHeight = 50,
            .pipHeight = 150,
            .acePipHeight = 186,
            .courtPanel = Color::Hex(0xffffff),
            .gold = Color::Hex(0xf0b429),
            .goldShadow = Color::Hex(0x9c6b00),
            .backField = Color::Hex(0xb3203a),
            .backFieldEdge = Color::Hex(0x6e0f22),
            .backPattern = Color::Hex(0xffffff, 0.16f)};
}

}  // namespace cardgen
