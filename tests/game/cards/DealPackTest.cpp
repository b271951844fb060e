// The curated deals' pack: what the build packs is every deal as the curation wrote it, and a
// damaged pack gives no deal rather than a wrong one.
#include "game/cards/DealPack.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Reads one deal straight from the pack by its slice. The seek is from the start of the file, so a
// slice's offset has to be a position in the whole file.
std::string ReadSlice(const fs::path& path, const DealPack::Slice& slice) {
    std::ifstream in(path, std::ios::binary);
    // Sized up front with zero bytes: a read that comes up short leaves zeros at the end, and the
    // comparison with the deal's text fails.
    std::string text(slice.size, '\0');
    in.seekg(static_cast<std::streamoff>(slice.offset));
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    return text;
}

class DealPackTest : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override { fs::remove_all(folder); }
    // Writes the bytes unchanged over any earlier planted pack. The stream is a temporary, closed
    // at the end of its statement, so the file is complete before the path is returned.
    fs::path Plant(const std::string& bytes) const {
        const fs::path path = folder / "planted.pack";
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // The process id keeps test processes running at the same time out of each other's folder,
    // which TearDown deletes.
    fs::path folder = fs::temp_directory_path() / ("deal-pack-test-" + std::to_string(::getpid()));
};

TEST_F(DealPackTest, TheBuildPacksEveryCuratedDealAsItsFileHasIt) {
    const fs::path pack = fs::path(FREECELL_GENERATED_CONTENT_DIR) / "curated" / "deals.pack";
    const auto index = DealPack::Index(pack);
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(FREECELL_SOURCE_CONTENT_DIR) / "deals"))
        files += entry.path().extension() == ".json";
    // The loop below goes through the index alone, so a deal left out of the pack would show up
    // only in this count.
    ASSERT_EQ(index.size(), files);
    for (const DealPack::Slice& slice : index) {
        std::ifstream in(fs::path(FREECELL_SOURCE_CONTENT_DIR) / "deals" / (slice.name + ".json"), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        ASSERT_EQ(ReadSlice(pack, slice), text.str()) << slice.name;
    }
}

TEST_F(DealPackTest, WrittenDealsReadBackInNameOrder) {
    const fs::path pack = folder / "deals.pack";
    // Write returns an optional error, so false means success. The deals are handed over out of
    // order to show that the index comes back sorted.
    ASSERT_FALSE(DealPack::Write(pack, {{"b", "{\"second\":2}"}, {"a", "{\"first\":1}"}, {"c", ""}}));
    const auto index = DealPack::Index(pack);
    ASSERT_EQ(index.size(), 3u);
    EXPECT_EQ(index[0].name, "a");
    EXPECT_EQ(ReadSlice(pack, index[0]), "{\"first\":1}");
    EXPECT_EQ(ReadSlice(pack, index[1]), "{\"second\":2}");
    EXPECT_EQ(index[2].size, 0u);
    EXPECT_TRUE(DealPack::Write(folder / "x.pack", {{"a", "1"}, {"a", "2"}}).has_value()) << "two deals of one name";
    EXPECT_TRUE(DealPack::Write(folder / "y.pack", {{"a b", "1"}}).has_value()) << "a name with a blank";
}

TEST_F(DealPackTest, ADamagedPackGivesNoDeal) {
    // Each text is a header with version and count, the index lines of name, offset and size, then
    // the data. Offsets here count from the first data byte. The huge offset is 2^64 - 1: adding
    // its size of 2 in 64 bits wraps round to 1, which would look like a range inside the data.
    const char* damaged[] = {
        "",
        "some-other-file 1 1\na 0 1\nx",
        "freecell-deals 2 1\na 0 1\nx",
        "freecell-deals 1 99999999999\n",
        "freecell-deals 1 2\na 0 1\n",           // an index line short
        "freecell-deals 1 1\na 0 5\nx",          // past the end
        "freecell-deals 1 1\na 18446744073709551615 2\nx",
        "freecell-deals 1 2\na 0 1\na 1 1\nxy",  // one name twice
        "freecell-deals 1 2\nb 0 1\na 1 1\nxy",  // out of order
        "freecell-deals 1 1\na -1 1\nx",
    };
    for (const char* bytes : damaged) EXPECT_TRUE(DealPack::Index(Plant(bytes)).empty()) << bytes;
    EXPECT_TRUE(DealPack::Index(folder / "missing.pack").empty());
    // Shows that the packs above are refused for their damage and not for the way they are
    // planted.
    EXPECT_EQ(DealPack::Index(Plant("freecell-deals 1 1\na 0 1\nx")).size(), 1u) << "the same, whole";
}

}  // namespace
