// The four requests of the leaderboard protocol and what their replies mean.
#include <charconv>
#include <cmath>
#include <memory>

#include "engine/platform/WebRequest.h"
#include "engine/platform/Localization.h"
#include "game/app/GDManager.h"
#include "game/app/MyDef.h"
#include "game/leaderboards/GKManager.h"

namespace {

// With no precision given, to_chars writes the shortest text that reads back as the same float and
// ignores the locale: 12.5f becomes "12.5". If the conversion fails, both ends of the range are
// text and the result is an empty string.
std::string FloatText(float value) {
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return std::string(text, ec == std::errc() ? end : text);
}

// Every request ends on its own: one that never gets an answer would keep the main loop awake.
std::shared_ptr<engine::WebRequest> Send(const std::string& url) {
    return engine::WebRequest::Get(url, MyDef::ldb_connectionTimeout);
}

// An answer of the service itself. A refusal for the service's own sake (its rate limit, its
// storage) says nothing about the name or the board: it counts as no answer, as a
// connection problem.
bool Answered(const engine::WebRequest& request) {
    return request.Completed() && request.ResponseCode() != 429 && request.ResponseCode() < 500;
}

}  // namespace

// The name is escaped because it becomes one segment of the path, where a slash or space would
// change the command. shortText goes in as it is, so it must already be fit for a path. Player Ann
// with score 0, seconds 1234 and text abc gives a path ending in /add/Ann/0/1234/abc.
std::string GKManager::SubmitUrl(const std::string& player, const Leaderboard& leaderboard, int score, int seconds,
                                 const std::string& shortText) const {
    return MyDef::ldb_leaderboardWebserviceURL() + leaderboard.privateCode + "/add/" + MyUtil::MyEscapeUrl(player) +
           "/" + std::to_string(score) + "/" + std::to_string(seconds) + "/" + shortText;
}

// ---- writing ----

void GKManager::SubmitScore(int score, Leaderboard& leaderboard, std::optional<std::string> differentPlayer) {
    // Sending takes two exchanges: GetSingleScore reads the stored entry, and its callback starts
    // SubmitTimeToWeb if the new value is better. Both pass the gate, so the write happens well
    // after this method has returned.
    if (!Authenticated()) return;
    if (leaderboard.type != LeaderboardType::Integers) {
        Log("Leaderboard <b>" + leaderboard.name + "</b> must be of type <b>Integers</b>", MyUtil::LogMessageType::Error);
        return;
    }
    // The name is settled now and copied into the callback, so a change of player during the
    // lookup doesn't redirect this write.
    const std::string player = differentPlayer.value_or(GDManager::Instance()->playerName);
    // The callback runs after this call has ended, so it carries a pointer to the board. The
    // Leaderboard must outlive the requests, as the static boards do.
    Leaderboard* board = &leaderboard;
    GetSingleScore(GDManager::Instance()->playerName, leaderboard, [this, score, board, player](const WebResponse& r) {
        // A failed lookup and a player without an entry take the same path: both go on to submit.
        // Past this test scoresArray holds at least one row, which makes [0] valid below.
        if (r.error || !r.scoresArray) {
            Log("Player didn't have previous score on server", MyUtil::LogMessageType::Info);
        } else {
            const int previous = (*r.scoresArray)[0].score;
            Log("Player has previous score: " + std::to_string(previous), MyUtil::LogMessageType::Info);
            // A stored value of 0 or less counts as no result, so anything replaces it. Otherwise
            // the board's sorting decides: with 90 stored, HighToLow takes 91 and LowToHigh takes
            // 75. On LowToHigh a new 0 is refused, since it would beat every real result.
            const bool better = previous <= 0 || (board->sorting == LeaderboardSorting::HighToLow && score > previous) ||
                                (board->sorting == LeaderboardSorting::LowToHigh && 0 < score && score < previous);
            if (!better) {
                Log("Didn't submit score " + std::to_string(score) + ", as it's worse than web score " +
                        std::to_string(previous),
                    MyUtil::LogMessageType::Error);
                return;
            }
        }
        // Scores use the time routine too: it sends its number in the seconds place for both kinds
        // of board.
        StartCoroutine(SubmitTimeToWeb(score, *board, player));
    });
}

