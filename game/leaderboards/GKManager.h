#pragma once
// The client of the leaderboard service: the app's two boards, writing the player's entry,
// reading a whole board (with a cache for when the service cannot be reached) or one entry,
// and deleting the player's entries. Each exchange is one GET whose command is its path;
// requests run as routines of this service, spaced by a gate, and answer through callbacks
// or the log only.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/app/MySingleton.h"
#include "game/app/MyUtil.h"

class GKManager : public MySingleton<GKManager> {
public:
    static constexpr const char* TypeName = "GKManager";

    enum class LeaderboardType : int32_t { Integers = 0, ElapsedTime = 1 };
    enum class LeaderboardSorting : int32_t { HighToLow = 0, LowToHigh = 1 };

    class Leaderboard {
    public:
        int id = 0;
        std::string name;
        std::string privateCode;  // add and delete
        std::string publicCode;   // reads
        LeaderboardType type = LeaderboardType::Integers;
        LeaderboardSorting sorting = LeaderboardSorting::HighToLow;
        MyUtil::TimeFormat timeFormat = MyUtil::TimeFormat::mm_ss;
        // The body of the last successful whole-board read, for this run only.
        std::optional<std::string> cashedScores;
    };

    struct Score {
        std::string playerName;
        int score = 0;
        float _seconds = 0;
        std::string shortText;
        std::string dateString;
        float Seconds() const { return _seconds; }
        // Takes hundredths of a second; Seconds() gives seconds.
        void SetSeconds(float hundredths) { _seconds = hundredths / 100; }
    };

    struct WebResponse {
        std::optional<std::vector<Score>> scoresList;   // none on error
        std::optional<std::vector<Score>> scoresArray;  // none on error and when there are no rows
        bool error = false;
        std::optional<std::string> errorText;
        WebResponse(const std::string& responseText, bool error, std::optional<std::string> errorText);
    };

    using ResponseCallback = std::function<void(const WebResponse&)>;
    using DeletedCallback = std::function<void(bool)>;

    static Leaderboard leaderboard_Scores;
    static Leaderboard leaderboard_BestTimes;
    static const std::array<Leaderboard*, 2> allLeaderboards;

    // ---- sign-in state ----
    bool Authenticated() const;
    void UnAuthenticatePlayer();
    // The service's address and the four board codes are set (AppSettings).
    static bool Configured();
    static Leaderboard* LeaderboardWithId(int id);

    // ---- screens: each asks for a sign-in first when nobody is signed in ----
    void AuthenticatePlayer();
    void ShowAllLeaderboards();
    void ShowLeaderboard(Leaderboard& leaderboard);

    // ---- a won game: its score and time go to the boards while the player shares them ----
    static constexpr const char* SHARE_RESULTS_KEY = "ldb_shareResults";
    static bool ShareResults();
    static void SetShareResults(bool share);
    void SubmitGameResult(int score, float seconds);

    // ---- writing: results go to the log only ----
    void SubmitScore(int score, Leaderboard& leaderboard, std::optional<std::string> differentPlayer = std::nullopt);
    void SubmitTime(float time, Leaderboard& leaderboard, std::optional<std::string> differentPlayer = std::nullopt);
    engine::Routine SubmitTimeToWeb(int time, Leaderboard& leaderboard, std::string player);
    std::string SubmitUrl(const std::string& player, const Leaderboard& leaderboard, int score, int seconds,
                          const std::string& shortText) const;

    // ---- reading ----
    engine::Routine GetScoresFromWeb(Leaderboard& leaderboard, ResponseCallback callback);
    engine::Routine GetSingleScoreFromWeb(std::string playername, Leaderboard& leaderboard, ResponseCallback callback);
    void GetScores(Leaderboard& leaderboard, ResponseCallback callback);
    void GetSingleScore(std::string playername, Leaderboard& leaderboard, ResponseCallback callback);

    // ---- deleting ----
    void DeletePlayerFromAllLeaderboards(DeletedCallback playerDeletedCallback);
    void DeletePlayer(Leaderboard& leaderboard, std::optional<std::string> differentPlayer,
                      DeletedCallback playerDeletedCallback);
    engine::Routine DeletePlayerFromWeb(Leaderboard& leaderboard, std::string player,
                                        DeletedCallback playerDeletedCallback);

    // ---- parsing and the gate ----
    static std::optional<std::vector<Score>> ScoresToArray(const std::string& textStream);
    static std::vector<Score> ScoresToList(const std::string& textStream);
    static int CheckInt(const std::string& s);
    static bool WebResponseHasErrors(const std::string& response);
    engine::Routine WaitForWebRequestDelay();

    GKManager();

protected:
    void OnInitialized() override;

private:
    void Log(const std::string& message, MyUtil::LogMessageType type) const;
    // Tells the player when this installation has no service to talk to.
    static bool ExplainWhenNotConfigured();
    static std::string Kind(const Leaderboard& leaderboard);

    float _lastWebRequestTime = 0;  // the engine's real-time clock
    MyUtil::LoggingMode _loggingMode = MyUtil::LoggingMode::Errors;
    std::string _loggingPrefix;
};
