#include "server/PostgresStore.h"

#include <libpq-fe.h>

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace leaderboards {

namespace {

// Can run at every start, as existing tables are left alone. Add depends on the primary key of
// entries for its conflict rule, and CreateBoard on the unique columns to refuse duplicates. The
// index has the columns Read filters and sorts by.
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

// How long the service waits for the database before it answers 503: for a connection, a
// pooled connection to come free, and a statement's answer. The server stops a statement a
// little earlier on its own.
constexpr auto ANSWER_TIME = std::chrono::milliseconds(1500);
constexpr const char* CONNECT_SECONDS = "2";  // libpq's least
constexpr const char* SERVER_OPTIONS = "-c statement_timeout=1000";

// The connection dropped (the server restarted, or it was reset): the statement may be tried
// again on a new one.
struct BrokenConnection : StoreUnavailable {
    using StoreUnavailable::StoreUnavailable;
};

[[noreturn]] void Fail(PGconn* c, const std::string& what) {
    const std::string reason = "PostgreSQL: " + what + PQerrorMessage(c);
    if (PQstatus(c) == CONNECTION_BAD) throw BrokenConnection(reason);
    throw std::runtime_error(reason);
}

// Waits until the connection has an answer to read, at most until `deadline`.
void AwaitAnswer(PGconn* c, std::chrono::steady_clock::time_point deadline) {
    while (PQisBusy(c)) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd socket{PQsocket(c), POLLIN, 0};
        const int ready = left.count() > 0 ? poll(&socket, 1, static_cast<int>(left.count())) : 0;
        if (ready == 0) throw StoreUnavailable("PostgreSQL: no answer within " + std::to_string(ANSWER_TIME.count()) + " ms");
        if (ready < 0 && errno != EINTR) Fail(c, "poll: ");
        if (!PQconsumeInput(c)) Fail(c, "");
    }
}

}  // namespace

// A pooled connection for the length of one call; a broken or abandoned one is reset before
// it is lent.
class PostgresStore::Borrowed {
public:
    explicit Borrowed(PostgresStore& store) : _store(store) {
        std::unique_lock lock(store._lock);
        if (!store._returned.wait_for(lock, ANSWER_TIME, [&] { return !store._idle.empty(); }))
            throw StoreUnavailable("PostgreSQL: every connection is busy");
        _c = store._idle.back();
        store._idle.pop_back();
        const bool abandoned = store._abandoned.erase(_c) > 0;
        const bool down = std::chrono::steady_clock::now() < store._downUntil;
        lock.unlock();
        if (abandoned || PQstatus(_c) != CONNECTION_OK) {
            try {
                // A connection failed a moment ago: answer at once rather than wait again.
                if (down) throw StoreUnavailable("PostgreSQL: cannot connect");
                Reset();
            } catch (...) {
                GiveBack();  // no destructor runs for a constructor that throws
                throw;
            }
        }
    }
    ~Borrowed() { GiveBack(); }
    PGconn* operator*() const { return _c; }
    void Reset() {
        PQreset(_c);
        if (PQstatus(_c) != CONNECTION_OK) {
            _abandon = true;
            std::lock_guard lock(_store._lock);
            _store._downUntil = std::chrono::steady_clock::now() + std::chrono::seconds(1);
            throw StoreUnavailable(std::string("PostgreSQL: cannot connect: ") + PQerrorMessage(_c));
        }
    }
    // A statement was left without its answer: the connection is reset before its next use.
    void Abandon() { _abandon = true; }

private:
    void GiveBack() {
        std::lock_guard lock(_store._lock);
        if (_abandon) _store._abandoned.insert(_c);
        _store._idle.push_back(_c);
        _store._returned.notify_one();
    }

    PostgresStore& _store;
    PGconn* _c;
    bool _abandon = false;
};

