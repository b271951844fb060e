#pragma once
// On the game screen's full-screen touch catcher: once the win animation allows it, a tap
// anywhere tells the game to finish the animation.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/PointerHandlers.h"

class WinAnimationFinisher : public engine::Component, public engine::IPointerClickHandler {
public:
    void SetActiveForClicks(bool active) { _activeForClicks = active; }
    engine::Event<> OnScreenClicked;

    void OnPointerClick(engine::PointerEventData& e) override;

private:
    bool _activeForClicks = false;
};
