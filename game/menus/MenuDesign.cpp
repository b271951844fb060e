/*
 * Collects the theme items under two parent nodes, hands each one the menu and the game manager,
 * then keeps the gold label and the items' looks in step. An item that gets selected calls back
 * into UpdateLook, so one press redraws every item.
 */
#include "game/menus/MenuDesign.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "game/app/GDManager.h"
#include "game/app/MyUtil.h"
#include "game/menus/ThemeItem_Background.h"
#include "game/menus/ThemeItem_Card.h"
#include "game/play/GameManager.h"

void MenuDesign::Start() {
    if (backgroundsParent) _backgrounds = backgroundsParent->GetComponentsInChildren<ThemeItem_Background>();
    if (cardsParent) _cards = cardsParent->GetComponentsInChildren<ThemeItem_Card>();
    // None away from the game screen: a choice is then only recorded.
    auto* gameManager = engine::Engine::Current().Scenes().FindObjectOfType<GameManager>();
    for (auto* item : _backgrounds) item->Setup(this, gameManager);
    for (auto* item : _cards) item->Setup(this, gameManager);
    // Setup makes the marks and tags and may unlock a theme, so the looks are drawn after it.
    UpdateLook();
}

void MenuDesign::UpdateLook() {
    if (goldLabel) goldLabel->SetText(MyUtil::ConvertIntToStringWithCommas(GDManager::Instance()->goldAmount));
    for (auto* item : _backgrounds) item->UpdateLook();
    for (auto* item : _cards) item->UpdateLook();
}
