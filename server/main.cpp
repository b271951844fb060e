// freecell-leaderboards: the leaderboard service of the game.
//   freecell-leaderboards [STORAGE] [--host ADDR] [--port N] [--rate N] [--threads N]
//   freecell-leaderboards [STORAGE] new-board NAME [--times]   prints the board's codes
//   freecell-leaderboards [STORAGE] boards                     lists boards and codes
// STORAGE is --db FILE (SQLite, the default file leaderboards.sqlite) or --postgres CONNINFO.
#include <httplib.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "server/BoardCodes.h"
#include "server/LeaderboardService.h"
#include "server/PostgresStore.h"
#include "server/SqliteStore.h"

namespace {

struct Options {
    std::string db = "leaderboards.sqlite";
    std::string postgres;
    std::string host = "127.0.0.1";
    int port = 8787;
    int threads = 16;
    bool times = false;  // new-board: the board holds times
    leaderboards::ServiceOptions service;
    // The arguments that are not options, in order; empty means run the server.
    std::vector<std::string> command;
};

// Exits with 2, while failures at run time give 1, so a script can tell them apart. Being
// noreturn, it lets Number end without a value.
[[noreturn]] void Usage(const std::string& problem) {
    std::cerr << "freecell-leaderboards: " << problem << "\n"
              << "usage: freecell-leaderboards [--db FILE | --postgres CONNINFO] [--host ADDR] [--port N]\n"
              << "                             [--rate REQUESTS_PER_SECOND] [--threads N]\n"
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
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument and moves i past it, so the loop does not read the value as an
        // option or a command word.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) Usage(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--db") o.db = value();
        else if (arg == "--postgres") o.postgres = value();
        else if (arg == "--host") o.host = value();
        else if (arg == "--port") o.port = Number(value(), arg);
        else if (arg == "--threads") o.threads = std::max(1, Number(value(), arg));
        else if (arg == "--rate") {
            o.service.requestsPerSecond = Number(value(), arg);
            // The burst follows the rate: --rate 5 allows a burst of 10. Without --rate both keep
            // the defaults of ServiceOptions.
            o.service.requestBurst = 2 * o.service.requestsPerSecond;
        } else if (arg == "--times") o.times = true;
        else if (arg.starts_with("--")) Usage("unknown option " + arg);
        else o.command.push_back(arg);
    }
    return o;
}

std::unique_ptr<leaderboards::LeaderboardStore> OpenStore(const Options& o) {
    // PostgreSQL wins when both options are given, as db always has a default.
    if (!o.postgres.empty()) return std::make_unique<leaderboards::PostgresStore>(o.postgres, o.threads);
    return std::make_unique<leaderboards::SqliteStore>(o.db);
}

// A signal handler is a plain function and cannot capture, so it reaches the server through this
// pointer.
httplib::Server* runningServer = nullptr;

int Serve(const Options& o, leaderboards::LeaderboardStore& store) {
    httplib::Server server;
    leaderboards::LeaderboardService service(store, o.service);
    service.Install(server);
    const int threads = o.threads;
    // Called by httplib, which owns and deletes the pool it gets.
    server.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    server.set_read_timeout(5, 0);
    server.set_write_timeout(5, 0);
    server.set_payload_max_length(4096);
    // Replies are small: without this, Nagle's algorithm and delayed acknowledgements hold
    // each one back some 40 ms.
    server.set_tcp_nodelay(true);
    // An idle kept-alive connection holds a worker thread: not for long.
    server.set_keep_alive_timeout(2);
    // Port 0 lets the system pick a free port, and the number it picked is the one printed below.
    // Either way a failed bind ends as -1.
    const int port = o.port == 0 ? server.bind_to_any_port(o.host) : (server.bind_to_port(o.host, o.port) ? o.port : -1);
    if (port <= 0) {
        std::cerr << "freecell-leaderboards: cannot listen on " << o.host << ":" << o.port << "\n";
        return 1;
    }
    // Printed once the port is bound, and flushed by endl, so a process that reads this output
    // through a pipe learns the address at once.
    std::cout << "listening on http://" << o.host << ":" << port << "/" << std::endl;
    // Set before the handlers are installed, since a signal may arrive straight after and they use
    // the pointer unchecked.
    runningServer = &server;
    std::signal(SIGTERM, [](int) { runningServer->stop(); });
    std::signal(SIGINT, [](int) { runningServer->stop(); });
    // Blocks until a handler calls stop; server and service are locals and live just as long.
    server.listen_after_bind();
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
