// A game in progress comes back at the next launch: position, score, moves, clock and undo;
// a damaged file is kept aside and a won or replaced game is not resumed.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/GDManager.h"
#include "game/play/GameInProgress.h"
#include "game/play/GameManager.h"
#include "game/table/GameCard.h"
#include "tests/support/GameTestFixture.h"

namespace {

class Resume : public GameTestFixture {
protected:
    // One known deal: on some deals four hints lead a card away and back to where it was dealt.
    void SetUp() override {
        engine::Random::InitState(7);
        GameTestFixture::SetUp();
    }
    std::filesystem::path File() const { return dataDir / GameInProgress::FILE_NAME; }
    // A new run of the app: nothing of the last one is kept but its files.
    void Relaunch() {
        GDManager::Instance()->currentDeck.clear();
        StartGameScreen();
    }
    engine::Vec2 PointOf(rules::Place place) {
        switch (place.kind) {
            case rules::PlaceKind::Freecell: return FreecellPoint(place.index);
            case rules::PlaceKind::Foundation: return FoundationPoint(place.index);
            case rules::PlaceKind::Column: break;
        }
        return ColumnPoint(place.index);
    }
    // Drags the hinted move, as a player following the hints would.
    // Each once the cards lie still: a card still dealt or flying home takes no drag.
    void PlayHints(int count) {
        for (int i = 0; i < count; ++i) {
            Settle();
            const int before = Game().Moves();
            ASSERT_TRUE(Game().HintCard());
            const std::string card = Game().HintCard()->ToString();
            const rules::Move move = *Game().HintMove();
            DragCard(card, PointOf(move.to));
            Advance(0.3f);
            Settle();
            ASSERT_GT(Game().Moves(), before) << "hint " << i << " (" << card << ") was played";
        }
    }
    void Settle() {
        auto moving = [this] {
            return std::ranges::any_of(Game().Cards(), [](const GameCard* card) { return card->isBusy; });
        };
        for (int step = 0; step < 100 && moving(); ++step) Advance(0.05f);
    }
    std::string ModelColumn(int c) {
        std::string names;
        for (const rules::TableCard& card : Game().GetTable().columns[c])
            names += (names.empty() ? "" : " ") + Card(card.value, card.suit).ToString();
        return names;
    }
    void PressUndo() {
        Game().OnButtonPressed_Cancel();
        Advance(0.3f);
    }
};

TEST_F(Resume, TheNextLaunchGoesOnFromWhereTheGameWas) {
    StartGameScreen();
    const rules::Table dealt = Game().GetTable();
    PlayHints(4);
    Advance(2.5f);
    const rules::Table table = Game().GetTable();
    const int score = Game().Score(), moves = Game().Moves();
    const float time = Game().PlayTime();
    ASSERT_NE(table, dealt);

    GDManager::Instance()->currentDeck.clear();
    LoadGameScreen();
    GameManager& gm = Game();
    for (int frame = 0; frame < 240 && gm.Moves() < 0; ++frame) Tick();
    // Kept once a second and after every move: at most that much is lost.
    EXPECT_LE(gm.PlayTime(), time + 0.34f);
    EXPECT_GE(gm.PlayTime(), time - GameManager::GAME_CLOCK_SAVE_INTERVAL - 0.34f);
    EXPECT_EQ(gm.GetTable(), table);
    // The clock runs on after the resume and may pass a time that costs a point (one every
    // ten seconds); a point the clock took before is never given back.
    const int lost = score - gm.Score();
    EXPECT_TRUE(lost == 0 || (lost == 1 && gm.PlayTime() > time))
        << "score " << score << " at " << time << " s, then " << gm.Score() << " at " << gm.PlayTime() << " s";
    EXPECT_EQ(gm.Moves(), moves);
    EXPECT_EQ(gm.UndoStatesCount(), 5u);
    EXPECT_TRUE(gm.cancelButton->interactable());
    EXPECT_FALSE(gm.touchStealer->raycastTarget);
    for (int i = 0; i < 4; ++i) PressUndo();
    EXPECT_EQ(gm.GetTable(), dealt);
    for (int c = 0; c < rules::COLUMNS; ++c) EXPECT_EQ(Column(c), ModelColumn(c)) << "shown as the model has it";
}

// A game kept with its counters at the top of their range plays on with them stopped there:
// a move, its points and the clock never wrap.
TEST_F(Resume, CountersAtTheTopOfTheirRangeStopThere) {
    StartGameScreen();
    PlayHints(1);
    nlohmann::json kept = nlohmann::json::parse(std::ifstream(File()));
    kept["score"] = kept["moveCounter"] = std::numeric_limits<int>::max();
    kept["time"] = kept["lastPenaltyTime"] = GameInProgress::MAX_TIME;
    std::ofstream(File()) << kept.dump();

    Relaunch();
    for (int frame = 0; frame < 240 && Game().Moves() < 0; ++frame) Tick();
    ASSERT_EQ(Game().Moves(), std::numeric_limits<int>::max());
    const std::size_t entries = Game().UndoStatesCount();
    ASSERT_TRUE(Game().HintCard());
    DragCard(Game().HintCard()->ToString(), PointOf(Game().HintMove()->to));
    Advance(1);
    ASSERT_EQ(Game().UndoStatesCount(), entries + 1) << "the move was played";
    EXPECT_EQ(Game().Moves(), std::numeric_limits<int>::max());
    EXPECT_EQ(Game().moveLabel->text(), "2147483647");
    EXPECT_GE(Game().Score(), std::numeric_limits<int>::max() - 2) << "a point or two off, never wrapped";
    EXPECT_EQ(Game().PlayTime(), GameInProgress::MAX_TIME);
    EXPECT_EQ(Game().timeLabel->text(), "5940:00");
}

TEST_F(Resume, ADamagedFileIsKeptAsideAndANewDealIsDealt) {
    std::ofstream(File()) << "{\"version\": 1, \"deal\": [";
    std::vector<std::string> log;
    engine::Log::SetSink([&log](engine::Log::Level, std::string_view line) { log.emplace_back(line); });
    StartGameScreen();
    engine::Log::SetSink({});
    bool told = false;
    for (const std::string& line : log) told = told || line.find("is refused") != std::string::npos;
    EXPECT_TRUE(told);
    EXPECT_TRUE(std::filesystem::exists(dataDir / (std::string(GameInProgress::FILE_NAME) + ".unreadable")));
    EXPECT_EQ(Game().Moves(), 0);
    EXPECT_EQ(Game().GetTable().CardsHome() + Game().GetTable().EmptyFreecells(), 4);
}

TEST_F(Resume, AWonOrReplacedGameIsNotResumed) {
    StartGameScreen();
    ASSERT_TRUE(std::filesystem::exists(File())) << "kept from the deal on";
    SetPosition({"KH"}, {},
                {"AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC", "AD 2D 3D 4D 5D 6D 7D 8D 9D 10D JD QD KD",
                 "AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS", "AH 2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH"});
    TapCard("KH");
    Advance(0.3f);
    ASSERT_TRUE(Game().IsGameFinished());
    EXPECT_FALSE(std::filesystem::exists(File()));

    Relaunch();
    EXPECT_TRUE(std::filesystem::exists(File()));
    Game().RestartGame(true);
    EXPECT_FALSE(std::filesystem::exists(File())) << "a new game replaces it";
}

}  // namespace

