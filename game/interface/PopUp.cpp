/*
 * Opens popups from templates and takes each one from its opening checks to its removal. Start
 * either destroys a popup that an open one forbids, or pushes a layer on the modal stack for
 * input, pause and back key and starts the show animation. Closing by code, back key or a click
 * outside the panel sets one shared flag and plays the hide animation, whose completion leaves the
 * stack, destroys the node and then tells the listeners. LeaveStack also serves disabling and
 * destruction, so no layer or tween outlasts the popup.
 */
#include "game/interface/PopUp.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiTweens.h"
#include "game/app/GSManager.h"
#include "game/app/MyDef.h"
#include "game/app/Resources.h"

namespace {

// Depth-first with the node itself tested first, so a tagged parent wins over a tagged descendant.
engine::Node* FindTagged(engine::Node* node, const std::string& tag) {
    if (node->Tag() == tag) return node;
    for (const auto& child : node->Children())
        if (engine::Node* found = FindTagged(child.get(), tag)) return found;
    return nullptr;
}

}  // namespace

// May stay unset: Start tests it before calling, and then only pauseEverything decides about the
// pause.
std::function<bool()> PopUp::gameInPlayBelow;

engine::Node* PopUp::RootCanvas() {
    for (engine::Scene* scene : engine::Engine::Current().Scenes().LoadedScenes())
        if (engine::Node* tagged = FindTagged(scene->Root(), MyDef::rootCanvasName)) return tagged;
    return nullptr;
}

PopUp* PopUp::ShowPopup(const engine::Template& popupTemplate) {
    engine::Node* canvas = RootCanvas();
    if (!canvas) {
        engine::Log::Error("ShowPopup: no node is tagged " + MyDef::rootCanvasName + " to open \"" +
                           popupTemplate.name + "\" on");
        return nullptr;
    }
    return ShowPopup(popupTemplate, canvas);
}

PopUp* PopUp::ShowPopup(const engine::Template& popupTemplate, engine::Node* parent) {
    engine::Node* root = engine::Instantiate(popupTemplate, parent);
    if (!root) return nullptr;
    root->SetAsLastSibling();
    auto* popup = root->GetComponent<PopUp>();
    if (!popup) {
        engine::Log::Error("ShowPopup: the template \"" + popupTemplate.name + "\" has no PopUp");
        // The copy is already on the canvas and nothing could close it, so it is removed; the
        // caller gets null.
        root->Destroy();
    }
    return popup;
}

PopUp* PopUp::ShowPopup(const std::string& resourceName) {
    auto found = Resources::Load<engine::Template>(resourceName);
    if (!found) {
        engine::Log::Error("ShowPopup: no popup template is called \"" + resourceName + "\"");
        return nullptr;
    }
    return ShowPopup(*found);
}

// A popup still playing its hide animation counts as open until PopupClosed destroys its node.
std::vector<PopUp*> PopUp::OpenPopups() {
    std::vector<PopUp*> open;
    for (PopUp* p : engine::Engine::Current().Scenes().FindObjectsOfType<PopUp>(true))
        if (!p->_scheduledForDestroy && !p->GetNode()->IsPendingDestroy() && !p->GetNode()->IsDestroyed())
            open.push_back(p);
    return open;
}

// ---- setting up ----

void PopUp::Start() {
    // A refused popup stops here: it gets no layer, sound or animation, and neither of its
    // callbacks is invoked.
    if (!SetAvailabilityAndPauseBehavior()) return;
    engine::ModalStack::Layer layer;
    layer.root = GetNode()->Weak();
    layer.trapsInput = _backgroundImage && _blockRaycasts;
    // Counted by the stack: a popup that pauses over another one that does keeps the game
    // paused until both have closed, in whatever order they close.
    // Whatever covers a game in play holds its clock, time penalty and automatic hint, as the
    // pause popup does.
    layer.pauses = pauseEverything || (layer.trapsInput && gameInPlayBelow && gameInPlayBelow());
    if (closeOnAndroidBackButton) layer.onBack = [this] { ClosePopup(); };
    if (engine::ModalStack* stack = engine::ModalStack::Current()) _layer = stack->Push(std::move(layer));
    ListenToKeys(true);
    if (noCloseButton && _closeButton) {
        _closeButton->GetNode()->Destroy();
        _closeButton = nullptr;
    }
    if (_backgroundImage) _backgroundImage->raycastTarget = _blockRaycasts;
    // A window with one text field opens ready to type into it, so no keystroke is lost.
    if (const auto fields = GetNode()->GetComponentsInChildren<engine::InputField>(); fields.size() == 1)
        fields.front()->ActivateInputField();
    AnimateShow();
}

bool PopUp::SetAvailabilityAndPauseBehavior() {
    std::vector<PopUp*> others = OpenPopups();
    // This popup is already in the scene and would otherwise count as one of the others.
    std::erase(others, this);
    if (others.empty()) return true;
    if (std::ranges::any_of(others, [](const PopUp* p) { return !p->allowOtherPopupsOnTop; })) {
        // The flag takes it out of OpenPopups at once, whatever state its node is in.
        _scheduledForDestroy = true;
        GetNode()->Destroy();
        return false;
    }
    if (!pauseEverything) return true;
    // A pausing popup over one that the back key closes is closed by it first.
    if (!closeOnAndroidBackButton &&
        std::ranges::any_of(others, [](const PopUp* p) { return p->closeOnAndroidBackButton; }))
        closeOnAndroidBackButton = true;
    return true;
}

// ---- showing and hiding ----

