/*
 * Runs the leaderboard client against an HTTP server on this machine while the test itself plays
 * the main loop. Pointing the client at a server means writing a settings file, reloading it and
 * touching the client so that it exists; signing in writes the name and hashed code straight into
 * the shared game data. Reads hand the client a callback and then tick frames until it has
 * delivered, noting the slowest frame on the way. Settle uses the same loop to drain what is still
 * open, which tear-down does before it destroys the servers.
 */
#include "tests/game/leaderboards/LeaderboardClientFixture.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/Node.h"
#include "engine/platform/WebRequest.h"
#include "game/app/AppSettings.h"
#include "game/app/GDManager.h"
#include "game/app/MyUtil.h"

void LeaderboardClientFixture::SetUp() {
    PopupFixture::SetUp();
    log = std::make_unique<LogCapture>();
}

void LeaderboardClientFixture::TearDown() {
    // Requests still open belong to this test's servers.
    Settle(10);
    log.reset();
    // Reverse of the order in StartService: the server whose handlers call the service, the
    // service built on the store, then the store, so that the database is let go before its files
    // are removed.
    server.reset();
    service.reset();
    store.reset();
    // The path is empty when a test did not start the service. The two suffixes are SQLite's
    // write-ahead companions; removing a file that does not exist is no error.
    if (!databaseFile.empty())
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(databaseFile.string() + suffix);
    PopupFixture::TearDown();
    AppSettings::Reload();
}

void LeaderboardClientFixture::StartService() {
    // A second call keeps the store and service, so entries survive the change of server.
    if (!store) {
        databaseFile = dataDir / "service.sqlite";
        store = std::make_unique<leaderboards::SqliteStore>(databaseFile.string());
        store->CreateBoard({0, "High Scores", std::string(44, 'S'), std::string(24, 'a'), false});
        store->CreateBoard({0, "Best Times", std::string(44, 'T'), std::string(24, 'b'), true});
        service = std::make_unique<leaderboards::LeaderboardService>(*store, leaderboards::ServiceOptions{0, 1, 1000});
    }
    server = std::make_unique<test_support::LocalHttpServer>();
    service->Install(server->Http());
    server->Start();
    UseServiceCodesAt(server->Url("/lb/"));
}

void LeaderboardClientFixture::UseServiceCodesAt(const std::string& url) {
    // Needs the store. The first board is taken for the scores and the second for the times, the
    // order in which StartService creates them.
    const auto boards = store->Boards();
    const auto& scores = boards[0];
    const auto& times = boards[1];
    nlohmann::json settings = {
        {"leaderboard_url", url},
        {"leaderboard_codes", scores.privateCode + "," + scores.publicCode + "," + times.privateCode + "," + times.publicCode}};
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // Reload reads it.
    std::ofstream(dataDir / AppSettings::FILE_NAME) << settings.dump();
    AppSettings::Reload();
    ASSERT_TRUE(GKManager::Configured());
    Client();  // created now: the gate counts from here
}

void LeaderboardClientFixture::UseServiceAt(const std::string& url) {
    nlohmann::json settings = {{"leaderboard_url", url},
                               {"leaderboard_codes", std::string(44, 'S') + "," + std::string(24, 'a') + "," +
                                                         std::string(44, 'T') + "," + std::string(24, 'b')}};
    std::ofstream(dataDir / AppSettings::FILE_NAME) << settings.dump();
    AppSettings::Reload();
    // No check that the client is configured here: an empty address is a legitimate case.
    Client();
}

void LeaderboardClientFixture::SignIn(const std::string& name, const std::string& secret) {
    GDManager::Instance()->playerName = name;
    GDManager::Instance()->secretCode = MyUtil::ConvertToSHA1(secret);
}

void LeaderboardClientFixture::RunUntil(const std::function<bool()>& done, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        // A failed ASSERT leaves just this function. The caller carries on, so a read then returns
        // an empty optional.
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "gave up waiting";
        const auto start = std::chrono::steady_clock::now();
        Tick();
        // Measures the tick alone; the sleep that follows gives the network threads time and is
        // not counted.
        longestFrame = std::max(longestFrame, std::chrono::steady_clock::now() - start);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void LeaderboardClientFixture::Settle(double seconds) {
    if (!GKManager::Instance()) return;
    // The client's own routines: the music's next-track routine runs for as long as the app.
    RunUntil([&] {
        // Both counts are needed: a routine may still be waiting with no request open.
        return engine->Routines().CountOwnedBy(GKManager::Instance()) == 0 && engine::WebRequest::OpenCount() == 0;
    }, seconds);
}

std::string LeaderboardClientFixture::StoredRow(const GKManager::Leaderboard& board, const std::string& name) {
    for (const auto& b : store->Boards()) {
        if (b.publicCode != board.publicCode) continue;
        const auto entry = store->ReadOne(b.id, name);
        if (!entry) return {};
        std::string row = leaderboards::Row(*entry);
        // Cuts the last field, the date: "Ann|0|100|h|d" becomes "Ann|0|100|h".
        return row.substr(0, row.rfind('|'));
    }
    return "no such board";
}

std::optional<GKManager::WebResponse> LeaderboardClientFixture::ReadBoard(GKManager::Leaderboard& board) {
    std::optional<GKManager::WebResponse> response;
    Client().GetScores(board, [&](const GKManager::WebResponse& r) { response = r; });
    // Ten seconds outlast the client's own time-out, so a timed-out read still delivers its error
    // response here.
    RunUntil([&] { return response.has_value(); }, 10);
    return response;
}

std::optional<GKManager::WebResponse> LeaderboardClientFixture::ReadOne(const std::string& name,
                                                                       GKManager::Leaderboard& board) {
    std::optional<GKManager::WebResponse> response;
    Client().GetSingleScore(name, board, [&](const GKManager::WebResponse& r) { response = r; });
    RunUntil([&] { return response.has_value(); }, 10);
    return response;
}
