/*
 * Builds the game menu, the pause menu, the settings, the language list and the tutorial as popup
 * templates. Each builder makes a frame with PopupBuilder, attaches the components that do the
 * work to its root and connects the buttons to them. The handlers capture plain pointers to
 * components and popups of the same frame as the buttons. Where one window leads to another, it
 * closes first and the next opens from its closed callback, as from the game menu to the settings
 * and on to the language list.
 */
#include "game/screens/MenuTemplates.h"

#include "engine/core/Node.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/screens/ButtonClickMethods.h"
#include "game/app/GDManager.h"
#include "game/app/Languages.h"
#include "game/interface/CurrentLanguageLabel.h"
#include "game/interface/LanguageChooser.h"
#include "game/interface/LocalizedText.h"
#include "game/menus/MenuButtons.h"
#include "game/menus/MenuSettings.h"
#include "game/interface/PopUp.h"
#include "game/interface/ResetGoldAndWins.h"
#include "game/interface/SfxMusicOnOff.h"
#include "game/interface/SfxMusicSliders.h"
#include "game/interface/TutorialPages.h"
#include "game/screens/Authoring.h"
#include "game/screens/Palette.h"
#include "game/screens/DealNumberPopup.h"
#include "game/screens/DifficultyChoice.h"
#include "game/screens/PopupBuilder.h"
#include "game/screens/StatisticsPopup.h"
#include "game/screens/TutorialIllustrations.h"

using engine::Node;
using engine::Vec2;
using PopupBuilder::ButtonStyle;

namespace {

// Width of the game and pause menus. The difficulty choice is sized from it: 860 - 100 = 760.
constexpr float kMenuWidth = 860;
constexpr float kMenuButtonWidth = 640;

// Closes `popup`, then opens the template once it has gone (one window at a time).
void CloseThenOpen(PopUp* popup, const engine::Template& next) {
    // Ignoring taps during the closing keeps a second tap from subscribing again, which would open
    // the next window twice.
    if (popup->PopupHiddingStarted()) return;
    // The template is copied into the callback, because the callers pass temporaries that are gone
    // by the time the popup has closed. Subscribing comes before ClosePopup so that the callback
    // is in place whenever the closing ends.
    popup->OnPopupClosedCallback.Subscribe([next](PopUp*) { PopUp::ShowPopup(next); });
    popup->ClosePopup();
}

// A switch row of the settings: its caption on the left (with a note under it, if any), the
// on/off picture on the right.
engine::Button* AddSwitchRow(Node* list, const std::string& name, const std::string& caption,
                             const std::string& note = "") {
    Node* row = list->CreateChild(name);
    // As tall as a finger's target, so that neighbouring switches do not share one.
    row->AddComponent<engine::LayoutElement>()->SetMinHeight(engine::Button::minimumTouchSize);
    // With no note, the caption gets one box 110 high at the row's middle. With a note, the
    // caption spans -10 to 50 and the note -54 to -10 about that middle, so the two meet without
    // overlapping. Both start 20 from the left edge (300 - 560 / 2).
    if (note.empty()) {
        Node* label = Authoring::Place(row, "Label", {0, 0.5f}, {300, 0}, {560, 110});
        Authoring::AddText(label, caption, Palette::kBodySize, Palette::kBody, engine::TextAnchor::MiddleLeft);
    } else {
        Node* label = Authoring::Place(row, "Label", {0, 0.5f}, {300, 20}, {560, 60});
        Authoring::AddText(label, caption, Palette::kBodySize, Palette::kBody, engine::TextAnchor::MiddleLeft);
        Node* noteLabel = Authoring::Place(row, "Note", {0, 0.5f}, {300, -32}, {560, 44});
        Authoring::AddText(noteLabel, note, Palette::kBodySize - 12, Palette::kBody, engine::TextAnchor::MiddleLeft);
    }
    Node* toggle = Authoring::Place(row, "Switch", {1, 0.5f}, {-100, 0}, {176, 96});
    // The row knows no state and begins with the on picture. The component that receives the
    // button also holds the on and off sprites, to show the real one.
    Authoring::AddImage(toggle, Authoring::ContentSprite("ui/toggle_on.png"));
    auto* button = toggle->AddComponent<engine::Button>();
    button->pressedScale = 0.97f;
    // The click sound is subscribed here for all switch rows; callers add the action as a further
    // handler.
    button->onClick.Subscribe([] { ButtonClickMethods::PlaySound_MenuClick(); });
    return button;
}

// A volume row: its label above a slider with a green fill and a round knob.
engine::Slider* AddSliderRow(Node* list, const std::string& name, engine::Text*& label) {
    Node* row = list->CreateChild(name);
    // A height of 170 keeps the knob clear of the label: the knob, 88 high and centred 50 above
    // the bottom, reaches 94, and the label's lower edge lies at 170 - 71 = 99.
    row->AddComponent<engine::LayoutElement>()->SetMinHeight(170);
    // The label goes back to the caller through the reference parameter, since the return value is
    // the slider. It starts empty.
    label = Authoring::AddValueText(Authoring::Place(row, "Label", {0.5f, 1}, {0, -36}, {800, 70}), "",
                                    Palette::kBodySize - 4, Palette::kBody, engine::TextAnchor::MiddleLeft);
    Node* track = Authoring::Place(row, "Slider", {0.5f, 0}, {0, 50}, {740, 26});
    auto* trackImage = Authoring::AddImage(track, Authoring::ContentSprite("ui/pill.png", {24, 24, 24, 24}),
                                           {0.80f, 0.79f, 0.75f, 1});
    trackImage->type = engine::Image::Type::Sliced;
    Node* fill = track->CreateChild("Fill");
    auto* fillImage = Authoring::AddImage(fill, Authoring::ContentSprite("ui/pill.png", {24, 24, 24, 24}),
                                          Palette::kPrimary, false);
    fillImage->type = engine::Image::Type::Sliced;
    Node* knob = Authoring::Place(track, "Handle", {0, 0.5f}, {0, 0}, {88, 88});
    Authoring::AddImage(knob, Authoring::ContentSprite("ui/slider_knob.png"), engine::Color::White(), false);
    auto* slider = track->AddComponent<engine::Slider>();
    slider->fillRect = fill;
    slider->handleRect = knob;
    return slider;
}

// Makes a column that hangs from the top centre of the parent. The pivot moves to the top edge and
// the position is then set again, so it tells where the list's top lies and added height grows
// downwards: the settings list at -10 begins 10 below the top of the body. Rows are not stretched
// to fill spare height, as childForceExpandHeight is off.
Node* VerticalList(Node* parent, const std::string& name, Vec2 position, Vec2 size, float spacing) {
    Node* list = Authoring::Place(parent, name, {0.5f, 1}, position, size);
    list->SetPivot({0.5f, 1});
    list->SetAnchoredPosition(position);
    auto* layout = list->AddComponent<engine::LayoutGroup>();
    layout->axis = engine::LayoutGroup::Axis::Vertical;
    layout->spacing = spacing;
    layout->childForceExpandHeight = false;
    return list;
}

}  // namespace

