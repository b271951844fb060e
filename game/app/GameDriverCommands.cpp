/*
 * Adds the commands state, tapcard and dragcard to a headless driver, so that a script can observe
 * and play the game. The state command collects the scene, table, controls and totals into one
 * JSON object. The other two turn card and slot names into screen points and hand these to the
 * driver as a tap or a drag, without calling the game's move logic themselves. The game manager is
 * looked up anew for each command, and bad input or an absent game screen ends the command with a
 * CommandError.
 */
#include "game/app/GameDriverCommands.h"

#include <algorithm>

#include "engine/app/HeadlessDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/GDManager.h"
#include "game/cards/CardName.h"
#include "game/play/GameManager.h"
#include "game/table/GameCard.h"
#include "game/table/Pile.h"
#include "game/table/SlotCard.h"
#include "game/table/SlotFoundation.h"
#include "game/table/SlotFreecell.h"

using nlohmann::json;
using engine::HeadlessDriver;
using engine::Node;
using engine::Vec2;

namespace {

GameManager* Game() { return engine::Engine::Current().Scenes().FindObjectOfType<GameManager>(); }

GameManager& RequireGame() {
    GameManager* gm = Game();
    if (!gm) throw HeadlessDriver::CommandError("the game screen is not loaded");
    return *gm;
}

// Lists cards from the first one on the slot along the child chain; an empty slot gives an empty
// array. The function shares its name with the class, but Pile:: still finds the class because a
// name before :: ignores functions.
json Pile(const Node* slot) {
    json names = json::array();
    for (GameCard* c = Pile::FirstCardOn(slot); c; c = c->GetChildCard()) names.push_back(c->ToString());
    return names;
}

// Screen-relative path of a node, as tapnode takes it.
std::string PathOf(const Node* node) { return node->Path(); }

// The hint's target named as dragcard takes it: home1…, col1… (onto its last card or into
// the empty column), cell1….
json HintTargetName(const GameManager& gm) {
    // Slot names count from 1, so the slot at index 2 of the columns becomes "col3"; TargetPoint
    // subtracts the 1 again.
    auto slotName = [](const std::string& prefix, const auto& slots, const auto* slot) {
        const auto at = std::find(slots.begin(), slots.end(), slot);
        return prefix + std::to_string(at - slots.begin() + 1);
    };
    // The first target that is set wins. A card target is reported as the column holding that
    // card, and null is returned when none is set.
    if (gm.HintTargetType_Foundation()) return slotName("home", gm.foundationSlots, gm.HintTargetType_Foundation());
    if (gm.HintTargetType_GameCard())
        return slotName("col", gm.cardSlots, gm.GetCardsSlot(gm.HintTargetType_GameCard()));
    if (gm.HintTargetType_EmptyColumn()) return slotName("col", gm.cardSlots, gm.HintTargetType_EmptyColumn());
    if (gm.HintTargetType_Freecell()) return slotName("cell", gm.freecellSlots, gm.HintTargetType_Freecell());
    return json();
}

json TableState(GameManager& gm) {
    json state;
    json columns = json::array(), cells = json::array(), homes = json::array(), enabled = json::array();
    for (SlotCard* s : gm.cardSlots) columns.push_back(Pile(s->GetNode()));
    // An empty cell is written as null and not skipped, so a position in the array still tells
    // which cell it is.
    for (SlotFreecell* s : gm.freecellSlots) cells.push_back(s->GetCard() ? json(s->GetCard()->ToString()) : json());
    for (SlotFoundation* s : gm.foundationSlots) homes.push_back(Pile(s->GetNode()));
    for (GameCard* c : gm.Cards())
        if (c->CardEnabled()) enabled.push_back(c->ToString());
    state["score"] = gm.Score();
    state["moves"] = gm.Moves();
    state["time"] = gm.PlayTime();
    state["columns"] = columns;
    state["freecells"] = cells;
    state["foundations"] = homes;
    state["enabled"] = enabled;
    state["hint"] = gm.HintCard() ? json{{"card", gm.HintCard()->ToString()}, {"target", HintTargetName(gm)}} : json();
    return state;
}

json State() {
    auto& engine = engine::Engine::Current();
    json state;
    engine::Scene* scene = engine.Scenes().ActiveScene();
    state["scene"] = scene ? scene->Name() : "";
    state["timeScale"] = engine::Time::timeScale();
    // The table's keys are merged into the top level, and they are absent when no game is running.
    if (GameManager* gm = Game()) state.update(TableState(*gm));
    json buttons = json::object(), labels = json::object();
    if (scene) {
        // Keys are node paths, so if two buttons shared a path the later one would replace the
        // earlier.
        for (engine::Button* b : scene->Root()->GetComponentsInChildren<engine::Button>())
            buttons[PathOf(b->GetNode())] = b->IsInteractableInHierarchy();
        for (engine::Text* t : scene->Root()->GetComponentsInChildren<engine::Text>()) labels[PathOf(t->GetNode())] = t->text();
    }
    state["buttons"] = buttons;
    state["labels"] = labels;
    state["popups"] = json::array();
    if (GDManager* gd = GDManager::Instance()) {
        state["gold"] = gd->goldAmount;
        state["totalWins"] = gd->totalWins;
        state["bestScore"] = gd->bestScore;
    }
    return state;
}

// The two errors tell a name that does not parse from a valid card that the game does not hold.
GameCard& RequireCard(GameManager& gm, const std::string& name) {
    std::optional<Card> wanted = CardName::Parse(name);
    if (!wanted) throw HeadlessDriver::CommandError("not a card: " + name);
    for (GameCard* c : gm.Cards())
        if (c->Card()->value == wanted->value && c->Card()->suit == wanted->suit) return *c;
    throw HeadlessDriver::CommandError("no such card on the table: " + name);
}

Vec2 TargetPoint(GameManager& gm, const std::string& target) {
    // Returns -1 when the prefix does not match, so the next kind can be tried, and throws when it
    // matches but the number is out of range. "col3" gives 3 - 1 = 2.
    auto indexed = [&](const std::string& prefix, std::size_t count) -> int {
        if (target.rfind(prefix, 0) != 0) return -1;
        int i = HeadlessDriver::Count(target.substr(prefix.size())) - 1;
        if (i < 0 || i >= static_cast<int>(count)) throw HeadlessDriver::CommandError("no slot " + target);
        return i;
    };
    if (int i = indexed("col", gm.cardSlots.size()); i >= 0) {
        SlotCard* slot = gm.cardSlots[i];
        GameCard* last = slot->GetLastCard();
        // With cards in the column the drop point is the last card's touch point; an empty column
        // offers the centre of the slot itself.
        return last ? last->TouchPoint() : HeadlessDriver::CenterOf(*slot->GetNode());
    }
    if (int i = indexed("cell", gm.freecellSlots.size()); i >= 0) return HeadlessDriver::CenterOf(*gm.freecellSlots[i]->GetNode());
    if (int i = indexed("home", gm.foundationSlots.size()); i >= 0) {
        SlotFoundation* home = gm.foundationSlots[i];
        return home->GetLastCard() ? HeadlessDriver::CenterOf(*home->GetLastCard()->GetNode())
                                   : HeadlessDriver::CenterOf(*home->GetNode());
    }
    // Slot names are tried first, so a target starting with col, cell or home is never read as a
    // card name.
    return RequireCard(gm, target).TouchPoint();
}

}  // namespace

