#pragma once
// A drawing layer. A root canvas scales the design resolution to the window: its node's
// size is the window in design units and its scale converts those units to pixels. A canvas
// with a higher sorting order draws above lower ones.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas : public Component {
public:
    static constexpr Vec2 kDesignResolution{1152, 2048};
    bool isRootCanvas = true;
    int sortingOrder = 0;
    // Scales the root canvas to a window of the given pixels (fits the design resolution
    // and stretches the other axis).
    void FitToScreen(Vec2 screenPixels);
    float ScaleFactor() const;

    // The current screen size in pixels (set by the app; the design resolution by default).
    static Vec2 ScreenSize();
    static void SetScreenSize(Vec2 pixels);

protected:
    void Awake() override;
};

}  // namespace engine
