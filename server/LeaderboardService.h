#pragma once
// The HTTP side of the service: the four leaderboard requests under /lb/ and the boards page
// at /. Replies to the app are plain text; a refusal is "error " and its reason, with a
// fitting HTTP status.
#include <functional>
#include <iostream>
#include <optional>
#include <shared_mutex>
#include <string>
#include <unordered_map>

#include "server/FailureLog.h"
#include "server/LeaderboardRequest.h"
#include "server/LeaderboardStore.h"
#include "server/RateLimiter.h"

namespace httplib {
class Server;
}

namespace leaderboards {

struct ServiceOptions {
    double requestsPerSecond = 20;  // per client address; 0 turns the limit off
    double requestBurst = 40;
    int maxRows = 1000;             // of a whole-board read and of each board on the page
};

class LeaderboardService {
public:
    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "text/plain; charset=utf-8";
    };

    // Storage failures go to `log`, held back as FailureLog says.
    // HEAD answers as GET without the body, and never writes.
    enum class Method { Get, Head };

    LeaderboardService(LeaderboardStore& store, ServiceOptions options = {}, std::ostream& log = std::cerr);
    // Routes every GET of the server here.
    void Install(httplib::Server& server);
    // One request: its raw path (escapes in place, the query string cut off or not) and the
    // client's address.
    Reply Handle(const std::string& target, const std::string& address, Method method = Method::Get);

private:
    Reply HandleLeaderboard(const ParsedRequest& request, Method method);
    Reply Page();
    // The board of a code; boards are never changed once made, so a found one is kept.
    std::optional<Board> BoardWithCode(const std::string& code);
    // The work's reply, or 500 when the store fails, logged under `kind`.
    Reply WithStorage(const char* kind, const std::function<Reply()>& work);

    LeaderboardStore& _store;
    ServiceOptions _options;
    RateLimiter _limiter;
    FailureLog _failures;
    std::shared_mutex _boardsLock;
    std::unordered_map<std::string, Board> _boardsByCode;  // only codes that were found
};

// "name|score|seconds|text|date\n"
std::string Row(const Entry& entry);

}  // namespace leaderboards
