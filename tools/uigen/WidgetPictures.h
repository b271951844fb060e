#pragma once
// Plain white or dark shapes that the interface tints and stretches.
#include "tools/gfx/Canvas.h"
#include "game/interface/FocusFrameMetrics.h"

namespace uigen {

// 128 x 128 white rounded square for tinted buttons.
gfx::Canvas Button();
// 256 x 256 rounded dark panel with a soft edge, behind message texts.
gfx::Canvas Panel();
// 224 x 224 white rounded panel over its soft drop shadow; sliced with 72-pixel borders.
gfx::Canvas RoundedPanel();
// 160 x 160 white rounded button face, lighter at the top, over a small shadow; sliced, 56.
gfx::Canvas RaisedButton();
// 128 x 128 faint white circle with a bright three-quarter arc: the busy indicator.
gfx::Canvas Ring();
// 176 x 96 switch: a green track with the knob right when on, grey with it left when off.
gfx::Canvas Toggle(bool on);
// 96 x 96 white slider knob with a green centre and a shadow.
gfx::Canvas SliderKnob();
// 96 x 48 white pill (round ends); sliced with 24-pixel borders: slider tracks.
gfx::Canvas Pill();
// White frame of the keyboard's focus: a band round a rounded rectangle of the given corner
// radius, FOCUS_FRAME_MARGIN pixels inside the picture's edge, with a glow beyond it; sliced
// with FocusFrameBorder(radius) borders and tinted.
gfx::Canvas FocusFrame(float cornerRadius);
// 8 x 8 white: solid fills and covers.
gfx::Canvas White();

}  // namespace uigen
