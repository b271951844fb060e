#pragma once
// A drawing layer. A root canvas scales the design resolution to the window: its node's
// size is the window in design units and its scale converts those units to pixels, with the
// origin at the bottom left of the window. Every outermost canvas of the loaded screens is a
// layer; a layer with a higher sorting order draws above lower ones. A canvas nested in
// another draws in place within it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas : public Component {
public:
    static constexpr Vec2 kDesignResolution{1152, 2048};
    // Fits itself to the screen when it is outermost (nested canvases never do).
    bool isRootCanvas = true;
    int sortingOrder = 0;
    // Scales the canvas to a window of the given pixels: the design resolution fits whole and
    // the other axis grows to fill the window.
    void FitToScreen(Vec2 screenPixels);
    // Design units to pixels (that of the outermost canvas for a nested one).
    float ScaleFactor() const;
    // The outermost canvas containing this one (this one when it is outermost).
    Canvas* RootCanvas();

    // The current screen size in pixels (set by the app; the design resolution by default).
    // Setting it refits every root canvas of the current engine's loaded screens.
    static Vec2 ScreenSize();
    static void SetScreenSize(Vec2 pixels);

protected:
    void Awake() override;

private:
    float _scaleFactor = 1;
};

}  // namespace engine
