// A theme chosen shows on the table at once, and only the chosen themes' pictures stay in
// memory.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "game/app/GDManager.h"
#include "game/app/GameConfig.h"
#include "game/play/GameManager.h"
#include "game/table/GameCard.h"
#include "tests/support/GameTestFixture.h"

namespace {

// Compares the sprite names on the table with the paths in the theme objects and watches which
// pictures are loaded. Theme changes go through the game manager, which both stores the choice and
// redraws.
class ThemeSelection : public GameTestFixture {
protected:
    static std::shared_ptr<Theme_Card> CardTheme(const std::string& name) { return Theme_Card::GetThemeByName(name); }
    static std::shared_ptr<Theme_Background> BackgroundTheme(const std::string& name) {
        return Theme_Background::GetThemeByName(name);
    }
    // The name of the picture on the card's image; the tests rely on it being equal to the path of
    // the theme's sprite.
    static std::string Shown(const GameCard* card) {
        return card->GetNode()->GetComponent<engine::Image>()->sprite()->Name();
    }
    // Every card on the table wears its face of `theme`, all drawn from one atlas.
    void ExpectCardsWear(const Theme_Card& theme) {
        // Stops here if the deal is incomplete: front() below needs at least one card, and the
        // loop would pass on an empty table.
        ASSERT_EQ(Game().Cards().size(), 52u);
        // Kept as a plain pointer because it serves only to compare identity with the other cards'
        // atlases.
        const engine::SpriteAtlas* atlas = Game().Cards().front()->GetNode()->GetComponent<engine::Image>()->sprite()->Atlas().get();
        ASSERT_TRUE(atlas);
        for (const GameCard* card : Game().Cards()) {
            // The card's index selects its face in the theme, and at() throws if the theme has too
            // few sprites.
            EXPECT_EQ(Shown(card), theme.cardSprites.at(card->Card()->spriteIndex).Path()) << card->ToString();
            EXPECT_EQ(card->GetNode()->GetComponent<engine::Image>()->sprite()->Atlas().get(), atlas) << card->ToString();
        }
    }
};

TEST_F(ThemeSelection, ANewCardDesignReskinsTheTableAndFreesTheOldFaces) {
    StartGameScreen();
    const auto classic = CardTheme("Classic");
    const auto midnight = CardTheme("Midnight");
    // Both themes are dereferenced below, so a name that is not found must end the test here.
    ASSERT_TRUE(classic && midnight);
    ExpectCardsWear(*classic);
    EXPECT_TRUE(classic->FacesLoaded());
    EXPECT_FALSE(midnight->FacesLoaded());

    // No frame is run between this call and the checks, so the new faces, the stored name and the
    // release of the old faces all have to be done when it returns.
    Game().OnThemeChanged_Cards(*midnight);
    EXPECT_EQ(GDManager::Instance()->selectedTheme_Cards, "Midnight");
    ExpectCardsWear(*midnight);
    EXPECT_FALSE(classic->FacesLoaded()) << "the design left is no longer in memory";
    // Compares pointers, which works because the lookup by name hands out the same theme objects
    // that the configuration holds.
    for (const auto& other : GameConfig::Instance()->cardsThemes) {
        if (other != midnight) { EXPECT_FALSE(other->FacesLoaded()) << other->name; }
    }
}

TEST_F(ThemeSelection, ANewBackgroundShowsAtOnceAndTheOldOneIsFreed) {
    StartGameScreen();
    const auto green = BackgroundTheme("Green");
    const auto night = BackgroundTheme("Night");
    ASSERT_TRUE(green && night);
    EXPECT_EQ(Game().background->sprite()->Name(), green->sprite.Path());
    // The state before the change: without it, finding the new picture loaded afterwards would
    // prove little.
    EXPECT_FALSE(night->sprite.IsLoaded());

    Game().OnThemeChanged_Background(*night);
    EXPECT_EQ(GDManager::Instance()->selectedTheme_Background, "Night");
    EXPECT_EQ(Game().background->sprite()->Name(), night->sprite.Path());
    // Again without a frame in between: once the image shows the new sprite, nothing may keep the
    // old one loaded.
    EXPECT_FALSE(green->sprite.IsLoaded());
}

// Saved data may name a theme the game no longer has: the table shows the first one.
TEST_F(ThemeSelection, ASelectedNameThatMatchesNoThemeShowsTheFirst) {
    // Written before the screen starts, since that is when the table picks its themes from the
    // saved names.
    GDManager::Instance()->selectedTheme_Background = "Gone";
    GDManager::Instance()->selectedTheme_Cards = "Gone too";
    StartGameScreen();
    EXPECT_EQ(Game().background->sprite()->Name(), GameConfig::Instance()->backgroundThemes.front()->sprite.Path());
    ExpectCardsWear(*GameConfig::Instance()->cardsThemes.front());
    EXPECT_EQ(GDManager::Instance()->selectedTheme_Cards, "Gone too") << "the saved choice is left as it was";
}

}  // namespace
