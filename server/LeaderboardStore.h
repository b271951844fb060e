#pragma once
// Where the service keeps its boards and entries. One implementation a database; every method
// may be called from any of the server's threads at once.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace leaderboards {

struct Board {
    std::int64_t id = 0;
    std::string name;
    std::string privateCode;  // writes: add, delete
    std::string publicCode;   // reads
    bool times = false;       // values are times in hundredths of a second, lower is better
};

struct Entry {
    std::string name;
    std::int64_t score = 0;
    std::int64_t seconds = 0;
    std::string text;
    std::string date;  // UTC, ISO 8601
};

enum class AddResult { Added, Updated, TextDiffers };

class LeaderboardStore {
public:
    virtual ~LeaderboardStore() = default;

    // Fails (throws) when a board of that name exists.
    virtual Board CreateBoard(const Board& board) = 0;
    virtual std::vector<Board> Boards() = 0;
    // The board whose private or public code this is.
    virtual std::optional<Board> BoardWithCode(const std::string& code) = 0;

    // Writes the entry, or replaces the board's entry of that name when its text is the same;
    // an entry with another text stays as it is. One atomic step.
    virtual AddResult Add(std::int64_t boardId, const Entry& entry) = 0;
    // Entries ordered by seconds (best first for the board's sense when `ascending` says so),
    // ties by the earlier date; at most `limit`.
    virtual std::vector<Entry> Read(std::int64_t boardId, bool ascending, int limit) = 0;
    virtual std::optional<Entry> ReadOne(std::int64_t boardId, const std::string& name) = 0;
    // True when an entry was removed.
    virtual bool Delete(std::int64_t boardId, const std::string& name) = 0;
};

}  // namespace leaderboards
