// The cover between two screens, as a player meets it: it lies over the whole screen from the
// press that leaves until the next screen is uncovered, and no touch reaches either screen
// beneath it.
#include "tests/e2e/HeadlessGame.h"

namespace {

constexpr const char* kCover = "Scene Fader/Cover";

class SceneFade : public HeadlessGame {
protected:
    SceneFade() : HeadlessGame(HeadlessGameSetup::FromTheMainMenu()) {}

    std::vector<std::string> PopupNames() {
        std::vector<std::string> names;
        const json state = Do("state");
        for (const json& p : state["popups"]) names.push_back(p["name"]);
        return names;
    }
};

TEST_F(SceneFade, TheCoverTakesEveryTouchWhileItCoversAndUncovers) {
    Do("frames 2");
    Do("tapbutton Play");
    // Covering (12 frames): the main menu is still there, and every button of it lies under the cover.
    Do("frames 1");
    for (const char* button : {"Themes", "Settings", "Play"}) {
        const json answer = Do(std::string("tapbutton ") + button, true);
        EXPECT_FALSE(answer.value("ok", true)) << button << " is pressed through the cover";
        EXPECT_EQ(answer.value("error", ""), std::string("every button '") + button + "' is covered");
    }
    // A touch anywhere lands on the cover, its corners as well as its middle.
    EXPECT_EQ(Do("tapnode RootCanvas/Menu/Themes")["hit"], kCover);
    Do("tap 2 2");
    Do("tap 1150 2046");
    ASSERT_EQ(Do("state")["scene"], "Main");
    EXPECT_EQ(PopupNames(), std::vector<std::string>{}) << "a popup opened over the leaving menu";

    // Uncovering: the table is loaded, its tutorial opens under the cover and cannot be touched yet.
    for (int frame = 0; frame < 12 && Do("state")["scene"] != "Game"; ++frame) Do("frames 1");
    Do("frames 2");
    ASSERT_EQ(PopupNames(), std::vector<std::string>{"Tutorial"});
    const std::string next = "RootCanvas/Tutorial/Content/Panel/Body/Next";
    EXPECT_EQ(Do("tapnode " + next)["hit"], kCover);
    EXPECT_FALSE(Do("tapbutton Next", true).value("ok", true)) << "the new screen is touched before it is uncovered";

    // Once the cover has gone, the same button answers.
    Do("wait 0.5");
    EXPECT_EQ(Do("tapnode " + next)["hit"], next);
}

}  // namespace
