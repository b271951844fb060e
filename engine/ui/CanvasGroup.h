#pragma once
// Opacity and touch behaviour of a whole subtree.
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha() const { return _alpha; }
    void SetAlpha(float a);
    bool interactable = true;
    bool blocksRaycasts = true;  // false: touches pass through everything below it
private:
    float _alpha = 1;
};

}  // namespace engine
