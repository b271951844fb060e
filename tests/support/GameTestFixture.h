#pragma once
// A running game screen on the real engine, headless: a test clock, no window, no sound
// card, a temporary data folder. Positions can be put on the table by naming cards.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/input/EventSystem.h"
#include "game/cards/Card.h"

class GameManager;
class GameCard;
namespace engine { class Node; }

class GameTestFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads the game screen; its components exist but have not started.
    void LoadGameScreen();
    // Loads the game screen and runs its first frame; with `deal`, until play has started.
    void StartGameScreen(bool deal = true);
    void Tick(int frames = 1);
    void Advance(float seconds);
    GameManager& Game() const;

    // Cards named like "10H", "AS", "KD" or "10 ♥".
    static Card ParseCard(const std::string& name);
    // Puts a position on an empty, started table: one string per pile, bottom card first,
    // e.g. columns {"9S 8H 7C", "", ...}; free cells and foundations likewise. Every card
    // not named waits off the table. The hint is searched afresh for the new position.
    void SetPosition(const std::vector<std::string>& columns, const std::vector<std::string>& freecells = {},
                     const std::vector<std::string>& foundations = {});
    GameCard* FindCard(const std::string& name) const;
    std::vector<std::string> EnabledCards() const;

    // Pointer input as a finger gives it, a frame per event, in screen pixels.
    void Tap(engine::Vec2 at);
    void Drag(engine::Vec2 from, engine::Vec2 to, int moveFrames = 10);
    // A tap on a card, and a drag of a card (with its run) to a point.
    void TapCard(const std::string& name);
    void DragCard(const std::string& name, engine::Vec2 to);
    // Where a drop reaches a slot, or the centre of any node.
    static engine::Vec2 CenterOf(const engine::Node* node);
    engine::Vec2 ColumnPoint(int column) const;  // its last card, or the slot when empty
    engine::Vec2 FreecellPoint(int cell) const;
    engine::Vec2 FoundationPoint(int foundation) const;
    // Display names of cards given by alias: "9S 8H" gives "9 ♠ 8 ♥".
    static std::string Names(const std::string& aliases);
    // The cards of a pile, bottom first, as "9 ♠ 8 ♥".
    std::string Column(int column) const;
    std::string Freecell(int cell) const;
    std::string Foundation(int foundation) const;

    std::filesystem::path dataDir;
    std::unique_ptr<engine::HeadlessAudioBackend> audio;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::EventSystem> events;
};
