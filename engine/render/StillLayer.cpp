#include "engine/render/StillLayer.h"

#include <unordered_set>

namespace engine {
namespace {

enum class Change { Same, Changed, New };

// Adds to `over` every item drawn after an item of `over` that it overlaps, until no item of
// the texture lies above one drawn over it. True when an item of `wasInLayer` had to join.
bool Close(const std::vector<StillLayer::Entry>& entries, std::vector<bool>& over, const std::vector<bool>& wasInLayer) {
    std::vector<Rect> drawnOver;
    bool pulledFromLayer = false;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Rect& bounds = entries[i].bounds;
        if (!over[i]) {
            bool below = false;
            for (const Rect& r : drawnOver)
                if (r.Overlaps(bounds)) {
                    below = true;
                    break;
                }
            if (!below) continue;
            over[i] = true;
            pulledFromLayer = pulledFromLayer || wasInLayer[i];
        }
        drawnOver.push_back(bounds);
    }
    return pulledFromLayer;
}

}  // namespace

StillLayer::Plan StillLayer::Next(std::vector<Entry> entries, bool layerKept) {
    const std::size_t n = entries.size();
    std::vector<Change> change(n, Change::Same);
    std::vector<bool> wasInLayer(n, false), wasOver(n, false);
    std::unordered_set<const void*> present;
    present.reserve(n);
    // An item drawn before one it followed last frame changed place; the items kept in order
    // keep their order among themselves, which is all the texture needs.
    std::size_t lastIndex = 0;
    bool anyIndex = false;
    for (std::size_t i = 0; i < n; ++i) {
        present.insert(entries[i].id);
        const auto it = _last.find(entries[i].id);
        if (it == _last.end()) {
            change[i] = Change::New;
            continue;
        }
        const Known& known = it->second;
        wasInLayer[i] = known.inLayer;
        wasOver[i] = !known.inLayer;
        if (anyIndex && known.index < lastIndex) {
            change[i] = Change::Changed;
            continue;
        }
        lastIndex = known.index;
        anyIndex = true;
        if (!(known.look == entries[i].look)) change[i] = Change::Changed;
    }
    bool removedFromLayer = false, removedOver = false;
    for (const auto& [id, known] : _last)
        if (!present.contains(id)) (known.inLayer ? removedFromLayer : removedOver) = true;

    bool keep = layerKept && !removedFromLayer;
    for (std::size_t i = 0; keep && i < n; ++i)
        if (change[i] == Change::Changed && wasInLayer[i]) keep = false;

    Plan plan;
    std::vector<bool> over(n, false);
    bool anyChange = removedOver;
    if (keep) {
        for (std::size_t i = 0; i < n; ++i) {
            over[i] = wasOver[i] || change[i] != Change::Same;
            anyChange = anyChange || change[i] != Change::Same;
        }
        keep = !Close(entries, over, wasInLayer);
        // Items drawn over the texture that this frame's changes do not need there are drawn
        // in vain; once that has cost as much as drawing the texture again, it is drawn again.
        std::vector<bool> needed(n, false);
        for (std::size_t i = 0; i < n; ++i) needed[i] = change[i] != Change::Same;
        Close(entries, needed, wasInLayer);
        for (std::size_t i = 0; i < n; ++i)
            if (over[i] && !needed[i]) ++_drawnInVain;
        keep = keep && _drawnInVain <= n;
    }
    if (keep) {
        plan.action = anyChange ? Action::DrawOver : Action::Nothing;
    } else {
        // Items that appeared are expected to stay; those that changed are expected to go on.
        plan.action = Action::Rebuild;
        _drawnInVain = 0;
        for (std::size_t i = 0; i < n; ++i) over[i] = change[i] == Change::Changed;
        Close(entries, over, wasInLayer);
    }

    _last.clear();
    _last.reserve(n);
    plan.inLayer.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        plan.inLayer[i] = !over[i];
        _last.emplace(entries[i].id, Known{std::move(entries[i].look), i, !over[i]});
    }
    return plan;
}

}  // namespace engine
