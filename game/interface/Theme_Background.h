#pragma once
// A table background the player can own and select, identified by its asset name.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"

class Theme_Background {
public:
    enum class Type : std::int32_t { Free = 0, Gold = 1, Wins = 2 };

    std::string name;
    Type type = Type::Free;
    std::int32_t price = 0;
    engine::SpritePtr sprite;

    bool Unlocked() const;
    void SetUnlocked(bool unlocked);  // only ever adds the name to the owned list
    std::string ToString() const { return name; }

    static std::shared_ptr<Theme_Background> GetThemeByName(const std::string& name);
    static std::vector<std::string> DefaultUnlocked();
};
