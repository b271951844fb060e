#pragma once
// The design menu: the player's gold, every table background and card design as a button
// with its selected mark or price tag. Opened as a popup, so it is made anew each time.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"

namespace engine { class Node; class Text; }
class GameManager;
class ThemeItem_Background;
class ThemeItem_Card;

class MenuDesign : public engine::Component {
public:
    engine::Text* goldLabel = nullptr;
    engine::Color lockedThemeColor{1, 1, 1, 0.4f};
    engine::Node* backgroundsParent = nullptr;
    engine::Node* cardsParent = nullptr;
    // A row of a text ("Text") and, for gold, a gold icon ("Icon").
    engine::Template priceTemplate;
    engine::Template selectedTemplate;
    engine::Template confirmationTemplate;  // carries a ThemeBuyConfirmation
    // Both carry a text named "Message" that the pressed item fills in.
    engine::Template errorNoGoldTemplate;
    engine::Template errorNoWinsTemplate;
    // Played when a theme is bought or taken, on whichever screen the menu is open.
    engine::AudioClipPtr sfxThemeBought;

    void UpdateLook();

    const std::vector<ThemeItem_Background*>& Backgrounds() const { return _backgrounds; }
    const std::vector<ThemeItem_Card*>& Cards() const { return _cards; }

protected:
    void Start() override;

private:
    std::vector<ThemeItem_Background*> _backgrounds;
    std::vector<ThemeItem_Card*> _cards;
};
