#include "game/play/MenuFinished.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Particles.h"
#include "engine/ui/UiTweens.h"
#include "game/app/GDManager.h"
#include "game/interface/PopUp.h"
#include "game/play/GameManager.h"

void MenuFinished::Start() {
    if (mainMenuButton)
        mainMenuButton->SetActive(engine::Engine::Current().Scenes().IsRegistered(MAIN_MENU_SCENE));
    if (particlesImage) {
        const auto* canvas = GetNode()->GetComponentInParent<engine::Canvas>();
        const float side = canvas ? canvas->GetNode()->Size().y : engine::Canvas::kDesignResolution.y;
        particlesImage->SetSizeDelta({side, side});
    }
    if (particles) particles->Play();
    CloseUp();
    if (!statsContainer) return;
    int row = 0;
    for (engine::CanvasGroup* group : statsContainer->GetComponentsInChildren<engine::CanvasGroup>(true)) {
        if (group->GetNode() == statsContainer) continue;
        group->SetAlpha(0);
        // Real time: the rows appear even while the game is paused.
        engine::DOFade(group, 1, ROW_FADE_DURATION)->SetDelay(ROW_FADE_DELAY + ROW_FADE_STEP * static_cast<float>(row++))->SetUpdate(true);
    }
}

// Each piece moves up by what is hidden above it, and the window loses what is hidden, half
// at its top and half at its bottom, so that it stays centred.
void MenuFinished::CloseUp() {
    float hidden = 0;
    for (const Piece& piece : pieces) {
        if (!piece.node->ActiveSelf()) {
            hidden += piece.height;
            continue;
        }
        piece.node->SetAnchoredPosition(piece.node->AnchoredPosition() + engine::Vec2{0, hidden});
    }
    if (hidden == 0 || !panel) return;
    panel->SetSizeDelta(panel->SizeDelta() - engine::Vec2{0, hidden});
    for (engine::Node* node : panelTop) node->SetAnchoredPosition(node->AnchoredPosition() - engine::Vec2{0, hidden / 2});
}

template <class Then>
void MenuFinished::CloseThen(Then then) {
    auto* popup = GetNode()->GetComponentInParent<PopUp>();
    if (!popup) {
        engine::Log::Error("[MenuFinished Error!] not on a popup");
        // With no popup to wait for, the action runs at once, so the button still works.
        then();
        return;
    }
    popup->OnPopupClosedCallback.Subscribe([then](PopUp*) { then(); });
    popup->ClosePopup();
}

void MenuFinished::OnButtonPressed_NewGame() {
    // Copied because the action runs after the popup has closed: it must not reach through this
    // component, which belongs to that popup.
    GameManager* gm = gameManager;
    CloseThen([gm] {
        GDManager::Instance()->isRestartedGame = false;
        if (gm) gm->RestartGame(true);
    });
}

void MenuFinished::OnButtonPressed_Restart_FromFinishedGame() {
    GameManager* gm = gameManager;
    CloseThen([gm] {
        GDManager::Instance()->isRestartedGame = true;
        if (gm) gm->RestartGame(false);
    });
}

// The won deal is not kept: Play on the main menu deals a new one.
void MenuFinished::OnButtonPressed_MainMenu() {
    GameManager* gm = gameManager;
    CloseThen([gm] {
        GDManager::Instance()->isRestartedGame = false;
        if (gm)
            gm->LeaveForMainMenu();
        else
            GDManager::Instance()->ChangeSceneWithFade(MAIN_MENU_SCENE);
    });
}
