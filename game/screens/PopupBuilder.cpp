/*
 * Assembles popups and their parts from nodes, sliced pictures and texts, and wires the parts to
 * the components that drive them. Build makes the shell and returns its pieces in a Frame; a
 * template then fills frame.body through the Add functions, which hand back the node or component
 * that the caller goes on to configure. Positions count from the parent's centre with y upwards,
 * except for the close button, the segments and the statistic rows, which hang from a corner or an
 * edge. Nothing is kept between calls.
 */
#include "game/screens/PopupBuilder.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/ButtonClickMethods.h"
#include "game/interface/PopUp.h"
#include "game/interface/SegmentedChoice.h"
#include "game/screens/Authoring.h"
#include "game/screens/Palette.h"
#include "game/interface/FocusFrameMetrics.h"

using engine::Node;
using engine::Vec2;

namespace PopupBuilder {
namespace {

constexpr float kTitleBand = 150;

// One border serves all four sides, so the picture's corners must fit in a square of that many
// pixels.
engine::SpritePtr Sliced(const std::string& picture, float border) {
    return Authoring::ContentSprite(picture, {border, border, border, border});
}

engine::Color ColorOf(ButtonStyle style) {
    switch (style) {
        case ButtonStyle::Secondary: return Palette::kSecondary;
        case ButtonStyle::Danger: return Palette::kDanger;
        default: return Palette::kPrimary;
    }
}

// The keyboard's focus: a glowing frame just outside the button.
engine::Template FocusFrame() {
    // The button's face lies 8 units inside its rectangle; the frame a little outside it.
    return Authoring::FocusFrameTemplate("FocusFrame", "ui/focus_frame.png", uigen::FOCUS_FRAME_BUTTON_RADIUS, 14,
                                         Palette::kKeyboardFocus);
}

}  // namespace

// Works from the back to the front, since later siblings are drawn over earlier ones: backdrop,
// content, then the panel with its face, title and body. The PopUp is added to the root once these
// nodes exist, so that it can be given them. frame.title stays null for an empty title, and
// frame.closeButton when none is asked for; a caller that uses them must have asked for them.
Frame Build(Node* parent, const std::string& name, Vec2 panelSize, const std::string& title, bool withCloseButton) {
    Frame frame;
    frame.root = Authoring::Stretch(parent, name);
    Node* backdrop = Authoring::Stretch(frame.root, "Backdrop");
    auto* backdropImage = Authoring::AddImage(backdrop, engine::Sprite::White(), Palette::kBackdrop);
    Node* content = Authoring::Stretch(frame.root, "Content");
    frame.panel = Authoring::Place(content, "Panel", {0.5f, 0.5f}, {0, 0}, panelSize);
    AddPanelFace(frame.panel);

    // The body gives up the title's band and moves down by half of it, which keeps its lower edge
    // on the panel's. In a panel 600 high it is 450 high and centred at -75, so it reaches from
    // 150 down to -300.
    const float titleBand = title.empty() ? 0 : kTitleBand;
    if (!title.empty())
        frame.title = AddLabel(frame.panel, "Title", {0, panelSize.y / 2 - kTitleBand / 2 - 10},
                               {panelSize.x - 220, kTitleBand}, title, Palette::kTitleSize, Palette::kTitle, true);
    frame.body = Authoring::Place(frame.panel, "Body", {0.5f, 0.5f}, {0, -titleBand / 2},
                                  {panelSize.x, panelSize.y - titleBand});

    frame.popup = frame.root->AddComponent<PopUp>();
    frame.popup->_backgroundImage = backdropImage;
    frame.popup->_content = content;
    frame.popup->_panel = frame.panel;
    frame.popup->focusFrameTemplate = FocusFrame();
    // Played slowed down, at the popup's own pitches, as the generator wrote them for.
    frame.popup->_showingSound = Authoring::ContentSound("popup_open.wav");
    frame.popup->_closingSound = Authoring::ContentSound("popup_close.wav");
    if (withCloseButton) {
        // Centred 70 units in from the top right corner; being 96 across, it leaves 22 units to
        // either edge.
        Node* close = Authoring::Place(frame.panel, "Close", {1, 1}, {-70, -70}, {96, 96});
        Authoring::AddImage(close, Sliced("ui/raised_button.png", Palette::kButtonBorder), Palette::kSecondary)->type =
            engine::Image::Type::Sliced;
        Authoring::AddImage(Authoring::Place(close, "Icon", {0.5f, 0.5f}, {0, 2}, {60, 60}),
                            Authoring::ContentSprite("ui/icon_close.png"), engine::Color::White(), false);
        frame.closeButton = close->AddComponent<engine::Button>();
        // The handler outlives this call, so it captures the pointer itself and not the local
        // frame.
        PopUp* popup = frame.popup;
        frame.closeButton->onClick.Subscribe([popup] { popup->ClosePopup(); });
        frame.popup->_closeButton = frame.closeButton;
    }
    return frame;
}

// To be called before anything else is put on the panel, or the face would cover it. GameFinished
// also counts on the face being the panel's first child when it slips the confetti in above it.
Node* AddPanelFace(Node* panel) {
    // The picture reaches past the panel by its shadow margin, so the face is the panel's size.
    Node* face = Authoring::Stretch(panel, "Face");
    // Negative insets push each edge outwards: a panel of 960 x 780 gets a face of 1024 x 844.
    face->StretchToParent(-32, -32, -32, -32);
    auto* faceImage = Authoring::AddImage(face, Sliced("ui/rounded_panel.png", Palette::kPanelBorder), Palette::kPanel);
    faceImage->type = engine::Image::Type::Sliced;
    return face;
}

// The click sound is subscribed here, so a caller adds just its own action to onClick; subscribing
// the sound again would double it.
engine::Button* AddButton(Node* parent, const std::string& name, Vec2 position, Vec2 size, const std::string& caption,
                          ButtonStyle style) {
    Node* node = Authoring::Place(parent, name, {0.5f, 0.5f}, position, size);
    auto* face = Authoring::AddImage(node, Sliced("ui/raised_button.png", Palette::kButtonBorder), ColorOf(style));
    face->type = engine::Image::Type::Sliced;
    auto* button = node->AddComponent<engine::Button>();
    button->targetGraphic = face;
    button->normalColor = engine::Color::White();
    button->onClick.Subscribe([] { ButtonClickMethods::PlaySound_MenuClick(); });
    AddLabel(node, "Label", {0, 3}, {size.x - 16, size.y}, caption, Palette::kButtonSize, Palette::kOnButton, true);
    return button;
}

// The result keeps the order of the entries, and callers pick buttons by index, so reordering the
// entries means reordering the handlers too. An empty list gives an empty column.
std::vector<engine::Button*> AddButtonColumn(Node* parent, float top, float width,
                                             const std::vector<ColumnEntry>& entries) {
    std::vector<engine::Button*> buttons;
    // y is a button's centre, hence the half height under top. Each step down is 132 + 28 = 160: a
    // top of -179 gives centres at -245, -405 and -565.
    float y = top - Palette::kButtonHeight / 2;
    for (const ColumnEntry& entry : entries) {
        buttons.push_back(AddButton(parent, entry.name, {0, y}, {width, Palette::kButtonHeight}, entry.caption, entry.style));
        y -= Palette::kButtonHeight + kButtonColumnGap;
    }
    return buttons;
}

engine::Text* AddLabel(Node* parent, const std::string& name, Vec2 position, Vec2 size, const std::string& text,
                       int fontSize, engine::Color color, bool bold) {
    Node* node = Authoring::Place(parent, name, {0.5f, 0.5f}, position, size);
    return Authoring::AddText(node, text, fontSize, color, engine::TextAnchor::MiddleCenter, bold);
}

Node* AddBand(Node* parent, const std::string& name, Vec2 position, Vec2 size, engine::Color color) {
    Node* band = Authoring::Place(parent, name, {0.5f, 0.5f}, position, size);
    Authoring::AddImage(band, Sliced("ui/raised_button.png", Palette::kButtonBorder), color, false)->type =
        engine::Image::Type::Sliced;
    return band;
}

// Each caption is both the text of its segment and the name of its node, so changing the wording
// also renames the node.
SegmentedChoice* AddSegmentedChoice(Node* parent, const std::string& name, Vec2 position, Vec2 size,
                                    const std::vector<std::string>& captions, int fontSize) {
    constexpr float kInset = 10;
    Node* band = AddBand(parent, name, position, size, Palette::kRow);
    auto* choice = band->AddComponent<SegmentedChoice>();
    choice->chosenFace = Palette::kPrimary;
    choice->chosenText = Palette::kOnButton;
    choice->otherFace = engine::Color::Clear();
    choice->otherText = Palette::kBody;
    // The segments share what the inset leaves. A band 620 wide with three captions gives (620 -
    // 20) / 3 = 200 each, with centres at 110, 310 and 510 from the band's left edge.
    const float width = (size.x - 2 * kInset) / static_cast<float>(captions.size());
    for (std::size_t i = 0; i < captions.size(); ++i) {
        Node* node = Authoring::Place(band, captions[i], {0, 0.5f}, {kInset + width * (static_cast<float>(i) + 0.5f), 0},
                                      {width, size.y - 2 * kInset});
        auto* face = Authoring::AddImage(node, Sliced("ui/raised_button.png", Palette::kButtonBorder), choice->otherFace);
        face->type = engine::Image::Type::Sliced;
        auto* button = node->AddComponent<engine::Button>();
        button->targetGraphic = face;
        button->pressedScale = 0.97f;
        button->onClick.Subscribe([] { ButtonClickMethods::PlaySound_MenuClick(); });
        engine::Text* label = AddLabel(node, "Label", {0, 3}, {width - 8, size.y - 2 * kInset}, captions[i],
                                       fontSize, choice->otherText, true);
        choice->segments.push_back({button, face, label});
    }
    // Has to come after the loop, when the list of segments is complete. Until here all of them
    // wear the unchosen colours, the first one included.
    choice->Bind();
    return choice;
}

engine::Text* AddStatRow(Node* stats, const std::string& name, int index, const std::string& caption,
                         engine::Color valueColor) {
    // Measured down from the top edge of stats, to the row's centre. With rows of 104 and gaps of
    // 14, index 0 lies at -52, index 1 at -170 and index 5 at -642.
    const float y = -(kStatRowSize.y / 2 + static_cast<float>(index) * (kStatRowSize.y + kStatRowGap));
    Node* row = Authoring::Place(stats, name, {0.5f, 1}, {0, y}, kStatRowSize);
    Authoring::AddImage(row, Sliced("ui/raised_button.png", Palette::kButtonBorder), Palette::kRow, false)->type =
        engine::Image::Type::Sliced;
    // The group covers the band, the caption and the value together, and lets touches pass through
    // the row.
    row->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    // The caption spans 40 to 560 of the row's 860 units and the value 580 to 820, so the two stay
    // 20 apart.
    Authoring::AddText(Authoring::Place(row, "Caption", {0, 0.5f}, {300, 4}, {520, kStatRowSize.y}), caption,
                       Palette::kBodySize, Palette::kBody, engine::TextAnchor::MiddleLeft);
    // The value sits directly under the row; GameFinished relies on this when it reaches the row
    // through the label's parent.
    return Authoring::AddValueText(Authoring::Place(row, "Value", {1, 0.5f}, {-160, 4}, {240, kStatRowSize.y}), "0",
                                   50, valueColor, engine::TextAnchor::MiddleRight, true);
}

}  // namespace PopupBuilder
