// The game's own driver commands: what `state` tells, and the errors of `tapcard` and
// `dragcard`.
#include "tests/e2e/HeadlessGame.h"

namespace {

// Adds no set-up of its own, so each test first waits 2.5 seconds for the deal to land.
class DriverCommands : public HeadlessGame {};

TEST_F(DriverCommands, StateTellsTheWholeTable) {
    Do("wait 2.5");
    const json state = Do("state");
    for (const char* key : {"scene", "timeScale", "score", "moves", "time", "columns", "freecells", "foundations",
                            "enabled", "buttons", "labels", "popups", "hint", "gold", "totalWins", "bestScore", "won",
                            "winAnimation"})
        EXPECT_TRUE(state.contains(key)) << key;
    EXPECT_EQ(state["scene"], "Game");
    std::size_t cards = 0;
    for (const json& column : state["columns"]) cards += column.size();
    EXPECT_EQ(cards, 52u);
    // An empty cell is null rather than left out, so the array keeps its four places and index 0
    // stays cell1.
    EXPECT_EQ(state["freecells"], json::array({nullptr, nullptr, nullptr, nullptr}));
    EXPECT_EQ(state["won"], false);
    EXPECT_TRUE(state["winAnimation"].is_null()) << "no dance before the win";
    EXPECT_EQ(state["foundations"].size(), 4u);
    EXPECT_EQ(state["buttons"]["RootCanvas/GameplayArea/BottomPanel/Undo"], false);
    EXPECT_EQ(state["labels"]["RootCanvas/GameplayArea/TopBar/Moves/Value"], "0");
    ASSERT_TRUE(state["hint"].is_object()) << "a dealt table always has a move";
    EXPECT_TRUE(state["hint"].contains("card") && state["hint"].contains("target"));
}

// Reads the same button three times, before, under and after the game menu; while covered it stays
// in the map as false, and closing the menu turns it true again.
TEST_F(DriverCommands, AButtonUnderAPopupIsNotInteractable) {
    constexpr const char* kMenu = "RootCanvas/GameplayArea/BottomPanel/Menu";
    Do("wait 2.5");
    EXPECT_EQ(Do("state")["buttons"][kMenu], true);
    Do("tapbutton Menu");
    Do("wait 0.5");
    const json buttons = Do("state")["buttons"];
    EXPECT_EQ(buttons[kMenu], false) << "the game menu lies over it";
    EXPECT_EQ(buttons["RootCanvas/GameMenu/Content/Panel/Body/NewGame"], true);
    Do("tapbutton Close");
    Do("wait 0.5");
    EXPECT_EQ(Do("state")["buttons"][kMenu], true);
}

TEST_F(DriverCommands, CardsAndTargetsThatDoNotExistAreErrors) {
    Do("wait 2.5");
    EXPECT_EQ(Do("tapcard", true).value("error", ""), "usage: tapcard CARD");
    // One mistake in each: a word too many, no such card, no target, no such card again, then
    // targets out of range or unknown. Columns run from 1 to 8, cells and homes from 1 to 4, so
    // col9, cell0 and home5 fall just outside.
    for (const char* command : {"state now", "tapcard ZZ", "dragcard AS", "dragcard XX col1", "dragcard AS col9",
                                "dragcard AS cell0", "dragcard AS home5", "dragcard AS nowhere"}) {
        const json answer = Do(command, true);
        EXPECT_EQ(answer.value("ok", true), false) << command;
        EXPECT_FALSE(answer.value("error", "").empty()) << command;
    }
    EXPECT_EQ(Do("state")["moves"], 0) << "nothing moved";
}

TEST_F(DriverCommands, DraggedCardGoesWhereItIsSentAndTheUndoButtonTakesItBack) {
    Do("wait 2.5");
    json state = Do("state");
    // An empty cell takes any card, so the drag is legal whichever card the deal put here.
    const std::string top = state["columns"][0].back();
    Do("dragcard " + top + " cell1");
    state = Do("state");
    EXPECT_EQ(state["freecells"][0], top);
    EXPECT_EQ(state["moves"], 1);
    EXPECT_EQ(state["buttons"]["RootCanvas/GameplayArea/BottomPanel/Undo"], true);
    Do("tapnode RootCanvas/GameplayArea/BottomPanel/Undo");
    Do("wait 0.3");
    state = Do("state");
    EXPECT_EQ(state["columns"][0].back(), top);
    // An undo counts as a move too: 1 for the drag and 1 for the undo make 2.
    EXPECT_EQ(state["moves"], 2);
}

}  // namespace
