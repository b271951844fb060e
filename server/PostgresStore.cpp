#include "server/PostgresStore.h"

#include <libpq-fe.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace leaderboards {

namespace {

constexpr const char* SCHEMA = R"(
CREATE TABLE IF NOT EXISTS boards (
  id BIGSERIAL PRIMARY KEY,
  name TEXT NOT NULL UNIQUE,
  private_code TEXT NOT NULL UNIQUE,
  public_code TEXT NOT NULL UNIQUE,
  times BOOLEAN NOT NULL DEFAULT FALSE);
CREATE TABLE IF NOT EXISTS entries (
  board_id BIGINT NOT NULL REFERENCES boards(id) ON DELETE CASCADE,
  name TEXT NOT NULL,
  score BIGINT NOT NULL,
  seconds BIGINT NOT NULL,
  text TEXT NOT NULL,
  date TEXT NOT NULL,
  PRIMARY KEY (board_id, name));
CREATE INDEX IF NOT EXISTS entries_by_seconds ON entries (board_id, seconds, date);
)";

}  // namespace

// A query's result, cleared with the object; throws on a failed query.
class PostgresStore::Result {
public:
    Result(PGconn* c, const char* sql, const std::vector<std::string>& params) {
        std::vector<const char*> values;
        for (const auto& p : params) values.push_back(p.c_str());
        // Without parameters, a script of several statements (the schema) may run.
        _r = values.empty() ? PQexec(c, sql)
                            : PQexecParams(c, sql, static_cast<int>(values.size()), nullptr, values.data(), nullptr,
                                           nullptr, 0);
        const auto status = PQresultStatus(_r);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            const std::string reason = PQerrorMessage(c);
            PQclear(_r);
            throw std::runtime_error("PostgreSQL: " + reason);
        }
    }
    ~Result() { PQclear(_r); }
    int Rows() const { return PQntuples(_r); }
    std::string Text(int row, int column) const { return PQgetvalue(_r, row, column); }
    std::int64_t Int(int row, int column) const { return std::stoll(PQgetvalue(_r, row, column)); }
    int Changes() const { return std::atoi(PQcmdTuples(_r)); }

private:
    PGresult* _r = nullptr;
};

// A pooled connection for the length of one call; a broken one is reset before it is lent.
class PostgresStore::Borrowed {
public:
    explicit Borrowed(PostgresStore& store) : _store(store) {
        std::unique_lock lock(store._lock);
        store._returned.wait(lock, [&] { return !store._idle.empty(); });
        _c = store._idle.back();
        store._idle.pop_back();
        if (PQstatus(_c) != CONNECTION_OK) PQreset(_c);
    }
    ~Borrowed() {
        std::lock_guard lock(_store._lock);
        _store._idle.push_back(_c);
        _store._returned.notify_one();
    }
    PGconn* operator*() const { return _c; }

private:
    PostgresStore& _store;
    PGconn* _c;
};

PostgresStore::PostgresStore(const std::string& conninfo, int connections) {
    for (int i = 0; i < std::max(1, connections); ++i) {
        PGconn* c = PQconnectdb(conninfo.c_str());
        _all.push_back(c);
        if (PQstatus(c) != CONNECTION_OK) {
            const std::string reason = PQerrorMessage(c);
            for (PGconn* open : _all) PQfinish(open);
            throw std::runtime_error("PostgreSQL: cannot connect: " + reason);
        }
        _idle.push_back(c);
    }
    // Two processes starting together must not both create the tables.
    Result(_all.front(), "SELECT pg_advisory_lock(7141)", {});
    Result(_all.front(), SCHEMA, {});
    Result(_all.front(), "SELECT pg_advisory_unlock(7141)", {});
}

PostgresStore::~PostgresStore() {
    for (PGconn* c : _all) PQfinish(c);
}

Board PostgresStore::CreateBoard(const Board& board) {
    Borrowed c(*this);
    Result r(*c, "INSERT INTO boards (name, private_code, public_code, times) VALUES ($1, $2, $3, $4) RETURNING id",
             {board.name, board.privateCode, board.publicCode, board.times ? "true" : "false"});
    Board created = board;
    created.id = r.Int(0, 0);
    return created;
}

std::vector<Board> PostgresStore::Boards() {
    Borrowed c(*this);
    Result r(*c, "SELECT id, name, private_code, public_code, times FROM boards ORDER BY id", {});
    std::vector<Board> boards;
    for (int i = 0; i < r.Rows(); ++i)
        boards.push_back({r.Int(i, 0), r.Text(i, 1), r.Text(i, 2), r.Text(i, 3), r.Text(i, 4) == "t"});
    return boards;
}

std::optional<Board> PostgresStore::BoardWithCode(const std::string& code) {
    Borrowed c(*this);
    Result r(*c, "SELECT id, name, private_code, public_code, times FROM boards WHERE private_code = $1 OR public_code = $1",
             {code});
    if (r.Rows() == 0) return std::nullopt;
    return Board{r.Int(0, 0), r.Text(0, 1), r.Text(0, 2), r.Text(0, 3), r.Text(0, 4) == "t"};
}

AddResult PostgresStore::Add(std::int64_t boardId, const Entry& e) {
    // One statement decides: a new name is inserted, the same text keeps the better value,
    // another text leaves the row alone (no row returned).
    const std::string sql = "INSERT INTO entries (board_id, name, score, seconds, text, date) VALUES ($1, $2, $3, $4, $5, $6) "
                            "ON CONFLICT (board_id, name) DO UPDATE SET " +
                            BetterValueAssignments() + " WHERE entries.text = excluded.text RETURNING 1";
    Borrowed c(*this);
    Result r(*c, sql.c_str(),
             {std::to_string(boardId), e.name, std::to_string(e.score), std::to_string(e.seconds), e.text, e.date});
    return r.Rows() == 0 ? AddResult::TextDiffers : AddResult::Stored;
}

std::vector<Entry> PostgresStore::Read(std::int64_t boardId, bool ascending, int limit) {
    Borrowed c(*this);
    Result r(*c,
             ascending ? "SELECT name, score, seconds, text, date FROM entries WHERE board_id = $1 AND seconds > 0 "
                         "ORDER BY seconds ASC, date ASC, name ASC LIMIT $2"
                       : "SELECT name, score, seconds, text, date FROM entries WHERE board_id = $1 AND seconds > 0 "
                         "ORDER BY seconds DESC, date ASC, name ASC LIMIT $2",
             {std::to_string(boardId), std::to_string(limit)});
    std::vector<Entry> entries;
    for (int i = 0; i < r.Rows(); ++i)
        entries.push_back({r.Text(i, 0), r.Int(i, 1), r.Int(i, 2), r.Text(i, 3), r.Text(i, 4)});
    return entries;
}

std::optional<Entry> PostgresStore::ReadOne(std::int64_t boardId, const std::string& name) {
    Borrowed c(*this);
    Result r(*c, "SELECT name, score, seconds, text, date FROM entries WHERE board_id = $1 AND name = $2",
             {std::to_string(boardId), name});
    if (r.Rows() == 0) return std::nullopt;
    return Entry{r.Text(0, 0), r.Int(0, 1), r.Int(0, 2), r.Text(0, 3), r.Text(0, 4)};
}

bool PostgresStore::Delete(std::int64_t boardId, const std::string& name) {
    Borrowed c(*this);
    Result r(*c, "DELETE FROM entries WHERE board_id = $1 AND name = $2", {std::to_string(boardId), name});
    return r.Changes() == 1;
}

}  // namespace leaderboards
