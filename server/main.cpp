// freecell-leaderboards: the leaderboard service of the game.
//   freecell-leaderboards [STORAGE] [--host ADDR] [--port N] [--rate N] [--threads N]
//                         [--connections-per-address N] [--trusted-proxy ADDR]
//   freecell-leaderboards [STORAGE] new-board NAME [--times]   prints the board's codes
//   freecell-leaderboards [STORAGE] boards                     lists boards and codes
// STORAGE is --db FILE (SQLite, the default file leaderboards.sqlite) or --postgres CONNINFO.
#include <arpa/inet.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/BoardCodes.h"
#include "server/HttpServer.h"
#include "server/LeaderboardService.h"
#include "server/PostgresStore.h"
#include "server/SqliteStore.h"

namespace {

struct Options {
    std::string db = "leaderboards.sqlite";
    std::string postgres;
    leaderboards::HttpOptions http;
    int threads = 16;
    bool times = false;  // new-board: the board holds times
    leaderboards::ServiceOptions service;
    // The arguments that are not options, in order; empty means run the server.
    std::vector<std::string> command;
};

[[noreturn]] void Usage(const std::string& problem) {
    std::cerr << "freecell-leaderboards: " << problem << "\n"
              << "usage: freecell-leaderboards [--db FILE | --postgres CONNINFO] [--host ADDR] [--port N]\n"
              << "                             [--rate REQUESTS_PER_SECOND] [--threads N]\n"
              << "                             [--connections-per-address N] [--trusted-proxy ADDR]\n"
              << "       freecell-leaderboards [--db FILE | --postgres CONNINFO] new-board NAME [--times]\n"
              << "       freecell-leaderboards [--db FILE | --postgres CONNINFO] boards\n";
    std::exit(2);
}

int Number(const std::string& text, const std::string& option) {
    try {
        std::size_t used = 0;
        const int value = std::stoi(text, &used);
        // stoi stops at the first character it cannot use: "80x" gives 80 with 2 of 3 characters
        // used, and is refused here. Negative numbers fall through to Usage too, as do the empty
        // and too large ones that stoi throws on.
        if (used == text.size() && value >= 0) return value;
    } catch (const std::exception&) {
    }
    Usage(option + " needs a whole number, not \"" + text + "\"");
}

Options Parse(int argc, char** argv) {
    Options o;
    std::optional<int> perAddress;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) Usage(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--db") o.db = value();
        else if (arg == "--postgres") o.postgres = value();
        else if (arg == "--host") o.http.host = value();
        else if (arg == "--port") o.http.port = Number(value(), arg);
        else if (arg == "--connections-per-address") perAddress = Number(value(), arg);
        else if (arg == "--trusted-proxy") o.http.trustedProxy = value();
        else if (arg == "--threads") o.threads = std::max(1, Number(value(), arg));
        else if (arg == "--rate") {
            o.service.requestsPerSecond = Number(value(), arg);
            o.service.requestBurst = 2 * o.service.requestsPerSecond;
        } else if (arg == "--times") o.times = true;
        else if (arg.starts_with("--")) Usage("unknown option " + arg);
        else o.command.push_back(arg);
    }
    // Compared with the peer's address as text: a name would never match.
    if (in6_addr any{}; !o.http.trustedProxy.empty() && inet_pton(AF_INET, o.http.trustedProxy.c_str(), &any) != 1 &&
                        inet_pton(AF_INET6, o.http.trustedProxy.c_str(), &any) != 1)
        Usage("--trusted-proxy needs a numeric address, not \"" + o.http.trustedProxy + "\"");
    // Behind a proxy every connection comes from the proxy, which bounds them per client.
    if (perAddress) o.http.connectionsPerAddress = static_cast<unsigned>(*perAddress);
    else if (!o.http.trustedProxy.empty()) o.http.connectionsPerAddress = 0;
    return o;
}

std::unique_ptr<leaderboards::LeaderboardStore> OpenStore(const Options& o) {
    // PostgreSQL wins when both options are given, as db always has a default.
    if (!o.postgres.empty()) return std::make_unique<leaderboards::PostgresStore>(o.postgres, o.threads);
    return std::make_unique<leaderboards::SqliteStore>(o.db);
}

// Every socket is a descriptor: slow and idle clients by the thousand need more than the
// usual soft limit of 1,024.
void RaiseDescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

int Serve(const Options& o, leaderboards::LeaderboardStore& store) {
    // Blocked before the server's threads start, so that they inherit it and the signals
    // reach only the wait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    RaiseDescriptorLimit();

    leaderboards::LeaderboardService service(store, o.service);
    leaderboards::HttpOptions http = o.http;
    http.threads = static_cast<unsigned>(o.threads);
    leaderboards::HttpServer server(service, http);
    std::cout << "listening on http://" << http.host << ":" << server.Port() << "/" << std::endl;
    int signal = 0;
    sigwait(&stopSignals, &signal);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const Options o = Parse(argc, argv);
    try {
        auto store = OpenStore(o);
        if (o.command.empty()) return Serve(o, *store);
        if (o.command[0] == "new-board" && o.command.size() == 2) {
            // The 0 stands in for the id: SqliteStore leaves it out of the insert and the database
            // assigns one.
            const auto board = store->CreateBoard(
                {0, o.command[1], leaderboards::NewPrivateCode(), leaderboards::NewPublicCode(), o.times});
            std::cout << "private " << board.privateCode << "\npublic " << board.publicCode << "\n";
            return 0;
        }
        if (o.command[0] == "boards" && o.command.size() == 1) {
            for (const auto& b : store->Boards()) std::cout << b.name << "\t" << b.privateCode << "\t" << b.publicCode << "\n";
            return 0;
        }
        Usage("unknown command " + o.command[0]);
    } catch (const std::exception& e) {
        // Errors of the store, such as a board name already in use, end here.
        std::cerr << "freecell-leaderboards: " << e.what() << "\n";
        return 1;
    }
}
