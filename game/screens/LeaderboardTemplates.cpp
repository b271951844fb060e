/*
 * Builds the popups through which a player signs in, picks a board and pages through its ranking.
 * Each public function returns a template: a name with a builder that creates the nodes under the
 * given parent and returns their root. The builders attach a game component to the frame's root
 * and hand it the texts, buttons and containers it works with. They add no list rows themselves;
 * they pass on cell templates, whose rows take their width from the container they are put in.
 */
#include "game/screens/LeaderboardTemplates.h"

#include "engine/core/Node.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/leaderboards/AllLeaderboards.h"
#include "game/leaderboards/AllLeaderboards_Cell.h"
#include "game/leaderboards/DeletePlayer.h"
#include "game/leaderboards/PlayerName.h"
#include "game/leaderboards/SingleLeaderboard.h"
#include "game/leaderboards/SingleLeaderboard_Cell.h"
#include "game/screens/Authoring.h"
#include "game/screens/Palette.h"
#include "game/screens/PopupBuilder.h"

using engine::Node;
using engine::Vec2;
using PopupBuilder::ButtonStyle;

namespace {

// Goes into both sign-in inputs, so the name and the secret code share one limit.
constexpr int NAME_LIMIT = 20;
constexpr float ROW_HEIGHT = 64;

// A labelled input box centred at `y` of the body.
engine::InputField* AddInput(Node* body, const std::string& name, float y, const std::string& label,
                             const std::string& placeholder) {
    // The caption is centred 90 above the box: with y = 130 it spans 190 to 250 while the box
    // spans 75 to 185, which leaves 5 units between them.
    PopupBuilder::AddLabel(body, name + " Label", {0, y + 90}, {760, 60}, label, Palette::kBodySize, Palette::kBody);
    Node* box = Authoring::Place(body, name, {0.5f, 0.5f}, {0, y}, {760, 110});
    Authoring::AddImage(box, engine::Sprite::White(), Palette::kRow);
    auto* field = box->AddComponent<engine::InputField>();
    field->characterLimit = NAME_LIMIT;
    Node* text = Authoring::Place(box, "Text", {0.5f, 0.5f}, {0, 0}, {720, 110});
    // The typed text and the placeholder are two nodes of equal size on the same spot, so the hint
    // stands where the typing begins.
    field->textComponent = Authoring::AddText(text, "", Palette::kBodySize, Palette::kBody, engine::TextAnchor::MiddleLeft);
    Node* hint = Authoring::Place(box, "Placeholder", {0.5f, 0.5f}, {0, 0}, {720, 110});
    field->placeholder = Authoring::AddText(hint, placeholder, Palette::kBodySize, {0.5f, 0.5f, 0.5f, 1},
                                            engine::TextAnchor::MiddleLeft);
    return field;
}

// A column that stacks rows from its top.
Node* AddRows(Node* body, Vec2 position, Vec2 size) {
    Node* rows = Authoring::Place(body, "Content", {0.5f, 0.5f}, position, size);
    auto* layout = rows->AddComponent<engine::LayoutGroup>();
    // AllLeaderboards sizes its content for two rows and one gap of 12, so a new spacing here has
    // to be carried over to that height.
    layout->spacing = 12;
    layout->childForceExpandHeight = false;
    return rows;
}

// Adds one row to a stacked column and gives its height to the layout as the preferred height. The
// width is read from the parent once, at this moment, so the parent needs its final width before
// rows are made.
Node* AddRow(Node* parent, const std::string& name, float height) {
    Node* row = Authoring::Place(parent, name, {0.5f, 1}, {0, 0}, {parent->Size().x, height});
    row->AddComponent<engine::LayoutElement>()->preferredHeight = height;
    return row;
}

// A tappable board entry: the button's label starts empty, and the cell component receives its
// text. A tap goes to the cell's OnCellClicked; the captured cell sits on the row that holds the
// button.
engine::Template BoardCell() {
    return {"AllLeaderboards_Cell", [](Node* parent) {
                Node* row = AddRow(parent, "Board", Palette::kButtonHeight);
                engine::Button* button = PopupBuilder::AddButton(row, "Button", {0, 0}, {760, Palette::kButtonHeight}, "");
                auto* cell = row->AddComponent<AllLeaderboards_Cell>();
                cell->cellText = button->GetNode()->GetComponentInChildren<engine::Text>();
                button->onClick.Subscribe([cell] { cell->OnCellClicked(); });
                return row;
            }};
}

engine::Template RankingCell() {
    return {"SingleLeaderboard_Cell", [](Node* parent) {
                Node* row = AddRow(parent, "Row", ROW_HEIGHT);
                auto* cell = row->AddComponent<SingleLeaderboard_Cell>();
                cell->backgroundFrame = Authoring::AddImage(row, engine::Sprite::White(), Palette::kRow, false);
                const float width = parent->Size().x;
                auto text = [&](const char* name, float x, float w, engine::TextAnchor anchor, bool bold) {
                    // x is the left edge of a column, while the node is placed by its centre,
                    // hence the added w / 2. In a list 900 wide, Position runs from 16 to 126,
                    // Player from 130 to 610 and Score from 620 to 884, which leaves the same 16
                    // at both sides.
                    Node* n = Authoring::Place(row, name, {0, 0.5f}, {x + w / 2, 0}, {w, ROW_HEIGHT});
                    return Authoring::AddText(n, "", 36, Palette::kBody, anchor, bold);
                };
                cell->position = text("Position", 16, 110, engine::TextAnchor::MiddleLeft, true);
                cell->player = text("Player", 130, width - 420, engine::TextAnchor::MiddleLeft, false);
                cell->score = text("Score", width - 280, 264, engine::TextAnchor::MiddleRight, true);
                return row;
            }};
}

// The row for a board with no results. It is two rows high, 128, because its text has two lines.
engine::Template EmptyRankingCell() {
    return {"SingleLeaderboard_Empty", [](Node* parent) {
                Node* row = AddRow(parent, "Empty", 2 * ROW_HEIGHT);
                Authoring::AddText(row, N_("Nobody is on this board yet.\nWin a game to be the first!"), 38, Palette::kBody);
                return row;
            }};
}

}  // namespace

