/*
 * Fits outermost canvases to the window and finds the outermost canvas for nested ones. The screen
 * size is kept for the whole program, so a canvas that awakes later fits itself to the latest
 * size.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"

namespace engine {
namespace {

Vec2 screenSize = Canvas::kDesignResolution;

}  // namespace

void Canvas::FitToScreen(Vec2 screenPixels) {
    Node* node = GetNode();
    if (!node || screenPixels.x <= 0 || screenPixels.y <= 0) return;
    // The smaller ratio keeps the whole design visible. A 1080 x 2400 window gives min(0.9375,
    // 1.17) = 0.9375, so the node becomes 1152 x 2560 units.
    _scaleFactor = std::min(screenPixels.x / kDesignResolution.x, screenPixels.y / kDesignResolution.y);
    node->SetAnchors({0, 0}, {0, 0});
    node->SetPivot({0, 0});
    node->SetAnchoredPosition({0, 0});
    node->SetSizeDelta(screenPixels / _scaleFactor);
    node->SetLocalScale({_scaleFactor, _scaleFactor});
    node->SetLocalRotation(0);
}

float Canvas::ScaleFactor() const {
    const Node* node = GetNode();
    const Canvas* outer = this;
    // The walk goes on to the top, so the last canvas found is the outermost.
    for (const Node* n = node ? node->Parent() : nullptr; n; n = n->Parent())
        if (auto* c = n->GetComponent<Canvas>()) outer = c;
    return outer->_scaleFactor;
}

Canvas* Canvas::RootCanvas() {
    Canvas* outer = this;
    for (Node* n = GetNode() ? GetNode()->Parent() : nullptr; n; n = n->Parent())
        if (auto* c = n->GetComponent<Canvas>()) outer = c;
    return outer;
}

Vec2 Canvas::ScreenSize() { return screenSize; }

void Canvas::SetScreenSize(Vec2 pixels) {
    screenSize = pixels;
    // Without an engine the size is only stored, and Awake picks it up later.
    if (!Engine::HasCurrent()) return;
    for (Canvas* canvas : Engine::Current().Scenes().FindObjectsOfType<Canvas>(true))
        if (canvas->isRootCanvas && canvas->RootCanvas() == canvas) canvas->FitToScreen(pixels);
}

void Canvas::Awake() {
    if (isRootCanvas && RootCanvas() == this) FitToScreen(screenSize);
}

}  // namespace engine
