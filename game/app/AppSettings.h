#pragma once
// Settings of this installation rather than of the player: where the leaderboard service and
// the win-tracking endpoint are, and the saved data's hash framing. They are read from
// settings.json in the data folder; an environment variable of the same name in upper case
// with the prefix FREECELL_ (FREECELL_LEADERBOARD_URL, ...) overrides each, for development.
// An empty address turns its feature off.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class AppSettings {
public:
    // The four codes the service issued for the app's two boards; settings.json and
    // FREECELL_LEADERBOARD_CODES write them as "scoresPrivate,scoresPublic,timesPrivate,timesPublic".
    struct LeaderboardCodes {
        std::string scoresPrivate, scoresPublic, timesPrivate, timesPublic;
        bool Complete() const;
    };

    static constexpr std::string_view FILE_NAME = "settings.json";

    std::string leaderboard_url;
    LeaderboardCodes leaderboard_codes;
    std::string win_tracking_url;
    std::string save_hash_prefix = "FcSaveHash:";
    std::string save_hash_suffix = ":FcEnd01";
    bool log = false;  // the developer's log in any build ("1" or true)
    // The publisher's pages and address, shown from the consent and what's-new screens.
    std::string eula_url = "https://zelk.games/eula.php";
    std::string privacy_policy_url = "https://zelk.games/privacy.php";
    std::string feedback_email = "feedback@zelk.games";
    std::string ios_admob_app_id;

    // Leaderboards need the address and all four codes.
    bool LeaderboardsConfigured() const { return !leaderboard_url.empty() && leaderboard_codes.Complete(); }

    // The settings of the current data folder, read once for each folder (the environment
    // alone while no data folder is set).
    static const AppSettings& Current();
    // Forgets what Current() read, so that the next call reads the file and environment again.
    static void Reload();

    // Looks a variable up; none when it is not set.
    using Environment = std::function<std::optional<std::string>(std::string_view name)>;
    static std::optional<std::string> ProcessEnvironment(std::string_view name);
    // Reads `file` (empty or missing: defaults; unreadable or malformed: defaults, logged), then the
    // environment over it. A malformed code list is logged and leaves the codes empty.
    static AppSettings Read(const std::filesystem::path& file, const Environment& environment);
};
