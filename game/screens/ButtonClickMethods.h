#pragma once
// What the buttons of any screen are bound to: click sounds, opening popups, the leaderboards,
// changing screens, disabling a button.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Template.h"

namespace engine { class Button; }

class ButtonClickMethods {
public:
    static void PlaySound_MenuClick();
    static void PlaySound_Arbitrary(const engine::AudioClipPtr& clip);  // nothing without a clip
    static void ShowPopup(const engine::Template& popupTemplate);
    // Opens the configuration's leaderboards popup (a log line when there is none).
    static void ShowAllLeaderboards();
    static void ChangeScene(const std::string& scene);
    static void ChangeSceneWithoutTransition(const std::string& scene);
    static void DisableButton(engine::Button* button);  // nothing without a button
};
