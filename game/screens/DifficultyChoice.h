#pragma once
// The difficulty of new games as a row of four segments, showing the player's last choice;
// a tap keeps the new one at once (in the settings file).
#include "engine/core/Math.h"

namespace engine { class Node; }
class SegmentedChoice;

namespace DifficultyChoice {
SegmentedChoice* Add(engine::Node* parent, engine::Vec2 position, float width);
}  // namespace DifficultyChoice
