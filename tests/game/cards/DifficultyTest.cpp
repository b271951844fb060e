// The difficulty of curated deals: the bounds of each level, the manifest read line by line,
// and the shipped list cut into four fair shares.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Log.h"
#include "game/cards/DealManifest.h"
#include "game/cards/Difficulty.h"

namespace {

// Tests both sides of each bound: Easy goes up to 86 moves, Medium from 87 to 91, Hard from 92 to
// 96, and from 97 on it is Expert with no upper end.
TEST(Difficulty, LevelsFollowTheSolutionLength) {
    const struct {
        int runMoves;
        Difficulty expected;
    } cases[] = {
        {1, Difficulty::Easy},    {86, Difficulty::Easy},    {87, Difficulty::Medium}, {91, Difficulty::Medium},
        {92, Difficulty::Hard},   {96, Difficulty::Hard},    {97, Difficulty::Expert}, {400, Difficulty::Expert},
    };
    for (const auto& c : cases) EXPECT_EQ(Difficulties::ForRunMoves(c.runMoves), c.expected) << c.runMoves;
    // Key and FromKey must undo each other for each level. FromKey respects case, so "Hard" with a
    // capital is not a key.
    for (Difficulty d : Difficulties::ALL) EXPECT_EQ(Difficulties::FromKey(Difficulties::Key(d)), d);
    EXPECT_FALSE(Difficulties::FromKey("Hard"));
    EXPECT_FALSE(Difficulties::FromKey(""));
}

TEST(DealManifest, ReadsTheLinesItCanAndLogsTheOthers) {
    std::vector<std::string> log;
    // The sink writes into a local list, so it is taken out again before the test ends.
    engine::Log::SetSink([&log](engine::Log::Level, std::string_view line) { log.emplace_back(line); });
    // The level comes from run_moves, the last column. Deal 00001 has 90 in moves, which would be
    // Medium, but its 80 makes it Easy. Line ends with and without a carriage return are mixed on
    // purpose, and the carriage return must not spoil the number before it.
    const DealManifest manifest = DealManifest::Parse(
        "name\tsource\tmoves\trun_moves\r\n"
        "00001\tms:1\t90\t80\r\n"
        "00002\tms:2\t110\t97\n"
        "00003\tms:3\t100\tninety\n"
        "00004\tms:4\n"
        "\n"
        "00005\trandom:5\t99\t92",
        "test manifest");
    engine::Log::SetSink({});
    // Of the five deals, 00003 has a word for a number and 00004 lacks two columns. The blank line
    // is passed over without being counted as unreadable.
    EXPECT_EQ(manifest.Size(), 3u);
    EXPECT_EQ(manifest.DifficultyOf("00001"), Difficulty::Easy);
    EXPECT_EQ(manifest.DifficultyOf("00002"), Difficulty::Expert);
    EXPECT_EQ(manifest.DifficultyOf("00005"), Difficulty::Hard) << "the last line needs no line break";
    EXPECT_FALSE(manifest.DifficultyOf("00003"));
    EXPECT_FALSE(manifest.DifficultyOf("99999"));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("2 line(s) cannot be read, the first is line 4"), std::string::npos) << log[0];

    // The second text has a row with a plausible number, but under a header with other column
    // names, so nothing is taken from it.
    for (const char* text : {"", "deal\tlength\n00001\t80\n"}) {
        log.clear();
        engine::Log::SetSink([&log](engine::Log::Level, std::string_view line) { log.emplace_back(line); });
        EXPECT_EQ(DealManifest::Parse(text, "bad").Size(), 0u) << text;
        engine::Log::SetSink({});
        EXPECT_EQ(log.size(), 1u) << "a manifest of no use says so: " << text;
    }
}

TEST(DealManifest, TheShippedDealsFallIntoFourFairShares) {
    const std::string path = std::string(FREECELL_SOURCE_CONTENT_DIR) + "/deals/" + DealManifest::FILE_NAME;
    const DealManifest& manifest = DealManifest::Cached(path);
    // Compares addresses: a second call with the same path must return the same object, not an
    // equal copy.
    EXPECT_EQ(&manifest, &DealManifest::Cached(path)) << "read once";
    std::map<Difficulty, int> count;
    std::size_t listed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path()))
        if (entry.path().extension() == ".json") {
            // Counts the deal files on disk, to be compared with the manifest's size after the
            // loop.
            ++listed;
            const auto difficulty = manifest.DifficultyOf(entry.path().stem().string());
            // Stops the test before the empty result could be dereferenced in the next line.
            ASSERT_TRUE(difficulty) << entry.path() << " has no difficulty";
            ++count[*difficulty];
        }
    // Each file was found in the manifest above, so equal sizes also rule out entries without a
    // file.
    ASSERT_EQ(manifest.Size(), listed) << "every listed deal has its file";
    for (Difficulty d : Difficulties::ALL) {
        // An even split would be 0.25, and five points either way are allowed. A level without
        // deals counts as 0 and fails the lower bound. The casts keep the division from being cut
        // to a whole number.
        const double share = static_cast<double>(count[d]) / static_cast<double>(listed);
        EXPECT_GT(share, 0.20) << Difficulties::Key(d);
        EXPECT_LT(share, 0.30) << Difficulties::Key(d);
    }
}

}  // namespace
