#pragma once
// The still part of a frame: the drawn items that did not change, drawn in order into a
// texture, so that a frame is that texture with only the changing items drawn over it. An
// item may stay out of the texture only while nothing in the texture lies above it where
// they overlap; then the frame is the same, pixel for pixel, as drawing everything in order,
// and no drawing is ever clipped (a clipped scaled copy samples its picture differently).
// This class only plans; the renderer owns the texture.
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/ItemLook.h"

namespace engine {

class StillLayer {
public:
    struct Entry {
        const void* id;  // the graphic
        ItemLook look;
        Rect bounds;  // screen pixels (y up), at least everything it draws
    };
    enum class Action {
        Nothing,   // nothing visible changed: the frame shown stays
        DrawOver,  // the texture as it is, the items not in it drawn over it
        Rebuild,   // the texture drawn again from the items in it, then as DrawOver
    };
    struct Plan {
        Action action = Action::Rebuild;
        std::vector<bool> inLayer;  // per entry: in the texture, else drawn over it
    };

    // Plans the frame of `entries` (in draw order) against the frame planned before.
    // `layerKept` is false when the texture holds nothing usable (none yet, a new size, a
    // lost device, a window exposed).
    Plan Next(std::vector<Entry> entries, bool layerKept);

private:
    struct Known {
        ItemLook look;
        std::size_t index;
        bool inLayer;
    };
    std::unordered_map<const void*, Known> _last;
    std::size_t _drawnInVain = 0;  // item drawings since the texture was made that no change needed
};

}  // namespace engine
