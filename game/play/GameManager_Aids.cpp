// The end-of-move steps that belong to the player's aids: hints, the info messages and
// auto-complete. Until the aids are playable the table offers none of them: no hint is
// recorded, no message is shown and no auto-complete is offered.
#include "game/play/GameManager.h"

void GameManager::SetHintCard() { _hintCard = nullptr; }

void GameManager::ShowInfoMessage(engine::Node*, float, const std::string*) {}

void GameManager::AutoHintSetup() {}

void GameManager::CheckForAutoComplete() {}
