#pragma once
// The keyboard's focus frames: drawn by uigen, cut into nine slices by the game. Both read
// these, so the slices always fall where the picture has them.
namespace uigen {

// The frame's band runs this many pixels inside the picture's edge; a glow fills the rest.
inline constexpr float FOCUS_FRAME_MARGIN = 18;
// ui/focus_frame.png goes round a button's face, ui/focus_frame_card.png round a card.
inline constexpr float FOCUS_FRAME_BUTTON_RADIUS = 44;
inline constexpr float FOCUS_FRAME_CARD_RADIUS = 15;
// The slices' borders for a frame of that corner radius: the margin, the corner, its edge.
inline constexpr float FocusFrameBorder(float cornerRadius) { return FOCUS_FRAME_MARGIN + cornerRadius + 2; }

}  // namespace uigen