void PopUp::AnimateShow() {
    PlaySound(_showingSound, _showingSoundPitch);
    // Taken before Animate sets the opacity to 0; read later, the fade would have no designed
    // value to return to.
    _backgroundDesignedAlpha = _backgroundImage ? _backgroundImage->color().a : 0;
    Animate(_showingStyle, _showingEase, _showingDuration, true);
}

void PopUp::ClosePopup() {
    // A second request while the popup is hiding is ignored, so the sound and animation do not
    // start again.
    if (_popupHiddingStarted) return;
    _popupHiddingStarted = true;
    AnimateHide();
}

void PopUp::ClosePopupInstantly() {
    // A close already under way keeps the style it began with.
    _closingStyle = AppearanceStyle::Instant;
    ClosePopup();
}

void PopUp::AnimateHide() {
    PlaySound(_closingSound, _closingSoundPitch);
    Animate(_closingStyle, _closingEase, _closingDuration, false);
}

void PopUp::Animate(AppearanceStyle style, engine::Ease ease, float duration, bool showing) {
    const char* tag = showing ? SHOW_TAG : HIDE_TAG;
    // The same cast as in LeaveStack: tweens are found by this address, and a pointer to another
    // base could differ from it.
    const void* target = static_cast<const engine::Component*>(this);
    auto finish = [this, showing] { showing ? PopupShown() : PopupClosed(); };
    // Relies on the enum keeping PopUp to Slide_Left in one unbroken range.
    const bool moves = style >= AppearanceStyle::PopUp && style <= AppearanceStyle::Slide_Left && _content;
    if (!moves) {
        // With nothing to move, an empty sequence still carries the completion, so finish is
        // reached the same way for every style.
        auto empty = engine::Sequence::Create();
        empty->SetUpdate(true)->SetId(tag)->SetTarget(target)->OnComplete(finish);
        return;
    }
    if (_backgroundImage) {
        if (showing) SetBackgroundOpacity(0);
        // The fade takes three quarters of the time, 0.3 s of a 0.4 s animation. It has no
        // completion of its own, since finish belongs to the longer motion.
        auto fade = engine::DOFade(_backgroundImage, showing ? _backgroundDesignedAlpha : 0, 0.75f * duration);
        fade->SetUpdate(true)->SetId(tag)->SetTarget(target);
    }
    engine::TweenPtr motion;
    if (style == AppearanceStyle::PopUp) {
        if (showing) _content->SetLocalScale({0, 0});
        motion = engine::DOScale(_content, showing ? 1.0f : 0.0f, duration);
    } else {
        // Showing starts at this offset and ends at the centre position {0, 0}; hiding runs the
        // other way.
        const engine::Vec2 away = SlideOffset(style);
        if (showing) _content->SetAnchoredPosition(away);
        motion = engine::DOAnchorPos(_content, showing ? engine::Vec2{0, 0} : away, duration);
    }
    motion->SetEase(ease)->SetUpdate(true)->SetId(tag)->SetTarget(target)->OnComplete(finish);
}

// One whole canvas away from the resting place: on a 1920 by 1080 canvas Slide_Left gives {-1920,
// 0}. Without a canvas above the node the design resolution stands in.
engine::Vec2 PopUp::SlideOffset(AppearanceStyle style) const {
    const engine::Canvas* canvas = GetNode()->GetComponentInParent<engine::Canvas>();
    const engine::Vec2 size = canvas ? canvas->GetNode()->Size() : engine::Canvas::kDesignResolution;
    switch (style) {
        case AppearanceStyle::Slide_Top: return {0, size.y};
        case AppearanceStyle::Slide_Right: return {size.x, 0};
        case AppearanceStyle::Slide_Bottom: return {0, -size.y};
        case AppearanceStyle::Slide_Left: return {-size.x, 0};
        default: return {0, 0};
    }
}

void PopUp::PopupShown() {
    _popupAppeared = true;
    OnPopupShownCallback.Invoke(this);
}

void PopUp::PopupClosed() {
    // Leaving the stack resumes the game when this was the last popup holding the pause.
    LeaveStack();
    GetNode()->Destroy();
    // Listeners are told last, when the layer is gone and the node has been told to destroy
    // itself, so they should not keep the pointer.
    OnPopupClosedCallback.Invoke(this);
}

void PopUp::SetBackgroundOpacity(float opacity) {
    if (!_backgroundImage) return;
    engine::Color c = _backgroundImage->color();
    c.a = opacity;
    _backgroundImage->SetColor(c);
}

void PopUp::PlaySound(const engine::AudioClipPtr& clip, float pitch) const {
    if (!clip) return;
    if (GSManager* sound = GSManager::Instance()) sound->PlaySFX(sound->sfxSource, clip, 1, pitch);
}

// ---- touches outside and removal ----

void PopUp::OnPointerClick(engine::PointerEventData& e) {
    // Clicks count only between the end of the show animation and the start of the hide one, so
    // the tap that opened the popup cannot close it midway.
    if (!_touchOutsideToRemove || !_popupAppeared || _popupHiddingStarted || !_panel) return;
    // Judged by where the press began: a drag that starts on the panel and ends outside leaves the
    // popup open.
    if (_panel->WorldRect().Contains(e.pressPosition)) return;
    _popupHiddingStarted = true;
    AnimateHide();
}

// Runs more than once for one popup, from PopupClosed and again from OnDisable or OnDestroy, so
// each step must bear repeating. The tweens have to go because their completions hold a bare
// pointer to this popup.
void PopUp::LeaveStack() {
    _layer.Reset();
    ListenToKeys(false);
    engine::Engine::Current().Tweens().Kill(static_cast<const void*>(static_cast<const engine::Component*>(this)));
}

void PopUp::OnDisable() { LeaveStack(); }
void PopUp::OnDestroy() { LeaveStack(); }
