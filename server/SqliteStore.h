#pragma once
// Boards in one SQLite file. Writes take the one writing connection in turn; reads take one
// of a few read-only connections, which WAL lets read while a write commits.
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "server/LeaderboardStore.h"

struct sqlite3;

namespace leaderboards {

class SqliteStore : public LeaderboardStore {
public:
    // Opens or creates the file and its tables; throws with SQLite's reason on failure.
    explicit SqliteStore(const std::string& file, int readers = 4);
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
    class Reader;
    std::mutex _lock;  // of the writing connection
    sqlite3* _db = nullptr;
    std::mutex _readersLock;
    std::condition_variable _readerReturned;
    std::vector<sqlite3*> _idleReaders;
    std::vector<sqlite3*> _readers;
};

}  // namespace leaderboards
