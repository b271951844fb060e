#pragma once
// The whole game as the headless driver runs it: the app, its screens and commands, a fresh
// data folder and a fixed random seed. Commands go in as text and answers come back as JSON.
// Tests of the table start on the game screen with the tutorial already seen; tests of the
// app as a player meets it start as a first launch does.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/platform/Files.h"
#include "game/app/GameConfig.h"
#include "game/app/GameDriverCommands.h"
#include "game/app/Loader.h"
#include "game/app/Resources.h"
#include "game/play/GameManager.h"
#include "game/app/GDManager.h"
#include "game/screens/AuthoredContent.h"
#include "game/screens/GameScreen.h"

class HeadlessGame : public ::testing::Test {
protected:
    using json = nlohmann::json;

    // `straightToTheTable`: the game screen first, past the first launch's tutorial.
    // `recordAudio`: the sound goes through OpenAL's loopback device into that file at quit.
    explicit HeadlessGame(bool straightToTheTable = true, const std::string& recordAudio = "")
        : app(Options(folder, recordAudio)) {
        engine::Files::SetContentRoots({FREECELL_GENERATED_CONTENT_DIR, FREECELL_SOURCE_CONTENT_DIR});
        AuthoredContent::Register(app.GetEngine().Scenes());
        GameDriverCommands::Register(app.Driver());
        EXPECT_TRUE(app.Launch(Loader::Startup, straightToTheTable ? GameScreen::kName : AuthoredContent::kFirstScreen));
        if (straightToTheTable) GDManager::Instance()->tutorialShown = true;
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

    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("freecell-e2e-" + std::to_string(::getpid()));
    engine::Application app;

private:
    static engine::AppOptions Options(const std::filesystem::path& folder, const std::string& recordAudio) {
        engine::AppOptions options;
        options.recordAudio = recordAudio;
        options.headless = true;
        options.dataDir = folder.string();
        options.seed = 20240611;
        return options;
    }
};
