/*
 * Holds the player's settings and progress in plain fields and keeps the saved file in step with
 * them. Launch copies the saved record into the fields, finishes an interrupted write if there was
 * one, and remembers the resulting record; later frames build a fresh record and write it when it
 * differs. Screen changes go straight to the scene loader or run under a fading cover that
 * outlives the old scene. Each loaded scene then has its drag threshold adjusted and its music
 * chosen by GSManager.
 */
#include "game/app/GDManager.h"

#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/Device.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/app/AppSettings.h"
#include "game/app/GSManager.h"
#include "game/app/GameConfig.h"
#include "game/app/Languages.h"
#include "game/app/MyDef.h"
#include "game/app/MyUtil.h"
#include "game/cards/NumberedDeal.h"

// The field is what the saved record copies and the listener is what is heard, so both change
// together.
void GDManager::SetSfxVolume(float volume) {
    _sfxVolume = volume;
    engine::AudioListener::SetVolume(volume);
}

// The order matters: a journal left by an interrupted write replaces both the record and the
// statistics, so it is handled after both are loaded, and it also clears the first-launch flag
// that the language choice below depends on.
void GDManager::OnInitialized() {
    MySingleton<GDManager>::OnInitialized();
    LoadData();
    LoadStatisticsAndPreferences();
    FinishInterruptedWrite();
    if (dealAtLaunch) {
        currentDeck = NumberedDeal::Deck(*dealAtLaunch);
        dealNumber = dealAtLaunch;
    }
    engine::Device::SetTargetFrameRate(MyDef::frameRate);
    engine::Device::SetMultiTouchEnabled(MyDef::multiTouchEnabled);
    // At the very first launch the system's language is taken when the game has it.
    if (_noSavedData)
        if (const LanguageInfo* system = Languages::Find(engine::Device::SystemLanguage()))
            currentLanguage = system->language;
    currentLanguage = Languages::Apply(currentLanguage);
    // A developer may ask for the log in any build; shipped builds keep it off otherwise.
    engine::Log::SetEnabled(MyDef::ENABLE_developmentMode || AppSettings::Current().log);
    // The effects volume is set on the listener, which would otherwise scale the music too.
    GSManager::Instance()->musicSource->ignoreListenerVolume = true;
    const auto& music = GameConfig::Instance()->randomMusic;
    // The upper bound is excluded: a pool of three gives 0, 1 or 2. With an empty pool the index
    // stays -1, and GSManager falls back to the default track.
    if (!music.empty()) randomMusicIndex = engine::Random::Range(0, static_cast<int>(music.size()));
    SubscribeToPlatform();
    // Taken last, so what launch itself set, such as the language, does not count as a change; it
    // reaches the file with the next write.
    _lastWritten = MirroredRecord();
}

void GDManager::SubscribeToPlatform() {
    engine::Engine::Current().Scenes().sceneLoaded.Subscribe([this](engine::Scene& s) { OnNewSceneLoaded(s); });
    if (auto* events = engine::EventSystem::Current()) {
        // Popups take the back key first (the modal stack); what no popup took is the screen's.
        events->backPressed.Subscribe([this] { OnAndroidBackButtonPressed.InvokeLast(); });
        events->Modals().pauseHandler = [](bool pause) { MyUtil::PauseGame(pause); };
    }
}

void GDManager::OnDestroy() {
    MySingleton<GDManager>::OnDestroy();
}

void GDManager::LoadData() { Mirror(SavedData()); }

// MirroredRecord is the reverse of this. A saved field needs a line in both, or its changes go
// unnoticed and the default is written in its place.
void GDManager::Mirror(const GameData& d) {
    appBuildVersion = d.appBuildVersion;
    _sfxVolume = d.sfxVolume;
    musicVolume = d.musicVolume;
    playerName = d.ldb_playerName;
    secretCode = d.ldb_secretCode;
    bestScore = d.bestScore;
    totalWins = d.totalWins;
    goldAmount = d.goldAmount;
    autoHintEnabled = d.autoHintEnabled;
    autoCompleteEnabled = d.autoCompleteEnabled;
    tapToMoveEnabled = d.tapToMoveEnabled;
    currentLanguage = d.currentLanguage;
    tutorialShown = d.tutorialShown;
    lastDailyGiftDateString = d.lastDailyGiftDateString;
    selectedTheme_Background = d.selectedTheme_Background;
    selectedTheme_Cards = d.selectedTheme_Cards;
    unlockedThemes_Backgrounds = d.unlockedThemes_Backgrounds;
    unlockedThemes_Cards = d.unlockedThemes_Cards;
    engine::AudioListener::SetVolume(_sfxVolume);
}

