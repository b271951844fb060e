#pragma once
// The order in which graphics are drawn, shared by the renderers and the hit test so that
// what is on top is what catches the touch: outermost canvases by sorting order (ties: the
// active screen before the persistent one, then tree order), within each depth first,
// children after their parent, later siblings on top. Inactive nodes and disabled graphics
// are left out. A RectMask cuts what its subtree draws, and where it is touched, to its rectangle.
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Canvas;
class Graphic;
class SceneManager;

struct DrawItem {
    Graphic* graphic;
    float groupAlpha;     // product of the opacity groups above it
    bool blocksRaycasts;  // false when an opacity group above it lets touches through
    std::optional<Rect> clip;  // screen pixels it is cut to by the masks above it, if any
};

class DrawOrder {
public:
    static std::vector<Canvas*> Layers(const SceneManager& scenes);
    static std::vector<DrawItem> Collect(const SceneManager& scenes);
};

}  // namespace engine
