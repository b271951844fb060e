#pragma once
// The on/off picture of a settings switch: the button's own picture shows the one or the other.
#include "engine/ui/Sprite.h"

namespace engine { class Button; }

namespace SwitchPicture {
// Nothing without a button (a switch the menu leaves out).
void Show(engine::Button* button, bool on, const engine::SpritePtr& spriteOn, const engine::SpritePtr& spriteOff);
}  // namespace SwitchPicture
