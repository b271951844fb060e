#pragma once
// Tween shortcuts on interface components. Each tween targets the component, so it is killed
// when the component goes and can be found with the registry's target queries.
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class LayoutElement;

TweenPtr DOColor(Graphic* graphic, Color color, float duration);
TweenPtr DOFade(Graphic* graphic, float alpha, float duration);
TweenPtr DOFade(CanvasGroup* group, float alpha, float duration);
// Both minimum sizes (width, height); a side of -1 means no wish, as in LayoutElement.
TweenPtr DOMinSize(LayoutElement* element, Vec2 minSize, float duration);

}  // namespace engine