// The hash stays at its default here and is filled in on writing, so records with equal settings
// compare equal.
GameData GDManager::MirroredRecord() const {
    GameData d = GameData::WithoutThemes();
    d.appBuildVersion = appBuildVersion;
    d.sfxVolume = _sfxVolume;
    d.musicVolume = musicVolume;
    d.ldb_playerName = playerName;
    d.ldb_secretCode = secretCode;
    d.bestScore = bestScore;
    d.totalWins = totalWins;
    d.goldAmount = goldAmount;
    d.autoHintEnabled = autoHintEnabled;
    d.autoCompleteEnabled = autoCompleteEnabled;
    d.tapToMoveEnabled = tapToMoveEnabled;
    d.currentLanguage = currentLanguage;
    d.tutorialShown = tutorialShown;
    d.lastDailyGiftDateString = lastDailyGiftDateString;
    d.selectedTheme_Background = selectedTheme_Background;
    d.selectedTheme_Cards = selectedTheme_Cards;
    d.unlockedThemes_Backgrounds = unlockedThemes_Backgrounds;
    d.unlockedThemes_Cards = unlockedThemes_Cards;
    return d;
}

void GDManager::SaveData() { WriteProgress(MirroredRecord(), false); }

// A change is on disk by the end of its frame: a stop a moment later loses nothing.
void GDManager::LateUpdate() {
    if (!_lastWritten) return;  // not loaded yet
    GameData now = MirroredRecord();
    // WriteProgress remembers the record before it tries the file, so a failed write waits for the
    // next change, pause or quit instead of repeating every frame.
    if (now != *_lastWritten) WriteProgress(std::move(now), false);
}

void GDManager::OnApplicationPause(bool paused) {
    if (!paused) return;
    // Subscribers run before the save, so whatever they change in the mirrored fields is still
    // written.
    OnApplicationLeaving.Invoke();
    SaveData();
}

void GDManager::OnApplicationQuit() {
    OnApplicationLeaving.Invoke();
    SaveData();
}

// ---- screens ----

void GDManager::ChangeSceneWithFade(const std::string& scene) {
    if (scene.empty()) return;
    MyUtil::PauseGame(false);
    FadeToScene(scene);
}

void GDManager::ChangeSceneWithoutTransition(const std::string& scene) {
    if (scene.empty()) return;
    // A pause belongs to the screen being left; without this the new one would start paused.
    MyUtil::PauseGame(false);
    engine::Engine::Current().Scenes().LoadScene(scene);
}

void GDManager::RestartCurrentScene(bool withFade) {
    engine::Scene* active = engine::Engine::Current().Scenes().ActiveScene();
    if (!active) return;
    if (withFade)
        ChangeSceneWithFade(active->Name());
    else
        ChangeSceneWithoutTransition(active->Name());
}

void GDManager::FadeToScene(const std::string& sceneName) {
    FadeToScene(sceneName, MyDef::sceneTransitionColor, MyDef::sceneTransitionDuration);
}

void GDManager::FadeToScene(const std::string& sceneName, engine::Color fadeColor, float duration) {
    // The time is shared equally: a duration of 1 gives 0.5 to cover and 0.5 to uncover.
    FadeToScene(sceneName, fadeColor, duration / 2, duration / 2);
}

void GDManager::FadeToScene(const std::string& sceneName, engine::Color fadeColor, float durationIn,
                            float durationOut) {
    // While a cover lies there, even one already fading out, a further request is dropped and its
    // scene is not loaded.
    if (_fader) return;
    auto& scenes = engine::Engine::Current().Scenes();
    // The persistent scene keeps the cover, and the group both fades use, alive across LoadScene.
    engine::Node* cover = scenes.PersistentScene().Root()->CreateChild("Scene Fader");
    // A root canvas fits itself to the whole window (and follows it when it is resized).
    auto* canvas = cover->AddComponent<engine::Canvas>();
    canvas->sortingOrder = 1000;
    engine::Node* fill = cover->CreateChild("Cover");
    fill->StretchToParent();
    auto* image = fill->AddComponent<engine::Image>();
    image->SetColor(fadeColor);
    image->raycastTarget = true;
    auto* group = cover->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0);
    _fader = cover;
    if (auto* modals = engine::ModalStack::Current())
        _faderLayer = modals->Push({cover->Weak(), true, false, {}, false, FADER_LAYER_ORDER});

    auto fadeIn = engine::DOFade(group, 1, durationIn);
    fadeIn->SetEase(engine::Ease::Linear)->SetUpdate(true);
    // The scene is swapped only at full cover, so the change is not seen.
    fadeIn->OnComplete([this, group, sceneName, durationOut] {
        engine::Engine::Current().Scenes().LoadScene(sceneName);
        auto fadeOut = engine::DOFade(group, 0, durationOut);
        fadeOut->SetEase(engine::Ease::Linear)->SetUpdate(true);
        fadeOut->OnComplete([this] {
            if (_fader) _fader->Destroy();
            // Clearing the pointer lets the next screen change through.
            _fader = nullptr;
            _faderLayer.Reset();
        });
    });
}

void GDManager::OnNewSceneLoaded(engine::Scene& scene) {
    if (auto* events = engine::EventSystem::Current()) {
        float t = events->dragThreshold;
        float d = engine::Device::Dpi();
        // The threshold grows with pixel density above 120 dpi: 10 at 240 dpi gives 20, while at
        // 96 dpi it gives 8 and the larger 10 stays.
        int u = static_cast<int>(std::trunc(d * t / 120.0f));
        events->dragThreshold = std::max(t, static_cast<float>(u));
    }
    GSManager::OnNewSceneLoaded(scene.Name());
}
