// The text forms the solver reads and writes: deal text, text boards and move notation.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Boards.h"
#include "solver/DealGenerator.h"
#include "solver/DealText.h"

namespace {

// Runs the solver's text forms in both directions: good text is read, compared and written back,
// and bad text must be refused with an exact message. This helper supplies deal texts for that by
// writing deal 1, letting the caller change its JSON and returning the result. Text boards come
// from the shared Board helper, or from a builder that completes a deck around a given first
// column.
std::string DealTextWith(const std::function<void(nlohmann::json&)>& change) {
    auto json = nlohmann::json::parse(solver::DealText::Write(solver::DealGenerator::Classic(1)));
    change(json);
    return json.dump();
}

TEST(DealText, WritesOnlyTheGameMembersAndReadsThemBack) {
    const auto deal = solver::DealGenerator::Classic(1);
    const std::string text = solver::DealText::Write(deal);
    // Searching backwards from position 0 tests only the start of the text. Ranks are written as
    // names and suits as numbers, here 1 for diamonds and 3 for hearts: JD, 2D, 9H.
    EXPECT_EQ(text.rfind(R"({"cardsList":[{"card":"J","suit":1},{"card":"2","suit":1},{"card":"9","suit":3},)", 0), 0u);
    std::string error;
    EXPECT_EQ(solver::DealText::Read(text, &error), deal) << error;
}

TEST(DealText, IgnoresOtherMembersAndAnyWhitespace) {
    const std::string text = DealTextWith([](nlohmann::json& json) {
        json["comment"] = "x";
        json["cardsList"][0]["spriteIndex"] = 7;
    });
    // Parsing and dumping again with an indent of four changes only the whitespace.
    const auto indented = nlohmann::json::parse(text).dump(4);
    std::string error;
    EXPECT_EQ(solver::DealText::Read(indented, &error), solver::DealGenerator::Classic(1)) << error;
}

TEST(DealText, RefusesWhatIsNotFiftyTwoDistinctCards) {
    // The messages count cards from 1 while the changes use indexes from 0, so index 9 is reported
    // as card no 10. For a repeated card, the later place is the one named.
    const struct {
        const char* what;
        std::string text;
        const char* error;
    } cases[] = {
        {"not JSON", "{\"cardsList\":[", "the text is not JSON"},
        {"no list", R"({"cards":[]})", "there is no \"cardsList\" array"},
        {"51 cards", DealTextWith([](auto& json) { json["cardsList"].erase(51); }), "\"cardsList\" holds 51 cards, not 52"},
        {"rank as a number", DealTextWith([](auto& json) { json["cardsList"][9]["card"] = 1; }),
         "card no 10 lacks a \"card\" name or a \"suit\" number"},
        {"rank 1", DealTextWith([](auto& json) { json["cardsList"][9]["card"] = "1"; }), "card no 10 has an unknown rank name"},
        {"lower-case k", DealTextWith([](auto& json) { json["cardsList"][0]["card"] = "k"; }), "card no 1 has an unknown rank name"},
        {"suit 4", DealTextWith([](auto& json) { json["cardsList"][3]["suit"] = 4; }), "card no 4 has an unknown suit"},
        {"a card twice", DealTextWith([](auto& json) { json["cardsList"][5] = json["cardsList"][2]; }), "card no 6 is there twice"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(solver::DealText::Read(c.text, &error)) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
    }
}

TEST(BoardText, ReadsColumnsFreeCellsAndFoundations) {
    // The dash is an empty cell and 10D is another spelling of TD. The ace of clubs is home and TD
    // is in a cell, so they are absent from the columns; the four columns not written are empty.
    const auto position = Board(
        "Foundations: H-0 C-A D-0 S-0\n"
        "Freecells: - 10D\n"
        "# a comment\n"
        ": " + ClubsDownToTwo() + "\n"
        "KD QD JD 9D 8D 7D 6D 5D 4D 3D 2D AD\n"
        "KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S AS\n"
        "KH QH JH TH 9H 8H 7H 6H 5H 4H 3H 2H AH\n");
    EXPECT_EQ(position.Foundation(0), 1);
    EXPECT_EQ(position.FreeCell(1).Text(), "TD");
    EXPECT_TRUE(position.FreeCell(0).IsNone());
    EXPECT_EQ(position.Height(0), 12);
    EXPECT_EQ(position.Top(0).Text(), "2C");
    EXPECT_EQ(position.Height(4), 0);
    // Writing and reading again must give an equal position; nullptr means that no error text is
    // wanted.
    EXPECT_EQ(solver::BoardText::Read(solver::BoardText::Write(position), nullptr), position);
}

TEST(BoardText, RefusesBoardsThatAreNotADeck) {
    const struct {
        std::string text;
        const char* error;
    } cases[] = {
        {"KD XX\n", "\"XX\" is not a card"},
        {"Foundations: H-14\n", "\"H-14\" is not a foundation such as H-5"},
        {"Freecells: AC AD AH AS 2C\n", "more than four free cells"},
        {"AC\nAD\nAH\nAS\n2C\n2D\n2H\n2S\n3C\n", "more than eight columns"},
        {"AC AC\n", "the card AC is there more than once"},
        {"AC\n", "the card 2C is missing"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(solver::BoardText::Read(c.text, &error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

// A whole deck as a board: `first` as column 1, every other card spread over columns 2 to 8.
std::string BoardWithFirstColumn(const std::string& first) {
    std::vector<std::string> columns(8);
    columns[0] = first;
    // Dealing starts at index 1 and wraps from 7 back to 1, so column 1 keeps exactly the given
    // cards. With 19 of them, the other 33 spread over seven columns, at most five in each, so
    // only the first column is tall.
    int next = 1;
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank) {
            const std::string card = solver::Card(rank, suit).Text();
            // The added spaces let the first and last cards of the column match too. Cards must be
            // spelled as Text gives them, so a ten is "TC" and not "10C".
            if ((" " + first + " ").find(" " + card + " ") != std::string::npos) continue;
            columns[next] += card + " ";
            next = next % 7 + 1;
        }
    std::string text;
    for (const std::string& column : columns) text += ": " + column + "\n";
    return text;
}

// The tallest column a game builds is 19 cards; a taller one, or one whose cards could carry
// it taller, let a move write past the end of the column.
TEST(BoardText, RefusesColumnsNoGameBuilds) {
    // Six cards lie under a king, and a full run from king to ace follows: 6 + 13 = 19.
    const std::string tallest = "2C 3C 4C 5C 6C 7C KS QH JS TH 9S 8H 7S 6H 5S 4H 3S 2H AS";
    const auto read = solver::BoardText::Read(BoardWithFirstColumn(tallest), nullptr);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Height(0), 19);

    // A card could be carried to the number of cards beneath it plus its rank. KS at row 8 gives 7
    // + 13 = 20, JC at row 10 gives 9 + 11 = 20, and KD at row 14 gives 13 + 13 = 26. The second
    // column has only 19 cards itself and is still refused.
    const struct {
        std::string column;
        const char* error;
    } cases[] = {
        {"8C " + tallest, "column 1 cannot occur in a game: KS at row 8 could carry it past 19 cards"},
        {"2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC AD 2D 3D 4D 5D 6D 7D",
         "column 1 cannot occur in a game: JC at row 10 could carry it past 19 cards"},
        {"KC QC JC TC 9C 8C 7C 6C 5C 4C 3C 2C AC KD QD JD TD 9D 8D 7D",
         "column 1 cannot occur in a game: KD at row 14 could carry it past 19 cards"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(solver::BoardText::Read(BoardWithFirstColumn(c.column), &error)) << c.column;
        EXPECT_EQ(error, c.error) << c.column;
    }
}

TEST(MoveNotation, ReadsAndWritesTheStandardLetters) {
    std::string error;
    const auto moves = solver::Move::ParseList(" 3a 38\n a8\t5h ", &error);
    ASSERT_TRUE(moves) << error;
    // Columns are written 1 to 8 but stored as 0 to 7, so "38" goes from 2 to 7. The letter a is
    // the first free cell, h is the foundation, and each of these moves carries one card.
    const std::vector<solver::Move> expected = {{2, solver::Move::FreeCell(0), 1},
                                                {2, 7, 1},
                                                {solver::Move::FreeCell(0), 7, 1},
                                                {4, solver::Move::FOUNDATION, 1}};
    EXPECT_EQ(*moves, expected);
    EXPECT_EQ(solver::Move::FormatList(*moves), "3a 38 a8 5h");
}

TEST(MoveNotation, RefusesWhatNamesNoMove) {
    // In turn: a move off the foundation, a column onto itself, a ninth column, a fifth free cell,
    // too few letters and too many. The valid "1h" in front makes the bad one move 2.
    for (const char* bad : {"h3", "33", "9a", "3e", "3", "3ab"}) {
        std::string error;
        EXPECT_FALSE(solver::Move::ParseList(std::string("1h ") + bad, &error)) << bad;
        EXPECT_EQ(error, std::string("move 2 \"") + bad + "\" is not a move");
    }
}

}  // namespace
