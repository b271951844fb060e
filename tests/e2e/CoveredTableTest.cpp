// Whatever popup covers a game in play holds its clock, its time penalty and the automatic
// hint, as the pause popup does; once it closes they run on.
#include "engine/tween/TweenRegistry.h"
#include "game/interface/PopUp.h"
#include "tests/e2e/HeadlessGame.h"

namespace {

class CoveredTable : public HeadlessGame {
protected:
    void SetUp() override {
        Do("wait 2.5");  // the deal lands
    }
    static bool HintShown() { return engine::TweenRegistry::Current().IsTweening(GameManager::HINTS_ANIMATIONS_ID); }
};

TEST_F(CoveredTable, EveryPopupOverTheTableHoldsTheClockPenaltyAndHint) {
    const struct {
        const char* what;
        std::vector<std::string> open;
    } popups[] = {
        {"the game menu", {"tapbutton Menu"}},
        {"the settings", {"tapbutton Menu", "wait 1", "tapbutton Settings"}},
        {"the statistics", {"tapbutton Menu", "wait 1", "tapbutton Statistics"}},
        {"the deal-number popup", {"tapbutton Menu", "wait 1", "tapbutton Deal number"}},
    };
    for (const auto& popup : popups) {
        Do("key u");  // a fresh move re-arms the automatic hint
        Do("dragcard " + Do("state")["columns"][0].back().get<std::string>() + " cell1");
        Do("wait 1");
        for (const std::string& command : popup.open) Do(command);
        Do("wait 1");
        ASSERT_FALSE(PopUp::OpenPopups().empty()) << popup.what;
        const json covered = Do("state");
        Do("wait 30");
        const json after = Do("state");
        EXPECT_EQ(after["time"], covered["time"]) << popup.what;
        EXPECT_EQ(after["score"], covered["score"]) << popup.what << ": no time penalty";
        EXPECT_FALSE(HintShown()) << popup.what << ": no automatic hint behind it";
        while (!PopUp::OpenPopups().empty()) {
            Do("key back");
            Do("wait 1");
        }
        Do("wait 3");
        EXPECT_GT(Do("state")["time"].get<double>(), after["time"].get<double>() + 2) << popup.what << ": the clock runs on";
    }
}

}  // namespace
