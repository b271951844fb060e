/*
 * Builds the theme menu popup from top to bottom: the gold amount, a grid of table backgrounds and
 * a grid of card designs, both made from the themes in GameConfig. A running height is passed
 * down, as AddGrid returns where its last row ends and the next heading is placed from there. The
 * MenuDesign component receives the gold label, the two grid parents, the sound and the templates
 * for marks and popups. Those templates are stored here and not run, so price tags, selection
 * marks and messages do not exist until something builds them.
 */
#include "game/screens/DesignMenu.h"

#include <string>
#include <type_traits>

#include "engine/core/Node.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/ButtonClickMethods.h"
#include "game/app/GameConfig.h"
#include "game/menus/MenuDesign.h"
#include "game/interface/PopUp.h"
#include "game/interface/ThemeBuyConfirmation.h"
#include "game/menus/ThemeItem_Background.h"
#include "game/menus/ThemeItem_Card.h"
#include "game/screens/Authoring.h"
#include "game/screens/Palette.h"
#include "game/screens/PopupBuilder.h"

using engine::Color;
using engine::Node;
using engine::Vec2;
using PopupBuilder::ButtonStyle;

namespace {

constexpr Vec2 kPanelSize{1080, 1880};
// Backgrounds keep the screen's shape; card designs the shape of their fanned preview.
constexpr Vec2 kBackgroundItem{204, 300};
// From middle to middle of neighbouring columns. Four backgrounds take 3 * 240 + 204 = 924 of the
// panel's 1080, with 36 between them.
constexpr float kBackgroundPitch = 240;
constexpr Vec2 kCardItem{300, 280};
// Three card designs take 2 * 330 + 300 = 960, with 30 between them.
constexpr float kCardPitch = 330;
constexpr float kCaptionHeight = 44;  // the theme's name under its picture
// Added to picture and caption, it makes the step from row to row: 300 + 44 + 18 = 362 for
// backgrounds.
constexpr float kRowGap = 18;
constexpr Vec2 kMessagePanel{920, 600};
const Color kHeading{0.36f, 0.38f, 0.40f, 1};
const Color kShadow{0, 0, 0, 0.28f};

engine::Template PriceTemplate() {
    return {"Price", [](Node* parent) {
                Node* tag = Authoring::Place(parent, "Price", {0.5f, 0}, {0, 40}, {204, 64});
                auto* pill = Authoring::AddImage(tag, Authoring::ContentSprite("ui/raised_button.png", {56, 56, 56, 56}),
                                                 {0.08f, 0.10f, 0.12f, 0.82f}, false);
                pill->type = engine::Image::Type::Sliced;
                // The coin and the trophy below share one spot, so the tag reads properly with
                // just one of them showing.
                Authoring::AddImage(Authoring::Place(tag, "Icon", {0.5f, 0.5f}, {-66, 1}, {46, 46}),
                                    Authoring::ContentSprite("ui/icon_gold.png"), Color::White(), false);
                // Wins are counted under the trophy, as the main menu counts them: no word to
                // translate or to inflect.
                Authoring::AddImage(Authoring::Place(tag, "WinsIcon", {0.5f, 0.5f}, {-66, 1}, {46, 46}),
                                    Authoring::ContentSprite("ui/icon_trophy.png"), Palette::kGold, false);
                Authoring::AddText(Authoring::Place(tag, "Text", {0.5f, 0.5f}, {0, 2}, {150, 60}), "", 36,
                                   Color::White(), engine::TextAnchor::MiddleCenter, true);
                return tag;
            }};
}

engine::Template SelectedTemplate() {
    return {"Selected", [](Node* parent) {
                Node* mark = Authoring::Stretch(parent, "Selected");
                Node* frame = Authoring::Stretch(mark, "Frame");
                frame->StretchToParent(-12, -12, -12, -12);
                Authoring::AddImage(frame, Authoring::ContentSprite("ui/highlight.png"), Palette::kPrimary, false);
                // Sits on the top right corner: centred 14 inside and 72 wide, it sticks out by
                // 22. Like the frame it takes no touches, so the mark does not block clicks on
                // what it covers.
                Node* badge = Authoring::Place(mark, "Badge", {1, 1}, {-14, -14}, {72, 72});
                Authoring::AddImage(badge, Authoring::ContentSprite("ui/button.png"), Palette::kPrimary, false);
                Authoring::AddImage(Authoring::Place(badge, "Tick", {0.5f, 0.5f}, {0, 0}, {50, 50}),
                                    Authoring::ContentSprite("ui/icon_check.png"), Color::White(), false);
                return mark;
            }};
}

engine::Template ConfirmationTemplate() {
    return {"ThemeBuyConfirmation", [](Node* parent) {
                PopupBuilder::Frame frame = PopupBuilder::Build(parent, "ThemeBuyConfirmation", kMessagePanel,
                                                                N_("New theme"), false);
                // There is no close button, so a touch outside is the way to leave without
                // answering.
                frame.popup->_touchOutsideToRemove = true;
                auto* confirmation = frame.root->AddComponent<ThemeBuyConfirmation>();
                confirmation->message = PopupBuilder::AddLabel(frame.body, "Message", {0, 80},
                                                               {kMessagePanel.x - 120, 220}, "", Palette::kBodySize,
                                                               Palette::kBody);
                const Vec2 size{360, Palette::kButtonHeight};
                PopupBuilder::AddButton(frame.body, "No", {-200, -140}, size, N_("No"), ButtonStyle::Secondary)
                    ->onClick.Subscribe([confirmation] { confirmation->OnButtonPressed_No(); });
                PopupBuilder::AddButton(frame.body, "Yes", {200, -140}, size, N_("Yes"))
                    ->onClick.Subscribe([confirmation] { confirmation->OnButtonPressed_Yes(); });
                return frame.root;
            }};
}

engine::Template MessageTemplate(const std::string& name, const std::string& title) {
    return {name, [name, title](Node* parent) {
                PopupBuilder::Frame frame = PopupBuilder::Build(parent, name, kMessagePanel, title, true);
                frame.popup->_touchOutsideToRemove = true;
                PopupBuilder::AddLabel(frame.body, "Message", {0, 80}, {kMessagePanel.x - 120, 220}, "",
                                       Palette::kBodySize, Palette::kBody);
                // The handler takes the popup pointer by value, since the local frame is gone by
                // the time OK is pressed.
                PopUp* popup = frame.popup;
                PopupBuilder::AddButton(frame.body, "OK", {0, -140}, {420, Palette::kButtonHeight}, N_("OK"))
                    ->onClick.Subscribe([popup] { popup->ClosePopup(); });
                return frame.root;
            }};
}

// A button showing a theme's picture with its name under it; a background gets a soft shadow
// (a card design's preview has its own).
template <class Item>
Item* AddItem(Node* parent, const std::string& name, const std::string& caption, Vec2 position, Vec2 size,
              float pitch) {
    if constexpr (std::is_same_v<Item, ThemeItem_Background>) {
        // Created before the item, so it lies beneath it. Being 24 larger and shifted by 4 and -8,
        // it shows 8 on the left, 16 on the right, 4 above and 20 below. It is a sibling of the
        // item, so a background adds two children to the grid's parent.
        Node* shadow = Authoring::Place(parent, name + " Shadow", {0.5f, 0.5f}, {position.x + 4, position.y - 8},
                                        {size.x + 24, size.y + 24});
        Authoring::AddImage(shadow, Authoring::ContentSprite("ui/panel.png"), kShadow, false);
    }
    Node* node = Authoring::Place(parent, name, {0.5f, 0.5f}, position, size);
    Authoring::AddImage(node, nullptr);
    node->AddComponent<engine::Button>()->onClick.Subscribe([] { ButtonClickMethods::PlaySound_MenuClick(); });
    // The caption's middle is 26 below the picture's lower edge. It may be wider than the picture,
    // 228 against 204 for a background, and still keeps 12 clear of its neighbour.
    Authoring::AddText(Authoring::Place(node, "Name", {0.5f, 0}, {0, -kCaptionHeight / 2 - 4}, {pitch - 12, kCaptionHeight}),
                       caption, 24, Palette::kBody, engine::TextAnchor::MiddleCenter, true);
    return node->AddComponent<Item>();
}

// Items in rows of `columns`, the first row's middle at `top`; returns the last row's bottom.
template <class Item, class Theme>
float AddGrid(Node* parent, const std::vector<std::shared_ptr<Theme>>& themes, int columns, Vec2 size,
              float pitch, float top) {
    for (std::size_t i = 0; i < themes.size(); ++i) {
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        // Columns are spread evenly about the middle: four at a pitch of 240 sit at -360, -120,
        // 120 and 360. A last row that is not full still starts at the left.
        const Vec2 at{(column - (columns - 1) / 2.0f) * pitch, top - row * (size.y + kCaptionHeight + kRowGap)};
        // The theme is set after the item is built, so an item cannot read it while its component
        // is being added.
        AddItem<Item>(parent, themes[i]->name, themes[i]->caption, at, size, pitch)->theme = themes[i];
    }
    // Rounds up: 9 themes in 4 columns make 3 rows.
    const int rows = static_cast<int>((themes.size() + columns - 1) / columns);
    // From the first row's middle down to the last row's, then half a picture and its caption.
    // Three rows of backgrounds end 2 * 362 + 150 + 44 = 918 below `top`. The figure holds for one
    // theme or more.
    return top - (rows - 1) * (size.y + kCaptionHeight + kRowGap) - size.y / 2 - kCaptionHeight;
}

engine::Text* AddHeading(Node* parent, const std::string& name, float y, const std::string& text) {
    return PopupBuilder::AddLabel(parent, name, {0, y}, {kPanelSize.x - 120, 60}, text, 40, kHeading, true);
}

}  // namespace

