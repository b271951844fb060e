#pragma once
// The whole game as the headless driver runs it: the app, its screens and commands, a fresh
// data folder and a fixed random seed. Commands go in as text and answers come back as JSON.
// Tests of the table start on the game screen with the tutorial already seen; tests of the
// app as a player meets it start as a first launch does.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/platform/Files.h"
#include "game/app/GDManager.h"
#include "game/app/GameConfig.h"
#include "game/screens/GameDriverCommands.h"
#include "game/app/Loader.h"
#include "game/app/Resources.h"
#include "game/play/GameManager.h"
#include "game/app/GDManager.h"
#include "game/screens/AuthoredContent.h"
#include "game/screens/GameScreen.h"
#include "game/screens/Authoring.h"
#include "game/table/GameCard.h"
#include "game/table/SlotCard.h"
#include "game/table/SlotFoundation.h"
#include "game/table/SlotFreecell.h"
#include "tests/game/rules/TablePositions.h"

// How a headless game starts; outside the class so it can be a default argument there.
struct HeadlessGameSetup {
    bool straightToTheTable = true;  // the game screen first, past the first launch's tutorial
    std::string recordAudio;         // the sound goes through OpenAL's loopback device into this file at quit
    unsigned seed = 20240611;        // fixed, so that every run deals the same games

    static HeadlessGameSetup FromTheMainMenu(std::string recordAudio = "") {
        HeadlessGameSetup setup;
        setup.straightToTheTable = false;
        setup.recordAudio = std::move(recordAudio);
        return setup;
    }
    static HeadlessGameSetup WithSeed(unsigned seed) {
        HeadlessGameSetup setup;
        setup.seed = seed;
        return setup;
    }
};

class HeadlessGame : public ::testing::Test {
protected:
    using json = nlohmann::json;

    explicit HeadlessGame(HeadlessGameSetup setup = {}) : app(Options(folder, setup)) {
        engine::Files::SetContentRoots({FREECELL_GENERATED_CONTENT_DIR, FREECELL_SOURCE_CONTENT_DIR});
        AuthoredContent::Register(app.GetEngine().Scenes());
        GameDriverCommands::Register(app.Driver());
        // As the program does: quitting saves.
        app.onQuit.Subscribe([] {
            if (GDManager* gd = GDManager::Instance()) gd->OnApplicationQuit();
        });
        EXPECT_TRUE(app.Launch(Loader::Startup, setup.straightToTheTable ? GameScreen::kName : AuthoredContent::kFirstScreen));
        if (setup.straightToTheTable) GDManager::Instance()->tutorialShown = true;
    }
    ~HeadlessGame() override {
        GameConfig::Unload();
        Resources::UnloadAll();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    // The answer to a command; one that fails is reported unless `mayFail`.
    json Do(const std::string& command, bool mayFail = false) {
        json answer = app.Driver().Execute(command);
        if (!mayFail) {
            EXPECT_TRUE(answer.value("ok", false)) << command << ": " << answer.dump();
        }
        return answer;
    }
    GameManager& Game() { return *app.GetEngine().Scenes().FindObjectOfType<GameManager>(); }

    // The curated deal on the table and its recorded solution (moves like "1h", "6a", "a7").
    std::string DealtDealName() { return Game().winningDeals.at(GDManager::Instance()->lastWinningDealIndex).name; }
    static std::vector<std::string> Solution(const std::string& deal) {
        std::ifstream in(std::filesystem::path(Authoring::ContentPath("solutions")) / (deal + ".txt"));
        std::vector<std::string> moves;
        for (std::string move; in >> move;) moves.push_back(move);
        return moves;
    }
    // A recorded move's card and where the driver sends it (home1…, cell1…, col1…).
    struct RecordedMove {
        GameCard* card;
        std::string target;
    };
    RecordedMove Resolve(const std::string& move) {
        GameManager& gm = Game();
        const char from = move[0], to = move[1];
        GameCard* card = from >= 'a' ? gm.freecellSlots[from - 'a']->GetCard() : gm.cardSlots[from - '1']->GetLastCard();
        if (!card) return {nullptr, ""};
        if (to == 'h') {
            for (std::size_t i = 0; i < gm.foundationSlots.size(); ++i)
                if (gm.foundationSlots[i]->CanCardBeDroppedHere(card)) return {card, "home" + std::to_string(i + 1)};
            return {card, "no foundation takes it"};
        }
        if (to >= 'a') return {card, "cell" + std::to_string(to - 'a' + 1)};
        return {card, "col" + std::to_string(to - '1' + 1)};
    }
    // Plays the dealt deal's solution with drags until the game is won, idling for
    // `idleHalfway` seconds in the middle.
    void WinWithTheSolution(double idleHalfway = 0) {
        const std::string deal = DealtDealName();
        const std::vector<std::string> moves = Solution(deal);
        for (std::size_t i = 0; i < moves.size(); ++i) {
            const std::string& move = moves[i];
            if (Game().IsWon()) break;
            if (i == moves.size() / 2 && idleHalfway > 0) Do("wait " + std::to_string(idleHalfway));
            const RecordedMove resolved = Resolve(move);
            ASSERT_NE(resolved.card, nullptr) << deal << " " << move;
            Do("dragcard " + resolved.card->ToString() + " " + resolved.target);
        }
        ASSERT_TRUE(Game().IsWon()) << deal;
    }
    // A foundation of one suit from its Ace up to `top` (1…13), as "AC 2C … QC".
    static std::string SuitUpTo(char suit, int top) {
        static const char* const ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
        std::string pile;
        for (int r = 0; r < top; ++r) pile += std::string(pile.empty() ? "" : " ") + ranks[r] + suit;
        return pile;
    }
    // Whatever the deal, every card but K♥ is put home, and the player's drag of it wins.
    void WinWithTheLastCard() {
        Game().SetTable(TablePositions::Position(
            {"KH"}, {}, {SuitUpTo('C', 13), SuitUpTo('D', 13), SuitUpTo('S', 13), SuitUpTo('H', 12)}));
        Do("frames 1");
        Do("dragcard KH home4");
        ASSERT_TRUE(Game().IsWon());
    }

    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("freecell-e2e-" + std::to_string(::getpid()));
    engine::Application app;

private:
    static engine::AppOptions Options(const std::filesystem::path& folder, const HeadlessGameSetup& setup) {
        // A run killed before it cleaned up may have left its data under this process id.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        engine::AppOptions options;
        options.recordAudio = setup.recordAudio;
        options.headless = true;
        options.dataDir = folder.string();
        options.seed = setup.seed;
        return options;
    }
};
