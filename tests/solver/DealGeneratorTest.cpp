#include <gtest/gtest.h>

#include <set>

#include "solver/DealGenerator.h"

namespace {

// Column 1 of a deal from the bottom card up: cards 0, 8, 16, ... of the dealing order.
std::string FirstColumn(const solver::Deal& deal) {
    std::string text;
    for (std::size_t i = 0; i < deal.size(); i += 8) {
        if (!text.empty()) text += ' ';
        text += deal[i].Text();
    }
    return text;
}

TEST(DealGenerator, MakesTheClassicNumberedDeals) {
    const auto deal1 = solver::DealGenerator::Classic(1);
    std::string firstRow;
    for (int i = 0; i < 8; ++i) firstRow += deal1[i].Text() + " ";
    EXPECT_EQ(firstRow, "JD 2D 9H JC 5D 7H 7C 5H ");
    // Column 1 of two more deals as fc-solve's board generator makes them.
    EXPECT_EQ(FirstColumn(solver::DealGenerator::Classic(617)), "7D TD TH KD 4C 4S JD");
    EXPECT_EQ(FirstColumn(solver::DealGenerator::Classic(1000000)), "2D 9C KD JD 3H TC TS");
}

TEST(DealGenerator, EveryDealIsAFullDeckAndSeedsDiffer) {
    for (const auto& deal : {solver::DealGenerator::Classic(11982), solver::DealGenerator::Random(0),
                             solver::DealGenerator::Random(12345)}) {
        std::set<std::uint8_t> codes;
        for (auto card : deal) codes.insert(card.Code());
        EXPECT_EQ(codes.size(), 52u);
    }
    EXPECT_EQ(solver::DealGenerator::Random(7), solver::DealGenerator::Random(7));
    EXPECT_NE(solver::DealGenerator::Random(7), solver::DealGenerator::Random(8));
}

}  // namespace
