/*
 * Keeps boards and their entries in SQLite tables, through one connection that writes and a small
 * pool that only reads. A writing method holds _lock from preparing its statement until it has
 * read the outcome, since the row id and change count belong to the connection. A reading method
 * borrows a pooled connection through Reader and gives it back on return or throw. Both run their
 * SQL through Statement, which binds in placeholder order, steps, and turns SQLite errors into
 * exceptions.
 */
#include "server/SqliteStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>

namespace leaderboards {

namespace {

// Run at each opening, so it must leave existing tables alone. The primary key of entries is the
// conflict target of the upsert in Add; the index matches the filter and leading sort columns of
// Read.
constexpr const char* SCHEMA = R"(
CREATE TABLE IF NOT EXISTS boards (
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL UNIQUE,
  private_code TEXT NOT NULL UNIQUE,
  public_code TEXT NOT NULL UNIQUE,
  times INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS entries (
  board_id INTEGER NOT NULL REFERENCES boards(id) ON DELETE CASCADE,
  name TEXT NOT NULL,
  score INTEGER NOT NULL,
  seconds INTEGER NOT NULL,
  text TEXT NOT NULL,
  date TEXT NOT NULL,
  PRIMARY KEY (board_id, name));
CREATE INDEX IF NOT EXISTS entries_by_seconds ON entries (board_id, seconds, date);
)";

}  // namespace

// One prepared statement with its parameters bound by position; finalised with the object.
class SqliteStore::Statement {
public:
    Statement(sqlite3* db, const char* sql) : _db(db) {
        // On failure SQLite leaves _stmt null, so nothing leaks although the destructor does not
        // run.
        if (sqlite3_prepare_v2(db, sql, -1, &_stmt, nullptr) != SQLITE_OK) Fail();
    }
    ~Statement() { sqlite3_finalize(_stmt); }
    Statement& Bind(const std::string& text) {
        // Parameters count from 1, hence the increment first, while result columns count from 0.
        // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string may go before Step.
        Check(sqlite3_bind_text(_stmt, ++_index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
        return *this;
    }
    Statement& Bind(std::int64_t value) {
        Check(sqlite3_bind_int64(_stmt, ++_index, value));
        return *this;
    }
    // True while there is a row.
    bool Step() {
        // An insert or delete without RETURNING does all its work in one call and gives false; a
        // broken constraint, or a lock that outlasts the busy timeout, throws.
        const int rc = sqlite3_step(_stmt);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE) Fail();
        return false;
    }
    std::string Text(int column) {
        // Ask for the text before its byte count: the first call may convert the value, and the
        // count then fits the converted form. NULL becomes an empty string.
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(_stmt, column));
        return p ? std::string(p, sqlite3_column_bytes(_stmt, column)) : std::string();
    }
    std::int64_t Int(int column) { return sqlite3_column_int64(_stmt, column); }
    int Changes() { return sqlite3_changes(_db); }

private:
    void Check(int rc) {
        if (rc != SQLITE_OK) Fail();
    }
    [[noreturn]] void Fail() { throw std::runtime_error(std::string("SQLite: ") + sqlite3_errmsg(_db)); }
    sqlite3* _db;
    sqlite3_stmt* _stmt = nullptr;
    int _index = 0;
};

namespace {

sqlite3* Open(const std::string& file, int flags) {
    sqlite3* db = nullptr;
    // The full mutex matters for a database in memory, where reads and writes share one connection
    // but hold different locks.
    if (sqlite3_open_v2(file.c_str(), &db, flags | SQLITE_OPEN_FULLMUTEX, nullptr) != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the reason and must be closed,
        // so the reason is copied first.
        const std::string reason = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw std::runtime_error("SQLite: cannot open " + file + ": " + reason);
    }
    sqlite3_busy_timeout(db, 5000);  // another process (new-board) may hold the file a moment
    return db;
}

}  // namespace

// A read-only connection for the length of one call.
class SqliteStore::Reader {
public:
    explicit Reader(SqliteStore& store) : _store(store) {
        std::unique_lock lock(store._readersLock);
        // Waits without a time limit: with four readers, a fifth call sleeps until one is
        // returned.
        store._readerReturned.wait(lock, [&] { return !store._idleReaders.empty(); });
        _db = store._idleReaders.back();
        store._idleReaders.pop_back();
    }
    // Declare a Reader before its Statement: the statement is then finalised before another thread
    // can borrow the connection.
    ~Reader() {
        std::lock_guard lock(_store._readersLock);
        _store._idleReaders.push_back(_db);
        _store._readerReturned.notify_one();
    }
    sqlite3* operator*() const { return _db; }

private:
    SqliteStore& _store;
    sqlite3* _db;
};

SqliteStore::SqliteStore(const std::string& file, int readers) {
    // The writer comes first because a read-only connection can create neither the file nor the
    // tables.
    _db = Open(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    char* error = nullptr;
    // WAL mode stays with the file, but foreign_keys holds only for this connection, the one that
    // writes.
    if (sqlite3_exec(_db, "PRAGMA journal_mode=WAL; PRAGMA foreign_keys=ON;", nullptr, nullptr, &error) != SQLITE_OK ||
        sqlite3_exec(_db, SCHEMA, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string reason = error ? error : "unknown error";
        sqlite3_free(error);
        sqlite3_close(_db);
        throw std::runtime_error("SQLite: " + file + ": " + reason);
    }
    // A database in memory is one connection's own: its reads stay on it.
    const bool inMemory = file.empty() || file == ":memory:";
    // The destructor does not run when a constructor throws, so connections opened so far are
    // closed here.
    try {
        for (int i = 0; i < (inMemory ? 0 : std::max(1, readers)); ++i)
            _readers.push_back(Open(file, SQLITE_OPEN_READONLY));
    } catch (...) {
        for (sqlite3* r : _readers) sqlite3_close(r);
        sqlite3_close(_db);
        throw;
    }
    // In memory the writer is also the only reader, so the destructor must not close it twice.
    if (_readers.empty()) _readers.push_back(_db);
    _idleReaders = _readers;
}

SqliteStore::~SqliteStore() {
    for (sqlite3* r : _readers)
        if (r != _db) sqlite3_close(r);
    sqlite3_close(_db);
}

Board SqliteStore::CreateBoard(const Board& board) {
    std::lock_guard guard(_lock);
    Statement s(_db, "INSERT INTO boards (name, private_code, public_code, times) VALUES (?, ?, ?, ?)");
    s.Bind(board.name).Bind(board.privateCode).Bind(board.publicCode).Bind(std::int64_t{board.times});
    s.Step();
    Board created = board;
    // Still under _lock, as another insert on this connection would replace the id.
    created.id = sqlite3_last_insert_rowid(_db);
    return created;
}

std::vector<Board> SqliteStore::Boards() {
    Reader reader(*this);
    Statement s(*reader, "SELECT id, name, private_code, public_code, times FROM boards ORDER BY id");
    std::vector<Board> boards;
    while (s.Step()) boards.push_back({s.Int(0), s.Text(1), s.Text(2), s.Text(3), s.Int(4) != 0});
    return boards;
}

std::optional<Board> SqliteStore::BoardWithCode(const std::string& code) {
    Reader reader(*this);
    Statement s(*reader,
                "SELECT id, name, private_code, public_code, times FROM boards "
                "WHERE private_code = ? OR public_code = ?");
    // Each question mark is a parameter of its own, so the code is bound twice.
    s.Bind(code).Bind(code);
    if (!s.Step()) return std::nullopt;
    return Board{s.Int(0), s.Text(1), s.Text(2), s.Text(3), s.Int(4) != 0};
}

AddResult SqliteStore::Add(std::int64_t boardId, const Entry& e) {
    // On a board of times, 4200 replaces 5000, while 0 or 6000 leaves the old values.
    const std::string sql = "INSERT INTO entries (board_id, name, score, seconds, text, date) VALUES (?, ?, ?, ?, ?, ?) "
                            "ON CONFLICT (board_id, name) DO UPDATE SET " +
                            BetterValueAssignments() + " WHERE entries.text = excluded.text";
    std::lock_guard guard(_lock);
    Statement s(_db, sql.c_str());
    s.Bind(boardId).Bind(e.name).Bind(e.score).Bind(e.seconds).Bind(e.text).Bind(e.date);
    s.Step();
    // A worse value with the same text still counts as one changed row, so it gives Stored; only a
    // differing text gives 0.
    return s.Changes() == 1 ? AddResult::Stored : AddResult::TextDiffers;
}

// Dates compare as text, so ties need one uniform format; the name settles equal dates. SQLite
// takes a negative limit as no limit.
std::vector<Entry> SqliteStore::Read(std::int64_t boardId, bool ascending, int limit) {
    Reader reader(*this);
    Statement s(*reader, ascending ? "SELECT name, score, seconds, text, date FROM entries WHERE board_id = ? AND seconds > 0 "
                                 "ORDER BY seconds ASC, date ASC, name ASC LIMIT ?"
                               : "SELECT name, score, seconds, text, date FROM entries WHERE board_id = ? AND seconds > 0 "
                                 "ORDER BY seconds DESC, date ASC, name ASC LIMIT ?");
    s.Bind(boardId).Bind(std::int64_t{limit});
    std::vector<Entry> entries;
    while (s.Step()) entries.push_back({s.Text(0), s.Int(1), s.Int(2), s.Text(3), s.Text(4)});
    return entries;
}

// Unlike Read, also finds an entry whose seconds are 0.
std::optional<Entry> SqliteStore::ReadOne(std::int64_t boardId, const std::string& name) {
    Reader reader(*this);
    Statement s(*reader, "SELECT name, score, seconds, text, date FROM entries WHERE board_id = ? AND name = ?");
    s.Bind(boardId).Bind(name);
    if (!s.Step()) return std::nullopt;
    return Entry{s.Text(0), s.Int(1), s.Int(2), s.Text(3), s.Text(4)};
}

bool SqliteStore::Delete(std::int64_t boardId, const std::string& name) {
    std::lock_guard guard(_lock);
    Statement s(_db, "DELETE FROM entries WHERE board_id = ? AND name = ?");
    s.Bind(boardId).Bind(name);
    s.Step();
    // The primary key allows one match at most, so the count is 1 or 0.
    return s.Changes() == 1;
}

}  // namespace leaderboards
