#pragma once
// The sound and music switches: on restores the default volume (1.0 for effects, 0.35 for
// music) whatever a slider set before; off sets 0. Music switched off stops; switched on, the
// screen's music fades in again (on the table, the next track of the pool).
#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"

namespace engine { class Button; }

class SfxMusicOnOff : public engine::Component {
public:
    engine::SpritePtr spriteOn, spriteOff;
    engine::Button* sfxButton = nullptr;
    engine::Button* musicButton = nullptr;

    void OnSoundButtonPressed();
    void OnMusicButtonPressed();
    void RefreshLabels();

protected:
    void Start() override { RefreshLabels(); }
};
