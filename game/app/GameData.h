#pragma once
// The saved-data record: the player's settings and progress, in the order of the file.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The platform's system-language enumeration; the saved data stores it as its number.
enum class SystemLanguage : std::int32_t {
    Afrikaans = 0, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
    English = 10, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
    Indonesian = 20, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese,
    Romanian, Russian = 30, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish,
    Ukrainian, Vietnamese, ChineseSimplified = 40, ChineseTraditional, Hindi, Unknown,
};

struct GameData {
    // Defaults of a new record; the theme members read the configuration.
    GameData();

    std::string appBuildVersion = "-";
    float sfxVolume;
    float musicVolume;
    std::string ldb_playerName;
    std::string ldb_secretCode;
    std::string hashOfContents;
    std::int32_t bestScore = 0;
    std::int32_t totalWins = 0;
    std::int32_t goldAmount = 0;
    bool autoHintEnabled = true;
    bool autoCompleteEnabled = true;
    bool tapToMoveEnabled = true;
    SystemLanguage currentLanguage = SystemLanguage::English;
    bool tutorialShown = false;
    std::optional<std::string> lastDailyGiftDateString;  // none until the first gift
    std::string selectedTheme_Background;
    std::string selectedTheme_Cards;
    std::vector<std::string> unlockedThemes_Backgrounds;
    std::vector<std::string> unlockedThemes_Cards;
};
