#pragma once
// A running game screen on the real engine, headless: a test clock, no window, no sound
// card, a temporary data folder. Positions can be put on the table by naming cards.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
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
    // not named is put on the foundations of its suit when `fillFoundations`.
    void SetPosition(const std::vector<std::string>& columns, const std::vector<std::string>& freecells = {},
                     const std::vector<std::string>& foundations = {});
    GameCard* FindCard(const std::string& name) const;
    std::vector<std::string> EnabledCards() const;

    std::filesystem::path dataDir;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::EventSystem> events;

private:
    std::vector<Card> _positionDeck;
};
