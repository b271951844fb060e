// What the interface sounds like, as the headless audio backend hears it: popups as they open
// and close, the clicks of switches, sliders and theme buttons, and the coins of a theme bought
// in the shop of the main menu.
#include <filesystem>

#include "engine/audio/HeadlessAudioBackend.h"
#include "tests/e2e/HeadlessGame.h"

namespace {

class InterfaceSounds : public HeadlessGame {
protected:
    InterfaceSounds() : HeadlessGame(HeadlessGameSetup::FromTheMainMenu()) {
        GDManager::Instance()->tutorialShown = true;
        GDManager::Instance()->goldAmount = 600;
    }
    engine::HeadlessAudioBackend& Audio() { return dynamic_cast<engine::HeadlessAudioBackend&>(app.Audio()); }
};

TEST_F(InterfaceSounds, PopupsSwitchesSlidersAndThemesAreHeard) {
    constexpr const char* kSettingsList = "RootCanvas/Settings/Content/Panel/Body/List/";
    const struct {
        std::string press;
        std::string sound;  // the clip's file name without its extension
        float pitch;
    } steps[] = {
        {"tapbutton Settings", "popup_open", 0.4f},
        {"tapbutton Automatic hints", "button_click", 1},
        {"tapbutton Tap to move", "button_click", 1},
        {std::string("tapnode ") + kSettingsList + "SoundVolume/Slider", "button_click", 1},
        {std::string("tapnode ") + kSettingsList + "MusicVolume/Slider", "button_click", 1},
        {"tapbutton Close", "popup_close", 0.3f},
        {"tapbutton Themes", "popup_open", 0.4f},
        {"tapbutton Slate", "button_click", 1},
        {"tapbutton Blue", "button_click", 1},
        {"tapbutton Yes", "coins", 1},
    };
    Do("wait 1");
    for (const auto& step : steps) {
        Audio().ClearStarted();
        Do(step.press);
        Do("wait 0.5");
        bool heard = false;
        for (const auto& started : Audio().Started())
            if (std::filesystem::path(started.clip).stem() == step.sound && started.settings.pitch == step.pitch) heard = true;
        EXPECT_TRUE(heard) << step.press << " plays no " << step.sound << " at pitch " << step.pitch;
    }
    EXPECT_EQ(GDManager::Instance()->goldAmount, 100) << "the blue background was bought";
    EXPECT_EQ(GDManager::Instance()->selectedTheme_Background, "Blue");
}

}  // namespace
