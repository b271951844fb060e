#include "game/cards/MyExtensions.h"

#include "engine/core/Node.h"

engine::SeededRandom MyExtensions::_rndGen;

std::vector<engine::Node*> MyExtensions::GetChildrenWithTag(const engine::Node* parent, std::string_view tag) {
    std::vector<engine::Node*> found;
    if (!parent) return found;
    for (const auto& child : parent->Children()) {
        if (child->Tag() == tag) found.push_back(child.get());
        if (child->ChildCount() > 0) {
            const auto below = GetChildrenWithTag(child.get(), tag);
            found.insert(found.end(), below.begin(), below.end());
        }
    }
    return found;
}

void MyExtensions::SeedRandomGenerator(std::uint32_t seed) { _rndGen = engine::SeededRandom(seed); }
