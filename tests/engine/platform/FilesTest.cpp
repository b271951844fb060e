/*
 * Exercises file reading, atomic replacement and content lookup against real files in temporary
 * folders. The tests compare the text left in the file and count the folder's entries, so
 * leftovers show as well as wrong contents. Failures are provoked for real: by a file size limit,
 * a missing parent folder, a folder in the file's place, and a forked writer killed while it
 * works. The size limit and the content roots are process-wide, so both are put back after use.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>

#include "engine/platform/Files.h"
#include "tests/engine/platform/LogCapture.h"
#include "tests/engine/platform/TemporaryFolder.h"

namespace engine::platform_test {
namespace {

namespace fs = std::filesystem;

// A failed read becomes a marker text, so a comparison fails with a message and no empty optional
// is dereferenced.
std::string ReadText(const fs::path& file) {
    const auto bytes = Files::ReadAll(file);
    return bytes ? std::string(bytes->begin(), bytes->end()) : "<unreadable>";
}

// Counts direct children only, folders included; a default-constructed iterator is the end of the
// range.
size_t EntriesIn(const fs::path& folder) {
    return size_t(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// A file size limit makes every write past it fail, as a full disk would.
class FileSizeLimit {
public:
    // Going past the limit raises SIGXFSZ, which by default ends the process. Ignoring it first
    // makes the write return an error.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        previousHandler_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous_;
        // Only the soft limit is lowered. The hard limit stays, so the destructor can raise the
        // soft one again without privileges.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    sighandler_t previousHandler_;
};

TEST(Files, AtomicWriteReplacesTheFileAndLeavesNothingElse) {
    TemporaryFolder folder;
    const auto file = folder / "Settings.dat";
    ASSERT_TRUE(Files::WriteAtomically(file, "old"));
    ASSERT_TRUE(Files::WriteAtomically(file, "new contents"));
    EXPECT_EQ(ReadText(file), "new contents");
    EXPECT_EQ(EntriesIn(folder.Path()), 1u);
}

TEST(Files, AFailedWriteKeepsTheOldFileAndIsLogged) {
    TemporaryFolder folder;
    const auto file = folder / "Settings.dat";
    ASSERT_TRUE(Files::WriteAtomically(file, "old"));
    fs::create_directory(folder / "taken");
    // The writes are stored as callables so that each runs later, under its own LogCapture.
    const struct {
        const char* name;
        fs::path target;
        std::function<bool()> write;
    } cases[] = {
        {"disk full", file, [&] {
             // 64 KiB against a limit of 1024 bytes fails partway through the data. The limit ends
             // with this lambda, before the checks run.
             FileSizeLimit limit(1024);
             return Files::WriteAtomically(file, std::string(64 * 1024, 'x'));
         }},
        {"folder gone", folder / "missing" / "Settings.dat",
         [&] { return Files::WriteAtomically(folder / "missing" / "Settings.dat", "x"); }},
        {"a folder where the file should be", folder / "taken",
         [&] { return Files::WriteAtomically(folder / "taken", "x"); }},
    };
    for (const auto& failing : cases) {
        SCOPED_TRACE(failing.name);
        LogCapture log;
        EXPECT_FALSE(failing.write());
        EXPECT_EQ(log.Errors().size(), 1u);
        EXPECT_EQ(ReadText(file), "old");
        EXPECT_EQ(EntriesIn(folder.Path()), 2u);  // the file and the folder "taken", no leftovers
    }
}

TEST(Files, ReadRefusesMissingAndOversizedFiles) {
    TemporaryFolder folder;
    ASSERT_TRUE(Files::WriteAtomically(folder / "big", std::string(1000, 'x')));
    LogCapture log;
    EXPECT_FALSE(Files::ReadAll(folder / "absent"));
    // The size limit is inclusive: 1000 bytes are refused at 999 and read at 1000 below.
    EXPECT_FALSE(Files::ReadAll(folder / "big", 999));
    EXPECT_FALSE(Files::ReadAll(folder.Path()));
    EXPECT_EQ(log.Errors().size(), 3u);
    EXPECT_EQ(Files::ReadAll(folder / "big", 1000)->size(), 1000u);
}

TEST(Files, ContentIsFoundInTheFirstRootThatHasIt) {
    TemporaryFolder source, generated;
    ASSERT_TRUE(Files::WriteAtomically(source / "deals.json", "s"));
    ASSERT_TRUE(Files::WriteAtomically(generated / "deals.json", "g"));
    ASSERT_TRUE(Files::WriteAtomically(generated / "card.png", "g"));
    // Order decides: deals.json is in both roots and comes from the first, card.png is found only
    // in the second.
    Files::SetContentRoots({source.Path(), generated.Path()});
    EXPECT_EQ(Files::FindContent("deals.json"), source / "deals.json");
    EXPECT_EQ(Files::FindContent("card.png"), generated / "card.png");
    LogCapture log;
    EXPECT_EQ(Files::FindContent("none.png"), std::nullopt);
    EXPECT_EQ(log.Errors().size(), 1u);
    // The roots outlive this test but its temporary folders do not.
    Files::SetContentRoots({});
}

// Each version is recognisable in full, so a torn file cannot pass for one.
std::string Version(int number) {
    std::string text = std::to_string(number) + ":";
    // Number, colon, then one repeated letter up to 256 KiB: Version(27) is "27:" followed by 'b',
    // as 27 % 26 is 1.
    text.resize(256 * 1024, char('a' + number % 26));
    return text;
}

// Each round forks a writer that replaces the file with ever higher versions, kills it, and checks
// what is left. With latest at 5 the writer starts at 6; killed while writing 7, it may leave 6 or
// 7 complete, and the next round goes on from the number found.
TEST(Files, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewFile) {
    TemporaryFolder folder;
    const auto file = folder / "Settings.dat";
    ASSERT_TRUE(Files::WriteAtomically(file, Version(0)));
    std::mt19937 random(20240601);
    int latest = 0;
    int unchanged = 0;
    for (int round = 0; round < 200; ++round) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // The child never leaves this block, so it cannot run the parent's checks or destructors;
        // only the kill ends it.
        if (writer == 0) {
            close(started[0]);
            for (int number = latest + 1;; ++number) {
                // The tick goes out before the write, so the parent starts its wait when a write
                // is about to begin.
                const char tick = 1;
                (void)!write(started[1], &tick, 1);
                Files::WriteAtomically(file, Version(number));
            }
        }
        // With the parent's copy of the write end closed, the read below returns 0 if the child
        // dies early, where it would otherwise block.
        close(started[1]);
        char tick;
        ASSERT_EQ(read(started[0], &tick, 1), 1);
        // Let it run for a random while into a write: spinning, so as not to depend on a clock.
        volatile uint32_t spin = std::uniform_int_distribution<uint32_t>(0, 3000000)(random);
        while (spin > 0) spin = spin - 1;
        kill(writer, SIGKILL);
        // Waiting reaps the child and makes sure it is gone before the file is read.
        waitpid(writer, nullptr, 0);
        close(started[0]);

        const std::string text = ReadText(file);
        const int number = std::stoi(text);
        ASSERT_EQ(text, Version(number)) << "torn file after kill " << round;
        ASSERT_GE(number, latest);
        // Equal numbers mean the kill came before the first replacement of this round; the
        // comparison adds 0 or 1.
        unchanged += number == latest;
        latest = number;
    }
    RecordProperty("killsThatKeptTheOldFile", unchanged);
    RecordProperty("versionsWritten", latest);
    // Whatever the kills left half written is cleared by the next write.
    ASSERT_TRUE(Files::WriteAtomically(file, Version(latest + 1)));
    EXPECT_EQ(EntriesIn(folder.Path()), 1u);
}

}  // namespace
}  // namespace engine::platform_test
