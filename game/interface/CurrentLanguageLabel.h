#pragma once
// Shows the interface language by its own name ("Deutsch") on its label, following changes.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class CurrentLanguageLabel : public engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    engine::Event<>::Token _token = 0;
};
