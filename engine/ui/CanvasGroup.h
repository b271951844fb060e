#pragma once
// Opacity and touch behaviour of a whole subtree: its alpha multiplies the alpha of every
// graphic below it; interactable = false makes the buttons below it ignore taps;
// blocksRaycasts = false lets touches pass through everything below it.
#include "engine/core/Component.h"

namespace engine {

class Node;

class CanvasGroup : public Component {
public:
    float alpha() const { return _alpha; }
    void SetAlpha(float a);
    bool interactable = true;
    bool blocksRaycasts = true;

    // What the enabled groups on a chain of nodes add up to.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
        void Add(const Node& node);  // the groups on this one node
    };
    // The groups on `node` and on all its ancestors.
    static Effect EffectAt(const Node* node);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _alpha = 1;
};

}  // namespace engine
