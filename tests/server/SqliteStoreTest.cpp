// The SQLite store's reads do not queue behind a write that waits for the file.
#include "server/SqliteStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <thread>

namespace leaderboards {
namespace {

// Holds SQLite's write lock from a second connection, starts an add that has to wait for it, and
// then checks that a read on the same store still answers. Once the lock is released, the add must
// finish and its row must be visible to the next read. The order of these steps is what makes the
// test meaningful.
TEST(SqliteStore, ReadsGoOnWhileAWriteWaitsForTheFile) {
    const auto file = std::filesystem::temp_directory_path() / ("lb-sqlite-" + std::to_string(getpid()) + ".sqlite");
    {
        SqliteStore store(file.string());
        const Board board = store.CreateBoard({0, "High Scores", std::string(44, 'S'), std::string(24, 'a'), false});
        store.Add(board.id, {"Ann", 0, 10, "h", "2026-01-01T00:00:00Z"});

        // Another process (new-board, say) holds the write lock for a while.
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        auto write = std::async(std::launch::async, [&] { return store.Add(board.id, {"Bob", 0, 20, "h", "2026-01-01T00:00:01Z"}); });
        // Gives the add time to reach the lock, so that the read really starts behind a waiting
        // write.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        auto read = std::async(std::launch::async, [&] { return store.Read(board.id, false, 10); });
        const bool readAnswered = read.wait_for(std::chrono::seconds(2)) == std::future_status::ready;
        EXPECT_TRUE(readAnswered) << "the read waited for the write";
        EXPECT_EQ(write.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout) << "the write should still wait";
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        EXPECT_EQ(write.get(), AddResult::Stored);
        // get would block on a read that has not answered, so it is called only after the wait
        // succeeded.
        if (readAnswered) {
            EXPECT_EQ(read.get().size(), 1u);
        }
        EXPECT_EQ(store.Read(board.id, false, 10).size(), 2u) << "a committed write is read at once";
    }
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
}

}  // namespace
}  // namespace leaderboards