// Works as SubmitScore does, but compares in seconds and sends hundredths. The unrounded time is
// what gets compared; timeInt is just for the wire.
void GKManager::SubmitTime(float time, Leaderboard& leaderboard, std::optional<std::string> differentPlayer) {
    if (!Authenticated()) return;
    if (leaderboard.type != LeaderboardType::ElapsedTime) {
        Log("Leaderboard <b>" + leaderboard.name + "</b> must be of type <b>ElapsedTime</b>", MyUtil::LogMessageType::Error);
        return;
    }
    // Hundredths, multiplied in single precision; the default rounding mode sends halves to
    // the even neighbour.
    const float hundredths = time * 100.0f;
    // For example 0.125 s gives 12.5 and is sent as 12, while 0.375 s gives 37.5 and is sent as
    // 38.
    const int timeInt = static_cast<int>(std::nearbyint(hundredths));
    const std::string player = differentPlayer.value_or(GDManager::Instance()->playerName);
    Leaderboard* board = &leaderboard;
    GetSingleScore(GDManager::Instance()->playerName, leaderboard,
                   [this, time, timeInt, board, player](const WebResponse& r) {
        if (r.error || !r.scoresArray) {
            Log("Player didn't have previous time on server", MyUtil::LogMessageType::Info);
        } else {
            const float previous = (*r.scoresArray)[0].Seconds();
            Log("Player has previous time: " + FloatText(previous), MyUtil::LogMessageType::Info);
            // With 60.5 s stored on a LowToHigh board, 58.2 is sent, while 61 and 0 are not. A
            // stored time of 0 or less is replaced by anything.
            const bool better = previous <= 0 || (board->sorting == LeaderboardSorting::LowToHigh && 0 < time && time < previous) ||
                                (board->sorting == LeaderboardSorting::HighToLow && time > previous);
            if (!better) {
                Log("Didn't submit time " + FloatText(time) + ", as it's worse than web time " + FloatText(previous),
                    MyUtil::LogMessageType::Error);
                return;
            }
        }
        StartCoroutine(SubmitTimeToWeb(timeInt, *board, player));
    });
}

engine::Routine GKManager::SubmitTimeToWeb(int time, Leaderboard& leaderboard, std::string player) {
    co_await WaitForWebRequestDelay();
    auto request = Send(SubmitUrl(player, leaderboard, 0, time, GDManager::Instance()->secretCode));
    co_await request->Wait();
    const std::string kind = Kind(leaderboard);
    if (!Answered(*request)) {
        Log("Can't submit " + kind + ", error: " + MyDef::ldb_connectionErrorMessage, MyUtil::LogMessageType::Error);
    } else if (WebResponseHasErrors(request->Text()) || !request->Error().empty()) {
        Log("Can't submit " + kind + ", error: " + request->Error(), MyUtil::LogMessageType::Error);
    } else {
        Log(kind + " " + std::to_string(time) + ", submitted to <" + leaderboard.name + "> leaderboard",
            MyUtil::LogMessageType::Info);
    }
}

// ---- reading ----

engine::Routine GKManager::GetScoresFromWeb(Leaderboard& leaderboard, ResponseCallback callback) {
    co_await WaitForWebRequestDelay();
    const std::string order = leaderboard.sorting == LeaderboardSorting::HighToLow ? "-seconds" : "-seconds-asc";
    auto request = Send(MyDef::ldb_leaderboardWebserviceURL() + leaderboard.publicCode + "/pipe" + order);
    co_await request->Wait();
    const bool haveCache = leaderboard.cashedScores && !leaderboard.cashedScores->empty();
    std::optional<WebResponse> response;
    if (!Answered(*request)) {
        response = haveCache ? WebResponse(*leaderboard.cashedScores, false, std::nullopt)
                             : WebResponse({}, true, MyDef::ldb_connectionErrorMessage);
    } else if (WebResponseHasErrors(request->Text()) || !request->Error().empty()) {
        response = haveCache ? WebResponse(*leaderboard.cashedScores, false, std::nullopt)
                             : WebResponse({}, true, std::nullopt);
    } else {
        leaderboard.cashedScores = request->Text();
        response = WebResponse(request->Text(), false, std::nullopt);
    }
    if (callback) callback(*response);
}

