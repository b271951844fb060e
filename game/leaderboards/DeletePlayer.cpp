/*
 * Connects the account panel's buttons to GKManager and reports the outcome in alerts. Each action
 * ends by refreshing the buttons, because signing out changes which of them may be pressed.
 * Account removal runs through two callbacks, the confirmation and then the service's answer, and
 * the panel may be gone by the time either arrives.
 */
#include "game/leaderboards/DeletePlayer.h"

#include "engine/core/Node.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/interface/Alert.h"
#include "game/interface/WaitingCircle.h"
#include "game/leaderboards/GKManager.h"

void DeletePlayer::Start() {
    if (signoutButton) signoutButton->onClick.Subscribe([this] { OnButtonSignOut(); });
    // Removal cannot be undone: the player confirms it first.
    if (removeAccountButton)
        removeAccountButton->onClick.Subscribe([this] {
            // The alert can outlive this panel, so the callback holds a weak handle to the node
            // and tests it before using `this`.
            auto node = GetNode()->Weak();
            Alert::ShowAlertWithYesNoButtons(engine::Tr("Remove account"),
                                             engine::Tr("Remove your results from every leaderboard\nand sign out?"),
                                             false, [this, node](PopUp::PressedButtonID pressed) {
                                                 if (!node.expired() && pressed == PopUp::PressedButtonID::Yes)
                                                     OnButtonRemoveAccount();
                                             });
        });
    if (shareButton) shareButton->onClick.Subscribe([this] { OnButtonShareResults(); });
    RefreshButtonsInteractivity();
}

// Reads the state afresh from GKManager, so it has to run after a change and not before. Signed
// out, all three buttons are disabled, but the sharing label still shows the current setting.
void DeletePlayer::RefreshButtonsInteractivity() {
    const bool signedIn = GKManager::Instance()->Authenticated();
    if (signoutButton) signoutButton->SetInteractable(signedIn);
    if (removeAccountButton) removeAccountButton->SetInteractable(signedIn);
    if (shareButton) shareButton->SetInteractable(signedIn);
    if (shareLabel)
        shareLabel->SetText(GKManager::ShareResults() ? engine::Tr("Share my results: on") : engine::Tr("Share my results: off"));
}

void DeletePlayer::OnButtonShareResults() {
    GKManager::SetShareResults(!GKManager::ShareResults());
    RefreshButtonsInteractivity();
}

void DeletePlayer::OnButtonSignOut() {
    GKManager::Instance()->UnAuthenticatePlayer();
    RefreshButtonsInteractivity();
    Alert::ShowAlert(engine::Tr("Success!"), engine::Tr("You're signed out\nfrom the leaderboards!"), false, 0, false, nullptr);
}

void DeletePlayer::OnButtonRemoveAccount() {
    WaitingCircle::Show(WaitingCircle::ShowDuration(), WaitingCircle::CircleRotationDuration(), true);
    auto node = GetNode()->Weak();
    GKManager::Instance()->DeletePlayerFromAllLeaderboards([this, node](bool deleted) {
        // The 0 does not mean at once: a hide duration not above 0 falls back to the show
        // duration.
        WaitingCircle::Hide(0);
        if (deleted) {
            // Signing out waits for a successful deletion; after a failure the name and code are
            // kept, so the player can try again.
            GKManager::Instance()->UnAuthenticatePlayer();
            Alert::ShowAlert(engine::Tr("Success!"),
                             engine::Tr("Your scores are deleted and you're removed from the leaderboards!"), false, 0,
                             false, nullptr);
        } else {
            Alert::ShowAlert(engine::Tr("Error!"),
                             engine::Tr("There was a problem removing you from the leaderboards.\n\nPlease try again later..."),
                             false, 0, false, nullptr);
        }
        // The indicator and the alerts do not need this panel and run in any case; only the
        // refresh uses `this`, so it alone depends on the node still being there.
        if (!node.expired()) RefreshButtonsInteractivity();
    });
}