void GameDriverCommands::Register(HeadlessDriver& driver) {
    driver.AddCommand("state", [](const std::vector<std::string>& args) {
        if (!args.empty()) throw HeadlessDriver::CommandError("usage: state");
        return State();
    });
    // The handler keeps a reference to the driver, which must therefore outlive it.
    driver.AddCommand("tapcard", [&driver](const std::vector<std::string>& args) {
        if (args.empty()) throw HeadlessDriver::CommandError("usage: tapcard CARD");
        GameManager& gm = RequireGame();
        driver.TapAt(RequireCard(gm, HeadlessDriver::Joined(args)).TouchPoint());
        return json::object();
    });
    driver.AddCommand("dragcard", [&driver](const std::vector<std::string>& args) {
        if (args.size() < 2) throw HeadlessDriver::CommandError("usage: dragcard CARD TARGET");
        GameManager& gm = RequireGame();
        // A display name has a blank in it ("10 ♥"): the target is the last word.
        const std::string target = args.back();
        // The size check above leaves at least one word for the card: "10 ♥ col3" splits into the
        // card words "10" and "♥" and the target "col3".
        const std::string card = HeadlessDriver::Joined(std::vector<std::string>(args.begin(), args.end() - 1));
        const Vec2 from = RequireCard(gm, card).TouchPoint();
        // Both points are worked out before the drag begins, so an unknown card or target fails
        // without any touch being sent.
        driver.DragBetween(from, TargetPoint(gm, target));
        return json::object();
    });
}
