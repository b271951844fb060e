// Redo as the player reaches it (the Redo button, Ctrl+Y, Ctrl+Shift+Z): whole recorded
// solutions undone and redone come back to the same table, the redone moves scored and counted
// as they were when first made; a new move leaves nothing to redo; undone moves survive leaving
// for the main menu and coming back.
#include "engine/ui/Button.h"
#include "game/play/ScoreManager.h"
#include "tests/e2e/HeadlessGame.h"

namespace {

// The three ways to redo, taken in turn.
const char* const kRedoCommands[] = {"key ctrl+y", "key ctrl+shift+z", "tapbutton Redo"};

class RedoBase : public HeadlessGame {
protected:
    using HeadlessGame::HeadlessGame;
    void Start() {
        Do("wait 2.5");  // the deal lands
        // No points lost to the clock: every change of score is a move's or an undo's.
        app.GetEngine().Scenes().FindObjectOfType<ScoreManager>()->everyXSeconds = 0;
        Game().UpdateScore(1000, true);  // points to lose: a score at zero would hide a cost
    }
    json Table() {
        const json state = Do("state");
        return {state["columns"], state["freecells"], state["foundations"]};
    }
    void Press(const std::string& command) {
        Do(command);
        Do("wait 0.4");  // the cards land
    }
    bool RedoOffered() { return Game().redoButton->IsInteractableInHierarchy(); }
};

class RedoRoundTrip : public RedoBase, public ::testing::WithParamInterface<unsigned> {
protected:
    RedoRoundTrip() : RedoBase(HeadlessGameSetup::WithSeed(GetParam())) {}
};

TEST_P(RedoRoundTrip, AWholeSolutionUndoneAndRedoneIsTheSameTableAtTheMovesOwnCost) {
    Start();
    const std::string deal = DealtDealName();
    const std::vector<std::string> moves = Solution(deal);
    ASSERT_GT(moves.size(), 10u) << deal;
    EXPECT_FALSE(RedoOffered()) << "nothing undone yet";
    const int score0 = Game().Score(), moves0 = Game().Moves();
    // All but the last move, which would win and end the game.
    for (std::size_t i = 0; i + 1 < moves.size(); ++i) {
        const RecordedMove resolved = Resolve(moves[i]);
        ASSERT_NE(resolved.card, nullptr) << deal << " " << moves[i];
        Do("dragcard " + resolved.card->ToString() + " " + resolved.target);
    }
    Do("wait 0.4");
    const json played = Table();
    const int playedScore = Game().Score(), playedMoves = Game().Moves();
    const std::size_t undoEntries = Game().UndoStatesCount();

    while (Game().UndoStatesCount() > 1) Press("key u");
    const json dealt = Table();
    const int undoneScore = Game().Score(), undoneMoves = Game().Moves();
    EXPECT_TRUE(RedoOffered()) << deal;
    EXPECT_EQ(Game().RedoMovesCount(), moves.size() - 1) << deal;

    for (std::size_t i = 0; Game().RedoMovesCount() > 0 && i < moves.size(); ++i) Press(kRedoCommands[i % 3]);
    EXPECT_EQ(Table(), played) << deal;
    EXPECT_NE(Table(), dealt) << deal;
    EXPECT_EQ(Game().Score() - undoneScore, playedScore - score0) << deal << ": redone moves cost what they did";
    EXPECT_EQ(Game().Moves() - undoneMoves, playedMoves - moves0) << deal << ": each redo counts one move";
    EXPECT_EQ(Game().UndoStatesCount(), undoEntries) << deal;
    EXPECT_FALSE(RedoOffered()) << deal << ": all redone";

    // Nothing left to redo: the keys do nothing.
    Press("key ctrl+y");
    EXPECT_EQ(Table(), played) << deal;
    EXPECT_EQ(Game().Moves(), playedMoves - moves0 + undoneMoves) << deal;
}

INSTANTIATE_TEST_SUITE_P(CuratedDeals, RedoRoundTrip, ::testing::Values(20240611u, 7u, 1234u));

class Redo : public RedoBase {
protected:
    void SetUp() override { Start(); }
};

TEST_F(Redo, ANewMoveLeavesNothingToRedo) {
    Press("key 3");
    Press("key a");
    const json moved = Table();
    Press("key u");
    ASSERT_TRUE(RedoOffered());
    Press("key 4");
    Press("key b");
    const json other = Table();
    EXPECT_FALSE(RedoOffered()) << "a new move clears the redo list";
    for (const char* command : kRedoCommands) Press(command);
    EXPECT_EQ(Table(), other) << "no redo takes the undone move back";
    EXPECT_NE(Table(), moved);
}

TEST_F(Redo, UndoneMovesWaitThroughTheMainMenuAndBack) {
    Press("key 3");
    Press("key a");
    Press("key 4");
    Press("key b");
    const json moved = Table();
    Press("key u");
    Press("key ctrl+z");
    const json undone = Table();
    const int undoneScore = Game().Score();
    ASSERT_EQ(Game().RedoMovesCount(), 2u);

    Do("tapbutton Menu");
    Do("wait 0.5");
    Do("tapbutton Main menu");
    Do("wait 1");
    Do("tapbutton Play");
    Do("wait 3");
    app.GetEngine().Scenes().FindObjectOfType<ScoreManager>()->everyXSeconds = 0;
    ASSERT_EQ(Table(), undone) << "the game is resumed where it was left";
    EXPECT_TRUE(RedoOffered()) << "with its undone moves";
    Press("tapbutton Redo");
    Press("key ctrl+shift+z");
    EXPECT_EQ(Table(), moved);
    EXPECT_EQ(Game().Score(), undoneScore - 2) << "two moves to free cells again, a point each";
    EXPECT_FALSE(RedoOffered());
}

}  // namespace
