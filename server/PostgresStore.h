#pragma once
// Boards in a PostgreSQL database, so that several service processes can share them. Each
// server thread borrows a connection from a small pool. A database that does not answer
// within a second and a half (stopped, frozen, every connection busy) is StoreUnavailable.
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

#include "server/LeaderboardStore.h"

struct pg_conn;

namespace leaderboards {

class PostgresStore : public LeaderboardStore {
public:
    // Opens `connections` connections with the libpq connection string and creates the tables;
    // throws with the server's reason on failure.
    PostgresStore(const std::string& conninfo, int connections);
    ~PostgresStore() override;

    Board CreateBoard(const Board& board) override;
    std::vector<Board> Boards() override;
    std::optional<Board> BoardWithCode(const std::string& code) override;
    AddResult Add(std::int64_t boardId, const Entry& entry) override;
    std::vector<Entry> Read(std::int64_t boardId, bool ascending, int limit) override;
    std::optional<Entry> ReadOne(std::int64_t boardId, const std::string& name) override;
    bool Delete(std::int64_t boardId, const std::string& name) override;

private:
    class Borrowed;
    class Result;
    std::mutex _lock;
    std::condition_variable _returned;
    std::vector<pg_conn*> _idle;
    std::vector<pg_conn*> _all;
    std::unordered_set<pg_conn*> _abandoned;  // left in the middle of a statement
    std::chrono::steady_clock::time_point _downUntil{};  // no new connection tried before
};

}  // namespace leaderboards
