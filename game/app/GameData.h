#pragma once
// The saved-data record: the player's settings and progress, in the order of the file.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/app/MyDef.h"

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
    // The defaults that need no configuration, the theme members empty: what a reader of a
    // file fills in, and what tools use without a running game.
    static GameData WithoutThemes() { return GameData(NoConfiguration{}); }

    std::string appBuildVersion = "-";
    float sfxVolume = MyDef::defaultSfxVolume;
    float musicVolume = MyDef::defaultMusicVolume;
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

    // Calls visit(name, member) for every member in declaration order, the order of both file
    // forms and of the hash text. The one list of members every form is built from.
    template <class Record, class Visit>
    static void ForEachMember(Record& record, Visit&& visit) {
        visit("appBuildVersion", record.appBuildVersion);
        visit("sfxVolume", record.sfxVolume);
        visit("musicVolume", record.musicVolume);
        visit("ldb_playerName", record.ldb_playerName);
        visit("ldb_secretCode", record.ldb_secretCode);
        visit("hashOfContents", record.hashOfContents);
        visit("bestScore", record.bestScore);
        visit("totalWins", record.totalWins);
        visit("goldAmount", record.goldAmount);
        visit("autoHintEnabled", record.autoHintEnabled);
        visit("autoCompleteEnabled", record.autoCompleteEnabled);
        visit("tapToMoveEnabled", record.tapToMoveEnabled);
        visit("currentLanguage", record.currentLanguage);
        visit("tutorialShown", record.tutorialShown);
        visit("lastDailyGiftDateString", record.lastDailyGiftDateString);
        visit("selectedTheme_Background", record.selectedTheme_Background);
        visit("selectedTheme_Cards", record.selectedTheme_Cards);
        visit("unlockedThemes_Backgrounds", record.unlockedThemes_Backgrounds);
        visit("unlockedThemes_Cards", record.unlockedThemes_Cards);
    }

    bool operator==(const GameData&) const = default;

private:
    struct NoConfiguration {};
    explicit GameData(NoConfiguration) {}
};
