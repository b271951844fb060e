#include "tools/uigen/WidgetPictures.h"

namespace uigen {

gfx::Canvas Button() {
    gfx::Canvas button(128, 128);
    button.Fill(gfx::Shape::RoundedRect({0, 0, 128, 128}, 32), gfx::WHITE);
    return button;
}

gfx::Canvas Panel() {
    constexpr float SOFTNESS = 8;
    gfx::Canvas panel(256, 256);
    const gfx::Rect inside{SOFTNESS / 2, SOFTNESS / 2, 256 - SOFTNESS, 256 - SOFTNESS};
    panel.Fill(gfx::Shape::RoundedRect(inside, 44).Softened(SOFTNESS), gfx::Color::Hex(0x12161e, 0.86f));
    return panel;
}

gfx::Canvas White() {
    gfx::Canvas white(8, 8);
    white.FillWhole([](float, float) { return gfx::WHITE; });
    return white;
}

}  // namespace uigen
