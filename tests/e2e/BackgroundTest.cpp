// The app in the background (the desktop window minimised, the phone's home button): the
// game's clock, its time penalty and the automatic hint wait for it to come back.
#include "engine/tween/TweenRegistry.h"
#include "tests/e2e/HeadlessGame.h"
#include "tests/game/rules/TablePositions.h"

namespace {

using Background = HeadlessGame;

TEST_F(Background, ClockPenaltyAndAutomaticHintStandStillUntilTheAppComesBack) {
    Do("wait 2.5");
    Do("dragcard " + Do("state")["hint"]["card"].get<std::string>() + " " +
       Do("state")["hint"]["target"].get<std::string>());
    const json before = Do("state");
    Do("pause");
    Do("wait 40");  // past the automatic hint (12 s) and several penalties
    const json paused = Do("state");
    EXPECT_EQ(paused["time"], before["time"]);
    EXPECT_EQ(paused["score"], before["score"]);
    EXPECT_FALSE(engine::TweenRegistry::Current().IsTweening(GameManager::HINTS_ANIMATIONS_ID));
    EXPECT_EQ(paused["timeScale"], 1) << "the game's own time scale is left alone";

    Do("resume");
    Do("wait 13");
    const json back = Do("state");
    EXPECT_GT(back["time"].get<double>(), before["time"].get<double>() + 12);
    EXPECT_TRUE(engine::TweenRegistry::Current().IsTweening(GameManager::HINTS_ANIMATIONS_ID)) << "the hint runs again";
}

// A move that loses the game, then the app sent away before the verdict: the check waits with
// the rest of the table, and the loss is told once the app is back.
TEST_F(Background, TheStillWinnableCheckWaitsForTheAppToComeBack) {
    Do("wait 2.5");
    // Deal 1 some moves in: the 4 of spades into the last free cell loses it.
    Game().SetTable(TablePositions::Position(
        {"2D 7H QC 6H", "JC KS 7S TC AC JD 4S", "9S 8C 4H 7D 6S 2S 9D", "6D KC AS TD 8H 5S 8S", "4C 3D QS AD 3C",
         "9H 6C 5H 5C 3H", "5D KD 2C 9C 7C JH", "JS 4D KH TH TS QD"},
        {"8D", "3S", "QH", ""}, {"AH 2H"}));
    Game().SaveUndoState();
    for (int frame = 0; frame < 600 && Do("state")["winnable"] == "checking"; ++frame) Do("frames 1");
    Game().winnabilitySliceWork = 10;  // a check of many frames, as on a slow phone
    Do("dragcard 4S cell4");
    for (int frame = 0; frame < 60 && Do("state")["freecells"][3].is_null(); ++frame) Do("frames 1");
    ASSERT_EQ(Do("state")["winnable"], "checking") << "the verdict takes frames";

    Do("pause");
    Do("frames 600");
    json state = Do("state");
    EXPECT_EQ(state["winnable"], "checking");
    EXPECT_TRUE(state["popups"].empty()) << "no loss told in the background";

    Do("resume");
    for (int frame = 0; frame < 600 && Do("state")["popups"].empty(); ++frame) Do("frames 1");
    state = Do("state");
    EXPECT_EQ(state["winnable"], "no");
    ASSERT_FALSE(state["popups"].empty());
    EXPECT_EQ(state["popups"].back()["name"], "LostGame");
}

}  // namespace

// A game left for the main menu and taken up again is dealt again to where it was: from the
// deal's first frame the counters are its own, and the app sent away while the cards still
// fly comes back to the same figures (no fresh game's zeros that then jump).
TEST_F(Background, AResumedGameShowsItsOwnCountersWhileItsCardsAreDealt) {
    Do("wait 2.5");
    Do("dragcard " + Do("state")["hint"]["card"].get<std::string>() + " " +
       Do("state")["hint"]["target"].get<std::string>());
    Do("wait 3");
    const json left = Do("state");
    Do("tapbutton Menu");
    Do("wait 0.5");
    Do("tapbutton Main menu");
    Do("wait 1");
    Do("tapbutton Play");
    for (int frame = 0; frame < 120 && Do("state")["dealing"] != true; ++frame) Do("frames 1");
    Do("frames 5");  // the screen has started and its cards fly
    const json dealing = Do("state");
    ASSERT_EQ(dealing["dealing"], true);
    for (const char* label : {"RootCanvas/GameplayArea/TopBar/Score/Value", "RootCanvas/GameplayArea/TopBar/Moves/Value"})
        EXPECT_EQ(dealing["labels"].value(label, "none"), left["labels"].value(label, "none")) << label;
    EXPECT_EQ(dealing["score"], left["score"]);
    EXPECT_NEAR(dealing["time"].get<double>(), left["time"].get<double>(), 1.0);

    Do("pause");
    Do("wait 20");
    const json away = Do("state");
    EXPECT_EQ(away["score"], dealing["score"]) << "in the background";
    EXPECT_EQ(away["time"], dealing["time"]) << "in the background";
    Do("resume");
    Do("wait 3");
    const json back = Do("state");
    EXPECT_EQ(back["moves"], left["moves"]);
    EXPECT_EQ(back["columns"], left["columns"]);
}
