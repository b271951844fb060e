/*
 * Supplies the ready-made card designs as plain values: layout choices, sizes and colours, with no
 * drawing of its own. Each factory fills a CardStyle with designated initialisers, which must
 * follow the order of the struct's fields; a field left out would be zeroed without an error. The
 * corner, body and back values choose among layouts, and the sizes and colours are tuned to that
 * choice, so they should change together. All() gathers the designs into one list.
 */
#include "tools/cardgen/CardStyle.h"

namespace cardgen {

using gfx::Color;

namespace {

// Spreads two inks over the suit order clubs, diamonds, spades, hearts, so indexes 0 and 2 get the
// first colour and 1 and 3 the second. "Black" only means the first ink; Midnight passes a light
// one.
std::array<Color, 4> TwoColours(Color black, Color red) { return {black, red, black, red}; }

}  // namespace

CardStyle CardStyle::Classic() {
    // The name is a string_view on a literal, which lives as long as the program, so copies of the
    // style stay valid. The alpha of backPattern is the strength of the lattice lines: at 0.45 a
    // line's middle is a 45 % blend over the ground.
    return {.name = "classic",
            .corner = Corner::Beside,
            .body = Body::Pips,
            .back = Back::Lattice,
            .boldRank = true,
            .face = Color::Hex(0xffffff),
            .faceEdge = Color::Hex(0xf1f1ee),
            .border = Color::Hex(0x9ea3a8),
            .suitInk = TwoColours(Color::Hex(0x141414), Color::Hex(0xc8102e)),
            .rankCapHeight = 46,
            .cornerSuitHeight = 40,
            .pipHeight = 50,
            .acePipHeight = 128,
            .courtPanel = Color::Hex(0xf7ebcb),
            .gold = Color::Hex(0xd9a925),
            .goldShadow = Color::Hex(0x8a6410),
            .skin = Color::Hex(0xf3cfa8),
            .hair = Color::Hex(0x6b4423),
            .line = Color::Hex(0x1b1b1b),
            .backField = Color::Hex(0x2a4fa8),
            .backFieldEdge = Color::Hex(0x17306f),
            .backPattern = Color::Hex(0x8fb0ff, 0.45f)};
}

// For small phone screens: the index fills the visible strip, one big suit in the middle.
CardStyle CardStyle::LargeIndex() {
    // Body::Jumbo shows one symbol instead of a pip layout, hence a pipHeight of 150 where the pip
    // designs use 50. Rank and corner suit are also larger than in the other designs. White at
    // 0.16 keeps the rings faint on the red, since DrawRingsBack multiplies its line weight by
    // that alpha.
    return {.name = "large",
            .corner = Corner::Large,
            .body = Body::Jumbo,
            .back = Back::Rings,
            .boldRank = true,
            .face = Color::Hex(0xfdfcf8),
            .faceEdge = Color::Hex(0xf3f1ea),
            .border = Color::Hex(0xbfc4c9),
            .suitInk = TwoColours(Color::Hex(0x1c2733), Color::Hex(0xe0243c)),
            .rankCapHeight = 60,
            .cornerSuitHeight = 54,
            .pipHeight = 150,
            .acePipHeight = 190,
            .courtPanel = Color::Hex(0xffffff),
            .gold = Color::Hex(0xf0b429),
            .goldShadow = Color::Hex(0x9c6b00),
            .skin = Color::Hex(0xf5d2ae),
            .hair = Color::Hex(0x3d2a1c),
            .line = Color::Hex(0x1c2733),
            .backField = Color::Hex(0xb3203a),
            .backFieldEdge = Color::Hex(0x6e0f22),
            .backPattern = Color::Hex(0xffffff, 0.16f)};
}

// Every suit its own colour, as on tournament decks: clubs green, diamonds blue.
CardStyle CardStyle::FourColour() {
    // The four inks are written out in suit order because TwoColours would give clubs and spades
    // the same one. The sizes match Classic, so the two designs differ in colours and back, not in
    // the size of their marks.
    return {.name = "fourcolour",
            .corner = Corner::Beside,
            .body = Body::Pips,
            .back = Back::Argyle,
            .boldRank = true,
            .face = Color::Hex(0xffffff),
            .faceEdge = Color::Hex(0xf0f2f2),
            .border = Color::Hex(0xa3aaa8),
            .suitInk = {Color::Hex(0x14803a), Color::Hex(0x1d5fc4), Color::Hex(0x161616), Color::Hex(0xd0142c)},
            .rankCapHeight = 46,
            .cornerSuitHeight = 40,
            .pipHeight = 50,
            .acePipHeight = 128,
            .courtPanel = Color::Hex(0xeef3ef),
            .gold = Color::Hex(0xe0ae2e),
            .goldShadow = Color::Hex(0x8a6410),
            .skin = Color::Hex(0xf3cfa8),
            .hair = Color::Hex(0x4a2f1b),
            .line = Color::Hex(0x1b1b1b),
            .backField = Color::Hex(0x16634a),
            .backFieldEdge = Color::Hex(0x0b3a2b),
            .backPattern = Color::Hex(0x7fe0b8, 0.35f)};
}

// Light ink on a charcoal face: kind to the eyes at night.
CardStyle CardStyle::Midnight() {
    // The face is dark, so the ink for clubs and spades has to be light, and the red is lightened
    // too. The stars' glow is set in DrawStarsBack, which does not read the alpha of backPattern.
    return {.name = "midnight",
            .corner = Corner::Beside,
            .body = Body::Pips,
            .back = Back::Stars,
            .boldRank = true,
            .face = Color::Hex(0x2b303a),
            .faceEdge = Color::Hex(0x1e2229),
            .border = Color::Hex(0x6a7486),
            .suitInk = TwoColours(Color::Hex(0xe9edf3), Color::Hex(0xff6f74)),
            .rankCapHeight = 46,
            .cornerSuitHeight = 40,
            .pipHeight = 50,
            .acePipHeight = 128,
            .courtPanel = Color::Hex(0x363c48),
            .gold = Color::Hex(0xe8c15a),
            .goldShadow = Color::Hex(0x8a6a1c),
            .skin = Color::Hex(0xe9c29c),
            .hair = Color::Hex(0x2a1d14),
            .line = Color::Hex(0x111318),
            .backField = Color::Hex(0x1b2550),
            .backFieldEdge = Color::Hex(0x0b1026),
            .backPattern = Color::Hex(0xfff4c8, 0.9f)};
}

// Thin type, flat colours, no frames.
CardStyle CardStyle::Minimal() {
    // With face and faceEdge equal, shading towards the rim has no visible effect. The two back
    // colours are close for the same flat look. DrawPlainBack uses backPattern with its own alpha
    // of 0.8 for the ring and the mark, but sets 0.55 for the inner line.
    return {.name = "minimal",
            .corner = Corner::Beside,
            .body = Body::Jumbo,
            .back = Back::Plain,
            .boldRank = false,
            .face = Color::Hex(0xf7f5f0),
            .faceEdge = Color::Hex(0xf7f5f0),
            .border = Color::Hex(0xbdb7aa),
            .suitInk = TwoColours(Color::Hex(0x2d3142), Color::Hex(0xe4572e)),
            .rankCapHeight = 46,
            .cornerSuitHeight = 36,
            .pipHeight = 110,
            .acePipHeight = 150,
            .courtPanel = Color::Hex(0xefece4),
            .gold = Color::Hex(0xe8b04a),
            .goldShadow = Color::Hex(0xb07a1e),
            .skin = Color::Hex(0xf0c9a4),
            .hair = Color::Hex(0x2d3142),
            .line = Color::Hex(0x2d3142),
            .backField = Color::Hex(0x4f7c73),
            .backFieldEdge = Color::Hex(0x436b63),
            .backPattern = Color::Hex(0xf7f5f0, 0.8f)};
}

// Parchment and sepia, an old printed deck.
CardStyle CardStyle::Vintage() {
    // The rim of the face is clearly darker than its middle, like aged paper. DrawRosetteBack caps
    // its pattern at a weight of 0.35, so changing the alpha of backPattern does not change the
    // petals.
    return {.name = "vintage",
            .corner = Corner::Beside,
            .body = Body::Pips,
            .back = Back::Rosette,
            .boldRank = true,
            .face = Color::Hex(0xf6ead0),
            .faceEdge = Color::Hex(0xe6d2a8),
            .border = Color::Hex(0x8c6d45),
            .suitInk = TwoColours(Color::Hex(0x2b2118), Color::Hex(0xa12a2a)),
            .rankCapHeight = 46,
            .cornerSuitHeight = 40,
            .pipHeight = 50,
            .acePipHeight = 128,
            .courtPanel = Color::Hex(0xf1dfb8),
            .gold = Color::Hex(0xc99a3a),
            .goldShadow = Color::Hex(0x7a5716),
            .skin = Color::Hex(0xf0cfa6),
            .hair = Color::Hex(0x5a3a1e),
            .line = Color::Hex(0x2b2118),
            .backField = Color::Hex(0x7a1f1f),
            .backFieldEdge = Color::Hex(0x4a0f12),
            .backPattern = Color::Hex(0xe2b866, 0.8f)};
}

// Builds fresh copies on each call, so a caller may alter them freely. A new factory has to be
// added here by hand to appear in the list.
std::vector<CardStyle> CardStyle::All() {
    return {Classic(), LargeIndex(), FourColour(), Midnight(), Minimal(), Vintage()};
}

}  // namespace cardgen
