/*
 * Gives the headless driver commands to read the game and to play it by card names. `state`
 * gathers one JSON object from the scene, the table, the popups, the saved data and the music,
 * while the other commands turn a name into a point on the screen and let the driver tap, press or
 * drag there, so that input takes the route a player's would. Card names in the state come from
 * the cards' ToString, and hint targets are written in the form that `dragcard` reads. A command
 * that cannot be carried out throws a CommandError with the reason.
 */
#include "game/screens/GameDriverCommands.h"

#include <algorithm>
#include <filesystem>

#include "engine/app/HeadlessDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/ModalStack.h"
#include "engine/ui/Text.h"
#include "engine/platform/Localization.h"
#include "game/screens/DriverButtons.h"
#include "game/app/GDManager.h"
#include "game/app/GSManager.h"
#include "game/cards/CardName.h"
#include "game/interface/PopUp.h"
#include "game/play/GameManager.h"
#include "game/publisher/ZelkManager.h"
#include "game/screens/WhatsNewPopup.h"
#include "game/table/GameCard.h"
#include "game/table/SlotCard.h"
#include "game/table/SlotFoundation.h"
#include "game/table/SlotFreecell.h"

using nlohmann::json;
using engine::HeadlessDriver;
using engine::Node;
using engine::Vec2;

