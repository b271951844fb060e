#include "engine/ui/DrawOrder.h"

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

void FindLayers(Node* node, std::vector<Canvas*>& out) {
    if (!node->ActiveSelf()) return;
    if (auto* canvas = node->GetComponent<Canvas>(); canvas && canvas->Enabled()) {
        out.push_back(canvas);
        return;
    }
    for (const auto& child : node->Children()) FindLayers(child.get(), out);
}

void CollectSubtree(Node* node, CanvasGroup::Effect effect, std::vector<DrawItem>& out) {
    if (!node->ActiveSelf()) return;
    effect.Add(*node);
    for (const auto& c : node->Components())
        if (auto* graphic = dynamic_cast<Graphic*>(c.get()); graphic && graphic->Enabled())
            out.push_back({graphic, effect.alpha, effect.blocksRaycasts});
    for (const auto& child : node->Children()) CollectSubtree(child.get(), effect, out);
}

}  // namespace

std::vector<Canvas*> DrawOrder::Layers(const SceneManager& scenes) {
    std::vector<Canvas*> layers;
    for (Scene* scene : scenes.LoadedScenes()) FindLayers(scene->Root(), layers);
    std::stable_sort(layers.begin(), layers.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return layers;
}

std::vector<DrawItem> DrawOrder::Collect(const SceneManager& scenes) {
    std::vector<DrawItem> items;
    for (Canvas* layer : Layers(scenes))
        CollectSubtree(layer->GetNode(), CanvasGroup::EffectAt(layer->GetNode()->Parent()), items);
    return items;
}

}  // namespace engine
