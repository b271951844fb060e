#include "game/app/MyDef.h"

#include <cstdlib>

#include "engine/platform/Device.h"

namespace {
std::string Setting(const char* name, const char* fallback) {
    const char* v = std::getenv(name);
    return v && *v ? v : fallback;
}
}  // namespace

bool MyDef::DBG(int value) { return engine::Device::IsDevelopmentBuild() && value != 0; }

std::string MyDef::appName() { return engine::Device::ProductName(); }

std::string MyDef::ldb_leaderboardWebserviceURL() {
    return Setting("FREECELL_LEADERBOARD_URL", "http://127.0.0.1:8787/lb/");
}

std::string MyDef::pub_eulaURL() { return Setting("FREECELL_EULA_URL", "https://zelk.games/eula.php"); }
std::string MyDef::pub_privacyPolicyURL() {
    return Setting("FREECELL_PRIVACY_POLICY_URL", "https://zelk.games/privacy.php");
}
std::string MyDef::pub_feedbackEmail() { return Setting("FREECELL_FEEDBACK_EMAIL", "feedback@zelk.games"); }
std::string MyDef::pub_iosAdmobAppId() { return Setting("FREECELL_IOS_ADMOB_APP_ID", ""); }

bool MyDef::ldb_showZeroScores() { return DBG(false); }
bool MyDef::saveDataToJson() { return DBG(true); }
bool MyDef::dontCheckHash() { return DBG(true); }

std::string MyDef::saveHashPrefix() { return Setting("FREECELL_SAVE_HASH_PREFIX", "FcSaveHash:"); }
std::string MyDef::saveHashSuffix() { return Setting("FREECELL_SAVE_HASH_SUFFIX", ":FcEnd01"); }