// A query's result, cleared with the object; throws on a failed query, StoreUnavailable when
// the database does not answer in time. A statement that finds its connection broken runs
// once more on a new one: every statement here may run twice without harm (the upsert keeps
// the better value, a delete is a delete, a board made twice is refused the second time).
class PostgresStore::Result {
public:
    Result(Borrowed& c, const char* sql, const std::vector<std::string>& params) {
        try {
            try {
                Run(c, sql, params);
            } catch (const BrokenConnection&) {
                c.Reset();
                Run(c, sql, params);
            }
        } catch (...) {
            PQclear(_r);  // no destructor runs for a constructor that throws
            throw;
        }
    }
    ~Result() { PQclear(_r); }
    int Rows() const { return PQntuples(_r); }
    std::string Text(int row, int column) const { return PQgetvalue(_r, row, column); }
    std::int64_t Int(int row, int column) const { return std::stoll(PQgetvalue(_r, row, column)); }
    int Changes() const { return std::atoi(PQcmdTuples(_r)); }

private:
    void Run(Borrowed& borrowed, const char* sql, const std::vector<std::string>& params) {
        PGconn* c = *borrowed;
        std::vector<const char*> values;
        for (const auto& p : params) values.push_back(p.c_str());
        // Without parameters, a script of several statements (the schema) may run.
        const int sent = values.empty() ? PQsendQuery(c, sql)
                                        : PQsendQueryParams(c, sql, static_cast<int>(values.size()), nullptr,
                                                            values.data(), nullptr, nullptr, 0);
        if (!sent) Fail(c, "");
        const auto deadline = std::chrono::steady_clock::now() + ANSWER_TIME;
        std::string failure;
        try {
            for (;;) {
                AwaitAnswer(c, deadline);
                PGresult* next = PQgetResult(c);
                if (!next) break;
                const auto status = PQresultStatus(next);
                if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK && failure.empty())
                    failure = PQresultErrorMessage(next);
                PQclear(_r);
                _r = next;
            }
        } catch (const StoreUnavailable&) {
            borrowed.Abandon();
            throw;
        }
        if (!failure.empty()) {
            if (PQstatus(c) == CONNECTION_BAD) throw BrokenConnection("PostgreSQL: " + failure);
            throw std::runtime_error("PostgreSQL: " + failure);
        }
    }

    PGresult* _r = nullptr;
};

PostgresStore::PostgresStore(const std::string& conninfo, int connections) {
    // The service's time-outs first, so that the connection string may override them; TCP
    // keep-alives find a dead server on an idle connection.
    const char* keywords[] = {"connect_timeout", "options", "keepalives", "keepalives_idle", "keepalives_interval",
                              "keepalives_count", "tcp_user_timeout", "dbname", nullptr};
    const char* values[] = {CONNECT_SECONDS, SERVER_OPTIONS, "1", "10", "2", "3", "5000", conninfo.c_str(), nullptr};
    for (int i = 0; i < std::max(1, connections); ++i) {
        PGconn* c = PQconnectdbParams(keywords, values, 1);
        _all.push_back(c);
        if (PQstatus(c) != CONNECTION_OK) {
            const std::string reason = PQerrorMessage(c);
            for (PGconn* open : _all) PQfinish(open);
            throw std::runtime_error("PostgreSQL: cannot connect: " + reason);
        }
        _idle.push_back(c);
    }
    // Two processes starting together must not both create the tables.
    Borrowed c(*this);
    Result(c, "SELECT pg_advisory_lock(7141)", {});
    Result(c, SCHEMA, {});
    Result(c, "SELECT pg_advisory_unlock(7141)", {});
}

// Closes lent connections as well as idle ones, so no call may still be running.
PostgresStore::~PostgresStore() {
    for (PGconn* c : _all) PQfinish(c);
}

Board PostgresStore::CreateBoard(const Board& board) {
    Borrowed c(*this);
    Result r(c, "INSERT INTO boards (name, private_code, public_code, times) VALUES ($1, $2, $3, $4) RETURNING id",
             {board.name, board.privateCode, board.publicCode, board.times ? "true" : "false"});
    Board created = board;
    created.id = r.Int(0, 0);
    return created;
}

std::vector<Board> PostgresStore::Boards() {
    Borrowed c(*this);
    Result r(c, "SELECT id, name, private_code, public_code, times FROM boards ORDER BY id", {});
    std::vector<Board> boards;
    for (int i = 0; i < r.Rows(); ++i)
        boards.push_back({r.Int(i, 0), r.Text(i, 1), r.Text(i, 2), r.Text(i, 3), r.Text(i, 4) == "t"});
    return boards;
}

std::optional<Board> PostgresStore::BoardWithCode(const std::string& code) {
    Borrowed c(*this);
    Result r(c, "SELECT id, name, private_code, public_code, times FROM boards WHERE private_code = $1 OR public_code = $1",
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
    Result r(c, sql.c_str(),
             {std::to_string(boardId), e.name, std::to_string(e.score), std::to_string(e.seconds), e.text, e.date});
    return r.Rows() == 0 ? AddResult::TextDiffers : AddResult::Stored;
}

std::vector<Entry> PostgresStore::Read(std::int64_t boardId, bool ascending, int limit) {
    Borrowed c(*this);
    Result r(c,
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
    Result r(c, "SELECT name, score, seconds, text, date FROM entries WHERE board_id = $1 AND name = $2",
             {std::to_string(boardId), name});
    if (r.Rows() == 0) return std::nullopt;
    return Entry{r.Text(0, 0), r.Int(0, 1), r.Int(0, 2), r.Text(0, 3), r.Text(0, 4)};
}

bool PostgresStore::Delete(std::int64_t boardId, const std::string& name) {
    Borrowed c(*this);
    Result r(c, "DELETE FROM entries WHERE board_id = $1 AND name = $2", {std::to_string(boardId), name});
    return r.Changes() == 1;
}

}  // namespace leaderboards
