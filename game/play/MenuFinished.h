#pragma once
// The game-over popup: the statistics of the won game fade in row by row, confetti falling
// behind them; its buttons start a new deal, play the same deal again or go to the main menu,
// each once the popup has closed. The window closes up round what a game does not show (the
// badge of a best score not beaten, the reward of a restarted deal).
#include <vector>

#include "engine/core/Component.h"

namespace engine { class Node; class Particles; class Text; }
class GameManager;

class MenuFinished : public engine::Component {
public:
    static constexpr float ROW_FADE_DELAY = 0.5f;
    static constexpr float ROW_FADE_STEP = 0.55f;
    static constexpr float ROW_FADE_DURATION = 0.3f;
    static inline const char* const MAIN_MENU_SCENE = "Main";

    // ---- set with the template ----
    engine::Node* bestScoreEver = nullptr;
    engine::Node* wholeRewardRow = nullptr;
    engine::Node* statsContainer = nullptr;
    engine::Node* particlesImage = nullptr;
    engine::Particles* particles = nullptr;
    engine::Text* movesLabel = nullptr;
    engine::Text* timeLabel = nullptr;
    engine::Text* scoreLabel = nullptr;
    engine::Text* topScoreLabel = nullptr;
    engine::Text* totalWinsLabel = nullptr;
    engine::Text* rewardLabel = nullptr;
    engine::Node* mainMenuButton = nullptr;  // hidden when the app has no main menu screen
    // What the window shows from top to bottom, each with the height it takes with the gap
    // under it; `panel` is the window, `panelTop` what keeps its place under the window's top.
    struct Piece {
        engine::Node* node = nullptr;
        float height = 0;
    };
    std::vector<Piece> pieces;
    engine::Node* panel = nullptr;
    std::vector<engine::Node*> panelTop;

    // Set by the game screen when it opens the popup.
    GameManager* gameManager = nullptr;

    void OnButtonPressed_NewGame();
    void OnButtonPressed_Restart_FromFinishedGame();
    void OnButtonPressed_MainMenu();

protected:
    void Start() override;

private:
    void CloseUp();
    // Closes the popup that carries this component and runs `then` once it has closed.
    template <class Then>
    void CloseThen(Then then);
};
