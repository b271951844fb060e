#pragma once
// Shared by the card faces and by the table pictures that must fit around them (slots,
// the hint highlight). A card shows at 134 x 188 design units; pictures are made at twice
// that so they stay sharp on dense phone screens.

namespace gfx {

inline constexpr int CARD_PICTURE_WIDTH = 268;
inline constexpr int CARD_PICTURE_HEIGHT = 376;
inline constexpr float CARD_CORNER_RADIUS = 22.0f;

}  // namespace gfx