engine::Routine GKManager::GetSingleScoreFromWeb(std::string playername, Leaderboard& leaderboard,
                                                 ResponseCallback callback) {
    co_await WaitForWebRequestDelay();
    auto request = Send(MyDef::ldb_leaderboardWebserviceURL() + leaderboard.publicCode + "/pipe-get/" +
                        MyUtil::MyEscapeUrl(playername) + "/");
    co_await request->Wait();
    std::optional<WebResponse> response;
    if (!Answered(*request)) {
        response = WebResponse({}, true, MyDef::ldb_connectionErrorMessage);
    } else if (WebResponseHasErrors(request->Text())) {
        response = WebResponse({}, true, N_("Invalid user name\nPlease correct it and try again"));
    } else if (request->Error().empty()) {
        response = WebResponse(request->Text(), false, std::nullopt);
    } else {
        response = WebResponse({}, true, MyDef::ldb_connectionErrorMessage);
    }
    if (callback) callback(*response);
}

void GKManager::GetScores(Leaderboard& leaderboard, ResponseCallback callback) {
    StartCoroutine(GetScoresFromWeb(leaderboard, std::move(callback)));
}

void GKManager::GetSingleScore(std::string playername, Leaderboard& leaderboard, ResponseCallback callback) {
    StartCoroutine(GetSingleScoreFromWeb(std::move(playername), leaderboard, std::move(callback)));
}

// ---- deleting ----

void GKManager::DeletePlayerFromAllLeaderboards(DeletedCallback playerDeletedCallback) {
    if (!Authenticated()) {
        if (playerDeletedCallback) playerDeletedCallback(false);
        return;
    }
    // One shared tally: true once every board is cleared, false at the first failure, and
    // nothing after either.
    struct Tally {
        // Replies that were accepted; the callback is due when this equals the number of boards.
        int succeeded = 0;
        // Doubles as the "still waiting" mark: once emptied, later replies are ignored.
        DeletedCallback callback;
    };
    // Shared because the handler is copied into each deletion and outlives this call; the last
    // copy to go frees the tally.
    auto tally = std::make_shared<Tally>(Tally{0, std::move(playerDeletedCallback)});
    const int boards = static_cast<int>(allLeaderboards.size());
    auto handler = [tally, boards](bool deleted) {
        // Also ends here when the caller gave no callback; the deletions still run. With two
        // boards, true then true reports true at the second reply, while false then true reports
        // false at the first.
        if (!tally->callback) return;
        if (!deleted) {
            // The callback is moved out and the member cleared before the call, so it can't fire
            // twice. The explicit nullptr is needed because a moved-from std::function is left in
            // an unspecified state.
            auto callback = std::move(tally->callback);
            tally->callback = nullptr;
            callback(false);
            return;
        }
        if (++tally->succeeded == boards) {
            auto callback = std::move(tally->callback);
            tally->callback = nullptr;
            callback(true);
        }
    };
    for (Leaderboard* board : allLeaderboards) DeletePlayer(*board, std::nullopt, handler);
}

void GKManager::DeletePlayer(Leaderboard& leaderboard, std::optional<std::string> differentPlayer,
                             DeletedCallback playerDeletedCallback) {
    // The name is fixed before the routine starts, so a later change of the current player doesn't
    // alter whose entry is deleted.
    StartCoroutine(DeletePlayerFromWeb(leaderboard, differentPlayer.value_or(GDManager::Instance()->playerName),
                                       std::move(playerDeletedCallback)));
}

engine::Routine GKManager::DeletePlayerFromWeb(Leaderboard& leaderboard, std::string player,
                                               DeletedCallback playerDeletedCallback) {
    co_await WaitForWebRequestDelay();
    auto request = Send(MyDef::ldb_leaderboardWebserviceURL() + leaderboard.privateCode + "/delete/" +
                        MyUtil::MyEscapeUrl(player));
    co_await request->Wait();
    const bool deleted = Answered(*request) && !WebResponseHasErrors(request->Text()) && request->Error().empty();
    if (deleted) {
        Log("Player <" + player + ">, deleted from <" + leaderboard.name + "> leaderboard", MyUtil::LogMessageType::Info);
    } else if (Answered(*request)) {
        Log("Can't delete player <" + player + ">, error: " + request->Error(), MyUtil::LogMessageType::Error);
    }
    if (playerDeletedCallback) playerDeletedCallback(deleted);
}
