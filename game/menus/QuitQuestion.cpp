/*
 * Turns the back-key event into a Yes/No alert while the component is enabled; a Yes invokes the
 * engine's quitAsked event.
 */
#include "game/menus/QuitQuestion.h"

#include "engine/core/Engine.h"
#include "engine/platform/Localization.h"
#include "game/app/GDManager.h"
#include "game/menus/MenuButtons.h"

void QuitQuestion::Ask() {
    // The question is passed untranslated, since AskThenRun puts it through Tr when it shows the
    // alert.
    MenuButtons::AskThenRun(N_("Quit the game?"), [] { engine::Engine::Current().quitAsked.Invoke(); });
}

// Nothing once the game-data service has gone (the app is closing).
void QuitQuestion::OnEnable() {
    if (GDManager* gd = GDManager::Instance()) _backToken = gd->OnAndroidBackButtonPressed.Subscribe([this] { Ask(); });
}

void QuitQuestion::OnDisable() {
    if (GDManager* gd = GDManager::Instance()) gd->OnAndroidBackButtonPressed.Unsubscribe(_backToken);
}
