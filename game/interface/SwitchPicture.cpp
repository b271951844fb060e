/*
 * Sets a button's picture to the on or off sprite.
 */
#include "game/interface/SwitchPicture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void SwitchPicture::Show(engine::Button* button, bool on, const engine::SpritePtr& spriteOn,
                         const engine::SpritePtr& spriteOff) {
    if (!button) return;
    auto* picture = dynamic_cast<engine::Image*>(button->targetGraphic);
    // Used when the target graphic is missing or is not an Image.
    if (!picture) picture = button->GetComponent<engine::Image>();
    if (picture) picture->SetSprite(on ? spriteOn : spriteOff);
}
