#pragma once
// A stretch of a label drawn in one style.
#include <string>

#include "engine/core/Math.h"

namespace engine {

struct TextRun {
    std::string text;
    bool bold = false;
    int size = 0;  // design units
    Color color;
    bool operator==(const TextRun&) const = default;
};

}  // namespace engine