engine::Template DesignMenu::Template() {
    return {"MenuDesign", [](Node* parent) {
                PopupBuilder::Frame frame = PopupBuilder::Build(parent, "MenuDesign", kPanelSize, N_("Themes"), true);
                // Browsing the themes costs no points: the game clock waits.
                frame.popup->pauseEverything = true;
                auto* menu = frame.root->AddComponent<MenuDesign>();
                Node* body = frame.body;
                // Positions are taken from the body's middle, so its top edge is at half its
                // height; Build must have set the size by now.
                const float bodyTop = body->SizeDelta().y / 2;

                Node* goldRow = Authoring::Place(body, "Gold", {0.5f, 0.5f}, {0, bodyTop - 40}, {300, 80});
                auto* pill = Authoring::AddImage(goldRow, Authoring::ContentSprite("ui/raised_button.png", {56, 56, 56, 56}),
                                                 Palette::kRow, false);
                pill->type = engine::Image::Type::Sliced;
                Authoring::AddImage(Authoring::Place(goldRow, "Icon", {0, 0.5f}, {48, 2}, {60, 60}),
                                    Authoring::ContentSprite("ui/icon_gold.png"), Color::White(), false);
                menu->goldLabel = Authoring::AddValueText(Authoring::Place(goldRow, "Amount", {0.5f, 0.5f}, {30, 2}, {200, 70}),
                                                     "0", 44, Palette::kTitle, engine::TextAnchor::MiddleCenter, true);

                const GameConfig* config = GameConfig::Instance();
                float y = bodyTop - 130;
                AddHeading(body, "Backgrounds Heading", y, N_("Table"));
                // Stretched over the body, so both have the same middle and `y` means the same in
                // either.
                menu->backgroundsParent = Authoring::Stretch(body, "Backgrounds");
                // Passes the middle of the first row: 50 from the heading's middle down to the
                // picture's top, then half a picture. The returned bottom places the cards.
                y = AddGrid<ThemeItem_Background>(menu->backgroundsParent, config->backgroundThemes, 4,
                                                  kBackgroundItem, kBackgroundPitch,
                                                  y - 50 - kBackgroundItem.y / 2);
                y -= 70;
                AddHeading(body, "Cards Heading", y, N_("Cards"));
                menu->cardsParent = Authoring::Stretch(body, "Cards");
                // Nothing follows the cards, so the returned bottom is dropped.
                AddGrid<ThemeItem_Card>(menu->cardsParent, config->cardsThemes, 3, kCardItem, kCardPitch,
                                        y - 50 - kCardItem.y / 2);

                menu->priceTemplate = PriceTemplate();
                menu->selectedTemplate = SelectedTemplate();
                menu->confirmationTemplate = ConfirmationTemplate();
                menu->errorNoGoldTemplate = MessageTemplate("ErrorNoGold", N_("Not enough gold"));
                menu->errorNoWinsTemplate = MessageTemplate("ErrorNoWins", N_("Not enough wins"));
                menu->sfxThemeBought = Authoring::ContentSound("coins.wav");
                return frame.root;
            }};
}
