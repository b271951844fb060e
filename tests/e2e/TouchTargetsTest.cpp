// On the phone layout every control a finger presses takes a touch at least 48 dp across in
// each direction about its centre, without a neighbour taking it instead.
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/interface/PopUp.h"
#include "tests/e2e/HeadlessGame.h"

namespace {

class TouchTargets : public HeadlessGame {
protected:
    TouchTargets() : HeadlessGame(HeadlessGameSetup::FromTheMainMenu()) {}

    // The buttons of the topmost popup, or of the screen when none is open, that a finger
    // could press at their centre; each must also be reached half a target from its centre.
    void Check(const std::string& where, std::vector<std::string>& faults) {
        const std::vector<PopUp*> open = PopUp::OpenPopups();
        engine::Node* root = open.empty() ? app.GetEngine().Scenes().ActiveScene()->Root() : open.back()->GetNode();
        const float pixelsPerDp = engine::Canvas::ScreenSize().x / 360.0f;  // a phone 360 dp wide
        const float reach = 24 * pixelsPerDp - 1;
        int checked = 0;
        for (engine::Button* button : root->GetComponentsInChildren<engine::Button>()) {
            engine::Node* node = button->GetNode();
            const engine::Vec2 centre = node->WorldRect().Center();
            auto reaches = [&](engine::Vec2 at) {
                engine::Node* hit = app.Events().HitTest(at);
                return hit && hit->IsChildOf(node);
            };
            if (!button->IsInteractableInHierarchy() || !reaches(centre)) continue;
            ++checked;
            for (const engine::Vec2 offset : {engine::Vec2{reach, 0}, {-reach, 0}, {0, reach}, {0, -reach}})
                if (!reaches(centre + offset)) {
                    faults.push_back(where + ": " + node->Path());
                    break;
                }
        }
        EXPECT_GT(checked, 0) << where;
    }
};

TEST_F(TouchTargets, EveryControlIsAFingerWideOnThePhoneLayout) {
    Do("resize 1080 1920");
    Do("wait 1");
    std::vector<std::string> faults;
    const struct {
        const char* where;
        std::vector<std::string> open;
    } places[] = {
        {"the main menu", {}},
        {"the settings", {"tapbutton Settings"}},
        {"the statistics", {"tapbutton Statistics"}},
        {"the tutorial", {"tapbutton How to play"}},
    };
    for (const auto& place : places) {
        for (const std::string& command : place.open) Do(command);
        Do("wait 1");
        Check(place.where, faults);
        while (!PopUp::OpenPopups().empty()) {
            Do("key back");
            Do("wait 0.6");
        }
    }
    GDManager::Instance()->tutorialShown = true;
    Do("tapbutton Play");
    Do("wait 1");
    Check("the new game popup", faults);
    Do("tapbutton Play");  // the popup's, on top
    Do("wait 3");
    Check("the table", faults);
    for (const char* popup : {"Menu", "Deal number"}) {
        Do("tapbutton Menu");
        Do("wait 1");
        if (std::string(popup) != "Menu") {
            Do(std::string("tapbutton ") + popup);
            Do("wait 1");
        }
        Check(popup, faults);
        while (!PopUp::OpenPopups().empty()) {
            Do("key back");
            Do("wait 0.6");
        }
    }
    std::string listed;
    for (const std::string& fault : faults) listed += "\n" + fault;
    EXPECT_TRUE(faults.empty()) << faults.size() << " controls are smaller than a finger:" << listed;
}

}  // namespace
