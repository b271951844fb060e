#pragma once
// The colours and sizes every screen and popup shares, so they read as one app.
#include "engine/core/Math.h"

namespace Palette {
inline constexpr engine::Color kBackdrop{0.02f, 0.05f, 0.04f, 0.62f};
inline constexpr engine::Color kPanel{0.985f, 0.972f, 0.944f, 1};
inline constexpr engine::Color kTitle{0.10f, 0.30f, 0.20f, 1};
inline constexpr engine::Color kBody{0.22f, 0.24f, 0.26f, 1};
inline constexpr engine::Color kPrimary{0.16f, 0.58f, 0.35f, 1};
inline constexpr engine::Color kSecondary{0.36f, 0.42f, 0.50f, 1};
inline constexpr engine::Color kDanger{0.78f, 0.27f, 0.24f, 1};
inline constexpr engine::Color kRow{0.93f, 0.91f, 0.86f, 1};
inline constexpr engine::Color kOnButton{1, 1, 1, 1};
inline constexpr engine::Color kGold{0.98f, 0.80f, 0.30f, 1};
// What the keyboard has reached: a run picked on the table, a popup's button.
inline constexpr engine::Color kKeyboardFocus{0.36f, 0.78f, 1.0f, 1};  // apart from the hint's gold
inline constexpr int kTitleSize = 64;
inline constexpr int kBodySize = 44;
inline constexpr int kButtonSize = 46;
inline constexpr float kButtonHeight = 132;
// The sliced pictures' borders in pixels (their corners and shadow stay unscaled).
inline constexpr float kPanelBorder = 72;
inline constexpr float kButtonBorder = 56;
}  // namespace Palette
