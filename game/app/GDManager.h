#pragma once
// The game-data service: the player's settings and progress for the whole run (public
// fields every screen reads and changes), the values that live only for the run, the saved
// file, screen changes with their fading cover, and the back key.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/ModalStack.h"
#include "game/app/GameData.h"
#include "game/app/MySingleton.h"
#include "game/app/Preferences.h"
#include "game/app/Statistics.h"
#include "game/cards/Card.h"

namespace engine { class Scene; }

class GDManager : public MySingleton<GDManager> {
public:
    static constexpr const char* TypeName = "GDManager";
    // The screen-change cover's modal layer lies above the consent screen's, as it is drawn.
    static constexpr int FADER_LAYER_ORDER = 2;

    // ---- mirrored by the saved data ----
    std::string appBuildVersion;
    float SfxVolume() const { return _sfxVolume; }
    void SetSfxVolume(float volume);  // also the platform's global output volume
    float musicVolume = 0;
    std::string playerName, secretCode;

    // ---- this run only ----
    std::vector<Card> currentDeck;
    int lastWinningDealIndex = 0;
    int lastWinningAnimationIndex = 0;
    int randomMusicIndex = -1;
    bool isRestartedGame = false;
    std::optional<std::uint32_t> dealNumber;  // the classic numbered deal on the table, if any
    // The curated deal on the table, through its restarts too (a replay is no winning deal for
    // the rewards, but it is still that deal, of that difficulty).
    std::optional<int> curatedDealIndex;
    static inline std::optional<std::uint32_t> dealAtLaunch;  // the command line's --deal
    bool isRatingManagerCalled = false;

    // ---- mirrored by the saved data ----
    int bestScore = 0, totalWins = 0, goldAmount = 0;
    bool autoHintEnabled = true, autoCompleteEnabled = true, tapToMoveEnabled = true;
    SystemLanguage currentLanguage = SystemLanguage::English;
    bool tutorialShown = false;
    std::optional<std::string> lastDailyGiftDateString;
    std::string selectedTheme_Background, selectedTheme_Cards;
    std::vector<std::string> unlockedThemes_Backgrounds, unlockedThemes_Cards;

    // ---- the later settings, in a file of their own (written when one changes) ----
    Preferences preferences;
    void SavePreferences();

    // ---- the record of games, in a file of its own ----
    const Statistics& GameStatistics() const { return _statistics; }
    void LoadStatisticsAndPreferences();
    // Adds a played game and writes the file at once, so no quitting path loses it.
    void RecordGame(const Statistics::Game& game);

    // Only the most recent subscriber hears the back key.
    engine::Event<> OnAndroidBackButtonPressed;

    // ---- saved data ----
    void LoadData();
    void SaveData();
    void SaveData(GameData dataToSave);
    GameData SavedData();
    std::string SaveDataFileName() const;

    // ---- screens ----
    void ChangeSceneWithFade(const std::string& scene);
    void ChangeSceneWithoutTransition(const std::string& scene);
    void RestartCurrentScene(bool withFade = true);
    void FadeToScene(const std::string& sceneName);
    void FadeToScene(const std::string& sceneName, engine::Color fadeColor, float duration);
    void FadeToScene(const std::string& sceneName, engine::Color fadeColor, float durationIn, float durationOut);
    void OnNewSceneLoaded(engine::Scene& scene);

    // The application was sent to the background (true) or came back; quitting.
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

protected:
    void OnInitialized() override;
    void OnDestroy() override;

private:
    void SubscribeToPlatform();
    float _sfxVolume = 0;
    bool _keepSavedFileAside = false;  // the file at launch was refused: move it before saving
    bool _noSavedData = false;         // no file at launch: the first launch
    engine::Node* _fader = nullptr;
    // Keeps every touch on the cover, above the popups and the consent screen, while it lies there.
    engine::ModalStack::Holder _faderLayer;
    Statistics _statistics;
};
