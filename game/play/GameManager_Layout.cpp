// The table fitted to the screen, the spacing of the cards in crowded columns, and the one
// growth of the bottom panel.
#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenRegistry.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/play/GameManager.h"
#include "game/table/GameCard.h"
#include "game/table/SlotCard.h"
#include "game/table/SlotFoundation.h"
#include "game/table/SlotFreecell.h"

namespace {

// The width the screen was made for; a wider one spreads the table.
constexpr float kDesignWidth = 1152;

engine::LayoutElement* RowOf(engine::Node* slot) {
    return slot && slot->Parent() ? slot->Parent()->GetComponent<engine::LayoutElement>() : nullptr;
}

}  // namespace

void GameManager::RememberAuthoredSlots() {
    _authoredSlots.clear();
    auto remember = [this](engine::Node* node) { _authoredSlots.push_back({node, node->AnchoredPosition()}); };
    for (SlotFreecell* slot : freecellSlots) remember(slot->GetNode());
    for (SlotFoundation* slot : foundationSlots) remember(slot->GetNode());
    for (SlotCard* slot : cardSlots) remember(slot->GetNode());
    if (cardSlots.size() >= 2)
        _authoredSlotPitch = cardSlots[1]->GetNode()->AnchoredPosition().x - cardSlots[0]->GetNode()->AnchoredPosition().x;
    if (!freecellSlots.empty())
        if (engine::LayoutElement* row = RowOf(freecellSlots.front()->GetNode())) _authoredTopSlotsHeight = row->minHeight();
}

void GameManager::FitTableToScreen() {
    if (!gameplayArea || !cardsParent || _authoredSlots.empty() || cardSlots.empty()) return;
    const engine::Vec2 area = gameplayArea->Size();
    _fittedFor = area;
    engine::LayoutElement* topRow = freecellSlots.empty() ? nullptr : RowOf(freecellSlots.front()->GetNode());
    // The cards grow with the width beyond the design's, as far as the height keeps room for
    // the top row and a column of thirteen unsqueezed cards beside the bars; the slots spread
    // a little more than the cards grow, so that a wide window is filled without a sea of
    // felt between them.
    engine::LayoutGroup::ForceRebuildLayoutImmediate(gameplayArea);
    const float bars = area.y - cardsParent->Size().y - (topRow ? topRow->minHeight() : 0);
    const float columnOfThirteen = cardSlots.front()->GetNode()->Size().y + 12 * cardRowDistance;
    const float byHeight = (area.y - bars) / (_authoredTopSlotsHeight + columnOfThirteen);
    _tableScale = std::clamp(std::min(area.x / kDesignWidth, byHeight), 1.0f, TABLE_MAX_CARD_GROWTH);
    const float pitch = _authoredSlotPitch <= 0
                            ? 0
                            : std::clamp(area.x * 0.95f / static_cast<float>(std::max<std::size_t>(cardSlots.size(), 1)),
                                         _authoredSlotPitch * _tableScale,
                                         _authoredSlotPitch * _tableScale * TABLE_MAX_SPACING_GROWTH);
    const float spread = _authoredSlotPitch > 0 ? pitch / _authoredSlotPitch : 1;
    for (const AuthoredSlot& slot : _authoredSlots) {
        slot.node->SetAnchoredPosition({slot.position.x * spread, slot.position.y * _tableScale});
        slot.node->SetLocalScale({_tableScale, _tableScale});
    }
    if (topRow) topRow->SetMinHeight(_authoredTopSlotsHeight * _tableScale);
    // The columns' room is measured as this frame's layout will leave it.
    engine::LayoutGroup::ForceRebuildLayoutImmediate(gameplayArea);
    // A card on its way set off for where its pile was: it is laid there once it is down
    // (after the win the cards dance off their piles for good).
    _snapPending = !SnapCardsToPiles() && !_isGameOver;
    UpdateColumnCardsDistances();
    // Where the hint's copy flies to has moved with the slots, and so have a framed run and a
    // peeked card.
    if (_moves >= 0) SetHintCard();
    if (_keyedSource) SetKeyedSource(_keyedSource);
    if (GameCard* peeked = PeekedCard()) PeekCard(peeked, true);
}