// New game, Restart and Main menu go to the MenuButtons component and leave it to deal with this
// popup; the other three close the popup and then open a window of their own.
engine::Template MenuTemplates::GameMenu() {
    return {"GameMenu", [](Node* parent) {
                PopupBuilder::Frame frame = PopupBuilder::Build(parent, "GameMenu", {kMenuWidth, 1342}, N_("Menu"), true);
                frame.popup->_touchOutsideToRemove = true;
                auto* menu = frame.root->AddComponent<MenuButtons>();
                // Right above the new game it sets.
                DifficultyChoice::Add(frame.body, {0, 488}, kMenuWidth - 100);
                // The handlers below pick the buttons by index, in the order of these entries, so
                // the two have to be changed together.
                const auto buttons = PopupBuilder::AddButtonColumn(
                    frame.body, 400, kMenuButtonWidth,
                    {{"NewGame", N_("New game")}, {"Restart", N_("Restart this deal")},
                     {"DealNumber", N_("Deal number"), ButtonStyle::Secondary},
                     {"Statistics", N_("Statistics"), ButtonStyle::Secondary},
                     {"Settings", N_("Settings"), ButtonStyle::Secondary}, {"MainMenu", N_("Main menu"), ButtonStyle::Secondary}});
                buttons[0]->onClick.Subscribe([menu] { menu->OnButtonPressed_NewGame(); });
                buttons[1]->onClick.Subscribe([menu] { menu->OnButtonPressed_Restart(); });
                PopUp* popup = frame.popup;
                buttons[2]->onClick.Subscribe([popup] { CloseThenOpen(popup, DealNumberPopup::Template()); });
                buttons[3]->onClick.Subscribe([popup] { CloseThenOpen(popup, StatisticsPopup::Template()); });
                buttons[4]->onClick.Subscribe([popup] { CloseThenOpen(popup, Settings()); });
                buttons[5]->onClick.Subscribe([menu] { menu->OnButtonPressed_MainMenu(); });
                return frame.root;
            }};
}

