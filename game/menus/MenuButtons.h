#pragma once
// The game menu's deal actions. Each closes the popup that carries it and acts once that popup
// has closed; when the player has moved cards in this deal, a Yes/No alert asks first.
#include <functional>

#include "engine/core/Component.h"

class GameManager;
class PopUp;

class MenuButtons : public engine::Component {
public:
    void OnButtonPressed_NewGame();
    void OnButtonPressed_Restart();
    void OnButtonPressed_Restart_FromFinishedGame();
    // Leaves the game for the main menu screen.
    void OnButtonPressed_MainMenu();

    enum class Action { NewGame, Restart, RestartFinished, MainMenu };
    // Runs the action, asking first when it would leave a deal in progress (also for keys).
    static void AskThenRun(Action action, GameManager* game);
    // Runs `action` at once without a question, else after a Yes to it ("Are you sure?").
    static void AskThenRun(const char* question, std::function<void()> action);

protected:
    void Start() override;

private:
    void CloseThen(Action action);
    static void Run(Action action, GameManager* game);
    GameManager* _gameManager = nullptr;
};
