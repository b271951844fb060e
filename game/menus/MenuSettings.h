#pragma once
// The gameplay switches of the settings: automatic hints, auto-complete, tap to move, the
// winnable mark and relaxed mode (no score, no clock on the table).
// Each button shows the on or off picture of its setting; a press flips the setting, which is
// in force at once (saved at the next pause or quit, as every setting).
#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"

namespace engine { class Button; }
class GameManager;

class MenuSettings : public engine::Component {
public:
    engine::SpritePtr spriteOn, spriteOff;
    engine::Button* autoHintButton = nullptr;
    engine::Button* autoCompleteButton = nullptr;
    engine::Button* tapToMoveButton = nullptr;
    engine::Button* winnableMarkButton = nullptr;
    engine::Button* relaxedModeButton = nullptr;

    void OnButtonPressed_AutoHint();
    void OnButtonPressed_AutoComplete();
    void OnButtonPressed_TapToMove();
    void OnButtonPressed_WinnableMark();
    void OnButtonPressed_RelaxedMode();
    void RefreshLabels();

protected:
    void Start() override;

private:
    GameManager* _gameManager = nullptr;  // none outside the game screen
};
