#pragma once
// The whole game as the headless driver runs it: the app, its screens and commands, a fresh
// data folder and a fixed random seed. Commands go in as text and answers come back as JSON.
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
#include "game/screens/AuthoredContent.h"

class HeadlessGame : public ::testing::Test {
protected:
    using json = nlohmann::json;

    HeadlessGame() {
        engine::Files::SetContentRoots({FREECELL_GENERATED_CONTENT_DIR, FREECELL_SOURCE_CONTENT_DIR});
        AuthoredContent::Register(app.GetEngine().Scenes());
        GameDriverCommands::Register(app.Driver());
        EXPECT_TRUE(app.Launch(Loader::Startup, AuthoredContent::kFirstScreen));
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
    engine::Application app{Options(folder)};

private:
    static engine::AppOptions Options(const std::filesystem::path& folder) {
        engine::AppOptions options;
        options.headless = true;
        options.dataDir = folder.string();
        options.seed = 20240611;
        return options;
    }
};
