#pragma once
// The busy indicator: an overlay with a turning ring that fades in while something is under
// way and fades out when it ends, catching every touch in between when asked to. One at a
// time: showing it again replaces the one shown before, even one still fading out (which would
// otherwise stay behind, invisible, still catching touches).
#include "engine/core/Component.h"

namespace engine { class CanvasGroup; class Node; }

class WaitingCircle : public engine::Component {
public:
    static constexpr const char* HIDE_TAG = "WaitingCircle.Hide";

    engine::Node* circle = nullptr;

    // A duration not > 0 keeps the one given before; the values stay for later indicators.
    static void Show(float showDuration, float rotationDuration, bool blockTouches);
    // Fades the current indicator out over hideDuration (the show duration when not > 0) and
    // removes it; nothing without one.
    static void Hide(float hideDuration);
    static WaitingCircle* Instance();

    static float ShowDuration() { return _showDuration; }
    static float CircleRotationDuration() { return _circleRotationDuration; }

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::CanvasGroup* _canvasGroup = nullptr;
    static inline float _showDuration = 0.25f;
    static inline float _circleRotationDuration = 8;
    static inline bool _blocksRaycast = true;
};
