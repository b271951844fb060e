#pragma once
// Base of everything drawn: a tint colour and whether it catches pointer input.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Graphic : public Component {
public:
    Color color() const { return _color; }
    void SetColor(Color c);
    bool raycastTarget = true;
    // Colour after the opacity groups above it (what is drawn).
    float InheritedAlpha() const;

private:
    Color _color = Color::White();
};

}  // namespace engine
