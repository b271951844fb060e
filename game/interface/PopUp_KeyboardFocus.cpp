// A popup's buttons reached from the keyboard: Tab and the arrows walk them in reading order,
// Enter (or Space) presses the one reached, and its frame shows which that is.
#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "game/interface/PopUp.h"

void PopUp::ListenToKeys(bool listen) {
    auto* events = engine::EventSystem::Current();
    if (!events) return;
    if (listen && !_navigationToken) {
        _navigationToken = events->navigationPressed.Subscribe([this](engine::NavigationKey key) { OnNavigation(key); });
        _pressToken = events->pointerPressed.Subscribe([this] { SetFocus(nullptr); });
    } else if (!listen && _navigationToken) {
        events->navigationPressed.Unsubscribe(std::exchange(_navigationToken, 0));
        events->pointerPressed.Unsubscribe(std::exchange(_pressToken, 0));
        SetFocus(nullptr);
    }
}

engine::Button* PopUp::FocusedButton() const {
    const auto node = _focusedNode.lock();
    return node && !node->IsDestroyed() ? _focused : nullptr;
}

std::vector<engine::Button*> PopUp::FocusableButtons() const {
    std::vector<engine::Button*> buttons;
    auto* events = engine::EventSystem::Current();
    for (engine::Button* button : GetNode()->GetComponentsInChildren<engine::Button>()) {
        if (!button->IsInteractableInHierarchy()) continue;
        // One a finger could press: on the screen and not covered.
        engine::Node* node = button->GetNode();
        engine::Node* hit = events ? events->HitTest(node->TransformPoint(node->LocalRect().Center())) : nullptr;
        if (hit && hit->IsChildOf(node)) buttons.push_back(button);
    }
    // Rows from the top, each from the left; buttons of a row may differ a little in height.
    auto centre = [](const engine::Button* b) { return b->GetNode()->WorldRect().Center(); };
    std::stable_sort(buttons.begin(), buttons.end(), [&](const engine::Button* a, const engine::Button* b) {
        const engine::Vec2 ca = centre(a), cb = centre(b);
        const float row = std::min(a->GetNode()->WorldRect().height, b->GetNode()->WorldRect().height) / 2;
        if (std::abs(ca.y - cb.y) > row) return ca.y > cb.y;
        return ca.x < cb.x;
    });
    // Closing is the last stop, not the first, though it sits in the top corner.
    std::stable_partition(buttons.begin(), buttons.end(), [this](const engine::Button* b) { return b != _closeButton; });
    return buttons;
}

void PopUp::OnNavigation(engine::NavigationKey key) {
    const std::vector<PopUp*> open = OpenPopups();
    if (open.empty() || open.back() != this || _popupHiddingStarted) return;
    const std::vector<engine::Button*> buttons = FocusableButtons();
    if (buttons.empty()) return;
    engine::Button* focused = FocusedButton();
    const auto at = std::find(buttons.begin(), buttons.end(), focused);
    if (key == engine::NavigationKey::Activate && at != buttons.end()) {
        engine::PointerEventData press;
        press.position = press.pressPosition = focused->GetNode()->WorldRect().Center();
        focused->OnPointerClick(press);  // as a tap on it: its sound and its handlers
        return;
    }
    const int count = static_cast<int>(buttons.size());
    // The first key shows where the walk starts: at the top, or backwards at the end.
    int index = key == engine::NavigationKey::Previous ? count - 1 : 0;
    if (at != buttons.end()) {
        const int step = key == engine::NavigationKey::Next ? 1 : -1;
        index = (static_cast<int>(at - buttons.begin()) + step + count) % count;
    }
    SetFocus(buttons[index]);
}

void PopUp::SetFocus(engine::Button* button) {
    if (const auto frame = _focusFrame.lock(); frame && !frame->IsDestroyed() && !frame->IsPendingDestroy()) frame->Destroy();
    _focusFrame.reset();
    _focused = button;
    _focusedNode = button ? button->GetNode()->Weak() : std::weak_ptr<engine::Node>{};
    if (button && focusFrameTemplate)
        if (engine::Node* frame = engine::Instantiate(focusFrameTemplate, button->GetNode())) _focusFrame = frame->Weak();
}
