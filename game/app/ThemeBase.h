#pragma once
// What every kind of theme shares: a name (its identity in the saved data), how it is
// obtained, its price, ownership by name, and lookup in the configuration. `Self` names
// its configured list and the player's owned list.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/cards/MyExtensions.h"

enum class ThemeType : std::int32_t { Free = 0, Gold = 1, Wins = 2 };

template <class Self>
class ThemeBase {
public:
    using Type = ThemeType;

    std::string name;
    std::string caption;  // what the shop calls it, in English
    Type type = Type::Free;
    std::int32_t price = 0;  // gold for Gold, wins for Wins

    bool Unlocked() const {
        const auto& owned = Self::OwnedNames();
        return std::find(owned.begin(), owned.end(), name) != owned.end();
    }
    // Only ever adds the name to the owned list.
    void SetUnlocked(bool unlocked) const {
        if (unlocked) MyExtensions::AddUnique(Self::OwnedNames(), name);
    }
    std::string ToString() const { return name; }

    static std::shared_ptr<Self> GetThemeByName(const std::string& wanted) {
        for (const auto& t : Self::Configured())
            if (t && t->name == wanted) return t;
        return nullptr;
    }
    // The theme the game shows for a selected name: a name that matches no configured theme
    // (one dropped from the game) shows the first one rather than nothing.
    static std::shared_ptr<Self> GetSelected(const std::string& selectedName) {
        if (auto theme = GetThemeByName(selectedName)) return theme;
        const auto& configured = Self::Configured();
        return configured.empty() ? nullptr : configured.front();
    }
    static std::vector<std::string> DefaultUnlocked() {
        std::vector<std::string> names;
        for (const auto& t : Self::Configured())
            if (t && (t->type == Type::Free || t->price == 0)) names.push_back(t->name);
        return names;
    }
};
