#pragma once
// One choice out of a few, as a row of segments: the chosen one stands out in its own colours.
// A tap on another segment chooses it and tells the row's owner.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine { class Button; class Image; class Text; }

class SegmentedChoice : public engine::Component {
public:
    struct Segment {
        engine::Button* button = nullptr;
        engine::Image* face = nullptr;
        engine::Text* label = nullptr;
    };
    std::vector<Segment> segments;  // left to right
    engine::Color chosenFace, chosenText, otherFace, otherText;

    // Each segment's tap chooses it; call once the segments are set.
    void Bind();
    // Shows `index` as the chosen one without telling anyone.
    void Show(int index);
    engine::Event<int> onChosen;

private:
    int _chosen = 0;
};
