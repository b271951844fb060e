#pragma once
// One ranking row: place, player, value, and a frame whose colour marks the player's own row.
#include "engine/core/Component.h"

namespace engine { class Image; class Text; }

class SingleLeaderboard_Cell : public engine::Component {
public:
    engine::Text* position = nullptr;
    engine::Text* player = nullptr;
    engine::Text* score = nullptr;
    engine::Image* backgroundFrame = nullptr;
};
