#pragma once
// The way to the what's-new popup, for development only: labelled with the version there,
// removed in every other configuration.
#include "engine/core/Component.h"

namespace engine { class Button; }

class UpdateWhatsNewButton : public engine::Component {
protected:
    void Awake() override;

private:
    engine::Button* _whatsNewButton = nullptr;
};
