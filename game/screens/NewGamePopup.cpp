/*
 * Chooses between going straight to the game scene and first showing a popup with a difficulty
 * choice. PlayFromTheMainMenu decides this from GDManager's state and the file of a game in
 * progress, while Template holds the recipe that builds the popup under whatever parent it is
 * given. The popup's Play button ends in the same ChangeScene call as the direct way, and no
 * difficulty is passed along here: DifficultyChoice deals with it.
 */
#include "game/screens/NewGamePopup.h"

#include "engine/core/Node.h"
#include "engine/platform/Files.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Button.h"
#include "game/screens/ButtonClickMethods.h"
#include "game/app/GDManager.h"
#include "game/app/SceneNames.h"
#include "game/interface/PopUp.h"
#include "game/play/GameInProgress.h"
#include "game/screens/DifficultyChoice.h"
#include "game/screens/Palette.h"
#include "game/screens/PopupBuilder.h"

namespace NewGamePopup {

engine::Template Template() {
    return {"NewGame", [](engine::Node* parent) {
                PopupBuilder::Frame frame = PopupBuilder::Build(parent, "NewGame", {860, 600}, N_("New game"), true);
                frame.popup->_touchOutsideToRemove = true;
                PopupBuilder::AddLabel(frame.body, "Caption", {0, 150}, {760, 60}, N_("Difficulty"), Palette::kBodySize - 4,
                                       Palette::kBody);
                DifficultyChoice::Add(frame.body, {0, 60}, 760);
                engine::Button* play =
                    PopupBuilder::AddButton(frame.body, "Play", {0, -115}, {520, Palette::kButtonHeight}, N_("Play"));
                PopUp* popup = frame.popup;
                play->onClick.Subscribe([popup] {
                    // A second press while the popup is already closing stops here, so the scene
                    // change is asked for once.
                    if (popup->PopupHiddingStarted()) return;
                    popup->ClosePopup();
                    ButtonClickMethods::ChangeScene(SceneNames::Game);
                });
                return frame.root;
            }};
}

void PlayFromTheMainMenu() {
    const GDManager* gd = GDManager::Instance();
    // One of the three is enough. The disk is asked last, so Exists runs only when the tutorial
    // was shown and no deck is set.
    const bool gameWaits = !gd->tutorialShown || !gd->currentDeck.empty() ||
                           engine::Files::Exists(GameInProgress::Path());
    if (gameWaits)
        ButtonClickMethods::ChangeScene(SceneNames::Game);
    else
        PopUp::ShowPopup(Template());
}

}  // namespace NewGamePopup
