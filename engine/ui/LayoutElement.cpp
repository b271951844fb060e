/*
 * Keeps a node's minimum size wish; both single-axis setters go through SetMinSize, which marks
 * the frame dirty only on a real change.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/FrameDirty.h"

namespace engine {

void LayoutElement::SetMinWidth(float v) { SetMinSize({v, _minHeight}); }
void LayoutElement::SetMinHeight(float v) { SetMinSize({_minWidth, v}); }

void LayoutElement::SetMinSize(Vec2 v) {
    if (v.x == _minWidth && v.y == _minHeight) return;
    _minWidth = v.x;
    _minHeight = v.y;
    MarkFrameDirty();
}

}  // namespace engine