void GameManager::LateUpdate() {
    if (gameplayArea && gameplayArea->Size() != _fittedFor)
        FitTableToScreen();
    else if (_snapPending && (_isGameOver || SnapCardsToPiles())) {
        _snapPending = false;
        // The hint's copy may fly onto the card just laid.
        if (_moves >= 0) SetHintCard();
    }
}

void GameManager::ScaleLikeTheCards(engine::Node* node) const {
    if (!node || !node->Parent() || cardSlots.empty()) return;
    const engine::Vec2 slot = cardSlots.front()->GetNode()->LossyScale();
    const engine::Vec2 layer = node->Parent()->LossyScale();
    if (layer.x > 0 && layer.y > 0) node->SetLocalScale({slot.x / layer.x, slot.y / layer.y});
}

bool GameManager::SnapCardsToPiles() {
    bool atRest = true;
    auto snap = [this, &atRest](rules::Place place) {
        const float distance = place.kind == rules::PlaceKind::Column ? cardSlots[place.index]->CardsDistance() : 0;
        engine::Node* parent = SlotNode(place);
        for (int i = 0; i < static_cast<int>(_table.Pile(place).size()); ++i) {
            GameCard* card = CardAt(place, i);
            if (!card) return;
            engine::Node* node = card->GetNode();
            if (card->isBusy || node->Parent() != parent) {
                atRest = false;
                return;
            }
            engine::TweenRegistry::Current().Complete(static_cast<const void*>(node));
            node->SetLocalPosition({0, i == 0 ? 0.0f : -distance});
            parent = node;
        }
    };
    for (int i = 0; i < rules::COLUMNS; ++i) snap(rules::Place::Column(i));
    for (int i = 0; i < rules::FREECELLS; ++i) snap(rules::Place::Freecell(i));
    for (int i = 0; i < rules::FOUNDATIONS; ++i) snap(rules::Place::Foundation(i));
    return atRest;
}

void GameManager::UpdateColumnCardsDistances() {
    if (!cardsParent) return;
    // In the cards' own units: the slots are scaled with the table.
    const float H = cardsParent->Size().y / _tableScale;
    bool respaced = false;
    for (SlotCard* slot : cardSlots) {
        const int k = slot->CardCount();
        if (k < 2) continue;
        const float h = slot->GetNode()->Size().y;
        const float d = std::clamp((H - h) / static_cast<float>(k - 1), cardMinRowDistance, cardRowDistance);
        if (engine::Approximately(d, slot->CardsDistance())) continue;
        slot->SetCardsDistance(d);
        for (GameCard* c = slot->GetFirstCard()->GetChildCard(); c; c = c->GetChildCard())
            engine::DOLocalMoveY(c->GetNode(), -d, CARD_REPACK_DURATION)->SetEase(engine::Ease::InOutSine);
        respaced = true;
    }
    if (respaced) engine::DelayedCall(0.165f, [this] { SetHintCard(); })->SetTarget(this);
}

void GameManager::ResizeBottomPanel(float yOffset) {
    if (bottomResized || !bottomPanel) return;
    bottomResized = true;
    const float height = std::max(_bottomPanelDefaultHeight, bottomPanel->minHeight() + yOffset);
    EnableTouches(false, true);
    // The layout gives the play area what the panel does not take.
    engine::DOMinSize(bottomPanel, {0, height}, 0.25f)->SetEase(engine::Ease::InOutSine)->OnComplete([this] {
        // The layout phase of this frame is still to come: the play area is measured as the
        // panel's final height leaves it, not as the last frame's layout did.
        engine::LayoutGroup::ForceRebuildLayoutImmediate(bottomPanel->GetNode()->Parent());
        UpdateColumnCardsDistances();
        EnableTouches(true, true);
    });
}
