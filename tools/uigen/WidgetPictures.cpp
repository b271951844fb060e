/*
 * Draws the interface's plain shapes, one function per picture, each returning a new canvas and
 * sharing no state with the others. Fills are laid in order, so shadows and tracks go down first
 * and faces or knobs cover them. FocusFrame alone takes its size from a parameter; the others use
 * fixed pixel sizes.
 */
#include "tools/uigen/WidgetPictures.h"

#include <algorithm>
#include <cmath>

namespace uigen {

gfx::Canvas Button() {
    gfx::Canvas button(128, 128);
    button.Fill(gfx::Shape::RoundedRect({0, 0, 128, 128}, 32), gfx::WHITE);
    return button;
}

gfx::Canvas Panel() {
    constexpr float SOFTNESS = 8;
    gfx::Canvas panel(256, 256);
    // Inset by half the softness, so from 4 to 252 in a 256-pixel picture, which leaves the soft
    // edge room to fade out.
    const gfx::Rect inside{SOFTNESS / 2, SOFTNESS / 2, 256 - SOFTNESS, 256 - SOFTNESS};
    panel.Fill(gfx::Shape::RoundedRect(inside, 44).Softened(SOFTNESS), gfx::Color::Hex(0x12161e, 0.86f));
    return panel;
}

gfx::Canvas RoundedPanel() {
    // MARGIN + RADIUS = 72 is where the face's corners end, which is the slicing border; changing
    // either one moves the corners against it.
    constexpr float SIZE = 224, MARGIN = 32, RADIUS = 40, SHADOW_DROP = 8, SHADOW_SOFTNESS = 26;
    gfx::Canvas panel(static_cast<int>(SIZE), static_cast<int>(SIZE));
    const gfx::Rect face{MARGIN, MARGIN, SIZE - 2 * MARGIN, SIZE - 2 * MARGIN};
    // Pixel rows run downwards: the shadow falls below the face.
    const gfx::Rect shadow{face.x, face.y + SHADOW_DROP, face.w, face.h};
    panel.Fill(gfx::Shape::RoundedRect(shadow, RADIUS).Softened(SHADOW_SOFTNESS), gfx::Color::Hex(0x000000, 0.45f));
    panel.Fill(gfx::Shape::RoundedRect(face, RADIUS), gfx::WHITE);
    return panel;
}

gfx::Canvas RaisedButton() {
    gfx::Canvas button(160, 160);
    const gfx::Rect face{8, 6, 144, 144};
    button.Fill(gfx::Shape::RoundedRect({8, 12, 144, 144}, 40).Softened(6), gfx::Color::Hex(0x000000, 0.35f));
    // A lighter top fading down gives the face some depth once it is tinted.
    button.Fill(gfx::Shape::RoundedRect(face, 40), [face](float, float y) {
        // Runs from 0 at the face's top, y = 6, to 1 at its bottom, y = 150; y = 78 gives 0.5. The
        // clamp holds the end colours beyond the face.
        const float t = std::clamp((y - face.y) / face.h, 0.0f, 1.0f);
        return gfx::Color::Lerp(gfx::WHITE, gfx::Color::Hex(0xd4d4d4), t);
    });
    return button;
}

gfx::Canvas FocusFrame(float cornerRadius) {
    constexpr float M = FOCUS_FRAME_MARGIN;
    constexpr float BAND = 6;  // solid pixels outside the rectangle's edge
    // Two borders plus 16 pixels, so that slicing has a middle to stretch between the corners.
    const int side = static_cast<int>(2 * FocusFrameBorder(cornerRadius)) + 16;
    gfx::Canvas frame(side, side);
    const float inner = static_cast<float>(side) - 2 * M;
    const gfx::Shape edge = gfx::Shape::RoundedRect({M, M, inner, inner}, cornerRadius);
    frame.FillWhole([&](float x, float y) {
        return gfx::WHITE.WithAlpha(gfx::BandAndGlow(edge.Distance(x, y), BAND, 0.5f, 4.0f, 0.5f));
    });
    return frame;
}

gfx::Canvas Ring() {
    gfx::Canvas ring(128, 128);
    ring.Fill(gfx::Shape::Circle({64, 64}, 52).InnerStroke(12), gfx::WHITE.WithAlpha(0.18f));
    // Radius 46 and width 12 cover 40 to 52, the same band as the faint circle's inner stroke.
    ring.Fill(gfx::Shape::Arc({64, 64}, 46, 0, 4.2f, 12), gfx::WHITE);
    return ring;
}

gfx::Canvas Toggle(bool on) {
    gfx::Canvas toggle(176, 96);
    const gfx::Color track = on ? gfx::Color::Hex(0x3cb878) : gfx::Color::Hex(0x7b8190);
    toggle.Fill(gfx::Shape::RoundedRect({4, 8, 168, 80}, 40), track);
    // Both positions lie 40 pixels from the track's middle at x = 88, so the knob sits equally far
    // from either end.
    const gfx::Point knob{on ? 128.0f : 48.0f, 48};
    toggle.Fill(gfx::Shape::Circle({knob.x, knob.y + 3}, 34).Softened(6), gfx::Color::Hex(0x000000, 0.3f));
    toggle.Fill(gfx::Shape::Circle(knob, 32), gfx::WHITE);
    return toggle;
}

gfx::Canvas SliderKnob() {
    gfx::Canvas knob(96, 96);
    knob.Fill(gfx::Shape::Circle({48, 51}, 38).Softened(8), gfx::Color::Hex(0x000000, 0.35f));
    knob.Fill(gfx::Shape::Circle({48, 48}, 36), gfx::WHITE);
    knob.Fill(gfx::Shape::Circle({48, 48}, 14), gfx::Color::Hex(0x3cb878));
    return knob;
}

gfx::Canvas Pill() {
    gfx::Canvas pill(96, 48);
    // A radius of half the height makes the ends full half circles, each exactly one 24-pixel
    // border wide.
    pill.Fill(gfx::Shape::RoundedRect({0, 0, 96, 48}, 24), gfx::WHITE);
    return pill;
}

gfx::Canvas White() {
    gfx::Canvas white(8, 8);
    white.FillWhole([](float, float) { return gfx::WHITE; });
    return white;
}

}  // namespace uigen
