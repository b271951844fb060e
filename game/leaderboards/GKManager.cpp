/*
 * Keeps the two score boards, the player's signed-in state and the parsing of the service's text
 * replies, and spaces out web requests. The boards are static and get their codes when the manager
 * is initialized, so they are not usable for requests before that. A reply becomes a WebResponse,
 * which splits the text into rows and fields and reads the numbers leniently, so a malformed one
 * turns into 0 instead of stopping the parse.
 */
#include "game/leaderboards/GKManager.h"

#include <cctype>
#include <charconv>
#include <limits>
#include <sstream>

#include "engine/core/Time.h"
#include "engine/platform/Localization.h"
#include "game/app/AppSettings.h"
#include "game/app/GDManager.h"
#include "game/app/MyDef.h"

// The name stays untranslated here and is passed through Tr when a row shows it; the empty codes
// are filled in by OnInitialized.
GKManager::Leaderboard GKManager::leaderboard_Scores{
    1, N_("High Scores"), {}, {}, LeaderboardType::Integers, LeaderboardSorting::HighToLow, MyUtil::TimeFormat::mm_ss, {}};
GKManager::Leaderboard GKManager::leaderboard_BestTimes{
    2, N_("Best Times"), {}, {}, LeaderboardType::ElapsedTime, LeaderboardSorting::LowToHigh, MyUtil::TimeFormat::mm_ss, {}};
const std::array<GKManager::Leaderboard*, 2> GKManager::allLeaderboards{&leaderboard_Scores, &leaderboard_BestTimes};

GKManager::GKManager()
    : _lastWebRequestTime(engine::Time::unscaledTime()),
      _loggingMode(MyDef::ldb_loggingMode),
      _loggingPrefix(MyDef::ldb_loggingPrefix) {}

void GKManager::OnInitialized() {
    MySingleton<GKManager>::OnInitialized();
    // The codes are settings of the installation; the caches start empty with the service.
    const auto& codes = AppSettings::Current().leaderboard_codes;
    leaderboard_Scores.privateCode = codes.scoresPrivate;
    leaderboard_Scores.publicCode = codes.scoresPublic;
    leaderboard_BestTimes.privateCode = codes.timesPrivate;
    leaderboard_BestTimes.publicCode = codes.timesPublic;
    for (Leaderboard* board : allLeaderboards) board->cashedScores.reset();
}

bool GKManager::Configured() { return AppSettings::Current().LeaderboardsConfigured(); }

// The stored name is the whole signed-in state, so UnAuthenticatePlayer signs out just by clearing
// it along with the code.
bool GKManager::Authenticated() const { return !GDManager::Instance()->playerName.empty(); }

void GKManager::UnAuthenticatePlayer() {
    GDManager* gd = GDManager::Instance();
    gd->playerName.clear();
    gd->secretCode.clear();
}

GKManager::Leaderboard* GKManager::LeaderboardWithId(int id) {
    for (Leaderboard* board : allLeaderboards)
        if (board->id == id) return board;
    return nullptr;
}

void GKManager::Log(const std::string& message, MyUtil::LogMessageType type) const {
    MyUtil::PrintLogMessage(message, type, _loggingMode, _loggingPrefix);
}

std::string GKManager::Kind(const Leaderboard& leaderboard) {
    return leaderboard.type == LeaderboardType::Integers ? "Score" : "Time";
}

// ---- parsing ----

GKManager::WebResponse::WebResponse(const std::string& responseText, bool error, std::optional<std::string> errorText)
    : error(error), errorText(std::move(errorText)) {
    // The text of a failed request is not parsed as rows, so an error message cannot turn up as a
    // player.
    if (error) return;
    scoresArray = ScoresToArray(responseText);
    scoresList = ScoresToList(responseText);
}

// One row per line, fields split at bars: "Ann|7|95|hi|May" gives the name Ann, 95 as score and
// seconds, "hi" as short text and "May" as date; the second field is not read. Text without rows
// gives nullopt, not an empty vector.
std::optional<std::vector<GKManager::Score>> GKManager::ScoresToArray(const std::string& textStream) {
    std::vector<Score> scores;
    std::size_t start = 0;
    // With start equal to the size, the last pass sees an empty row and skips it, so a closing
    // line break adds no score.
    while (start <= textStream.size()) {
        std::size_t end = textStream.find('\n', start);
        if (end == std::string::npos) end = textStream.size();
        const std::string row = textStream.substr(start, end - start);
        start = end + 1;
        if (row.empty()) continue;
        std::vector<std::string> fields;
        std::size_t from = 0;
        for (;;) {
            const std::size_t bar = row.find('|', from);
            fields.push_back(row.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
            if (bar == std::string::npos) break;
            from = bar + 1;
        }
        Score s;
        s.playerName = fields[0];
        // Rows may be short: fields that are absent leave the score's defaults in place.
        if (fields.size() >= 3) {
            s.score = CheckInt(fields[2]);
            s.SetSeconds(static_cast<float>(CheckInt(fields[2])));
        }
        if (fields.size() >= 4) s.shortText = fields[3];
        if (fields.size() >= 5) s.dateString = fields[4];
        scores.push_back(std::move(s));
    }
    if (scores.empty()) return std::nullopt;
    return scores;
}

std::vector<GKManager::Score> GKManager::ScoresToList(const std::string& textStream) {
    return ScoresToArray(textStream).value_or(std::vector<Score>{});
}

int GKManager::CheckInt(const std::string& s) {
    // As lenient as the platform's integer parse: blanks around, an optional sign, no overflow.
    std::size_t first = 0, last = s.size();
    while (first < last && std::isspace(static_cast<unsigned char>(s[first]))) ++first;
    while (last > first && std::isspace(static_cast<unsigned char>(s[last - 1]))) --last;
    // from_chars takes a minus but no plus, so a leading plus is stepped over. In "+-5" it is
    // kept, which makes the parse fail and give 0 rather than -5.
    if (first < last && s[first] == '+' && !(first + 1 < last && s[first + 1] == '-')) ++first;
    int value = 0;
    const auto [end, ec] = std::from_chars(s.data() + first, s.data() + last, value);
    // The whole text must be one number in int range: "12a", an empty string and an overflowing
    // value all give 0.
    if (ec != std::errc() || end != s.data() + last || first == last) return 0;
    return value;
}

bool GKManager::WebResponseHasErrors(const std::string& response) { return response.find("error ") != std::string::npos; }

// ---- the gate ----

engine::Routine GKManager::WaitForWebRequestDelay() {
    // The time is read before the yield, so a caller waits at least one frame even when the delay
    // has long passed. With a positive delay, callers waiting together pass one at a time: the
    // first through moves the stamp to the current time, and the next compares its older reading
    // with that and keeps waiting.
    for (;;) {
        const float now = engine::Time::unscaledTime();
        co_await engine::NextFrame{};
        if (now - _lastWebRequestTime >= MyDef::ldb_requestDelay) break;
    }
    // Stamped on leaving the gate, so the delay runs from the start of one request to the next,
    // not from its reply.
    _lastWebRequestTime = engine::Time::unscaledTime();
}
