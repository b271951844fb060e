#pragma once
// A card design the player can own and select: 52 faces indexed by a card's picture index.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"

class Theme_Card {
public:
    enum class Type : std::int32_t { Free = 0, Gold = 1, Wins = 2 };

    std::string name;
    Type type = Type::Free;
    std::int32_t price = 0;
    engine::SpritePtr designSprite;
    std::vector<engine::SpritePtr> cardSprites;  // 52, by picture index

    bool Unlocked() const;
    void SetUnlocked(bool unlocked);  // only ever adds the name to the owned list
    std::string ToString() const { return name; }

    static std::shared_ptr<Theme_Card> GetThemeByName(const std::string& name);
    static std::vector<std::string> DefaultUnlocked();
};
