#pragma once
// Project-wide constants and switches. Development switches go through DBG(), so they are
// false in every release build whatever value they are given.
#include <string>

#include "engine/core/Math.h"
#include "engine/platform/Localization.h"
#include "game/app/MyUtil.h"

class MyDef {
public:
    // Non-zero `value` is true, but only in a development build.
    static bool DBG(int value);

    static inline const bool ENABLE_developmentMode = false;
    static std::string appName();  // the product name reported by the platform
    static inline const std::string appBuildVersion = FREECELL_VERSION;  // the project's version in CMake

    // Leaderboard service; the address is a setting (AppSettings), empty when there is none.
    static std::string ldb_leaderboardWebserviceURL();
    static inline const int ldb_connectionTimeout = 6;
    static inline const std::string ldb_connectionErrorMessage =
        N_("There was a connection error.\nPlease try again later...");
    static inline const std::string ldb_allowedCharacters = "_-() ~'";
    static inline const float ldb_requestDelay = 0.35f;
    static inline const int ldb_limitToTopScores = 100;
    static bool ldb_showZeroScores();
    static inline const MyUtil::LoggingMode ldb_loggingMode = MyUtil::LoggingMode::Errors;
    static inline const std::string ldb_loggingPrefix = "GK Manager";

    // Publisher services; the addresses are settings (FREECELL_EULA_URL,
    // FREECELL_PRIVACY_POLICY_URL, FREECELL_FEEDBACK_EMAIL, FREECELL_IOS_ADMOB_APP_ID).
    static std::string pub_eulaURL();
    static std::string pub_privacyPolicyURL();
    static std::string pub_feedbackEmail();
    static std::string pub_iosAdmobAppId();
    static inline const MyUtil::LoggingMode pub_loggingMode = MyUtil::LoggingMode::Errors;

    static inline const float defaultSfxVolume = 1.0f;
    static inline const float defaultMusicVolume = 0.35f;
    static inline const float defaultMusicFadeDuration = 0.5f;
    static inline const float sceneTransitionDuration = 0.4f;
    static inline const engine::Color sceneTransitionColor{0, 0, 0, 1};

    static bool saveDataToJson();
    static bool dontCheckHash();
    // The hash framing of the saved data; settings with these defaults.
    static std::string saveHashPrefix();
    static std::string saveHashSuffix();

    static inline const int frameRate = 60;
    static inline const bool multiTouchEnabled = false;
    static inline const std::string rootCanvasName = "RootCanvas";
};
