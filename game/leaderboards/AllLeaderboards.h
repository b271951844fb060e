#pragma once
// The list of boards: the signed-in player's name and one row per board, which opens that
// board's ranking. The popup also holds the account panel (DeletePlayer).
#include "engine/core/Component.h"
#include "engine/core/Template.h"

namespace engine { class Node; class Text; }

class AllLeaderboards : public engine::Component {
public:
    engine::Text* player = nullptr;
    engine::Node* content = nullptr;
    engine::Template cellTemplate;  // a row carrying an AllLeaderboards_Cell

protected:
    void Start() override;
};
