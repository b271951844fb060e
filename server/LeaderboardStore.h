#pragma once
// Where the service keeps its boards and entries. One implementation a database; every method
// may be called from any of the server's threads at once.
#include <cstdint>
#include <optional>
#include <stdexcept>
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

enum class AddResult { Stored, TextDiffers };

// The SET list of the upsert that keeps the better value, in SQL both stores speak: the
// conflicting row is `entries`, the new one `excluded`; every expression sees the old row, and
// the board's kind is read from its row in the same statement.
inline std::string BetterValueAssignments() {
    const std::string better =
        "(CASE WHEN (SELECT times FROM boards WHERE id = excluded.board_id) "
        "THEN excluded.seconds > 0 AND (entries.seconds <= 0 OR excluded.seconds < entries.seconds) "
        "ELSE excluded.seconds > entries.seconds END)";
    std::string sql;
    for (const char* column : {"score", "seconds", "date"}) {
        if (!sql.empty()) sql += ", ";
        sql += std::string(column) + " = CASE WHEN " + better + " THEN excluded." + column + " ELSE entries." + column + " END";
    }
    return sql;
}

// The store did not answer in time or cannot be reached; the request may succeed later.
struct StoreUnavailable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class LeaderboardStore {
public:
    virtual ~LeaderboardStore() = default;

    // Fails (throws) when a board of that name exists.
    virtual Board CreateBoard(const Board& board) = 0;
    virtual std::vector<Board> Boards() = 0;
    // The board whose private or public code this is.
    virtual std::optional<Board> BoardWithCode(const std::string& code) = 0;

    // Writes the entry; when the board holds one of that name with the same text, keeps the
    // better of the two values for the board's kind (highest score, lowest positive time; 0 is
    // an account that has not played yet, worse than any result) with that value's date. An
    // entry with another text stays as it is. One atomic step, whatever order adds arrive in.
    virtual AddResult Add(std::int64_t boardId, const Entry& entry) = 0;
    // Entries of a positive value ordered by seconds (best first for the board's sense when
    // `ascending` says so), ties by the earlier date; at most `limit`, counted after the filter.
    virtual std::vector<Entry> Read(std::int64_t boardId, bool ascending, int limit) = 0;
    virtual std::optional<Entry> ReadOne(std::int64_t boardId, const std::string& name) = 0;
    // True when an entry was removed.
    virtual bool Delete(std::int64_t boardId, const std::string& name) = 0;
};

}  // namespace leaderboards
