// An undo is whole or not yet begun, whatever comes in the same frame: the back key opening
// the pause menu, the app going to the background. Score, cards, the score label and the game
// in progress on disk always tell the same position.
#include <fstream>

#include "engine/ui/Text.h"
#include "game/play/GameInProgress.h"
#include "tests/e2e/HeadlessGame.h"
#include "tests/game/rules/TablePositions.h"

namespace {

class UndoInOneFrame : public HeadlessGame {
protected:
    void SetUp() override {
        Do("wait 2.5");  // the deal lands
        Game().UpdateScore(50, true);  // points to lose, so that an undo's shows
    }
    // The hinted move, dragged as a player would; its card and where it went.
    std::pair<std::string, std::string> PlayTheHint() {
        const json hint = Do("state")["hint"];
        EXPECT_TRUE(hint.is_object());
        Do("dragcard " + hint["card"].get<std::string>() + " " + hint["target"].get<std::string>());
        Do("wait 0.5");
        return {hint["card"], hint["target"]};
    }
    static json Saved(const std::filesystem::path& data) {
        std::ifstream in(data / GameInProgress::FILE_NAME);
        return json::parse(in, nullptr, false);
    }
    // The score and its label agree, and the score is the one of the position on the table:
    // `moved` with the move, `dealt` without it.
    void ExpectOnePosition(const json& state, const json& moved, const json& dealt, const std::string& when) {
        const bool undone = state["columns"] == dealt["columns"] && state["freecells"] == dealt["freecells"];
        const bool kept = state["columns"] == moved["columns"] && state["freecells"] == moved["freecells"];
        ASSERT_TRUE(undone || kept) << when << ": the cards are neither where the move put them nor back";
        EXPECT_EQ(state["score"], undone ? moved["score"].get<int>() - 1 : moved["score"].get<int>())
            << when << (undone ? ": cards back" : ": cards where the move put them");
        EXPECT_EQ(Game().scoreLabel->text(), std::to_string(state["score"].get<int>())) << when;
    }
};

TEST_F(UndoInOneFrame, UndoAndTheBackKeyInOneFrameTakeTheMoveBackWholeOrNotAtAll) {
    const json dealt = Do("state");
    const auto [card, target] = PlayTheHint();
    ASSERT_NE(target.rfind("home", 0), 0u) << "a move off the foundations: one point for its undo";
    const json moved = Do("state");
    ASSERT_EQ(moved["score"], 49);

    Do("key u");
    Do("key back");
    Do("frames 2");
    json state = Do("state");
    ASSERT_FALSE(state["popups"].empty());
    EXPECT_EQ(state["popups"].back()["name"], "PauseMenu");
    ExpectOnePosition(state, moved, dealt, "under the pause menu");
    json saved = Saved(folder);
    EXPECT_EQ(saved.value("score", -1), state["score"]) << "the game in progress on disk";
    EXPECT_EQ(saved["moves"].size(), state["moves"] == moved["moves"] ? 1u : 0u);

    Do("key back");  // the pause menu closes and play goes on
    Do("wait 1");
    state = Do("state");
    EXPECT_TRUE(state["popups"].empty());
    EXPECT_EQ(state["columns"], dealt["columns"]) << "the undo is done once play goes on";
    ExpectOnePosition(state, moved, dealt, "after the pause menu");
    saved = Saved(folder);
    EXPECT_EQ(saved.value("score", -1), state["score"]);
    EXPECT_TRUE(saved["moves"].empty());
}

// A table one move from a loss: the 4 ♠ into the last free cell loses it.
const rules::Table kOneMoveFromALoss =
    TablePositions::Position({"2D 7H QC 6H", "JC KS 7S TC AC JD 4S", "9S 8C 4H 7D 6S 2S 9D", "6D KC AS TD 8H 5S 8S",
                              "4C 3D QS AD 3C", "9H 6C 5H 5C 3H", "5D KD 2C 9C 7C JH", "JS 4D KH TH TS QD"},
                             {"8D", "3S", "QH", ""}, {"AH 2H"});

TEST_F(UndoInOneFrame, AnUndoFromTheLostGamePopupWaitsWhileTheAppIsInTheBackground) {
    Game().SetTable(kOneMoveFromALoss);
    Game().SaveUndoState();
    const json dealt = Do("state");
    Do("dragcard 4S cell4");
    for (int frame = 0; frame < 600 && Do("state")["popups"].empty(); ++frame) Do("frames 1");
    const json moved = Do("state");
    ASSERT_FALSE(moved["popups"].empty());
    ASSERT_EQ(moved["popups"].back()["name"], "LostGame");

    Do("tapbutton Undo");
    Do("pause");
    Do("wait 2");  // the popup closes on real time and presses undo
    const json background = Do("state");
    EXPECT_TRUE(background["popups"].empty());
    EXPECT_EQ(background["columns"], moved["columns"]) << "nothing of the table runs in the background";
    EXPECT_EQ(background["freecells"], moved["freecells"]);
    ExpectOnePosition(background, moved, dealt, "in the background");

    Do("resume");
    Do("wait 1");
    const json back = Do("state");
    EXPECT_TRUE(back["freecells"][3].is_null()) << "the undo is done once the app is back";
    ExpectOnePosition(back, moved, dealt, "back from the background");
}

}  // namespace
