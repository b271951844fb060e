#pragma once
// The leaderboard client on the real engine with a screen for its popups, its settings pointing at a server on 127.0.0.1:
// either the game's own service on a fresh SQLite file or a test server that misbehaves.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/leaderboards/GKManager.h"
#include "server/LeaderboardService.h"
#include "server/SqliteStore.h"
#include "tests/game/LogCapture.h"
#include "tests/game/interface/PopupFixture.h"
#include "tests/support/LocalHttpServer.h"

class LeaderboardClientFixture : public PopupFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the game's service with the two boards (or, called again, the same service on a
    // new port) and points the settings at it.
    void StartService();
    // Points the settings at `url` (ending in "/lb/") with the service's codes: the service
    // behind another address.
    void UseServiceCodesAt(const std::string& url);
    // Points the settings at `url` (ending in "/lb/") with made-up codes.
    void UseServiceAt(const std::string& url);
    void SignIn(const std::string& name, const std::string& secret);

    // Ticks frames (1/60 s of engine time each) while the network works in real time, until
    // `done` holds; fails after `seconds` of real time. No frame may block.
    void RunUntil(const std::function<bool()>& done, double seconds = 5);
    // Ticks until no request waits or runs.
    void Settle(double seconds = 5);

    GKManager& Client() { return *GKManager::Instance(); }
    GKManager::Leaderboard& Scores() { return GKManager::leaderboard_Scores; }
    GKManager::Leaderboard& Times() { return GKManager::leaderboard_BestTimes; }
    // The service's stored row for a name on a board, without its date; empty when none.
    std::string StoredRow(const GKManager::Leaderboard& board, const std::string& name);

    // The response a read hands its callback.
    std::optional<GKManager::WebResponse> ReadBoard(GKManager::Leaderboard& board);
    std::optional<GKManager::WebResponse> ReadOne(const std::string& name, GKManager::Leaderboard& board);

    std::filesystem::path databaseFile;
    std::unique_ptr<leaderboards::SqliteStore> store;
    std::unique_ptr<leaderboards::LeaderboardService> service;
    std::unique_ptr<test_support::LocalHttpServer> server;
    std::chrono::steady_clock::duration longestFrame{};
    std::unique_ptr<LogCapture> log;
};
