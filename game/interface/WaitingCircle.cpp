/*
 * Shows and removes the busy overlay through static calls, while the component on the instantiated
 * node sets up the fade-in and the turning ring. Show stores its settings in statics because the
 * new node's Awake and Start read them; Awake then registers the node as the current one, which is
 * how Instance and Hide find it.
 */
#include "game/interface/WaitingCircle.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/app/GameConfig.h"
#include "game/interface/PopUp.h"

namespace {
// The indicator shown most recently, held weakly: it goes with its screen.
std::weak_ptr<engine::Node>& CurrentNode() {
    static std::weak_ptr<engine::Node> node;
    return node;
}
}  // namespace

WaitingCircle* WaitingCircle::Instance() {
    auto node = CurrentNode().lock();
    // The weak pointer can still lock while the node is being destroyed, so both states are ruled
    // out before the component is used.
    if (!node || node->IsDestroyed() || node->IsPendingDestroy()) return nullptr;
    return node->GetComponent<WaitingCircle>();
}

void WaitingCircle::Show(float showDuration, float rotationDuration, bool blockTouches) {
    if (showDuration > 0) _showDuration = showDuration;
    if (rotationDuration > 0) _circleRotationDuration = rotationDuration;
    _blocksRaycast = blockTouches;
    if (auto old = CurrentNode().lock(); old && !old->IsDestroyed()) old->Destroy();
    const engine::Template& indicator = GameConfig::Instance()->waitingCircleTemplate;
    engine::Node* parent = PopUp::RootCanvas();
    if (!parent) {
        engine::Log::Error("WaitingCircle: no root canvas to show the indicator on");
        return;
    }
    engine::Node* root = engine::Instantiate(indicator, parent);
    if (root) root->SetAsLastSibling();
}

void WaitingCircle::Hide(float hideDuration) {
    WaitingCircle* current = Instance();
    if (!current) return;
    // Hide(0) after a Show with 0.25 fades out over 0.25.
    const float duration = hideDuration > 0 ? hideDuration : _showDuration;
    std::weak_ptr<engine::Node> fading = current->GetNode()->Weak();
    auto hide = engine::Sequence::Create();
    hide->Append(engine::DOFade(current->_canvasGroup, 0, duration));
    hide->SetId(HIDE_TAG);
    hide->SetUpdate(true);
    hide->SetTarget(static_cast<const engine::Component*>(current));
    // A later Show may have destroyed the node already, so the callback holds it weakly and
    // checks.
    hide->OnComplete([fading] {
        if (auto node = fading.lock()) node->Destroy();
    });
}

void WaitingCircle::Awake() {
    CurrentNode() = GetNode()->Weak();
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!_canvasGroup) _canvasGroup = GetNode()->AddComponent<engine::CanvasGroup>();
    // Starts transparent so that Start can fade it in; touches are blocked from here on if asked,
    // even before it is visible.
    _canvasGroup->SetAlpha(0);
    _canvasGroup->blocksRaycasts = _blocksRaycast;
}

// On real time: a popup that pauses the game may be waiting on the request too.
void WaitingCircle::Start() {
    const void* target = static_cast<const engine::Component*>(this);
    engine::DOFade(_canvasGroup, 1, _showDuration)->SetUpdate(true)->SetTarget(target);
    // One turn of -360 degrees takes 8 seconds by default, 45 degrees per second; linear easing
    // keeps the speed even across the restart.
    if (circle)
        engine::DORotate(circle, -360, _circleRotationDuration)
            ->SetRelative()
            ->SetEase(engine::Ease::Linear)
            ->SetLoops(-1, engine::LoopType::Restart)
            ->SetUpdate(true)
            ->SetTarget(target);
}

// The fade-out works on this node's canvas group, so it must not outlive the node.
void WaitingCircle::OnDisable() { engine::Engine::Current().Tweens().Kill(HIDE_TAG); }
void WaitingCircle::OnDestroy() { engine::Engine::Current().Tweens().Kill(HIDE_TAG); }