engine::Template LeaderboardTemplates::PlayerName() {
    return {"PlayerName", [](Node* parent) {
                auto frame = PopupBuilder::Build(parent, "PlayerName", {920, 1040}, N_("Leaderboards"), true);
                PopupBuilder::AddLabel(frame.body, "Intro", {0, 330}, {800, 140},
                                       N_("Choose a player name and a secret code.\nThe code lets you sign in again."), 36,
                                       Palette::kBody);
                // The leading :: picks the component class; the bare name would find the template
                // function of this namespace.
                auto* component = frame.root->AddComponent<::PlayerName>();
                component->playerInput = AddInput(frame.body, "Player Input", 130, N_("Player name"), N_("Your name"));
                component->secretInput = AddInput(frame.body, "Secret Input", -110, N_("Secret code"), N_("Secret code"));
                component->secretInput->hideCharacters = true;
                component->okButton = PopupBuilder::AddButton(frame.body, "Button Ok", {0, -330},
                                                              {420, Palette::kButtonHeight}, N_("OK"));
                return frame.root;
            }};
}

engine::Template LeaderboardTemplates::AllLeaderboards() {
    return {"AllLeaderboards", [](Node* parent) {
                auto frame = PopupBuilder::Build(parent, "AllLeaderboards", {920, 1180}, N_("Leaderboards"), true);
                auto* list = frame.root->AddComponent<::AllLeaderboards>();
                list->player = PopupBuilder::AddLabel(frame.body, "Player", {0, 400}, {800, 70}, "", Palette::kBodySize,
                                                      Palette::kTitle, true);
                // Room for two board rows and the gap of 12 between them. A third board needs a
                // taller container, and the buttons below moved down.
                list->content = AddRows(frame.body, {0, 190}, {760, 2 * Palette::kButtonHeight + 12});
                list->cellTemplate = BoardCell();
                // One component serves the whole account panel: sharing, signing out and removing
                // the account.
                auto* account = frame.root->AddComponent<DeletePlayer>();
                account->shareButton = PopupBuilder::AddButton(frame.body, "Button Share Results", {0, -60},
                                                               {840, Palette::kButtonHeight}, "",
                                                               ButtonStyle::Secondary);
                account->shareLabel = account->shareButton->GetNode()->GetComponentInChildren<engine::Text>();
                account->signoutButton = PopupBuilder::AddButton(frame.body, "Button Sign Out", {0, -210},
                                                                 {720, Palette::kButtonHeight}, N_("Sign out"),
                                                                 ButtonStyle::Secondary);
                account->removeAccountButton = PopupBuilder::AddButton(frame.body, "Button Remove Account", {0, -360},
                                                                       {720, Palette::kButtonHeight}, N_("Remove account"),
                                                                       ButtonStyle::Danger);
                return frame.root;
            }};
}

engine::Template LeaderboardTemplates::SingleLeaderboard() {
    return {"SingleLeaderboard", [](Node* parent) {
                auto frame = PopupBuilder::Build(parent, "SingleLeaderboard", {1000, 1760}, N_("Leaderboard"), true);
                auto* board = frame.root->AddComponent<::SingleLeaderboard>();
                board->title = frame.title;
                board->content = AddRows(frame.body, {0, 90}, {900, 1300});
                // Sixteen rows of 64 with fifteen gaps of 12 take 1024 + 180 = 1204, which fits
                // the content's height of 1300. Redo this sum before changing the page size, the
                // row height or the spacing.
                board->rowsPerPage = 16;
                board->previousButton = PopupBuilder::AddButton(frame.body, "Button Previous", {-230, -650},
                                                                {400, Palette::kButtonHeight}, N_("Previous"),
                                                                ButtonStyle::Secondary);
                board->nextButton = PopupBuilder::AddButton(frame.body, "Button Next", {230, -650},
                                                            {400, Palette::kButtonHeight}, N_("Next"), ButtonStyle::Secondary);
                board->cellTemplate = RankingCell();
                board->emptyCellTemplate = EmptyRankingCell();
                return frame.root;
            }};
}
