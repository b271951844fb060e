// Both theme kinds share one implementation over their configuration list and owned list.
#include <algorithm>

#include "game/app/GDManager.h"
#include "game/app/GameConfig.h"
#include "game/cards/MyExtensions.h"
#include "game/interface/Theme_Background.h"
#include "game/interface/Theme_Card.h"

namespace {

// Null entries are skipped and the first match wins, so of two themes sharing a name the later one
// cannot be found. An unknown name gives null.
template <class Theme>
std::shared_ptr<Theme> FindByName(const std::vector<std::shared_ptr<Theme>>& themes, const std::string& name) {
    for (const auto& t : themes)
        if (t && t->name == name) return t;
    return nullptr;
}

// Price 0 counts whatever the type: a wins theme at 0 is listed, a gold theme at 500 is not.
template <class Theme>
std::vector<std::string> NamesUnlockedByDefault(const std::vector<std::shared_ptr<Theme>>& themes) {
    std::vector<std::string> names;
    for (const auto& t : themes)
        if (t && (t->type == Theme::Type::Free || t->price == 0)) names.push_back(t->name);
    return names;
}

bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

// Ownership is a name in GDManager's list rather than a flag on the theme, so a renamed theme is
// no longer owned.
bool Theme_Background::Unlocked() const { return Contains(GDManager::Instance()->unlockedThemes_Backgrounds, name); }
// False is ignored: a theme once owned is not taken back here.
void Theme_Background::SetUnlocked(bool unlocked) {
    if (unlocked) MyExtensions::AddUnique(GDManager::Instance()->unlockedThemes_Backgrounds, name);
}
std::shared_ptr<Theme_Background> Theme_Background::GetThemeByName(const std::string& name) {
    return FindByName(GameConfig::Instance()->backgroundThemes, name);
}
// Builds a new list from the configuration; the owned list is not touched.
std::vector<std::string> Theme_Background::DefaultUnlocked() {
    return NamesUnlockedByDefault(GameConfig::Instance()->backgroundThemes);
}

bool Theme_Card::Unlocked() const { return Contains(GDManager::Instance()->unlockedThemes_Cards, name); }
// As for backgrounds, false changes nothing.
void Theme_Card::SetUnlocked(bool unlocked) {
    if (unlocked) MyExtensions::AddUnique(GDManager::Instance()->unlockedThemes_Cards, name);
}
std::shared_ptr<Theme_Card> Theme_Card::GetThemeByName(const std::string& name) {
    return FindByName(GameConfig::Instance()->cardsThemes, name);
}
std::vector<std::string> Theme_Card::DefaultUnlocked() {
    return NamesUnlockedByDefault(GameConfig::Instance()->cardsThemes);
}
