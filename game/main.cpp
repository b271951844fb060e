// The desktop game: a window, or the headless driver with --headless.
#include <SDL_main.h>  // on Android, SDL's activity calls this main as SDL_main

#include <cstdio>

#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/app/ContentLocation.h"
#include "engine/core/Engine.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "game/app/GDManager.h"
#include "game/screens/GameDriverCommands.h"
#include "game/app/Loader.h"
#include "game/screens/AuthoredContent.h"

int main(int argc, char** argv) {
    engine::CommandLine::Result parsed = engine::CommandLine::Parse(argc, argv);
    if (!parsed.options) {
        std::fprintf(stderr, "%s\n%s", parsed.error.c_str(), engine::CommandLine::Usage());
        return 2;
    }
    if (parsed.options->showHelp) {
        std::fputs(engine::CommandLine::Usage(), stdout);
        return 0;
    }
    if (parsed.options->showVersion) {
        std::printf("%s %s\n", engine::Device::ProductName().c_str(), engine::Device::Version().c_str());
        return 0;
    }
    engine::Application app(*parsed.options);
    // An installed game keeps both content roots merged in one folder under share/; a phone
    // build names the folder it unpacked the content into.
    if (parsed.options->contentDir.empty())
        engine::Files::SetContentRoots(engine::ContentRoots(
            "../share/freecell/content", {FREECELL_GENERATED_CONTENT_DIR, FREECELL_SOURCE_CONTENT_DIR}));
    else
        engine::Files::SetContentRoots({parsed.options->contentDir});
    GDManager::dealAtLaunch = parsed.options->deal;
    AuthoredContent::Register(app.GetEngine().Scenes());
    GameDriverCommands::Register(app.Driver());
    app.onPause.Subscribe([](bool paused) {
        if (GDManager* gd = GDManager::Instance()) gd->OnApplicationPause(paused);
    });
    app.onQuit.Subscribe([] {
        if (GDManager* gd = GDManager::Instance()) gd->OnApplicationQuit();
    });
    return app.Run(Loader::Startup, AuthoredContent::kFirstScreen);
}