namespace {

// Looked up anew on each call and never kept, since the object goes with its scene; null on
// screens without a game.
GameManager* Game() { return engine::Engine::Current().Scenes().FindObjectOfType<GameManager>(); }

// The guard for commands that need a table. `state` uses Game() instead, because it must also
// answer on the menu.
GameManager& RequireGame() {
    GameManager* gm = Game();
    if (!gm) throw HeadlessDriver::CommandError("the game screen is not loaded");
    return *gm;
}

// Keeps the order of the pile, so the first name is the first card the model holds in it.
json Pile(const rules::PileCards& pile) {
    json names = json::array();
    for (const rules::TableCard& c : pile) names.push_back(Card(c.value, c.suit).ToString());
    return names;
}

// Screen-relative path of a node, as tapnode takes it.
std::string PathOf(const Node* node) { return node->Path(); }

// A pile named as dragcard takes it: home1…, col1… (onto its last card or into the empty
// column), cell1….
std::string PlaceName(rules::Place place) {
    // Indexed by the value of place.kind, so these words must follow the order of that enum. The
    // index counts from 0 and the name from 1: index 2 of the first kind gives "col3", which
    // TargetPoint turns back into 2.
    static const char* const kinds[] = {"col", "cell", "home"};
    return kinds[static_cast<int>(place.kind)] + std::to_string(place.index + 1);
}

// The table as the model holds it: a card in flight shows where it lay until it lands.
json TableState(GameManager& gm) {
    const rules::Table& table = gm.GetTable();
    json state;
    json columns = json::array(), cells = json::array(), homes = json::array(), enabled = json::array();
    for (const rules::PileCards& pile : table.columns) columns.push_back(Pile(pile));
    // A free cell holds one card at most, so it is written as a name and not as a list. An empty
    // one becomes null and is not left out, which keeps each cell at its own position in the
    // array.
    for (const rules::PileCards& cell : table.freecells)
        cells.push_back(cell.empty() ? json() : json(Card(cell.front().value, cell.front().suit).ToString()));
    for (const rules::PileCards& pile : table.foundations) homes.push_back(Pile(pile));
    // Read from the card objects on the screen, not from the model, because being enabled is a
    // property of the card object.
    for (GameCard* c : gm.Cards())
        if (c->CardEnabled()) enabled.push_back(c->ToString());
    state["score"] = gm.Score();
    state["moves"] = gm.Moves();
    state["time"] = gm.PlayTime();
    state["columns"] = columns;
    state["freecells"] = cells;
    state["foundations"] = homes;
    state["enabled"] = enabled;
    // A hint is reported only when both its card and its move exist; if either is lacking the key
    // is there but null.
    const std::optional<rules::Move>& hint = gm.HintMove();
    state["hint"] = gm.HintCard() && hint ? json{{"card", gm.HintCard()->ToString()}, {"target", PlaceName(hint->to)}}
                                          : json();
    json keyed = json::array();
    for (GameCard* c : gm.KeyedSelection()) keyed.push_back(c->ToString());
    state["keyedSelection"] = keyed;
    state["peeked"] = gm.PeekedCard() ? json(gm.PeekedCard()->ToString()) : json();
    state["deal"] = gm.DealName();
    const std::optional<Difficulty> dealDifficulty = gm.DealDifficulty();
    state["dealDifficulty"] = dealDifficulty ? json(Difficulties::Key(*dealDifficulty)) : json();
    state["won"] = gm.IsWon();
    // The move counter stands below zero until the dealt cards have landed.
    state["dealing"] = gm.Moves() < 0;
    // There is no default branch, so the key is set only for the verdicts named here, and a new
    // verdict needs its own case.
    switch (gm.Winnability()) {
        case WinnabilityCheck::Verdict::Winnable: state["winnable"] = "yes"; break;
        case WinnabilityCheck::Verdict::Lost: state["winnable"] = "no"; break;
        case WinnabilityCheck::Verdict::Unknown: state["winnable"] = "unknown"; break;
    }
    // Comes after the switch on purpose: while a check is running, "checking" replaces the verdict
    // written above.
    if (gm.IsCheckingWinnability()) state["winnable"] = "checking";
    // The dance of a won game: its variant, and whether its main timer still runs.
    state["winAnimation"] = gm.IsWon()
                                ? json{{"variant", GDManager::Instance()->lastWinningAnimationIndex},
                                       {"running", engine::TweenRegistry::Current().IsTweening(GameManager::WIN_ANIMATION_ID)}}
                                : json();
    return state;
}

// The track sounding, by its file's name without folder or extension ("game_2").
json MusicPlaying() {
    const GSManager* sound = GSManager::Instance();
    const engine::AudioSource* music = sound ? sound->musicSource : nullptr;
    // A missing sound manager, a missing source, a source without a clip and one that is not
    // playing all give null.
    if (!music || !music->clip || !music->isPlaying()) return json();
    return std::filesystem::path(music->clip->Name()).stem().string();
}

json State() {
    auto& engine = engine::Engine::Current();
    json state;
    engine::Scene* scene = engine.Scenes().ActiveScene();
    state["scene"] = scene ? scene->Name() : "";
    state["timeScale"] = engine::Time::timeScale();
    // Merges the table's keys into the top level instead of nesting them. Without a game they are
    // absent, so a reader must not expect "score" or "columns" on the menu. The keys set further
    // down must differ from them, as a later assignment would replace the table's value.
    if (GameManager* gm = Game()) state.update(TableState(*gm));
    // The consent screen lies above every screen and popup, outside the active screen.
    Node* consent = ZelkManager::instance ? ZelkManager::instance->GDPRcanvas : nullptr;
    std::vector<Node*> shown;
    if (scene) shown.push_back(scene->Root());
    if (consent) shown.push_back(consent);
    // A button a modal layer lies over cannot be pressed, whatever its own state.
    const engine::ModalStack* modals = engine::ModalStack::Current();
    json buttons = json::object(), labels = json::object();
    for (Node* root : shown) {
        // Keyed by path, so of two nodes with equal paths only the later one shows. The value is
        // true only if the button is interactable with its parents and the modal stack lets a
        // touch through to it; without a modal stack the first condition decides alone.
        for (engine::Button* b : root->GetComponentsInChildren<engine::Button>())
            buttons[PathOf(b->GetNode())] = b->IsInteractableInHierarchy() && (!modals || modals->AllowsTouch(b->GetNode()));
        for (engine::Text* t : root->GetComponentsInChildren<engine::Text>()) labels[PathOf(t->GetNode())] = t->text();
    }
    state["buttons"] = buttons;
    state["labels"] = labels;
    json popups = json::array();
    for (PopUp* popup : PopUp::OpenPopups()) popups.push_back(DriverButtons::Describe(*popup));
    // The consent screen is not among PopUp::OpenPopups, so it is added by hand, and last, as it
    // lies over the others. No focused button is passed, which makes its "focus" null.
    if (consent) popups.push_back(DriverButtons::Describe(*consent));
    state["popups"] = popups;
    state["language"] = engine::Localization::CurrentLanguage();
    state["consent"] = consent != nullptr;
    // Saved data is reported only when its manager exists; otherwise these keys are absent, not
    // zero.
    if (GDManager* gd = GDManager::Instance()) {
        state["gold"] = gd->goldAmount;
        state["totalWins"] = gd->totalWins;
        state["bestScore"] = gd->bestScore;
        // The settings of new games and of the table.
        state["difficulty"] = Difficulties::Key(gd->preferences.difficulty);
        state["relaxed"] = gd->preferences.relaxedMode;
        // As the statistics file has them, with the win rate the popup shows.
        json statistics = json::parse(gd->GameStatistics().ToJson());
        statistics.erase("version");
        statistics["overall"]["winRate"] = gd->GameStatistics().Overall().WinRate();
        state["statistics"] = statistics;
    }
    state["music"] = MusicPlaying();
    return state;
}

// Tells two failures apart: text that does not parse as a card, and a real card that the table
// does not have, for instance when no cards have been created yet.
GameCard& RequireCard(GameManager& gm, const std::string& name) {
    std::optional<Card> wanted = CardName::Parse(name);
    if (!wanted) throw HeadlessDriver::CommandError("not a card: " + name);
    for (GameCard* c : gm.Cards())
        if (c->Card()->value == wanted->value && c->Card()->suit == wanted->suit) return *c;
    throw HeadlessDriver::CommandError("no such card on the table: " + name);
}

// Tries columns, free cells and foundations in turn and takes whatever is left for a card name.
// Only a missing prefix moves on to the next kind; a known prefix with a bad number is an error.
Vec2 TargetPoint(GameManager& gm, const std::string& target) {
    auto indexed = [&](const std::string& prefix, std::size_t count) -> int {
        // The search from position 0 makes this a test for a prefix. -1 means "not this kind",
        // which the callers tell from a valid index by i >= 0.
        if (target.rfind(prefix, 0) != 0) return -1;
        // "col3" gives 3 - 1 = 2. With four free cells "cell5" gives 4, which is not below the
        // count, and is refused.
        int i = HeadlessDriver::Count(target.substr(prefix.size())) - 1;
        if (i < 0 || i >= static_cast<int>(count)) throw HeadlessDriver::CommandError("no slot " + target);
        return i;
    };
    if (int i = indexed("col", gm.cardSlots.size()); i >= 0) {
        SlotCard* slot = gm.cardSlots[i];
        GameCard* last = slot->GetLastCard();
        // A column's cards overlap, so the drop aims at the last card's touch point; an empty
        // column has only its slot to aim at.
        return last ? last->TouchPoint() : HeadlessDriver::CenterOf(*slot->GetNode());
    }
    if (int i = indexed("cell", gm.freecellSlots.size()); i >= 0) return HeadlessDriver::CenterOf(*gm.freecellSlots[i]->GetNode());
    if (int i = indexed("home", gm.foundationSlots.size()); i >= 0) {
        SlotFoundation* home = gm.foundationSlots[i];
        return home->GetLastCard() ? HeadlessDriver::CenterOf(*home->GetLastCard()->GetNode())
                                   : HeadlessDriver::CenterOf(*home->GetNode());
    }
    return RequireCard(gm, target).TouchPoint();
}

}  // namespace

