#pragma once
// The frame every popup of the app is built in: a dimming backdrop over the whole canvas, the
// content that the PopUp animates, and a rounded panel with a title and an optional close
// button. Templates fill the panel's body and set the PopUp's fields.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine { class Button; class Node; class Text; }
class PopUp;
class SegmentedChoice;

namespace PopupBuilder {

struct Frame {
    engine::Node* root = nullptr;   // carries the PopUp
    PopUp* popup = nullptr;
    engine::Node* panel = nullptr;  // the visible window
    engine::Node* body = nullptr;   // the panel's area under the title
    engine::Text* title = nullptr;
    engine::Button* closeButton = nullptr;
};

enum class ButtonStyle { Primary, Secondary, Danger };

// A frame whose panel of `panelSize` (design units) is centred on the canvas. An empty title
// leaves the whole panel to the body.
Frame Build(engine::Node* parent, const std::string& name, engine::Vec2 panelSize, const std::string& title,
            bool withCloseButton);

// The rounded face of a panel, filling it (its shadow reaches past the panel's edges).
engine::Node* AddPanelFace(engine::Node* panel);

// A rounded button with a caption, centred at `position` from the centre of `parent`; it plays
// the menu click.
engine::Button* AddButton(engine::Node* parent, const std::string& name, engine::Vec2 position, engine::Vec2 size,
                          const std::string& caption, ButtonStyle style = ButtonStyle::Primary);
// A column of buttons of one width, top to bottom from `top` (from the centre of `parent`).
// Each button's node is named after its entry.
constexpr float kButtonColumnGap = 28;
struct ColumnEntry {
    std::string name;
    std::string caption;
    ButtonStyle style = ButtonStyle::Primary;
};
std::vector<engine::Button*> AddButtonColumn(engine::Node* parent, float top, float width,
                                             const std::vector<ColumnEntry>& entries);
// A text label centred at `position` from the centre of `parent`.
engine::Text* AddLabel(engine::Node* parent, const std::string& name, engine::Vec2 position, engine::Vec2 size,
                       const std::string& text, int fontSize, engine::Color color, bool bold = false);

// A rounded band of `size` centred at `position` from the centre of `parent`.
engine::Node* AddBand(engine::Node* parent, const std::string& name, engine::Vec2 position, engine::Vec2 size,
                      engine::Color color);
// A row of segments of `size` centred at `position` from the centre of `parent`, one per
// caption (English, translated, in bold of `fontSize`), the first one chosen.
SegmentedChoice* AddSegmentedChoice(engine::Node* parent, const std::string& name, engine::Vec2 position,
                                    engine::Vec2 size, const std::vector<std::string>& captions, int fontSize);

// A statistic row of a column of them in `stats`, the `index`th from its top: its caption on
// the left, its value (returned, "0" until set) on the right, with an opacity of its own so
// it can fade in.
constexpr engine::Vec2 kStatRowSize{860, 104};
constexpr float kStatRowGap = 14;
engine::Text* AddStatRow(engine::Node* stats, const std::string& name, int index, const std::string& caption,
                         engine::Color valueColor);

}  // namespace PopupBuilder
