/*
 * Turns a row of buttons into a single choice, with Show as the one place that stores and paints
 * it.
 */
#include "game/interface/SegmentedChoice.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void SegmentedChoice::Bind() {
    for (std::size_t i = 0; i < segments.size(); ++i)
        segments[i].button->onClick.Subscribe([this, i] {
            // The index is captured by value, as the loop is over when the tap comes.
            const int index = static_cast<int>(i);
            if (index == _chosen) return;
            // Shown first, so handlers already read the new index from Chosen.
            Show(index);
            onChosen.Invoke(index);
        });
    Show(_chosen);
}

void SegmentedChoice::Show(int index) {
    _chosen = index;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const bool chosen = static_cast<int>(i) == index;
        if (segments[i].face) segments[i].face->SetColor(chosen ? chosenFace : otherFace);
        if (segments[i].label) segments[i].label->SetColor(chosen ? chosenText : otherText);
    }
}
