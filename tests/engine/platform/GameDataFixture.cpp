/*
 * Builds the saved-data record in memory, member by member, as the expected value for reads and as
 * the input for writes. The selected themes are taken from the same vectors as the unlocked lists,
 * so their texts are equal and a writer that shares equal strings can refer to one copy.
 */
#include "tests/engine/platform/GameDataFixture.h"

#include <string>
#include <vector>

#include "engine/platform/NrbfDotNet.h"

namespace engine::platform_test {

NrbfObject GameDataFixture() {
    const std::vector<std::string> backgrounds = {"Green Felt", "Blue", "Рубин"};
    const std::vector<std::string> cards = {"Классика", "Neon"};
    // The library name is a string_view, which needs an explicit conversion to std::string.
    NrbfObject data{"GDManager+GameData", std::string(kAppLibrary), {}, false};
    // Edge values are included on purpose: goldAmount is the largest Int32, and
    // lastDailyGiftDateString is typed as a string but holds null. The three backgrounds sit in a
    // list of capacity 8, leaving five spare slots, while the capacity for the cards is computed
    // from their count.
    data.members = {
        NrbfMember::Of("appBuildVersion", "2.4.1"),
        NrbfMember::Of("sfxVolume", 0.8f),
        NrbfMember::Of("musicVolume", 0.35f),
        NrbfMember::Of("ldb_playerName", "Zoë Ærøskøbing 🂡"),
        NrbfMember::Of("ldb_secretCode", "Ωmega-42"),
        NrbfMember::Of("hashOfContents", ""),
        NrbfMember::Of("bestScore", 1234),
        NrbfMember::Of("totalWins", 56),
        NrbfMember::Of("goldAmount", 2147483647),
        NrbfMember::Of("autoHintEnabled", true),
        NrbfMember::Of("autoCompleteEnabled", false),
        NrbfMember::Of("tapToMoveEnabled", true),
        NrbfDotNet::EnumMember("currentLanguage", "Engine.SystemLanguage",
                               std::string(kLanguageLibrary), 30),
        NrbfMember::Of("tutorialShown", true),
        {"lastDailyGiftDateString", NrbfMemberType::String(), NrbfValue()},
        NrbfMember::Of("selectedTheme_Background", backgrounds[0]),
        NrbfMember::Of("selectedTheme_Cards", cards[0]),
        NrbfDotNet::StringListMember("unlockedThemes_Backgrounds", backgrounds, 8, 3),
        NrbfDotNet::StringListMember("unlockedThemes_Cards", cards,
                                     NrbfDotNet::GrownCapacity(cards.size()), 2),
    };
    return data;
}

}  // namespace engine::platform_test
