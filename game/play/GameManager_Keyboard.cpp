// Keys on the desktop, as classic FreeCell programs have them: Ctrl+Z and U undo, Ctrl+Y and
// Ctrl+Shift+Z redo, H hints, Ctrl+N deals a new game, Ctrl+R restarts; a move takes two keys,
// its pile (1-8 columns, a-d or q-r free cells) and its target (the same, or H for home). Only while the table takes
// touches and no popup is open. After the first key the run it picked is framed until the
// second key, Escape or a click.
#include <algorithm>

#include "engine/core/Node.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/interface/PopUp.h"
#include "game/play/GameManager.h"
#include "game/rules/Rules.h"
#include "game/table/GameCard.h"

namespace {

// The pile a key names: 1-8 a column, a-d (or q-r, the row above them) a free cell, h home.
std::optional<rules::Place> PlaceOfKey(const std::string& key) {
    if (key.size() != 1) return std::nullopt;
    const char c = key[0];
    if (c >= '1' && c <= '8') return rules::Place::Column(c - '1');
    if (c >= 'a' && c <= 'd') return rules::Place::Freecell(c - 'a');
    if (const std::string_view row = "qwer"; row.find(c) != std::string_view::npos)
        return rules::Place::Freecell(static_cast<int>(row.find(c)));
    if (c == 'h') return rules::Place::Foundation(0);
    return std::nullopt;
}

}  // namespace

int GameManager::KeyedRunLength(rules::Place from) const {
    if (from.kind != rules::PlaceKind::Column) return 1;
    const int movable = std::max(1, static_cast<int>(_table.Pile(from).size()) - rules::FirstMovable(_table, from.index));
    return _keyedCount > 0 ? std::min(_keyedCount, movable) : movable;
}

void GameManager::SetKeyedSource(std::optional<rules::Place> place, int runLength) {
    if (engine::Node* frame = _keyedFrame.lock().get(); frame && !frame->IsDestroyed()) frame->Destroy();
    _keyedFrame.reset();
    _keyedBackLayer.Reset();
    _keyedSource = place;
    _keyedCount = place ? runLength : 0;
    if (!place) return;
    const int count = KeyedRunLength(*place);
    GameCard* first = CardAt(*place, static_cast<int>(_table.Pile(*place).size()) - count);
    GameCard* last = CardAt(*place, static_cast<int>(_table.Pile(*place).size()) - 1);
    engine::Node* frame = first && last ? engine::Instantiate(keyedSelectionTemplate, first->GetNode()) : nullptr;
    if (frame) {
        // On the run's first card, drawn after the cards lying on it, down to the last one's edge.
        const engine::Rect lastRect = last->GetNode()->WorldRect();
        const float reach = first->GetNode()->LocalRect().y - first->GetNode()->InverseTransformPoint({lastRect.x, lastRect.y}).y;
        frame->SetSizeDelta(frame->SizeDelta() + engine::Vec2{0, reach});
        frame->SetAnchoredPosition(frame->AnchoredPosition() - engine::Vec2{0, reach / 2});
        _keyedFrame = frame->Weak();
    }
    // Escape lets go of the choice before it would open the pause menu.
    if (auto* modals = engine::ModalStack::Current())
        _keyedBackLayer = modals->Push({{}, false, false, [this] { SetKeyedSource(std::nullopt); }});
}

void GameManager::OnShortcut(const std::string& key) {
    if (_isGameOver || !PopUp::OpenPopups().empty() || (touchStealer && touchStealer->raycastTarget)) return;
    if (key == "ctrl+z" || key == "u") {
        SetKeyedSource(std::nullopt);
        OnButtonPressed_Cancel();
        return;
    }
    if (key == "ctrl+y" || key == "ctrl+shift+z") {
        SetKeyedSource(std::nullopt);
        OnButtonPressed_Redo();
        return;
    }
    if (key == "ctrl+n" || key == "ctrl+r") {
        SetKeyedSource(std::nullopt);
        if (askThenDealAgain) askThenDealAgain(key == "ctrl+r");
        return;
    }
    const std::optional<rules::Place> place = PlaceOfKey(key);
    if (!place) return;
    if (!_keyedSource) {
        if (place->kind == rules::PlaceKind::Foundation) {
            OnButtonPressed_Hint();
        } else if (!_table.Pile(*place).empty()) {
            SetKeyedSource(place);
        }
        return;
    }
    const rules::Place from = *_keyedSource;
    const int count = KeyedRunLength(from);
    SetKeyedSource(std::nullopt);
    MovePickedRun(from, count, *place);
}

void GameManager::MovePickedRun(rules::Place from, int count, rules::Place to) {
    std::optional<rules::Move> move;
    if (to.kind == rules::PlaceKind::Foundation) {
        move = rules::ToFoundation(_table, from, 1);
    } else {
        for (int n = count; n >= 1 && !move; --n)
            if (const rules::Move tried{from, to, n}; rules::Accepts(_table, tried)) move = tried;
    }
    if (move) PlayMove(*move, true, GameCard::CARD_CLICK_MOVE_DURATION, false);
}

std::vector<GameCard*> GameManager::KeyedSelection() const {
    std::vector<GameCard*> cards;
    if (!_keyedSource) return cards;
    const int size = static_cast<int>(_table.Pile(*_keyedSource).size());
    for (int i = size - KeyedRunLength(*_keyedSource); i < size; ++i)
        if (GameCard* card = CardAt(*_keyedSource, i)) cards.push_back(card);
    return cards;
}