// A shorter menu whose popup carries the pauseEverything flag. Unlike the game menu, it does not
// set _touchOutsideToRemove.
engine::Template MenuTemplates::PauseMenu() {
    return {"PauseMenu", [](Node* parent) {
                PopupBuilder::Frame frame = PopupBuilder::Build(parent, "PauseMenu", {kMenuWidth, 712}, N_("Paused"), false);
                frame.popup->pauseEverything = true;
                frame.popup->_showingStyle = frame.popup->_closingStyle = PopUp::AppearanceStyle::Slide_Top;
                // InCubic starts slowly and speeds up, so the panel gathers pace as it slides
                // away.
                frame.popup->_closingEase = engine::Ease::InCubic;
                auto* menu = frame.root->AddComponent<MenuButtons>();
                const auto buttons = PopupBuilder::AddButtonColumn(
                    frame.body, 226, kMenuButtonWidth,
                    {{"Resume", N_("Resume")}, {"Restart", N_("Restart"), ButtonStyle::Secondary},
                     {"MainMenu", N_("Main menu"), ButtonStyle::Secondary}});
                PopUp* popup = frame.popup;
                // Resume does no more than close the popup; the pause is tied to the popup's own
                // flag.
                buttons[0]->onClick.Subscribe([popup] { popup->ClosePopup(); });
                buttons[1]->onClick.Subscribe([menu] { menu->OnButtonPressed_Restart(); });
                buttons[2]->onClick.Subscribe([menu] { menu->OnButtonPressed_MainMenu(); });
                return frame.root;
            }};
}

