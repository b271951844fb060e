#pragma once
// Boards in one SQLite file. The server's threads share one connection, taken in turn.
#include <mutex>
#include <string>

#include "server/LeaderboardStore.h"

struct sqlite3;

namespace leaderboards {

class SqliteStore : public LeaderboardStore {
public:
    // Opens or creates the file and its tables; throws with SQLite's reason on failure.
    explicit SqliteStore(const std::string& file);
    ~SqliteStore() override;

    Board CreateBoard(const Board& board) override;
    std::vector<Board> Boards() override;
    std::optional<Board> BoardWithCode(const std::string& code) override;
    AddResult Add(std::int64_t boardId, const Entry& entry) override;
    std::vector<Entry> Read(std::int64_t boardId, bool ascending, int limit) override;
    std::optional<Entry> ReadOne(std::int64_t boardId, const std::string& name) override;
    bool Delete(std::int64_t boardId, const std::string& name) override;

private:
    class Statement;
    std::mutex _lock;
    sqlite3* _db = nullptr;
};

}  // namespace leaderboards
