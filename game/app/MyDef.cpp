/*
 * Supplies the project values that are known only at run time, read from the application settings
 * or the device on each call, and the development switches, which pass through DBG.
 */
#include "game/app/MyDef.h"

#include "engine/platform/Device.h"
#include "game/app/AppSettings.h"

bool MyDef::DBG(int value) { return engine::Device::IsDevelopmentBuild() && value != 0; }

std::string MyDef::appName() { return engine::Device::ProductName(); }

std::string MyDef::ldb_leaderboardWebserviceURL() {
    return AppSettings::Current().leaderboard_url;
}

std::string MyDef::pub_eulaURL() { return AppSettings::Current().eula_url; }
std::string MyDef::pub_privacyPolicyURL() { return AppSettings::Current().privacy_policy_url; }
std::string MyDef::pub_feedbackEmail() { return AppSettings::Current().feedback_email; }
std::string MyDef::pub_iosAdmobAppId() { return AppSettings::Current().ios_admob_app_id; }

// DBG(false) receives 0, so this stays off even in development builds, while the two switches
// below are on there.
bool MyDef::ldb_showZeroScores() { return DBG(false); }
bool MyDef::saveDataToJson() { return DBG(true); }
bool MyDef::dontCheckHash() { return DBG(true); }

std::string MyDef::saveHashPrefix() { return AppSettings::Current().save_hash_prefix; }
std::string MyDef::saveHashSuffix() { return AppSettings::Current().save_hash_suffix; }