// The rows appear in the order they are added to the list, while the components behind the
// switches and sliders sit on the frame's root. The volume switches and sliders are wired to each
// other, so a change to either pair has to keep the other in step.
engine::Template MenuTemplates::Settings() {
    return {"Settings", [](Node* parent) {
                PopupBuilder::Frame frame = PopupBuilder::Build(parent, "Settings", {980, 1866}, N_("Settings"), true);
                frame.popup->_touchOutsideToRemove = true;
                // The two slider rows, the two rows of 150 and the ten gaps of 6 take 700 of the
                // list's 1686, which leaves about 140 for each of the seven switch rows. Redo this
                // sum when adding a row.
                Node* list = VerticalList(frame.body, "List", {0, -10}, {840, 1686}, 6);

                auto* switches = frame.root->AddComponent<MenuSettings>();
                switches->spriteOn = Authoring::ContentSprite("ui/toggle_on.png");
                switches->spriteOff = Authoring::ContentSprite("ui/toggle_off.png");
                switches->autoHintButton = AddSwitchRow(list, "AutoHint", N_("Automatic hints"));
                switches->autoCompleteButton = AddSwitchRow(list, "AutoComplete", N_("Auto-complete"));
                switches->tapToMoveButton = AddSwitchRow(list, "TapToMove", N_("Tap to move"));
                switches->autoHintButton->onClick.Subscribe([switches] { switches->OnButtonPressed_AutoHint(); });
                switches->autoCompleteButton->onClick.Subscribe([switches] { switches->OnButtonPressed_AutoComplete(); });
                switches->tapToMoveButton->onClick.Subscribe([switches] { switches->OnButtonPressed_TapToMove(); });
                switches->winnableMarkButton = AddSwitchRow(list, "WinnableMark", N_("Show if still winnable"));
                switches->winnableMarkButton->onClick.Subscribe([switches] { switches->OnButtonPressed_WinnableMark(); });
                switches->relaxedModeButton = AddSwitchRow(list, "RelaxedMode", N_("Relaxed mode"), N_("No score, no clock"));
                switches->relaxedModeButton->onClick.Subscribe([switches] { switches->OnButtonPressed_RelaxedMode(); });

                auto* sound = frame.root->AddComponent<SfxMusicOnOff>();
                sound->spriteOn = switches->spriteOn;
                sound->spriteOff = switches->spriteOff;
                sound->sfxButton = AddSwitchRow(list, "Sound", N_("Sound effects"));
                sound->musicButton = AddSwitchRow(list, "Music", N_("Music"));

                auto* sliders = frame.root->AddComponent<SfxMusicSliders>();
                sliders->soundSlider = AddSliderRow(list, "SoundVolume", sliders->soundText);
                sliders->musicSlider = AddSliderRow(list, "MusicVolume", sliders->musicText);
                sliders->soundSlider->onValueChanged.Subscribe([sliders](float v) { sliders->OnSoundSliderChange(v); });
                sliders->musicSlider->onValueChanged.Subscribe([sliders](float v) { sliders->OnMusicSliderChange(v); });
                // The switches and the sliders show the same volumes: each follows the other.
                sound->sfxButton->onClick.Subscribe([sound, sliders] {
                    sound->OnSoundButtonPressed();
                    // The slider takes the volume as it stands after the switch, so the switch has
                    // to act first. Setting it without notification keeps the slider's own
                    // handlers from running in answer to the switch, and the labels therefore need
                    // the separate refresh.
                    sliders->soundSlider->SetValueWithoutNotify(GDManager::Instance()->SfxVolume());
                    sliders->RefreshLabels();
                });
                sound->musicButton->onClick.Subscribe([sound, sliders] {
                    sound->OnMusicButtonPressed();
                    sliders->musicSlider->SetValueWithoutNotify(GDManager::Instance()->musicVolume);
                    sliders->RefreshLabels();
                });
                // A second handler on the same event: the first passes the new value to the slider
                // component, this one brings the switches up to date. The value is ignored because
                // RefreshLabels takes none.
                sliders->soundSlider->onValueChanged.Subscribe([sound](float) { sound->RefreshLabels(); });
                sliders->musicSlider->onValueChanged.Subscribe([sound](float) { sound->RefreshLabels(); });

                // The language row: its caption, and a button that names the language in force.
                Node* languageRow = list->CreateChild("LanguageRow");
                languageRow->AddComponent<engine::LayoutElement>()->SetMinHeight(150);
                Authoring::AddText(Authoring::Place(languageRow, "Label", {0, 0.5f}, {210, 0}, {380, 110}), N_("Language"),
                                   Palette::kBodySize, Palette::kBody, engine::TextAnchor::MiddleLeft);
                engine::Button* language = PopupBuilder::AddButton(languageRow, "Language", {190, 0}, {400, 116}, "",
                                                                   ButtonStyle::Secondary);
                // The button's own LocalizedText is switched off so that it does not compete with
                // CurrentLanguageLabel for the same text. Both lookups rely on PopupBuilder naming
                // the label node "Label".
                language->GetNode()->Find("Label")->GetComponent<LocalizedText>()->SetEnabled(false);
                language->GetNode()->Find("Label")->AddComponent<CurrentLanguageLabel>();
                PopUp* popup = frame.popup;
                language->onClick.Subscribe([popup] { CloseThenOpen(popup, LanguageList()); });

                Node* reset = list->CreateChild("ResetRow");
                reset->AddComponent<engine::LayoutElement>()->SetMinHeight(150);
                auto* resetButton = PopupBuilder::AddButton(reset, "ResetGoldAndWins", {0, 0}, {740, 120},
                                                            N_("Reset gold and wins"), ButtonStyle::Danger);
                auto* resetter = reset->AddComponent<ResetGoldAndWins>();
                resetButton->onClick.Subscribe([resetter] { resetter->OnButtonPressed_Reset(); });
                return frame.root;
            }};
}

// A scrolling list of languages. The viewport clips and takes the drags, and the content inside it
// is what scrolls. LanguageChooser gets that content and a template for one row; no row is created
// here.
engine::Template MenuTemplates::LanguageList() {
    return {"LanguageList", [](Node* parent) {
                PopupBuilder::Frame frame = PopupBuilder::Build(parent, "LanguageList", {860, 1560}, N_("Language"), true);
                frame.popup->_touchOutsideToRemove = true;
                Node* viewport = Authoring::Place(frame.body, "Viewport", {0.5f, 0.5f}, {0, 20}, {760, 1300});
                viewport->AddComponent<engine::RectMask>();
                // The viewport's own picture takes the drags between the rows.
                Authoring::AddImage(viewport, engine::Sprite::White(), engine::Color::Clear());
                auto* scroll = viewport->AddComponent<engine::ScrollView>();
                // The content hangs from the top of the viewport and starts with a height of 0,
                // because it has no rows yet.
                Node* content = VerticalList(viewport, "Content", {0, 0}, {760, 0}, 16);
                scroll->content = content;
                auto* chooser = frame.root->AddComponent<LanguageChooser>();
                chooser->scrollContent = content;
                // A template inside the template: its builder gets the list as parent, and each
                // run adds one row. It leaves both texts empty and connects no click, so whoever
                // makes the rows has to supply them.
                chooser->buttonTemplate = {"LanguageButton", [](Node* list) {
                                               Node* row = list->CreateChild("Language");
                                               row->AddComponent<engine::LayoutElement>()->SetMinHeight(128);
                                               auto* face = Authoring::AddImage(
                                                   row, Authoring::ContentSprite("ui/raised_button.png",
                                                                                 {Palette::kButtonBorder, Palette::kButtonBorder,
                                                                                  Palette::kButtonBorder, Palette::kButtonBorder}),
                                                   Palette::kRow);
                                               face->type = engine::Image::Type::Sliced;
                                               auto* button = row->AddComponent<engine::Button>();
                                               button->targetGraphic = face;
                                               // Label starts 40 from the left edge and Native ends
                                               // 30 from the right edge, so the two texts sit at
                                               // opposite ends of the row.
                                               Authoring::AddValueText(Authoring::Place(row, "Label", {0, 0.5f}, {220, 4}, {360, 100}),
                                                                       "", Palette::kBodySize, Palette::kTitle,
                                                                       engine::TextAnchor::MiddleLeft, true);
                                               Authoring::AddValueText(Authoring::Place(row, "Native", {1, 0.5f}, {-200, 4}, {340, 100}),
                                                                       "", Palette::kBodySize - 6, Palette::kBody,
                                                                       engine::TextAnchor::MiddleRight);
                                               return row;
                                           }};
                return frame.root;
            }};
}

