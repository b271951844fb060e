// The game in progress as a file: what survives a write and a read, and what is refused.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/cards/MyExtensions.h"
#include "game/play/GameInProgress.h"
#include "game/cards/NumberedDeal.h"
#include "game/rules/HintSearch.h"

namespace {

// Plays a seeded sample game, writes it with Serialize, reads the text back with Parse and
// compares the two. Sample builds on OrderedDeck and serves most of the tests, which either change
// the game before writing it or edit the written JSON afterwards. Parse hands back an optional and
// fills a fault string, so success is checked by the fields read and refusal by an empty result
// together with a piece of the message.
std::vector<Card> OrderedDeck() {
    std::vector<Card> deck;
    // Suits run from 0 and values from 1, so a card sits at index s * 13 + v - 1: the first card
    // of the second suit is at 13, the last card of all at 51.
    for (int s = 0; s < 4; ++s)
        for (int v = 1; v <= 13; ++v) deck.emplace_back(static_cast<Card::Value>(v), static_cast<Card::Suit>(s));
    return deck;
}

// A game some hinted moves into the deal.
GameInProgress Sample() {
    GameInProgress game;
    game.deck = OrderedDeck();
    // The seed has to be set right before the shuffle. Each call of Sample then starts from the
    // same generator state, which matters because the refusal cases below name fixed piles in this
    // one deal.
    MyExtensions::SeedRandomGenerator(7);
    MyExtensions::Shuffle(game.deck);
    rules::Table table = rules::Table::Dealt(game.deck);
    // Each hint is looked for on the table the previous move left, so the list replays in order
    // from the deal. Twelve is only the upper bound: a turn without a hint adds nothing, which is
    // why tests check the length before relying on it.
    for (int i = 0; i < 12; ++i)
        if (const auto move = rules::FindHint(table)) {
            rules::Apply(table, *move);
            game.moves.push_back(*move);
        }
    game.score = 37;
    // At most 12 moves are played but the counter says 15, so a reader that recounted the moves
    // instead of reading the field would be caught.
    game.moveCounter = 15;
    game.time = 81.5f;
    game.lastPenaltyTime = 80.0f;
    game.isWinningDeal = true;
    game.dealIndex = 42;
    return game;
}

TEST(GameInProgressFile, WhatIsWrittenReadsBack) {
    const GameInProgress game = Sample();
    // Guards the comparisons below: with hardly any moves, equal lists would prove little.
    ASSERT_GE(game.moves.size(), 5u);
    std::string fault;
    const std::optional<GameInProgress> read = GameInProgress::Parse(game.Serialize(), fault);
    ASSERT_TRUE(read) << fault;
    EXPECT_EQ(read->moves, game.moves);
    // Equal move lists say nothing about the deck they start from, so the resulting positions are
    // compared too.
    EXPECT_EQ(read->Position(), game.Position());
    EXPECT_EQ(read->score, 37);
    EXPECT_EQ(read->moveCounter, 15);
    EXPECT_FLOAT_EQ(read->time, 81.5f);
    EXPECT_FLOAT_EQ(read->lastPenaltyTime, 80.0f);
    EXPECT_TRUE(read->isWinningDeal);
    EXPECT_FALSE(read->isRestartedGame);
    EXPECT_EQ(read->dealIndex, 42);
    EXPECT_FALSE(read->dealNumber) << "a file without a number (as older ones) reads as no numbered deal";

    // A restarted curated deal is no winning deal for the rewards, yet still that curated deal;
    // older files knew only the rewards' flag.
    GameInProgress replay = Sample();
    replay.isWinningDeal = false;
    replay.curatedDeal = true;
    EXPECT_TRUE(GameInProgress::Parse(replay.Serialize(), fault)->curatedDeal);
    nlohmann::json older = nlohmann::json::parse(Sample().Serialize());
    // Sample has isWinningDeal set, so with this key gone a true curatedDeal has to be derived
    // from that flag.
    older.erase("curatedDeal");
    EXPECT_TRUE(GameInProgress::Parse(older.dump(), fault)->curatedDeal);
}

// Undone moves wait to be redone from the position the file's moves lead to; a file with
// none (as older ones) has nothing to redo.
TEST(GameInProgressFile, TheMovesToRedoReadBackInTheirOrder) {
    GameInProgress game = Sample();
    ASSERT_GE(game.moves.size(), 5u);
    // The last three moves must be copied before the resize below drops them. With 12 moves, the
    // redo list takes indices 9 to 11 and 0 to 8 stay played, so the redo moves follow legally
    // from the position reached, as Parse demands.
    game.redoMoves.assign(game.moves.end() - 3, game.moves.end());
    game.moves.resize(game.moves.size() - 3);
    std::string fault;
    const std::optional<GameInProgress> read = GameInProgress::Parse(game.Serialize(), fault);
    ASSERT_TRUE(read) << fault;
    EXPECT_EQ(read->moves, game.moves);
    EXPECT_EQ(read->redoMoves, game.redoMoves);
    EXPECT_TRUE(GameInProgress::Parse(Sample().Serialize(), fault)->redoMoves.empty());
}

TEST(GameInProgressFile, ANumberedDealKeepsItsNumber) {
    GameInProgress game;
    // The deck has to be the one that number 617 deals, since a number that does not match its
    // deck is refused. No move is played, so an empty move list is read here as well.
    game.deck = NumberedDeal::Deck(617);
    game.dealNumber = 617;
    std::string fault;
    const std::optional<GameInProgress> read = GameInProgress::Parse(game.Serialize(), fault);
    ASSERT_TRUE(read) << fault;
    EXPECT_EQ(read->dealNumber, 617u);
}

TEST(GameInProgressFile, DamagedOrOlderFilesAreRefusedWithTheirReason) {
    using nlohmann::json;
    // Each call edits a fresh Sample, so the damage of one case never carries into another. The
    // parameter is auto so that any lambda taking the JSON by reference fits.
    auto changed = [](auto change) {
        json j = json::parse(Sample().Serialize());
        change(j);
        return j.dump();
    };
    const std::string text = Sample().Serialize();
    // The reason is only a fragment that the fault must contain, which leaves the rest of the
    // wording free to change; what merely labels a failure.
    struct Case {
        const char* what;
        std::string text;
        const char* reason;
    } cases[] = {
        {"cut short", text.substr(0, text.size() / 2), "not JSON"},
        {"an older version", changed([](json& j) { j["version"] = 0; }), "version"},
        {"a card twice", changed([](json& j) { j["deal"][1] = j["deal"][0]; }), "52 distinct"},
        {"an illegal move", changed([](json& j) { j["moves"][0][1] = json::array({2, 0}); j["moves"][0][2] = 5; }), "not legal"},
        {"a pile that is not there", changed([](json& j) { j["moves"][0][0] = json::array({0, 8}); }), "no pile"},
        {"a negative score", changed([](json& j) { j["score"] = -1; }), "out of range"},
        // Past an int a plain conversion would wrap them (2^40 read as 0) or overflow the clock.
        {"a score past an int", changed([](json& j) { j["score"] = std::int64_t{1} << 40; }), "out of range"},
        {"a move counter past an int", changed([](json& j) { j["moveCounter"] = 4294967296u; }), "out of range"},
        {"a score that is a fraction", changed([](json& j) { j["score"] = 37.5; }), "out of range"},
        {"a deal index past an int", changed([](json& j) { j["dealIndex"] = -4294967296; }), "out of range"},
        {"a clock of ages", changed([](json& j) { j["time"] = 9.3e18; }), "out of range"},
        {"a clock past its end", changed([](json& j) { j["time"] = GameInProgress::MAX_TIME * 1.01; }), "out of range"},
        {"a field missing", changed([](json& j) { j.erase("time"); }), "missing"},
        {"a number not of its deal", changed([](json& j) { j["dealNumber"] = 617; }), "not deal #617"},
        {"a number out of range", changed([](json& j) { j["dealNumber"] = 0; }), "out of range"},
        {"a number that is text", changed([](json& j) { j["dealNumber"] = "617"; }), "wrong type"},
        {"a move to redo that does not follow",
         changed([](json& j) { j["redoMoves"] = json::array({json::array({json::array({0, 0}), json::array({2, 0}), 5})}); }),
         "move to redo 1 is not legal"},
        {"a move to redo naming no pile",
         changed([](json& j) { j["redoMoves"] = json::array({json::array({json::array({1, 4}), json::array({0, 0}), 1})}); }),
         "no pile"},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that a message from an earlier case cannot satisfy a later
        // one.
        std::string fault;
        EXPECT_FALSE(GameInProgress::Parse(c.text, fault)) << c.what;
        EXPECT_NE(fault.find(c.reason), std::string::npos) << c.what << ": " << fault;
    }
}

}  // namespace
