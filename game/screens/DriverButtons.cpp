/*
 * Finds buttons the way a player would, by what is read on them and by what lies on top, and
 * presses them through the headless driver. The `tapbutton` command walks the drawn buttons from
 * top to bottom, keeps those whose label or path fits, and taps the first one that a hit test at
 * its centre really reaches. The same labels serve the descriptions of popups and windows, so a
 * label read there can be handed to `tapbutton`.
 */
#include "game/screens/DriverButtons.h"

#include <algorithm>

#include "engine/app/HeadlessDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/interface/PopUp.h"

using engine::HeadlessDriver;
using nlohmann::json;

namespace {

// Active buttons from the bottom of the drawing to its top.
std::vector<engine::Button*> ButtonsInDrawOrder() {
    std::vector<engine::Button*> buttons;
    for (const engine::DrawItem& item : engine::DrawOrder::Collect(engine::Engine::Current().Scenes())) {
        engine::Node* node = item.graphic->GetNode();
        auto* button = node->GetComponentInParent<engine::Button>();
        // A button's face, icon and caption are separate graphics that lead to the same button, so
        // it is kept once, at the place of its lowest graphic.
        if (button && button->IsActiveAndEnabled() && std::ranges::find(buttons, button) == buttons.end())
            buttons.push_back(button);
    }
    return buttons;
}

bool Names(const engine::Button& button, const std::string& text) {
    if (DriverButtons::LabelOf(button) == text) return true;
    const std::string path = button.GetNode()->Path();
    // The slash makes the match begin at a whole node name: "Undo" fits "BottomPanel/Undo" but not
    // "BottomPanel/BigUndo".
    return path == text || (path.size() > text.size() && path.ends_with("/" + text));
}

}  // namespace

std::string DriverButtons::LabelOf(const engine::Button& button) {
    if (auto* label = button.GetNode()->GetComponentInChildren<engine::Text>()) return label->PlainText();
    // A switch reads by the caption beside it in its row.
    if (engine::Node* row = button.GetNode()->Parent())
        if (engine::Node* caption = row->Find("Label"))
            if (auto* text = caption->GetComponent<engine::Text>()) return text->PlainText();
    return button.GetNode()->Name();
}

json DriverButtons::Describe(const PopUp& popup) { return Describe(*popup.GetNode(), popup.FocusedButton()); }

json DriverButtons::Describe(const engine::Node& window, const engine::Button* focused) {
    json buttons = json::array();
    for (engine::Button* b : window.GetComponentsInChildren<engine::Button>()) buttons.push_back(LabelOf(*b));
    return {{"name", window.Name()}, {"buttons", buttons}, {"focus", focused ? json(LabelOf(*focused)) : json()}};
}

void DriverButtons::Register(HeadlessDriver& driver) {
    driver.AddCommand("tapbutton", [&driver](const std::vector<std::string>& args) {
        if (args.empty()) throw HeadlessDriver::CommandError("usage: tapbutton TEXT");
        const std::string text = HeadlessDriver::Joined(args);
        const std::vector<engine::Button*> buttons = ButtonsInDrawOrder();
        bool named = false;
        // Going backwards meets the topmost button first. A covered match does not end the search,
        // since another button of the same label may still be within reach.
        for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
            if (!Names(**it, text)) continue;
            named = true;
            const engine::Vec2 centre = HeadlessDriver::CenterOf(*(*it)->GetNode());
            // The hit may be a caption or icon inside the button, hence the test for its subtree
            // and not for the button's node alone.
            engine::Node* hit = engine::EventSystem::Current()->HitTest(centre);
            if (!hit || !hit->IsChildOf((*it)->GetNode())) continue;  // covered: a popup over it
            // The tap may close the button's popup, and the button goes with it.
            const std::string path = (*it)->GetNode()->Path();
            driver.TapAt(centre);
            return json{{"tapped", path}};
        }
        throw HeadlessDriver::CommandError(named ? "every button '" + text + "' is covered"
                                                 : "no visible button '" + text + "'");
    });
}
