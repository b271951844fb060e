/*
 * Builds tweens that read and write one property of an interface component through a getter and
 * setter pair. The lambdas hold the raw pointer, so the component has to outlive the tween; the
 * target set on each one ties the two together.
 */
#include "engine/ui/UiTweens.h"

#include <memory>

#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

TweenPtr DOColor(Graphic* graphic, Color color, float duration) {
    // Colours have no arithmetic of their own, so the tween runs a 0→1 progress and blends
    // from the colour the graphic has when the tween starts (read by the getter at start).
    auto start = std::make_shared<Color>();
    // Both lambdas share the start colour through the pointer; with copies the setter would blend
    // from a default colour. The setter writes alpha too, so a DOFade running on the same graphic
    // competes with it.
    auto tween = To<float>([graphic, start] { *start = graphic->color(); return 0.f; },
                           [graphic, start, color](float p) { graphic->SetColor(Lerp(*start, color, p)); },
                           1.f, duration);
    tween->SetTarget(static_cast<const Component*>(graphic));
    return tween;
}

TweenPtr DOFade(Graphic* graphic, float alpha, float duration) {
    auto tween = To<float>([graphic] { return graphic->color().a; },
                           [graphic](float a) {
                               // The colour is read afresh each step, so a change of red, green or
                               // blue made meanwhile survives the fade.
                               Color c = graphic->color();
                               c.a = a;
                               graphic->SetColor(c);
                           },
                           alpha, duration);
    tween->SetTarget(static_cast<const Component*>(graphic));
    return tween;
}

TweenPtr DOFade(CanvasGroup* group, float alpha, float duration) {
    auto tween = To<float>([group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); },
                           alpha, duration);
    tween->SetTarget(static_cast<const Component*>(group));
    return tween;
}

TweenPtr DOMinSize(LayoutElement* element, Vec2 minSize, float duration) {
    auto tween = To<Vec2>([element] { return element->minSize(); },
                          [element](Vec2 v) { element->SetMinSize(v); }, minSize, duration);
    tween->SetTarget(static_cast<const Component*>(element));
    return tween;
}

}  // namespace engine
