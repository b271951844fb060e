#pragma once
// A started game screen on which the aids' tests lay small positions.
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "game/play/GameManager.h"
#include "tests/support/GameTestFixture.h"

class AidsFixture : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        StartGameScreen();
    }
    // The copies a hint animation has put on the moving layer, by name.
    std::vector<std::string> MovingNodeNames() const {
        std::vector<std::string> names;
        for (const auto& child : Game().movingCardsParent->Children())
            if (!child->IsPendingDestroy()) names.push_back(child->Name());
        return names;
    }
};
