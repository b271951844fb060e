/*
 * Flattens the loaded scenes into one back-to-front list of graphics. Layers finds and sorts the
 * outermost canvases, then Collect walks each one, passing opacity and clipping down so that they
 * need not be looked up again for every graphic.
 */
#include "engine/ui/DrawOrder.h"

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace engine {
namespace {

void FindLayers(Node* node, std::vector<Canvas*>& out) {
    if (!node->ActiveSelf()) return;
    if (auto* canvas = node->GetComponent<Canvas>(); canvas && canvas->Enabled()) {
        out.push_back(canvas);
        // Stopping here keeps nested canvases out of the layers. A disabled canvas does not stop
        // the search, so one below it can still become a layer.
        return;
    }
    for (const auto& child : node->Children()) FindLayers(child.get(), out);
}

// `effect` and `clip` are passed by value, so what one child adds never reaches its siblings.
void CollectSubtree(Node* node, CanvasGroup::Effect effect, std::optional<Rect> clip, std::vector<DrawItem>& out) {
    if (!node->ActiveSelf()) return;
    effect.Add(*node);
    // Done before the graphics are listed, so a mask also cuts those on its own node.
    if (auto* mask = node->GetComponent<RectMask>(); mask && mask->Enabled())
        clip = clip ? clip->Intersection(node->WorldRect()) : node->WorldRect();
    for (const auto& c : node->Components())
        if (auto* graphic = dynamic_cast<Graphic*>(c.get()); graphic && graphic->Enabled())
            out.push_back({graphic, effect.alpha, effect.blocksRaycasts, clip});
    for (const auto& child : node->Children()) CollectSubtree(child.get(), effect, clip, out);
}

}  // namespace

std::vector<Canvas*> DrawOrder::Layers(const SceneManager& scenes) {
    std::vector<Canvas*> layers;
    for (Scene* scene : scenes.LoadedScenes()) FindLayers(scene->Root(), layers);
    // The sort must be stable to keep scene and tree order among equal sorting orders.
    std::stable_sort(layers.begin(), layers.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return layers;
}

std::vector<DrawItem> DrawOrder::Collect(const SceneManager& scenes) {
    std::vector<DrawItem> items;
    // Starts from the parent's effect because CollectSubtree adds the layer's own groups; starting
    // at the layer itself would count an alpha of 0.5 twice, as 0.25.
    for (Canvas* layer : Layers(scenes))
        CollectSubtree(layer->GetNode(), CanvasGroup::EffectAt(layer->GetNode()->Parent()), std::nullopt, items);
    return items;
}

}  // namespace engine
