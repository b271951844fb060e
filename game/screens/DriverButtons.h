#pragma once
// The driver's view of buttons: what a player reads on one, and the one a label names.
#include <string>

#include <nlohmann/json.hpp>

namespace engine { class Button; class HeadlessDriver; class Node; }
class PopUp;

namespace DriverButtons {
// The text of the first active label in the button's subtree, else of the "Label" beside it
// (a switch's caption in its row), else its node's name.
std::string LabelOf(const engine::Button& button);
// {"name", "buttons": [labels of its active buttons], "focus": the keyboard's button or null}
nlohmann::json Describe(const PopUp& popup);
// The same for a modal window that is not a popup (the consent screen).
nlohmann::json Describe(const engine::Node& window, const engine::Button* focused = nullptr);
// `tapbutton TEXT`: a tap on the centre of the topmost active button labelled TEXT, or whose
// path ends with TEXT; an error when none is, or when each is covered.
void Register(engine::HeadlessDriver& driver);
}  // namespace DriverButtons
