// Where deals come from: generated decks, curated texts, and texts that cannot be dealt.
#include <fstream>
#include <sstream>
#include <set>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "game/cards/Deck.h"
#include "game/app/GDManager.h"
#include "game/play/GameInProgress.h"
#include "game/play/GameManager.h"
#include "tests/support/GameTestFixture.h"

namespace {

// The tests feed the game decks from different sources and check what ends up on the table, in
// GDManager and in the log. WriteDeal turns a text into a deal file in the test's data folder.
// Most tests load the screen without waiting for the deal, swap in their own deals, manifest or
// switches, and then advance 2.2 seconds so that the deal is made from them. Changes made after
// that moment would come too late for that deal.
class DealSources : public GameTestFixture {
protected:
    TextAsset WriteDeal(const std::string& name, const std::string& text) {
        auto path = dataDir / (name + ".json");
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before its path is handed on.
        std::ofstream(path) << text;
        return {name, path.string()};
    }
    std::vector<std::string> Names(const std::vector<Card>& deck, std::size_t n) {
        std::vector<std::string> out;
        // A deck shorter than n yields fewer names, which makes the comparison fail instead of
        // reading past the end.
        for (std::size_t i = 0; i < n && i < deck.size(); ++i) out.push_back(deck[i].ToString());
        return out;
    }
    std::vector<std::string> log;
    void CaptureLog() {
        // Lines are collected from this call on, so whatever loading the screen wrote stays out.
        // The text is copied, because the view need not outlive the call.
        engine::Log::SetSink([this](engine::Log::Level, std::string_view line) { log.emplace_back(line); });
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it is removed before teardown can log
        // anything into it.
        engine::Log::SetSink({});
        GameTestFixture::TearDown();
    }
};

TEST_F(DealSources, GeneratedDeckOrders) {
    StartGameScreen();
    GameManager& gm = Game();
    // A reference, so it shows the new deck after each CreateRandomDeck.
    const std::vector<Card>& deck = GDManager::Instance()->currentDeck;
    struct Case {
        bool unshuffled, order2, reversed;
        std::vector<std::string> first;
        std::string last;
    } cases[] = {
        {true, false, false, {"A ♣", "2 ♣"}, "K ♥"},
        {true, true, false, {"A ♣", "A ♦", "A ♠", "A ♥"}, "K ♥"},
        {false, false, true, {"K ♥", "Q ♥"}, "A ♣"},
        {true, false, true, {"K ♥", "Q ♥"}, "A ♣"},
    };
    for (const Case& c : cases) {
        gm.testUnshuffledDeck = c.unshuffled;
        gm.testDealOrder2 = c.order2;
        gm.testReversedUnshuffledDeck = c.reversed;
        gm.CreateRandomDeck();
        EXPECT_EQ(Names(deck, c.first.size()), c.first);
        EXPECT_EQ(deck.back().ToString(), c.last);
    }
    gm.testUnshuffledDeck = gm.testDealOrder2 = gm.testReversedUnshuffledDeck = false;
    gm.CreateRandomDeck();
    std::set<std::string> distinct;
    // A shuffled deck has no order to compare, so the test checks that its cards are 52 different
    // ones.
    for (const Card& card : deck) distinct.insert(card.ToString());
    EXPECT_EQ(distinct.size(), 52u);
}

TEST_F(DealSources, BrokenCuratedDealIsRefusedAndAnotherIsDealt) {
    LoadGameScreen();
    GameManager& gm = Game();
    const std::string good = gm.winningDeals[0].text();
    // The second text breaks off inside a card. The good deal sits at index 0, so that is the
    // index the game has to end with.
    gm.winningDeals = {WriteDeal("good", good), WriteDeal("broken", "{\"cardsList\": [ {\"card\": \"A\"")};
    CaptureLog();
    Advance(2.2f);
    EXPECT_TRUE(gm.isWinningDeal);
    EXPECT_EQ(GDManager::Instance()->lastWinningDealIndex, 0);
    EXPECT_EQ(gm.Cards().size(), 52u);
    EXPECT_EQ(gm.Moves(), 0);
    bool named = false;
    for (const auto& line : log) named = named || line.find("broken") != std::string::npos;
    EXPECT_TRUE(named) << "the refusal is logged with the deal's name";
}

TEST_F(DealSources, ShuffledFallbackIsNoCuratedDeal) {
    LoadGameScreen();
    GameManager& gm = Game();
    // With no readable deal left, the game still has to lay out 52 cards, but must not mark them
    // as a curated deal.
    gm.winningDeals = {WriteDeal("broken", "{\"cardsList\": [")};
    CaptureLog();
    Advance(2.2f);
    EXPECT_EQ(gm.Cards().size(), 52u);
    EXPECT_FALSE(gm.isWinningDeal);
}

TEST_F(DealSources, IncompleteDeckIsRefused) {
    LoadGameScreen();
    GameManager& gm = Game();
    const std::string good = gm.winningDeals[0].text();
    std::string duplicated = good;
    // Turn the first card into a copy of the second.
    auto first = duplicated.find('{', 1), second = duplicated.find('{', first + 1);
    auto firstEnd = duplicated.find('}', first), secondEnd = duplicated.find('}', second);
    // Each range stops before its closing brace, which stays in place. The text remains valid JSON
    // with as many cards as before, but with one twice and one missing, so parsing succeeds and it
    // takes the completeness check to refuse it.
    duplicated.replace(first, firstEnd - first, duplicated.substr(second, secondEnd - second));
    gm.winningDeals = {WriteDeal("good", good), WriteDeal("duplicate", duplicated)};
    CaptureLog();
    Advance(2.2f);
    EXPECT_EQ(GDManager::Instance()->lastWinningDealIndex, 0);
    EXPECT_EQ(gm.Cards().size(), 52u);
    bool named = false;
    // The first card is now the copy, so the repeat shows up at the second one, hence number 2.
    for (const auto& line : log) named = named || line.find("duplicate refused: card no 2: ") != std::string::npos;
    EXPECT_TRUE(named) << "the refusal names the repeated card";
}

// Five curated deals, two of them hard (the second and the fourth), by a manifest of their own.
TEST_F(DealSources, ANewDealIsOfTheChosenDifficultyAndNeverTheLastOne) {
    const std::filesystem::path manifest = dataDir / "levels-manifest.tsv";
    std::ofstream(manifest) << "name\tsource\tmoves\trun_moves\n"
                               "a\tms:1\t80\t80\nb\tms:2\t95\t95\nc\tms:3\t99\t99\nd\tms:4\t94\t94\ne\tms:5\t90\t90\n";
    GDManager::Instance()->preferences.difficulty = Difficulty::Hard;
    // The game may not repeat the last deal, and two deals are hard, so starting from 1 the games
    // have to alternate: 3, 1, 3, 1, 3, 1.
    int last = 1;
    std::set<int> dealt;
    for (int game = 0; game < 6; ++game) {
        LoadGameScreen();
        GameManager& gm = Game();
        // All five deals share one text, because here only their names matter, which link them to
        // the manifest rows. It is read before the list is cleared.
        const std::string text = gm.winningDeals[0].text();
        gm.winningDeals.clear();
        for (const char* name : {"a", "b", "c", "d", "e"}) gm.winningDeals.push_back(WriteDeal(name, text));
        gm.dealManifest = {"manifest", manifest.string()};
        // The earlier deck and the saved game are both removed, since either could bring back the
        // previous round's deal instead of a fresh choice.
        GDManager::Instance()->currentDeck.clear();
        std::filesystem::remove(dataDir / GameInProgress::FILE_NAME);  // a new game, not the last one resumed
        GDManager::Instance()->lastWinningDealIndex = last;
        Advance(2.2f);
        const int index = GDManager::Instance()->lastWinningDealIndex;
        EXPECT_EQ(gm.DealDifficulty(), Difficulty::Hard) << gm.DealName();
        EXPECT_NE(index, last) << "the same deal twice in a row";
        dealt.insert(index);
        last = index;
    }
    EXPECT_EQ(dealt, (std::set<int>{1, 3}));

    // A level the list has no deal of: any deal rather than none, and the developer is told.
    GDManager::Instance()->preferences.difficulty = Difficulty::Easy;
    // The single row is a deal with 95 run moves, which counted as hard above, so the easy level
    // has nothing to offer.
    std::ofstream(dataDir / "no-easy-manifest.tsv") << "name\trun_moves\nb\t95\n";
    LoadGameScreen();
    GameManager& gm = Game();
    gm.dealManifest = {"manifest", (dataDir / "no-easy-manifest.tsv").string()};
    GDManager::Instance()->currentDeck.clear();
    std::filesystem::remove(dataDir / GameInProgress::FILE_NAME);
    CaptureLog();
    Advance(2.2f);
    EXPECT_TRUE(gm.isWinningDeal);
    EXPECT_EQ(gm.Cards().size(), 52u);
    bool told = false;
    for (const auto& line : log) told = told || line.find("no curated deal is easy") != std::string::npos;
    EXPECT_TRUE(told);
}

TEST_F(DealSources, CheckOfWinningDealsStopsAtTheFirstEmptySlot) {
    StartGameScreen();
    GameManager& gm = Game();
    // This deal has an impossible card and would give an error of its own, but it stands behind
    // the empty slot at index 2. A single log line therefore proves that the check stopped there.
    TextAsset bad = WriteDeal("bad", "{\"cardsList\":[{\"card\":\"X\",\"suit\":0}]}");
    gm.winningDeals = {gm.winningDeals[0], gm.winningDeals[1], TextAsset{}, bad};
    CaptureLog();
    gm.CheckWinningDealsForErrors();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("Empty winning deal slot: 2"), std::string::npos) << log[0];
}