// The handlers hold the driver by reference, so it has to stay in place for as long as they can be
// called.
void GameDriverCommands::Register(HeadlessDriver& driver) {
    driver.AddCommand("state", [](const std::vector<std::string>& args) {
        if (!args.empty()) throw HeadlessDriver::CommandError("usage: state");
        return State();
    });
    DriverButtons::Register(driver);
    // The what's-new popup, whose button exists only in development mode.
    driver.AddCommand("whatsnew", [&driver](const std::vector<std::string>&) {
        if (!PopUp::ShowPopup(WhatsNewPopup::kResourceName))
            throw HeadlessDriver::CommandError("the what's-new popup cannot open here");
        // One frame runs before the answer, so the next command does not meet the popup in the
        // very frame that opened it.
        driver.Frames(1);
        return json::object();
    });
    driver.AddCommand("tapcard", [&driver](const std::vector<std::string>& args) {
        if (args.empty()) throw HeadlessDriver::CommandError("usage: tapcard CARD");
        GameManager& gm = RequireGame();
        // The empty answer says only that the tap was made, not that a card moved; `state` tells
        // what came of it.
        driver.TapAt(RequireCard(gm, HeadlessDriver::Joined(args)).TouchPoint());
        return json::object();
    });
    driver.AddCommand("doubletapcard", [&driver](const std::vector<std::string>& args) {
        if (args.empty()) throw HeadlessDriver::CommandError("usage: doubletapcard CARD");
        GameManager& gm = RequireGame();
        driver.DoubleTapAt(RequireCard(gm, HeadlessDriver::Joined(args)).TouchPoint());
        return json::object();
    });
    // The right button held on the part of the card left in sight; `rightrelease` lets go.
    driver.AddCommand("peekcard", [&driver](const std::vector<std::string>& args) {
        if (args.empty()) throw HeadlessDriver::CommandError("usage: peekcard CARD");
        GameManager& gm = RequireGame();
        driver.SecondaryPressAt(RequireCard(gm, HeadlessDriver::Joined(args)).TouchPoint());
        return json::object();
    });
    driver.AddCommand("dragcard", [&driver](const std::vector<std::string>& args) {
        if (args.size() < 2) throw HeadlessDriver::CommandError("usage: dragcard CARD TARGET");
        GameManager& gm = RequireGame();
        // A display name has a blank in it ("10 ♥"): the target is the last word.
        const std::string target = args.back();
        // For the words "10", "♥" and "col3" the target is "col3" and the first two make up the
        // card. A target card therefore has to be written as a single word.
        const std::string card = HeadlessDriver::Joined(std::vector<std::string>(args.begin(), args.end() - 1));
        // Both ends are worked out before the pointer goes down, so a wrong card or target throws
        // without having started a drag.
        const Vec2 from = RequireCard(gm, card).TouchPoint();
        driver.DragBetween(from, TargetPoint(gm, target));
        return json::object();
    });
}
