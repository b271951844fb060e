// Every curated deal's recorded solution played on the table value, then taken back move by
// move to the deal.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "game/cards/Deck.h"
#include "game/rules/Rules.h"

using namespace rules;

namespace {

const std::filesystem::path kContent = FREECELL_SOURCE_CONTENT_DIR;

// Digits name columns and letters name free cells, both turned into indices from 0: '3' is column
// 2 and 'b' is cell 1. Anything else gives no place, so 'h' cannot be a source.
std::optional<Place> PlaceOf(char c) {
    if (c >= '1' && c <= '8') return Place::Column(c - '1');
    if (c >= 'a' && c <= 'd') return Place::Freecell(c - 'a');
    return std::nullopt;
}

// A recorded move names its source and target piles; "h" is the first foundation that takes it.
std::optional<Move> Read(const Table& table, const std::string& text) {
    const std::optional<Place> from = PlaceOf(text.at(0));
    if (!from) return std::nullopt;
    // The foundation depends on what lies on the table now, so a move has to be read just before
    // it is played, not in advance.
    if (text.at(1) == 'h') return ToFoundation(table, *from, 1);
    const std::optional<Place> to = PlaceOf(text.at(1));
    if (!to) return std::nullopt;
    return Move{*from, *to, 1};
}

// A file that cannot be opened gives an empty text. For a solution that means no moves are played,
// and the check for a won table fails.
std::string Text(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(SolutionsRoundTrip, EveryRecordedSolutionWinsAndUndoesBackToTheDeal) {
    int deals = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kContent / "deals")) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        std::optional<Deck> deck = Deck::Parse(Text(entry.path()), name);
        ASSERT_TRUE(deck) << name;
        deck->DeserializeData(false);
        const Table dealt = Table::Dealt(deck->cardsList);

        // The deal itself stays untouched, to be compared with the table once everything is
        // undone.
        Table table = dealt;
        std::vector<Move> played;
        std::istringstream solution(Text(kContent / "solutions" / (name + ".txt")));
        for (std::string text; solution >> text;) {
            const std::optional<Move> move = Read(table, text);
            ASSERT_TRUE(move) << name << " move " << played.size() + 1 << " (" << text << ")";
            // The two questions differ: this one asks whether the cards can leave their pile, the
            // next whether the target takes them.
            ASSERT_TRUE(IsMovable(table, move->from, move->count)) << name << " " << text;
            ASSERT_TRUE(Accepts(table, *move)) << name << " " << text;
            ASSERT_TRUE(Apply(table, *move));
            played.push_back(*move);
        }
        ASSERT_TRUE(table.IsWon()) << name << " after " << played.size() << " moves";
        // Undoing runs from the last move to the first, because an inverse fits only the position
        // its own move left behind.
        for (auto it = played.rbegin(); it != played.rend(); ++it) ASSERT_TRUE(Apply(table, Inverse(*it)));
        EXPECT_EQ(table, dealt) << name;
        ++deals;
    }
    // Without a lower bound, a folder holding no deals would pass with nothing checked.
    EXPECT_GE(deals, 200);
}

}  // namespace
