// Every curated deal must be a valid deal text whose recorded solution wins it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>

#include "solver/DealText.h"
#include "solver/Verifier.h"

namespace {

// Checks the deals and solutions in the content folder, paired by file name without extension. One
// test compares the two sets of names and their numbering; the other reads each deal, parses its
// solution and replays the moves from the starting position. The stem goes into each message, so a
// failure names the deal.
const std::filesystem::path CONTENT = FREECELL_SOURCE_CONTENT_DIR;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

std::set<std::string> Stems(const std::filesystem::path& folder, const std::string& extension) {
    std::set<std::string> stems;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == extension) stems.insert(entry.path().stem().string());
    }
    return stems;
}

TEST(CuratedDeals, AreNumberedFromOneWithASolutionEach) {
    const auto deals = Stems(CONTENT / "deals", ".json");
    ASSERT_GE(deals.size(), 200u);
    EXPECT_EQ(deals, Stems(CONTENT / "solutions", ".txt"));
    char expected[8];
    // Five padded digits make text order equal number order, so the set's last name is the highest
    // number: 200 deals must end at 00200.
    std::snprintf(expected, sizeof expected, "%05zu", deals.size());
    EXPECT_EQ(*deals.rbegin(), expected) << "the names are not 00001 up to the number of deals";
}

TEST(CuratedDeals, EverySolutionWinsItsDeal) {
    for (const auto& stem : Stems(CONTENT / "deals", ".json")) {
        const std::string text = ReadFile(CONTENT / "deals" / (stem + ".json"));
        // Parsing without exceptions gives a discarded value for bad JSON, which the is_object
        // check below then refuses.
        const auto json = nlohmann::json::parse(text, nullptr, false);
        // Stricter than DealText, which ignores extra members: a curated file may hold nothing
        // besides the list.
        ASSERT_TRUE(json.is_object() && json.size() == 1 && json.contains("cardsList")) << stem;
        std::string error;
        const auto deal = solver::DealText::Read(text, &error);
        ASSERT_TRUE(deal) << stem << ": " << error;
        const auto moves = solver::Move::ParseList(ReadFile(CONTENT / "solutions" / (stem + ".txt")), &error);
        ASSERT_TRUE(moves) << stem << ": " << error;
        const auto verdict = solver::Verifier::Replay(solver::Position::FromDeal(*deal), *moves);
        EXPECT_TRUE(verdict.won) << stem << ": " << verdict.error << ", " << verdict.cardsOnFoundations
                                 << " cards on the foundations";
    }
}

}  // namespace