TEST_F(DealSources, SavedDealReadsBackAsTheDeckBeingPlayed) {
    StartGameScreen();
    Game().SaveWinningDeal();
    std::ifstream in(dataDir / "WinDeal.json");
    std::stringstream text;
    text << in.rdbuf();
    std::optional<Deck> saved = Deck::Parse(text.str(), "WinDeal.json");
    ASSERT_TRUE(saved);
    saved->DeserializeData(false);
    // The deck's text form is compared, so a card saved in the wrong place fails as well as a
    // wrong card.
    EXPECT_EQ(saved->ToString(), Deck(GDManager::Instance()->currentDeck).ToString());
    EXPECT_NE(text.str().find('\n'), std::string::npos) << "written indented for reading";
}

TEST_F(DealSources, DebugSwitchesWorkOnlyInADevelopmentBuild) {
    LoadGameScreen();
    GameManager& gm = Game();
    TextAsset custom = gm.winningDeals[3];
    // The switches are set between loading and dealing. Outside a development build the game has
    // cleared them by the time it deals and picks a curated deal as usual.
    gm.enableTesting = true;
    gm.testLoadCustomDeal = true;
    gm.testCustomDeal = custom;
    Advance(2.2f);
    if (engine::Device::IsDevelopmentBuild()) {
        EXPECT_TRUE(gm.testLoadCustomDeal);
        EXPECT_FALSE(gm.isWinningDeal) << "a custom deal keeps the flag as it was";
        std::optional<Deck> deck = Deck::Parse(custom.text(), custom.name);
        ASSERT_TRUE(deck);
        EXPECT_EQ(GDManager::Instance()->currentDeck.front().ToString(), deck->cardsList.front().ToString());
    } else {
        EXPECT_FALSE(gm.enableTesting);
        EXPECT_FALSE(gm.testLoadCustomDeal);
        EXPECT_TRUE(gm.isWinningDeal);
    }
}

}  // namespace
