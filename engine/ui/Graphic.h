#pragma once
// Base of everything drawn: a colour, a tint multiplied in by the control that drives it (a
// button's state), and whether it catches pointer input. Its rectangle is the node's rectangle.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Graphic : public Component {
public:
    Color color() const { return _color; }
    void SetColor(Color c);
    // Kept apart from color() so a button can grey out a picture without losing its colour.
    Color tint() const { return _tint; }
    void SetTint(Color c);
    bool raycastTarget = true;
    // Touched as if at least this wide and tall (local units, about its centre): a small
    // control a finger can still press. 0: its own rectangle.
    float raycastMinSize = 0;

    // Product of the alphas of the enabled opacity groups on this node and above it.
    float GroupAlpha() const;
    // What is drawn: color × tint, its alpha also × GroupAlpha().
    Color DrawnColor() const;
    float InheritedAlpha() const { return DrawnColor().a; }

    // The node's rectangle (grown to raycastMinSize) through its world transform (rotation and
    // scale count), and every raycast filter on the node agrees.
    bool IsRaycastHit(Vec2 screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Color _color = Color::White();
    Color _tint = Color::White();
};

}  // namespace engine
