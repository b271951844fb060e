/*
 * Answers leaderboard requests, whichever HTTP layer brings them. Handle applies the rate limit,
 * then serves the page or has the path parsed and the command carried out against the store.
 * Storage work runs inside WithStorage, which turns exceptions into 503 or 500 replies and reports
 * them to the failure log. Requests share the limiter, the failure log and a cache of boards by
 * code, which has its own lock.
 */
#include "server/LeaderboardService.h"

#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <variant>

#include "server/BoardsPage.h"
#include "server/LeaderboardRequest.h"

namespace leaderboards {

namespace {

LeaderboardService::Reply Error(int status, const std::string& reason) { return {status, "error " + reason + "\n"}; }

// From the 64-bit clock, not time_t, which has 32 bits on 32-bit ARM and ends in 2038.
std::string UtcNow() {
    using namespace std::chrono;
    // Rounded down to whole seconds; taking the start of the UTC day away leaves the time of day.
    const auto now = floor<seconds>(system_clock::now());
    const auto today = floor<days>(now);
    const year_month_day date{today};
    const hh_mm_ss time{now - today};
    // Four-digit years give 20 characters and the terminator. The fixed width with leading zeros
    // also makes such dates sort by time when compared as text.
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

// Decides both which code a command needs and whether HEAD is refused, so a new command that
// changes data must be listed here.
bool IsWrite(const Command& c) { return std::holds_alternative<AddCommand>(c) || std::holds_alternative<DeleteCommand>(c); }

}  // namespace

// One reply line: name, score, seconds, text and date with "|" between them. Nothing is escaped,
// so it relies on ParseRequest having refused "|" and control characters in names and texts.
std::string Row(const Entry& e) {
    return e.name + "|" + std::to_string(e.score) + "|" + std::to_string(e.seconds) + "|" + e.text + "|" + e.date + "\n";
}

LeaderboardService::LeaderboardService(LeaderboardStore& store, ServiceOptions options, std::ostream& log)
    : _store(store), _options(options), _limiter(options.requestsPerSecond, options.requestBurst), _failures(log) {}

void LeaderboardService::Install(httplib::Server& server) {
    // Routes match the decoded path, where an escaped line feed has become one: match that too,
    // so that such a name is refused with a reason.
    server.Get(R"([\s\S]*)", [this](const httplib::Request& req, httplib::Response& res) {
        // Passes on the raw target instead of the decoded path, because ParseRequest must see the
        // escapes in order to split correctly.
        const Reply reply = Handle(req.target, req.remote_addr, req.method == "HEAD" ? Method::Head : Method::Get);
        res.status = reply.status;
        res.set_content(reply.body, reply.contentType);
    });
}

LeaderboardService::Reply LeaderboardService::Handle(const std::string& target, const std::string& address, Method method) {
    // Comes first, so that a request over the limit costs no parsing or storage work; malformed
    // requests count towards the limit too.
    if (!_limiter.Allow(address)) return Error(429, "too many requests, try again in a moment");
    const std::string rawPath = target.substr(0, target.find('?'));
    if (rawPath == "/" || rawPath == "/index.html") return WithStorage("page", [&] { return Page(); });
    auto parsed = ParseRequest(rawPath);
    if (auto* reason = std::get_if<std::string>(&parsed)) return Error(*reason == "path too long" ? 414 : 400, *reason);
    const ParsedRequest& request = std::get<ParsedRequest>(parsed);
    // Indexed by the command's position in the Command variant, so both orders must change
    // together: ReadOneCommand is at index 2 and gives "entry read".
    static constexpr const char* KINDS[] = {"add", "board read", "entry read", "delete"};
    return WithStorage(KINDS[request.command.index()], [&] { return HandleLeaderboard(request, method); });
}

// Runs storage work and turns its exceptions into replies. Handlers are tried in order, so the one
// for an unavailable store stands before the general one; it gives 503, which invites another try,
// instead of 500.
LeaderboardService::Reply LeaderboardService::WithStorage(const char* kind, const std::function<Reply()>& work) {
    try {
        return work();
    } catch (const StoreUnavailable& e) {
        _failures.Report(kind, e.what());
        return Error(503, "the leaderboard storage is not answering, try again in a moment");
    } catch (const std::exception& e) {
        // The database's reason is for the operator, not for the client; the request's path
        // holds codes and player hashes and stays out of the log.
        _failures.Report(kind, e.what());
        return Error(500, "the leaderboard storage failed");
    }
}

LeaderboardService::Reply LeaderboardService::HandleLeaderboard(const ParsedRequest& request, Method method) {
    const std::optional<Board> board = BoardWithCode(request.code);
    if (!board) return Error(404, "unknown leaderboard code");
    const bool privateCode = request.code == board->privateCode;
    // Each code serves one direction only. A read with the private code compares false with true
    // and gets 403, as does a write with the public code.
    if (IsWrite(request.command) != privateCode)
        return Error(403, privateCode ? "reads take the public code" : "writes take the private code");
    // HTTP clients expect HEAD to change nothing, so it must not reach the store's writes below.
    if (IsWrite(request.command) && method == Method::Head) return Error(405, "writes take GET");

    if (const auto* add = std::get_if<AddCommand>(&request.command)) {
        const AddResult result = _store.Add(board->id, {add->name, add->score, add->seconds, add->text, UtcNow()});
        if (result == AddResult::TextDiffers) return Error(409, "this player name is taken");
        return {200, "OK\n"};
    }
    if (const auto* del = std::get_if<DeleteCommand>(&request.command)) {
        _store.Delete(board->id, del->name);  // a name without an entry is already gone
        return {200, "OK\n"};
    }
    if (const auto* one = std::get_if<ReadOneCommand>(&request.command)) {
        const auto entry = _store.ReadOne(board->id, one->name);
        // A name without an entry is no error: the reply is 200 with an empty body.
        return {200, entry ? Row(*entry) : std::string()};
    }
    const auto& read = std::get<ReadBoardCommand>(request.command);
    std::string body;
    for (const Entry& e : _store.Read(board->id, read.ascending, _options.maxRows)) body += Row(e);
    return {200, body};
}

// Looks in the cache first and asks the store only on a miss. Unknown codes are not remembered, so
// wrong guesses cannot fill the map, and a board found later under such a code is seen. A cached
// board is returned without asking the store again.
std::optional<Board> LeaderboardService::BoardWithCode(const std::string& code) {
    {
        // Readers share this lock, and it is released before the store is asked, so a slow query
        // does not hold up other requests.
        std::shared_lock guard(_boardsLock);
        if (const auto known = _boardsByCode.find(code); known != _boardsByCode.end()) return known->second;
    }
    std::optional<Board> board = _store.BoardWithCode(code);
    if (board) {
        std::unique_lock guard(_boardsLock);
        // Two threads may miss the same code at once; emplace then keeps the first one's entry and
        // ignores the second.
        _boardsByCode.emplace(code, *board);
    }
    return board;
}

LeaderboardService::Reply LeaderboardService::Page() {
    std::vector<BoardWithEntries> boards;
    for (Board& b : _store.Boards()) {
        // The board's `times` flag goes where a board read passes `ascending`, so it sets the
        // order. The entries must be read before the board is moved into the list.
        std::vector<Entry> entries = _store.Read(b.id, b.times, _options.maxRows);
        boards.push_back({std::move(b), std::move(entries)});
    }
    return {200, BoardsPage(boards), "text/html; charset=utf-8"};
}

}  // namespace leaderboards
