#pragma once
// The language list: one button per available language, in the configured order, each
// labelled with the language's name; a click makes it the interface language (every label
// follows at once), keeps it for the next save and closes the popup.
#include "engine/core/Component.h"
#include "engine/core/Template.h"

namespace engine { class Node; }

class LanguageChooser : public engine::Component {
public:
    engine::Node* scrollContent = nullptr;
    // One language button; its "Label" child takes the name, an optional "Native" child the
    // language's own name for itself.
    engine::Template buttonTemplate;

protected:
    void Awake() override;

private:
    void Choose(const std::string& code);
};
