/*
 * Opens the settings and language popups from their real templates and checks that controls,
 * labels and the saved data in GDManager agree. Saved values are set before the popup opens, so
 * the tests see them travel into the sliders; taps and slider changes then travel the other way,
 * into the saved data. The managers and the current language are reached through global access
 * points, so a test that changes the language sets it back.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/app/GDManager.h"
#include "game/app/GSManager.h"
#include "game/interface/SfxMusicSliders.h"
#include "game/screens/MenuTemplates.h"
#include "tests/game/interface/PopupFixture.h"

namespace {

class MenuComponents : public PopupFixture {
protected:
    // Returns after half a second so that the popup has appeared and its controls can be tapped at
    // their final places.
    engine::Node* OpenSettings() {
        PopUp* popup = PopUp::ShowPopup(MenuTemplates::Settings());
        Advance(0.5f);
        return popup->GetNode();
    }
    GDManager& gd() { return *GDManager::Instance(); }
};

TEST(SfxMusicSlidersText, RoundsTheVolumeToAWholePercentHalvesToEven) {
    for (auto [volume, text] : std::vector<std::pair<float, std::string>>{
             {0, "OFF"}, {0.005f, "OFF"}, {0.125f, "12%"}, {0.015f, "2%"}, {0.35f, "35%"}, {1, "100%"}})
        EXPECT_EQ(SfxMusicSliders::VolumeText(volume), text) << volume;
}

TEST_F(MenuComponents, OpeningTheSettingsShowsTheSavedVolumesWithoutAClick) {
    gd().SetSfxVolume(0.5f);
    gd().musicVolume = 0.2f;
    engine::Node* settings = OpenSettings();
    auto* sliders = settings->GetComponent<SfxMusicSliders>();
    EXPECT_FLOAT_EQ(sliders->soundSlider->value(), 0.5f);
    EXPECT_EQ(sliders->soundText->text(), "SOUND VOLUME: 50%");
    EXPECT_EQ(sliders->musicText->text(), "MUSIC VOLUME: 20%");
    // Loading the saved values moves the sliders too, and that must not be taken for a change by
    // the player.
    EXPECT_FALSE(GSManager::Instance()->sfxSource->isPlaying()) << "no click while the sliders are set";
    // Setting the slider from code stands for a drag: this time the value is stored and the sound
    // plays.
    sliders->soundSlider->SetValue(0.25f);
    EXPECT_FLOAT_EQ(gd().SfxVolume(), 0.25f);
    EXPECT_TRUE(GSManager::Instance()->sfxSource->isPlaying()) << "the player hears the new level";
}

TEST_F(MenuComponents, SwitchesActAtOnceAndMusicComesBackAtItsDefaultVolume) {
    engine::Node* settings = OpenSettings();
    Tap(CenterOf(settings->Find("Content/Panel/Body/List/TapToMove/Switch")));
    EXPECT_FALSE(gd().tapToMoveEnabled);
    Tap(CenterOf(settings->Find("Content/Panel/Body/List/AutoHint/Switch")));
    EXPECT_FALSE(gd().autoHintEnabled);
    engine::Node* music = settings->Find("Content/Panel/Body/List/Music/Switch");
    // Moved to 0.8 so that the check after switching back on can tell the default of 0.35 from a
    // return to the last volume.
    settings->GetComponent<SfxMusicSliders>()->musicSlider->SetValue(0.8f);
    Tap(CenterOf(music));
    EXPECT_EQ(gd().musicVolume, 0);
    Tap(CenterOf(music));
    EXPECT_FLOAT_EQ(gd().musicVolume, 0.35f);
    EXPECT_FLOAT_EQ(settings->GetComponent<SfxMusicSliders>()->musicSlider->value(), 0.35f) << "the slider follows";
    EXPECT_EQ(settings->Find("Content/Panel/Body/List/ResetRow"), nullptr) << "no reset outside development mode";
}

TEST_F(MenuComponents, ChoosingALanguageReTextsEveryLabelAndKeepsIt) {
    engine::Node* settings = OpenSettings();
    engine::Text* title = settings->Find("Content/Panel/Title")->GetComponent<engine::Text>();
    // The list opens over the settings, so the labels checked below were already on screen in the
    // old language.
    PopUp* list = PopUp::ShowPopup(MenuTemplates::LanguageList());
    Advance(0.5f);
    Tap(CenterOf(list->GetNode()->Find("Content/Panel/Body/Viewport/Content/Russian")));
    EXPECT_EQ(title->text(), "Настройки");
    EXPECT_EQ(settings->GetComponent<SfxMusicSliders>()->soundText->text(), "ГРОМКОСТЬ ЗВУКОВ: 100%");
    EXPECT_EQ(gd().currentLanguage, SystemLanguage::Russian);
    Advance(0.5f);
    // Choosing an entry also closes the list, which leaves the settings as the one open popup.
    EXPECT_EQ(PopUp::OpenPopups(), std::vector<PopUp*>{settings->GetComponent<PopUp>()});
    // The language outlives this test, and later ones compare English texts.
    engine::Localization::SetCurrentLanguage("en");
}

}  // namespace
