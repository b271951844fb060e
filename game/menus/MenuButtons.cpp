#include "game/menus/MenuButtons.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/platform/Localization.h"
#include "game/app/GDManager.h"
#include "game/interface/Alert.h"
#include "game/interface/PopUp.h"
#include "game/play/GameManager.h"
#include "game/app/SceneNames.h"

void MenuButtons::Start() { _gameManager = engine::Engine::Current().Scenes().FindObjectOfType<GameManager>(); }

void MenuButtons::OnButtonPressed_NewGame() { CloseThen(Action::NewGame); }
void MenuButtons::OnButtonPressed_Restart() { CloseThen(Action::Restart); }
void MenuButtons::OnButtonPressed_Restart_FromFinishedGame() { CloseThen(Action::RestartFinished); }
void MenuButtons::OnButtonPressed_MainMenu() { CloseThen(Action::MainMenu); }

void MenuButtons::CloseThen(Action action) {
    PopUp* popup = GetNode()->GetComponentInParent<PopUp>();
    if (!popup) {
        Run(action, _gameManager);
        return;
    }
    if (popup->PopupHiddingStarted()) return;  // one action per menu
    GameManager* game = _gameManager;
    popup->OnPopupClosedCallback.Subscribe([action, game](PopUp*) { AskThenRun(action, game); });
    popup->ClosePopup();
}

void MenuButtons::AskThenRun(Action action, GameManager* game) {
    // A deal in progress is not thrown away without asking; the one left for the main menu is
    // kept to resume, so nothing is lost there. The menu's component may have gone with its
    // popup, so the confirmation carries what it needs.
    const bool lost = game && action != Action::RestartFinished && action != Action::MainMenu && game->HasDealInProgress();
    const char* question = !lost                       ? nullptr
                           : action == Action::Restart ? N_("Start this deal again from the beginning?")
                                                       : N_("Leave this deal for a new one?");
    AskThenRun(question, [action, game] { Run(action, game); });
}

void MenuButtons::AskThenRun(const char* question, std::function<void()> action) {
    if (!question) {
        action();
        return;
    }
    Alert::ShowAlertWithYesNoButtons(engine::Tr("Are you sure?"), engine::Tr(question), true,
                                     [action = std::move(action)](PopUp::PressedButtonID id) {
                                         if (id == PopUp::PressedButtonID::Yes) action();
                                     });
}

void MenuButtons::Run(Action action, GameManager* game) {
    GDManager* gd = GDManager::Instance();
    // Leaving for the main menu keeps the deal to resume; any other deal replaces it.
    if (game && action != Action::MainMenu) game->RecordAbandonedGame();
    // Only another deal may pay again: a deal replayed after its win stays a replay however
    // often it is restarted, and so does the game kept for the main menu's Play.
    switch (action) {
        case Action::NewGame:
            gd->isRestartedGame = false;
            if (game) game->RestartGame(true);
            break;
        case Action::RestartFinished:
            gd->isRestartedGame = true;
            [[fallthrough]];
        case Action::Restart:
            if (game) game->RestartGame(false);
            break;
        case Action::MainMenu:
            if (game)
                game->LeaveForMainMenu();
            else
                gd->ChangeSceneWithFade(SceneNames::Main);
            break;
    }
}
