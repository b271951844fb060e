// Keys on the desktop, as classic FreeCell programs have them: Ctrl+Z and U undo, H hints,
// Ctrl+N deals a new game, Ctrl+R restarts; a move takes two keys, its pile (1-8 columns,
// a-d free cells) and its target (the same, or H for home). Only while the table takes
// touches and no popup is open.
#include "engine/ui/Image.h"
#include "game/interface/MenuButtons.h"
#include "game/interface/PopUp.h"
#include "game/play/GameManager.h"
#include "game/rules/Rules.h"
#include "game/table/GameCard.h"

namespace {

// The pile a key names: 1-8 a column, a-d a free cell, h home.
std::optional<rules::Place> PlaceOfKey(const std::string& key) {
    if (key.size() != 1) return std::nullopt;
    const char c = key[0];
    if (c >= '1' && c <= '8') return rules::Place::Column(c - '1');
    if (c >= 'a' && c <= 'd') return rules::Place::Freecell(c - 'a');
    if (c == 'h') return rules::Place::Foundation(0);
    return std::nullopt;
}

}  // namespace

void GameManager::OnShortcut(const std::string& key) {
    if (_isGameOver || !PopUp::OpenPopups().empty() || (touchStealer && touchStealer->raycastTarget)) return;
    if (key == "ctrl+z" || key == "u") {
        _keyedSource.reset();
        if (_undoStatesStack.size() > 1) OnButtonPressed_Cancel();
        return;
    }
    if (key == "ctrl+n" || key == "ctrl+r") {
        _keyedSource.reset();
        MenuButtons::AskThenRun(key == "ctrl+n" ? MenuButtons::Action::NewGame : MenuButtons::Action::Restart, this);
        return;
    }
    const std::optional<rules::Place> place = PlaceOfKey(key);
    if (!place) return;
    if (!_keyedSource) {
        if (place->kind == rules::PlaceKind::Foundation) {
            OnButtonPressed_Hint();
        } else if (!_table.Pile(*place).empty()) {
            _keyedSource = place;
        }
        return;
    }
    const rules::Place from = *std::exchange(_keyedSource, std::nullopt);
    std::optional<rules::Move> move;
    if (place->kind == rules::PlaceKind::Foundation) {
        move = rules::ToFoundation(_table, from, 1);
    } else {
        // The longest run the target takes.
        for (int count = static_cast<int>(_table.Pile(from).size()); count >= 1 && !move; --count) {
            const rules::Move tried{from, *place, count};
            if (rules::IsMovable(_table, from, count) && rules::Accepts(_table, tried)) move = tried;
        }
    }
    if (move) PlayMove(*move, true, GameCard::CARD_CLICK_MOVE_DURATION, false);
}
