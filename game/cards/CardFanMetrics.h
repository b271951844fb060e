#pragma once
// The main menu's fan of four aces, drawn upright into one picture so that its edges are
// smooth at any scale: the fan's box in the screen's design units, and the layout of the
// cards in it. The generator draws it; the main menu shows it at this size.

namespace cardgen {

inline constexpr float FAN_WIDTH = 780;
inline constexpr float FAN_HEIGHT = 370;
// A card of the fan, and the middle of the bottom edge that it turns about, from the
// picture's bottom-left corner for a card at `t` = -1.5, -0.5, 0.5, 1.5 from the middle.
inline constexpr float FAN_CARD_WIDTH = 214;
inline constexpr float FAN_CARD_HEIGHT = 300;
inline constexpr float FanPivotX(float t) { return FAN_WIDTH / 2 + t * 120; }
inline constexpr float FanPivotY(float t) { return 60 - (t < 0 ? -t : t) * 14; }
// Anticlockwise, in degrees: the fan opens upwards.
inline constexpr float FanTiltDegrees(float t) { return -t * 12; }

}  // namespace cardgen
