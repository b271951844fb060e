#include "game/leaderboards/PlayerName.h"

#include <clocale>
#include <cwctype>
#include <locale.h>  // newlocale, iswalpha_l: Unicode classes whatever the app's locale

#include "engine/core/Node.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/app/GDManager.h"
#include "game/app/MyDef.h"
#include "game/app/MyUtil.h"
#include "game/interface/Alert.h"
#include "game/interface/PopUp.h"
#include "game/interface/WaitingCircle.h"
#include "game/leaderboards/GKManager.h"

namespace {

// Strips ASCII white space at both ends. In "  Ann " the first kept index is 2 and the last is 4,
// so 4 - 2 + 1 = 3 characters are copied. Text of blanks alone returns early as empty, before npos
// could enter that sum.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n\v\f");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n\v\f") - first + 1);
}

// Letters and digits of every script, by the C library's UTF-8 tables.
bool IsUnicodeLetterOrDigit(char32_t c) {
    // Created on the first call and kept for the life of the process. If the C library can't
    // provide it the handle is null, and the test falls back to the process's current locale.
    static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    const auto w = static_cast<wint_t>(c);
    if (utf8) return iswalpha_l(w, utf8) || iswdigit_l(w, utf8);
    return std::iswalpha(w) || std::iswdigit(w);
}

}  // namespace

void PlayerName::Awake() {
    _popup = GetComponent<PopUp>();
    // The fields are set by the template after the components are added; the popup wakes at
    // the end of its construction, so they are there now.
    for (engine::InputField* input : {playerInput, secretInput}) {
        if (!input) continue;
        input->onValidateInput = &PlayerName::OnAllowedCharsOnly;
        input->onValueChanged.Subscribe([this](const std::string&) { OnValueChanged(); });
    }
    if (playerInput) playerInput->SetText(GDManager::Instance()->playerName);
    // Enter in the name goes on to the secret code while that is empty; Enter in a filled
    // form signs in, as OK does.
    if (playerInput && secretInput)
        playerInput->onSubmit.Subscribe([this](const std::string&) {
            if (secretInput->text().empty()) secretInput->ActivateInputField();
            else SubmitIfFilled();
        });
    if (secretInput) secretInput->onSubmit.Subscribe([this](const std::string&) { SubmitIfFilled(); });
    if (okButton) okButton->onClick.Subscribe([this] { OnButtonPressedOK(); });
    RefreshOkButton();
}

void PlayerName::OnValueChanged() { RefreshOkButton(); }

void PlayerName::SubmitIfFilled() {
    if (okButton && okButton->IsInteractableInHierarchy()) OnButtonPressedOK();
}

char32_t PlayerName::OnAllowedCharsOnly(const std::string&, int, char32_t addedChar) {
    if (IsUnicodeLetterOrDigit(addedChar)) return addedChar;
    // The range check must come before the cast: U+2021 would shrink to 0x21 and pass for an
    // exclamation mark.
    if (addedChar < 0x80 && MyDef::ldb_allowedCharacters.find(static_cast<char>(addedChar)) != std::string::npos)
        return addedChar;
    return 0;
}

void PlayerName::RefreshOkButton() {
    if (!okButton) return;
    okButton->SetInteractable(playerInput && secretInput && !playerInput->text().empty() &&
                              !secretInput->text().empty());
}

void PlayerName::SetInputsUsable(bool usable) {
    playerInput->SetInteractable(usable);
    secretInput->SetInteractable(usable);
}

void PlayerName::OnButtonPressedOK() {
    if (GKManager::WebResponseHasErrors(playerInput->text())) {
        Alert::ShowAlert(engine::Tr("Error!"), engine::Tr("Invalid username..."), false, 0, false, nullptr);
        return;
    }
    WaitingCircle::Show(WaitingCircle::ShowDuration(), WaitingCircle::CircleRotationDuration(), true);
    SetInputsUsable(false);
    const std::string name = Trimmed(playerInput->text());
    playerInput->SetText(name);
    const std::string secret = Trimmed(secretInput->text());
    secretInput->SetText(secret);

    GKManager* client = GKManager::Instance();
    auto node = GetNode()->Weak();  // the popup may be gone when the answer comes
    client->StartCoroutine(client->GetSingleScoreFromWeb(
        name, *GKManager::allLeaderboards[0], [this, node, name, secret](const GKManager::WebResponse& r) {
            WaitingCircle::Hide(0);
            if (node.expired()) return;
            if (r.error) {
                SetInputsUsable(true);
                Alert::ShowAlert(engine::Tr("Error!"), engine::Tr(r.errorText.value_or("")), false, 0, false, nullptr);
            } else if (r.scoresArray && (*r.scoresArray)[0].shortText == MyUtil::ConvertToSHA1(secret)) {
                SetNewPlayer(name, secret);
                Alert::ShowAlert(engine::Tr("Login"), engine::FillIn(engine::Tr("Welcome back \"<b>{0}</b>\". Enjoy the game!"), {name}),
                                 false, 0, false, [this, node](PopUp::PressedButtonID) {
                                     if (!node.expired()) ClosePopup();
                                 });
            } else if (r.scoresArray) {
                Alert::ShowAlert(engine::Tr("Error!"),
                                 engine::FillIn(engine::Tr("Playername \"<b>{0}</b>\" is already taken. Please try another "
                                                           "one...\n\n<size=12><color=#000000aa>If you're sure it is your "
                                                           "name, use the same <b>password</b> you used during the "
                                                           "signup!</color></size>"),
                                                {name}),
                                 false, 0, false, [this, node](PopUp::PressedButtonID) {
                                     if (!node.expired()) SetInputsUsable(true);
                                 });
            } else {
                SetNewPlayer(name, secret);
                Alert::ShowAlert(engine::Tr("Signup"), engine::Tr("Signup successful.\nEnjoy the game!"), false, 0, false,
                                 [this, node](PopUp::PressedButtonID) {
                                     if (!node.expired()) ClosePopup();
                                 });
            }
        }));
}

// Name and hash must be stored before SubmitScore, which reads the name at once and the hash when
// it sends.
void PlayerName::SetNewPlayer(const std::string& playername, const std::string& secret) {
    GDManager* gd = GDManager::Instance();
    gd->playerName = playername;
    gd->secretCode = MyUtil::ConvertToSHA1(secret);
    GKManager::SetShareResults(true);  // signing in is asking to be on the boards
    // The 0 creates a new player's entry, with the hash as its text, on the board the login lookup
    // reads. For a returning player with 250 on a HighToLow board, 0 is not better and nothing is
    // sent.
    GKManager::Instance()->SubmitScore(0, *GKManager::allLeaderboards[0]);
}

void PlayerName::ClosePopup() {
    if (!_popup) return;
    // A popup already on its way out isn't closed twice, but the subscription below is still made
    // so that the leaderboards follow.
    if (!_popup->PopupHiddingStarted()) _popup->ClosePopup();
    _popup->OnPopupClosedCallback.Subscribe([this](PopUp*) {
        // Listeners hear of the sign-in before the next popup opens.
        if (PlayerAuthenticatedEvent.Count() > 0) PlayerAuthenticatedEvent.Invoke();
        GKManager::Instance()->ShowAllLeaderboards();
    });
}
