#pragma once
// The game screen with the scripted publisher plug-in, whose messages are delivered at the
// start of every frame as the app does, addresses recorded instead of opened, and launches
// of the app one after another on the same data folder.
#include <string>

#include "engine/platform/PublisherSim.h"
#include "tests/support/GameTestFixture.h"

class ZelkManager;

class PublisherFixture : public GameTestFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Ends this run of the app and starts the next one on the same data folder, with a new
    // plug-in. The game screen is not loaded yet.
    void Relaunch();
    // Frames as the app runs them: the plug-in's messages first.
    void Frames(int count = 1);
    // Loads the game screen and lets it start (no deal is waited for).
    void OpenGameScreen();

    // Presses Accept on the consent screen and lets the frame end.
    void AcceptConsent();
    // The back key to the topmost popup (the daily gift), and time for it to go.
    void CloseTopPopup();

    engine::PublisherSim& Sim() const { return *_sim; }
    ZelkManager& Zelk() const;
    // The consent screen's node, or none while it is not shown.
    engine::Node* ConsentScreen() const;
    // The first node of that name under `root`, depth first.
    static engine::Node* Find(engine::Node* root, const std::string& name);
    // Presses a button under `root` by its node's name, as a tap does.
    static void Press(engine::Node* root, const std::string& name);

private:
    void InstallSim();
    engine::PublisherSim* _sim = nullptr;
};
