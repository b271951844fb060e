// The monkey's referee: a whole table passes, and each way a table can go wrong is named.
#include <gtest/gtest.h>

#include <string>

#include "tools/monkey/TableCards.h"
#include "tools/monkey/TableInvariants.h"

namespace {

using nlohmann::json;

// A freshly dealt table: the 52 cards in dealing order, card i on column i mod 8.
json Dealt() {
    json columns = json::array();
    for (int c = 0; c < 8; ++c) columns.push_back(json::array());
    // Card i has rank i % 13 + 1 and suit i / 13: card 48 is a Ten of suit 3 and ends column 0.
    // Columns 0 to 3 get seven cards, the others six.
    for (int i = 0; i < 52; ++i) columns[i % 8].push_back(TableCards::Name({i % 13 + 1, i / 13}));
    return json{{"ok", true},
                {"moves", 0},
                {"score", 0},
                {"time", 1.0},
                {"columns", columns},
                {"freecells", {nullptr, nullptr, nullptr, nullptr}},
                {"foundations", {json::array(), json::array(), json::array(), json::array()}},
                {"labels",
                 {{"Top/Moves/Value", "0"}, {"Top/Score/Value", "0"}, {"Top/Time/Value", "0:01"}}}};
}

// The top card of `from` moved onto free cell `cell`, counted as a move.
json ToCell(json state, int from, int cell) {
    // Copied before the erase below; afterwards back() would be the card beneath.
    state["freecells"][cell] = state["columns"][from].back();
    state["columns"][from].erase(state["columns"][from].size() - 1);
    state["moves"] = state["moves"].get<int>() + 1;
    // The label must follow the count, or the referee reports it as behind.
    state["labels"]["Top/Moves/Value"] = std::to_string(state["moves"].get<int>());
    return state;
}

// Takes the named card out of its column.
std::string Take(json& state, const std::string& name) {
    for (json& column : state["columns"])
        for (std::size_t i = 0; i < column.size(); ++i)
            if (column[i] == name) {
                // Returns straight after the erase, which shifts the later cards. The caller's own
                // table changes, and the name comes back so that the call can stand in the list
                // that builds a foundation.
                column.erase(i);
                return name;
            }
    // A name found in no column is returned as well, with the table unchanged.
    return name;
}

TEST(TableInvariants, ADealtTableAndALegalMovePass) {
    TableInvariants referee;
    EXPECT_TRUE(referee.CheckSettled(Dealt()).empty());
    // The same referee sees both tables, so this one is judged as following the deal: the Ten from
    // column 0 lies in the third cell, and count and label both say 1.
    EXPECT_TRUE(referee.CheckSettled(ToCell(Dealt(), 0, 2)).empty());
}

TEST(TableInvariants, EachBrokenRuleIsNamed) {
    struct Case {
        const char* why;
        // Takes the table by value and returns the spoiled copy; lambdas without captures convert
        // to this pointer.
        json (*spoil)(json);
        const char* said;
    };
    const Case cases[] = {
        {"a card gone", [](json s) { s["columns"][3].erase(0); return s; }, "51 distinct cards"},
        {"a card twice", [](json s) { s["columns"][3][0] = s["columns"][4][0]; return s; }, "twice on the table"},
        {"two cards in a cell", [](json s) { s["freecells"][0] = {"A ♠", "2 ♠"}; return s; }, "more than one card"},
        {"foundation of two suits",
         [](json s) {
             // Both cards leave their columns, so the table still holds 52 distinct cards and the
             // pile itself is what is wrong.
             s["foundations"][0] = {Take(s, "A ♣"), Take(s, "2 ♦")};
             return s;
         },
         "one suit rising from the Ace"},
        {"foundation not from the Ace",
         [](json s) {
             s["foundations"][1] = {Take(s, "2 ♠")};
             return s;
         },
         "one suit rising from the Ace"},
        {"a card laid on one it may not lie on",
         [](json s) {
             // Card 49, a Jack, lands on card 48, a Ten of the same suit: wrong in rank and in
             // colour.
             s["columns"][0].push_back(s["columns"][1].back());
             s["columns"][1].erase(s["columns"][1].size() - 1);
             // Count and label rise together, so that the label rule has nothing to report here.
             s["moves"] = 1;
             s["labels"]["Top/Moves/Value"] = "1";
             return s;
         },
         "neither a build nor so dealt"},
        {"negative score", [](json s) { s["score"] = -1; return s; }, "score is -1"},
        {"moves label behind", [](json s) { s["moves"] = 3; return s; }, "Moves label shows 0, moves is 3"},
        {"clock label wrong", [](json s) { s["labels"]["Top/Time/Value"] = "1:05"; return s; }, "Time label"},
        {"score label behind under a pausing popup",
         [](json s) {
             // A stopped clock does not excuse a score label that lags behind.
             s["timeScale"] = 0;
             s["score"] = 5;
             return s;
         },
         "Score label shows 0, score is 5"},
    };
    for (const Case& c : cases) {
        TableInvariants referee;
        // The clean table comes first, so the referee knows the deal before it judges the spoiled
        // one.
        ASSERT_TRUE(referee.CheckSettled(Dealt()).empty());
        const auto broken = referee.CheckSettled(c.spoil(Dealt()));
        std::string all;
        for (const std::string& line : broken) all += line + "\n";
        // One spoiling may break several rules, so the expected words are looked for among all the
        // reports.
        EXPECT_NE(all.find(c.said), std::string::npos) << c.why << ": " << all;
    }
}

TEST(TableInvariants, LabelsAreMatchedByWholePathSegments) {
    // A hidden score leaves no score label on the table; another screen's "BestScore" or
    // "TotalMoves" label is no score or move count.
    json state = Dealt();
    state["score"] = 40;
    state["labels"].erase("Top/Score/Value");
    state["labels"]["Popup/Statistics/BestScore/Value"] = "1,250";
    state["labels"]["Popup/Statistics/TotalMoves/Value"] = "977";
    // Nor is this the clock's label, though 12:30 is far from the table's 1.0 seconds.
    state["labels"]["Popup/Statistics/BestTime/Value"] = "12:30";
    TableInvariants referee;
    const auto broken = referee.CheckSettled(state);
    std::string all;
    for (const std::string& line : broken) all += line + "\n";
    EXPECT_TRUE(broken.empty()) << all;
}

TEST(TableInvariants, TheClockGoesBackOnlyForANewGame) {
    TableInvariants referee;
    json later = ToCell(Dealt(), 0, 0);
    later["time"] = 30.0;
    later["labels"]["Top/Time/Value"] = "0:30";
    ASSERT_TRUE(referee.Look(later).empty());
    json earlier = later;
    earlier["time"] = 29.0;
    // Going back a single second, from 30 to 29, is enough to be reported.
    EXPECT_FALSE(referee.Look(earlier).empty());

    json dealing = Dealt();
    dealing["moves"] = -1;  // a new deal is being dealt
    // This look must come before the next: the clock falls to 1.0 here, and the move count of -1
    // is what excuses it.
    EXPECT_TRUE(referee.Look(dealing).empty());
    EXPECT_TRUE(referee.Look(Dealt()).empty()) << "its clock starts at the beginning";
}

TEST(TableInvariants, ATableFirstSeenMidGameHasItsDealtOrderUnjudged) {
    TableInvariants referee;
    json seen = Dealt();
    // Seen mid-game without its deal: the order of the dealt cards cannot be judged.
    seen["moves"] = 5;
    seen["labels"]["Top/Moves/Value"] = "5";
    // Column 0 starts with an Ace and a Nine on it, which is no build, so judging the order would
    // report it.
    EXPECT_TRUE(referee.CheckSettled(seen).empty());
}

}  // namespace
