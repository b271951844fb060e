#pragma once
// The game in progress as it is kept on disk between runs: the deal, the moves that made the
// position (they are also its undo history), score, move counter and clock. Its own file
// beside the saved data; a file that fails any check is refused whole.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/cards/Card.h"
#include "game/rules/Table.h"

struct GameInProgress {
    static constexpr int VERSION = 1;
    static constexpr const char* FILE_NAME = "GameInProgress.json";
    // The game clock stops here (99 hours): far past any game, and still fine enough in
    // single precision for the clock's third-of-a-second ticks.
    static constexpr float MAX_TIME = 99 * 3600.0f;
    // Where the game in progress is kept: FILE_NAME in the persistent data folder.
    static std::filesystem::path Path();

    std::vector<Card> deck;           // dealing order
    std::vector<rules::Move> moves;   // from the deal, oldest first: the undo entries
    std::vector<rules::Move> redoMoves;  // undone, in the order they are redone; older files have none
    int score = 0;
    int moveCounter = 0;
    float time = 0;
    float lastPenaltyTime = 0;
    bool isWinningDeal = false;
    bool isRestartedGame = false;
    int dealIndex = 0;
    std::optional<std::uint32_t> dealNumber;  // a classic numbered deal's; older files have none
    bool curatedDeal = false;  // the deal is the curated one at dealIndex (a restart included)

    std::string Serialize() const;
    // The game in the text, or nothing with the reason in `fault`: not this version, not 52
    // distinct cards, a move (or a move to redo, from the position on) the rules refuse where
    // it was made, a number out of range, a deal number whose deal is not the deck.
    static std::optional<GameInProgress> Parse(std::string_view text, std::string& fault);
    // The deal with every move played.
    rules::Table Position() const;
};
