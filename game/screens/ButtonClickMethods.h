#pragma once
// What the buttons of any screen are bound to: click sounds, opening popups, the leaderboards,
// changing screens.
#include <string>

#include "engine/core/Template.h"

class ButtonClickMethods {
public:
    static void PlaySound_MenuClick();
    static void ShowPopup(const engine::Template& popupTemplate);
    // Opens the configuration's leaderboards popup (a log line when there is none).
    static void ShowAllLeaderboards();
    static void ChangeScene(const std::string& scene);
    static void ChangeSceneWithoutTransition(const std::string& scene);
};
