#pragma once
// The main menu's back key (Escape on the desktop, which has no other way out than closing the
// window): it asks whether to quit, and a yes ends the app. Popups take the key first.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class QuitQuestion : public engine::Component {
public:
    void Ask();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Event<>::Token _backToken = 0;
};