// Builds all pages at once, each stretched over the whole body, and hands them with the dots to
// TutorialPages, which Back and Next drive. The number of pages and dots follows from
// TutorialIllustrations::Pages().
engine::Template MenuTemplates::Tutorial() {
    return {"Tutorial", [](Node* parent) {
                PopupBuilder::Frame frame = PopupBuilder::Build(parent, "Tutorial", {1000, 1480}, N_("How to play"), false);
                auto* pages = frame.root->AddComponent<TutorialPages>();
                const auto& steps = TutorialIllustrations::Pages();
                for (std::size_t i = 0; i < steps.size(); ++i) {
                    Node* page = Authoring::Stretch(frame.body, "Page" + std::to_string(i + 1));
                    // Measured down from the page's top, the picture covers 30 to 570 and the text
                    // 600 to 930, with 30 between them.
                    Node* picture = Authoring::Place(page, "Picture", {0.5f, 1}, {0, -300}, {860, 540});
                    steps[i].draw(picture);
                    Authoring::AddText(Authoring::Place(page, "Text", {0.5f, 1}, {0, -765}, {840, 330}), steps[i].text,
                                       Palette::kBodySize, Palette::kBody);
                    pages->pages.push_back(page);
                }
                Node* dots = Authoring::Place(frame.body, "Dots", {0.5f, 0}, {0, 250}, {400, 30});
                for (std::size_t i = 0; i < steps.size(); ++i) {
                    // Centres the row of dots: with five pages x runs -96, -48, 0, 48, 96, with
                    // four -72, -24, 24, 72. The casts come before the arithmetic so that it is
                    // done in floats; in std::size_t the halving would drop the .5 and the first
                    // dots would wrap around to huge values instead of going negative.
                    const float x = (static_cast<float>(i) - (static_cast<float>(steps.size()) - 1) / 2) * 48;
                    Node* dot = Authoring::Place(dots, "Dot" + std::to_string(i + 1), {0.5f, 0.5f}, {x, 0}, {24, 24});
                    // Dots are pushed in the same order as the pages, so one index serves both.
                    pages->dots.push_back(Authoring::AddImage(dot, Authoring::ContentSprite("ui/button.png"),
                                                              Palette::kPrimary, false));
                }
                engine::Button* back = PopupBuilder::AddButton(frame.body, "Back", {-220, -570}, {380, Palette::kButtonHeight},
                                                               N_("Back"), ButtonStyle::Secondary);
                engine::Button* next = PopupBuilder::AddButton(frame.body, "Next", {220, -570}, {380, Palette::kButtonHeight},
                                                               N_("Next"));
                // The last page's caption on the same button.
                pages->nextLabel = next->GetNode()->Find("Label");
                // The button carries two caption nodes, and TutorialPages receives both. The
                // second has a name of its own, so looking up "Label" still finds the first.
                pages->lastLabel = PopupBuilder::AddLabel(next->GetNode(), "LastLabel", {0, 3}, {364, Palette::kButtonHeight},
                                                          N_("Let's play"), Palette::kButtonSize, Palette::kOnButton, true)
                                       ->GetNode();
                pages->backButton = back;
                pages->nextButton = next;
                back->onClick.Subscribe([pages] { pages->Back(); });
                next->onClick.Subscribe([pages] { pages->Next(); });
                return frame.root;
            }};
}
