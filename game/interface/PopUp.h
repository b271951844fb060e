#pragma once
// A modal window made from a template: it opens as the last child of the root canvas,
// animates in and out in one of six styles, dims the screen with its backdrop, may pause the
// game, closes on the back key or a touch outside its panel, may refuse to open over a popup
// that allows none on top, and reports when it has appeared and when it has closed.
//
// Usage: ShowPopup, then in the same frame change fields of the returned popup and add
// handlers; the popup sets itself up just before its first frame. It takes its place on the
// engine's modal stack then and leaves it when it closes. The topmost one walks its buttons
// with Tab and the arrow keys, and Enter presses the button reached.
#include <cstdint>
#include <memory>
#include <vector>
#include <functional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerHandlers.h"
#include "engine/tween/Ease.h"
#include "engine/ui/ModalStack.h"

namespace engine { class Button; class Image; class Node; }

class PopUp : public engine::Component, public engine::IPointerClickHandler {
public:
    enum class AppearanceStyle { Instant = 0, PopUp = 1, Slide_Top = 2, Slide_Right = 3, Slide_Bottom = 4, Slide_Left = 5 };
    enum class PressedButtonID {
        Undefined = 0, Back = 1, Resume = 2, Restart = 3, MainMenu = 4, Shop = 5,
        Yes = 6, No = 7, Ok = 8, Cancel = 9, Close = 10
    };
    static constexpr const char* SHOW_TAG = "Popup.AnimateShow";
    static constexpr const char* HIDE_TAG = "Popup.AnimateHide";

    // ---- set with the template ----
    AppearanceStyle _showingStyle = AppearanceStyle::PopUp;
    engine::Ease _showingEase = engine::Ease::OutBack;
    float _showingDuration = 0.3f;
    AppearanceStyle _closingStyle = AppearanceStyle::PopUp;
    engine::Ease _closingEase = engine::Ease::InBack;
    float _closingDuration = 0.3f;
    bool pauseEverything = false;
    bool _touchOutsideToRemove = false;
    bool _blockRaycasts = true;
    bool noCloseButton = false;
    bool allowOtherPopupsOnTop = true;
    bool closeOnAndroidBackButton = true;
    engine::AudioClipPtr _showingSound;
    float _showingSoundPitch = 0.4f;
    engine::AudioClipPtr _closingSound;
    float _closingSoundPitch = 0.3f;
    engine::Image* _backgroundImage = nullptr;
    engine::Node* _content = nullptr;
    engine::Node* _panel = nullptr;
    engine::Button* _closeButton = nullptr;
    // The look of the keyboard's focus: a frame laid over the button reached.
    engine::Template focusFrameTemplate;

    engine::Event<PopUp*> OnPopupShownCallback;
    engine::Event<PopUp*> OnPopupClosedCallback;

    // A copy of the template as the last child of the root canvas (the canvas of the node
    // tagged MyDef::rootCanvasName), or of `parent`; none (logged) when the template has no
    // PopUp or there is no root canvas.
    static PopUp* ShowPopup(const engine::Template& popupTemplate);
    static PopUp* ShowPopup(const engine::Template& popupTemplate, engine::Node* parent);
    // A template registered by name in the app's resources.
    static PopUp* ShowPopup(const std::string& resourceName);
    // The node tagged MyDef::rootCanvasName in the loaded screens, or none.
    static engine::Node* RootCanvas();
    // Whether a game is in play under the popups; the table answers it while it is loaded. A
    // popup that takes the input over a game in play holds its clock, penalty and hint, as the
    // pause popup does.
    static std::function<bool()> gameInPlayBelow;
    // The open popups, bottom first (those refused or already destroyed left out).
    static std::vector<PopUp*> OpenPopups();

    // Closes with the hide animation; ignored once closing has begun.
    void ClosePopup();
    void ClosePopupInstantly();
    void SetBackgroundOpacity(float opacity);

    bool PopupAppeared() const { return _popupAppeared; }
    bool PopupHiddingStarted() const { return _popupHiddingStarted; }

    void OnPointerClick(engine::PointerEventData& e) override;
    // The button Tab and the arrows have reached (Enter presses it), or none. Only the topmost
    // popup listens; a click lets go of the focus.
    engine::Button* FocusedButton() const;

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Refuses to open over a popup that allows none on top; false when refused.
    bool SetAvailabilityAndPauseBehavior();
    void AnimateShow();
    void AnimateHide();
    void PopupShown();
    void PopupClosed();
    // The backdrop fade and the content motion of one style, in or out.
    void Animate(AppearanceStyle style, engine::Ease ease, float duration, bool showing);
    engine::Vec2 SlideOffset(AppearanceStyle style) const;
    void PlaySound(const engine::AudioClipPtr& clip, float pitch) const;
    void LeaveStack();
    void ListenToKeys(bool listen);
    void OnNavigation(engine::NavigationKey key);
    void SetFocus(engine::Button* button);
    // The buttons a player can press now, in reading order.
    std::vector<engine::Button*> FocusableButtons() const;
    engine::Button* _focused = nullptr;
    std::weak_ptr<engine::Node> _focusedNode;
    std::weak_ptr<engine::Node> _focusFrame;
    std::uint64_t _navigationToken = 0;
    std::uint64_t _pressToken = 0;

    bool _popupAppeared = false;
    bool _popupHiddingStarted = false;
    bool _scheduledForDestroy = false;
    float _backgroundDesignedAlpha = 0;
    engine::ModalStack::Holder _layer;
};
