// The design menu on the game screen: buying with gold after a confirmation, unlocking by
// wins, the popups that say what is missing, and a choice shown on the table at once.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Node.h"
#include "engine/platform/Culture.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/GDManager.h"
#include "game/app/GameConfig.h"
#include "game/menus/MenuDesign.h"
#include "game/interface/PopUp.h"
#include "game/menus/ThemeItem_Background.h"
#include "game/menus/ThemeItem_Card.h"
#include "game/play/GameManager.h"
#include "game/screens/DesignMenu.h"
#include "game/screens/MainMenuScreen.h"
#include "game/table/GameCard.h"
#include "tests/support/GameTestFixture.h"

namespace {

// The configured prices these cases lean on: a 500 and a 1,500 gold background, backgrounds
// for 10 and 25 wins, a card design for 20 wins, free Slate and Modern.
class ThemeShop : public GameTestFixture {
protected:
    // Progress as a saved record would bring it, then the game screen and the menu.
    void OpenMenu(int gold, int wins) {
        // Progress is set before the menu opens, because opening it is what unlocks themes by
        // wins. A test therefore can't raise the wins afterwards and expect a theme to open by
        // itself.
        GDManager::Instance()->goldAmount = gold;
        GDManager::Instance()->totalWins = wins;
        StartGameScreen();
        PopUp::ShowPopup(DesignMenu::kResourceName);
        // Gives the popup time to appear before its items are looked up or tapped.
        Advance(0.5f);
        menu = engine->Scenes().FindObjectOfType<MenuDesign>();
        ASSERT_NE(menu, nullptr);
    }
    // Finds an item by its theme's configured name, not by the label shown to the player, so the
    // language does not matter. A missing name is reported and gives null, which callers do not
    // check, so the names used must exist in the configuration.
    template <class Item>
    static Item* Find(const std::vector<Item*>& items, const std::string& name) {
        for (Item* item : items)
            if (item->theme->name == name) return item;
        ADD_FAILURE() << "no item " << name;
        return nullptr;
    }
    // The item belongs to the open menu, so the pointer must not be used after the menu has
    // closed.
    ThemeItem_Background* Background(const std::string& name) const { return Find(menu->Backgrounds(), name); }
    ThemeItem_Card* CardDesign(const std::string& name) const { return Find(menu->Cards(), name); }

    void Press(engine::Component* item) {
        Tap(CenterOf(item->GetNode()));
        Advance(0.5f);
    }
    // The names of the open popups, bottom first.
    static std::string Popups() {
        // Joined with single spaces, so one comparison checks which popups are open and their
        // order: "MenuDesign ErrorNoGold" means the refusal lies over the menu. With none open the
        // result is empty.
        std::string names;
        for (PopUp* popup : PopUp::OpenPopups()) names += (names.empty() ? "" : " ") + popup->GetNode()->Name();
        return names;
    }
    // A tap on the button of that name in the topmost popup.
    void PressInTopPopup(const std::string& button) {
        // Needs at least one open popup. Searching just the topmost one avoids a button of the
        // same name in the menu beneath it.
        PopUp* top = PopUp::OpenPopups().back();
        for (auto* b : top->GetNode()->GetComponentsInChildren<engine::Button>())
            if (b->GetNode()->Name() == button) {
                Tap(CenterOf(b->GetNode()));
                Advance(0.6f);
                // Returns straight after the press, because the popup may have closed and taken
                // the remaining buttons of the list with it.
                return;
            }
        FAIL() << "no button " << button << " in " << top->GetNode()->Name();
    }
    // The text of the price tag, or empty when the item has no tag or the tag is hidden. Tests use
    // the empty result to tell that a theme is free or owned.
    static std::string TagText(const engine::Component* item) {
        engine::Node* tag = item->GetNode()->Find("Price");
        return tag && tag->ActiveInHierarchy() ? tag->Find("Text")->GetComponent<engine::Text>()->text() : "";
    }
    static bool Marked(const engine::Component* item) { return item->GetNode()->Find("Selected")->ActiveInHierarchy(); }
    // A sprite's name is compared with the theme's sprite path, so this identifies the picture
    // that is really on the table and not just the stored choice.
    std::string TableBackground() const { return Game().background->sprite()->Name(); }

    MenuDesign* menu = nullptr;
};

TEST_F(ThemeShop, FiveHundredGoldBuysTheFiveHundredTheme) {
    // Exactly the price, the smallest amount that buys the theme; the purchase leaves 0.
    OpenMenu(500, 0);
    ThemeItem_Background* blue = Background("Blue");
    EXPECT_EQ(TagText(blue), "500");
    Press(blue);
    // Nothing is bought at this point: the press only asks, and the answer Yes makes the purchase.
    EXPECT_EQ(Popups(), "MenuDesign ThemeBuyConfirmation");

    PressInTopPopup("Yes");
    EXPECT_EQ(Popups(), "MenuDesign");
    EXPECT_EQ(GDManager::Instance()->goldAmount, 0);
    // One purchase has to show in five places: the gold, the owned state, the stored choice, the
    // table and the menu. The item pointer remains usable because the menu stays open throughout.
    EXPECT_TRUE(blue->theme->Unlocked());
    EXPECT_EQ(GDManager::Instance()->selectedTheme_Background, "Blue");
    EXPECT_EQ(TableBackground(), blue->theme->sprite.Path()) << "the table changes at once";
    EXPECT_TRUE(Marked(blue));
    EXPECT_EQ(TagText(blue), "");
    EXPECT_EQ(menu->goldLabel->text(), "0");
}

// Each theme is named under its picture, in the interface language; the gold is written as
// the main menu writes it.
TEST_F(ThemeShop, EveryThemeShowsItsNameAndTheGoldIsWrittenAsEverywhere) {
    OpenMenu(3000, 0);
    EXPECT_EQ(menu->goldLabel->text(), "3,000");
    // A hidden label counts as an empty name, so the check for "" further down catches labels that
    // exist but are not shown.
    auto name = [](const engine::Component* item) {
        const engine::Node* label = item->GetNode()->Find("Name");
        return label && label->ActiveInHierarchy() ? label->GetComponent<engine::Text>()->text() : "";
    };
    std::set<std::string> names;
    for (const ThemeItem_Background* item : menu->Backgrounds()) names.insert(name(item));
    for (const ThemeItem_Card* item : menu->Cards()) names.insert(name(item));
    // The set drops duplicates, so equal sizes mean that no two themes, backgrounds and card
    // designs together, share a name.
    EXPECT_EQ(names.size(), menu->Backgrounds().size() + menu->Cards().size()) << "one name each";
    EXPECT_EQ(names.count(""), 0u);
    EXPECT_EQ(name(CardDesign("FourColour")), "Four colours");
    EXPECT_EQ(name(Background("Night")), "Night sky");

    // The menu is already open, so its labels have to follow the change of language without being
    // built again.
    engine::Localization::SetCurrentLanguage("de");
    Advance(0.1f);
    EXPECT_EQ(name(CardDesign("FourColour")), "Vier Farben");
    // The language is shared by the whole process, and later tests compare English texts.
    engine::Localization::SetCurrentLanguage("en");
}

TEST_F(ThemeShop, NotEnoughGoldOrWinsShowsItsPopupAndChangesNothing) {
    // One gold short of the 500 for Blue, and 10 of the 20 wins that Minimal needs.
    OpenMenu(499, 10);
    Press(Background("Blue"));
    EXPECT_EQ(Popups(), "MenuDesign ErrorNoGold");
    EXPECT_EQ(GDManager::Instance()->goldAmount, 499);
    EXPECT_FALSE(Background("Blue")->theme->Unlocked());
    // The refusal has to go first, or the next tap would meet it instead of the menu.
    PressInTopPopup("OK");

    ThemeItem_Card* minimal = CardDesign("Minimal");
    EXPECT_EQ(TagText(minimal), "20");
    // Gold and wins share the same tag and number, so the icon alone tells the player which of
    // them is meant.
    EXPECT_TRUE(minimal->GetNode()->Find("Price/WinsIcon")->ActiveInHierarchy()) << "under the trophy";
    EXPECT_FALSE(minimal->GetNode()->Find("Price/Icon")->ActiveInHierarchy());
    Press(minimal);
    EXPECT_EQ(Popups(), "MenuDesign ErrorNoWins");
    EXPECT_FALSE(minimal->theme->Unlocked());
    EXPECT_EQ(GDManager::Instance()->selectedTheme_Cards, "Classic");
}

TEST_F(ThemeShop, EnoughWinsUnlockWhenTheMenuOpensWithoutGoldOrConfirmation) {
    // Exactly the wins that Wood needs and fewer than the 25 for Night, so both sides of the limit
    // are checked in one menu.
    OpenMenu(300, 10);
    ThemeItem_Background* wood = Background("Wood");  // 10 wins
    EXPECT_TRUE(wood->theme->Unlocked());
    EXPECT_EQ(TagText(wood), "");
    EXPECT_FALSE(Background("Night")->theme->Unlocked()) << "it needs 25";
    EXPECT_EQ(TagText(Background("Night")), "25");
    // Gold is untouched: a theme unlocked by wins is not paid for as well.
    EXPECT_EQ(GDManager::Instance()->goldAmount, 300);

    Press(wood);
    EXPECT_EQ(Popups(), "MenuDesign") << "an owned theme is selected straight away";
    EXPECT_EQ(GDManager::Instance()->selectedTheme_Background, "Wood");
}

TEST_F(ThemeShop, TheSelectedThemeDoesNothingAnotherOwnedOneReskinsTheTable) {
    OpenMenu(0, 0);
    // Read before the press, so that the comparison afterwards shows that pressing the selected
    // theme left the table alone.
    const std::string green = TableBackground();
    Press(Background("Green"));
    EXPECT_EQ(Popups(), "MenuDesign");
    EXPECT_EQ(TableBackground(), green);

    ThemeItem_Card* modern = CardDesign("Modern");  // free from the start
    Press(modern);
    EXPECT_EQ(GDManager::Instance()->selectedTheme_Cards, "Modern");
    // The cards already dealt must change, not just those of the next game. Each one is compared
    // with the picture at its own index in the new design, so a mix-up between cards would fail
    // too.
    for (const GameCard* card : Game().Cards())
        EXPECT_EQ(card->GetNode()->GetComponent<engine::Image>()->sprite()->Name(),
                  modern->theme->cardSprites.at(card->Card()->spriteIndex).Path());
    EXPECT_TRUE(Marked(modern));
    EXPECT_FALSE(Marked(CardDesign("Classic")));
}

TEST_F(ThemeShop, PricesReadWithTheDigitSeparator) {
    OpenMenu(0, 0);
    EXPECT_EQ(TagText(Background("Leather")), "1,500");
    // With no gold this press brings the refusal, whose sentence has to group the price as the tag
    // does.
    Press(Background("Leather"));
    const std::string message =
        PopUp::OpenPopups().back()->GetNode()->Find("Content/Panel/Body/Message")->GetComponent<engine::Text>()->text();
    EXPECT_NE(message.find("1,500 gold"), std::string::npos) << message;
}

TEST_F(ThemeShop, NoInTheConfirmationLeavesEverythingAsItWas) {
    // Enough for the 1,500 theme, so the answer No is the one thing that prevents the purchase.
    OpenMenu(2000, 0);
    Press(Background("Leather"));
    ASSERT_EQ(Popups(), "MenuDesign ThemeBuyConfirmation");
    PressInTopPopup("No");
    EXPECT_EQ(Popups(), "MenuDesign");
    EXPECT_EQ(GDManager::Instance()->goldAmount, 2000);
    EXPECT_FALSE(Background("Leather")->theme->Unlocked());
    EXPECT_EQ(GDManager::Instance()->selectedTheme_Background, "Green");
    EXPECT_EQ(TagText(Background("Leather")), "1,500");
}

// A free theme missing from an older record's owned list is taken through the confirmation,
// for no gold.
TEST_F(ThemeShop, AFreeThemeAnOldRecordLacksIsTakenForNothing) {
    // Set before the menu opens, as a loaded record would be. Slate costs nothing but is not in
    // the list, so it counts as not owned and pressing it asks first.
    GDManager::Instance()->unlockedThemes_Backgrounds = {"Green"};
    // Some gold is needed here to show that none of it is taken.
    OpenMenu(100, 0);
    EXPECT_EQ(TagText(Background("Slate")), "") << "a free theme has no tag";
    Press(Background("Slate"));
    PressInTopPopup("Yes");
    EXPECT_EQ(GDManager::Instance()->goldAmount, 100);
    EXPECT_EQ(GDManager::Instance()->selectedTheme_Background, "Slate");
}

TEST_F(ThemeShop, TheGameClockWaitsWhileTheMenuIsOpen) {
    OpenMenu(0, 0);
    const float time = Game().PlayTime();
    Advance(5);
    // Exact equality is right here: a clock that stands still adds nothing, so there is no
    // rounding to allow for.
    EXPECT_EQ(Game().PlayTime(), time);
    PopUp::OpenPopups().back()->ClosePopup();
    Advance(5);
    EXPECT_GT(Game().PlayTime(), time);
}

// The menu shows every theme's picture while it is open, and lets go of them when it closes.
TEST_F(ThemeShop, ClosingTheMenuFreesThePicturesOfThemesNotChosen) {
    OpenMenu(0, 0);
    // Night is neither owned nor selected, yet its picture is loaded while the menu shows it.
    EXPECT_TRUE(Background("Night")->theme->sprite.IsLoaded());
    PopUp::OpenPopups().back()->ClosePopup();
    // Time for the closing to finish; the pictures are checked after the popup has left the list.
    Advance(0.6f);
    EXPECT_EQ(Popups(), "");
    for (const auto& theme : GameConfig::Instance()->backgroundThemes) {
        // Green is the selected background and still on the table, so its picture is the one that
        // must stay loaded.
        EXPECT_EQ(theme->sprite.IsLoaded(), theme->name == "Green") << theme->name;
    }
    for (const auto& theme : GameConfig::Instance()->cardsThemes) {
        // Even the selected card design lets go of this picture: the table draws from the design's
        // card sprites, not from the one shown in the shop.
        EXPECT_FALSE(theme->designSprite.IsLoaded()) << theme->name;
    }
}

// The player's path in Russian and Polish: the main menu's Themes button, the shop's headings
// and its popups, whose sentences take the count's plural form and the culture's grouping.
TEST_F(ThemeShop, InRussianAndPolishTheShopSpeaksWholeSentencesWithPluralCounts) {
    const engine::Culture culture = engine::Culture::Current();
    engine::Culture spaced = culture;
    spaced.groupSeparator = "\u00a0";
    engine::Culture::SetCurrent(spaced);
    // Returns the first text with that node name. If there is none, the result names the missing
    // node, which reads better in a failed comparison than an empty string.
    auto label = [](engine::Node* root, const std::string& name) -> std::string {
        for (auto* text : root->GetComponentsInChildren<engine::Text>(true))
            if (text->GetNode()->Name() == name) return text->text();
        return "<no " + name + ">";
    };
    // A function and not a stored pointer, since the topmost popup changes during each case.
    auto topPopup = [] { return PopUp::OpenPopups().back()->GetNode(); };
    // Sets language and progress, then loads the main menu anew and taps its Themes button.
    // Progress goes first because opening the shop unlocks themes by wins.
    auto openFromTheMainMenu = [&](const std::string& language, int gold, int wins) {
        ASSERT_TRUE(engine::Localization::SetCurrentLanguage(language));
        GDManager::Instance()->goldAmount = gold;
        GDManager::Instance()->totalWins = wins;
        engine->Scenes().LoadScene(MainMenuScreen::kName);
        Tick(2);
        engine::Node* themes = nullptr;
        for (auto* button : engine->Scenes().ActiveScene()->Root()->GetComponentsInChildren<engine::Button>())
            if (button->GetNode()->Name() == "Themes") themes = button->GetNode();
        ASSERT_NE(themes, nullptr);
        Tap(CenterOf(themes));
        Advance(0.5f);
        ASSERT_EQ(Popups(), "MenuDesign");
        // The menu of the previous round is gone, and the look-ups by name go through this
        // pointer, so it has to be set again each time.
        menu = PopUp::OpenPopups().back()->GetComponent<MenuDesign>();
        ASSERT_NE(menu, nullptr);
    };
    struct Case {
        std::string language, background;
        int gold, wins;
        std::string title, message;
    };
    // The counts are chosen for their plural forms: Russian changes the word between 1 and 22,
    // Polish between 2 and 5. The win counts stay below each theme's limit, 22 against 25 for
    // Night, as otherwise the theme would unlock and no refusal would come.
    const std::vector<Case> cases = {  // (enough wins unlock a theme for good: fewer first)
        {"ru", "Leather", 499, 0, "Недостаточно золота", "Этот фон стоит 1\u00a0500 золота.\nУ вас золота: 499."},
        {"ru", "Wood", 0, 1, "Недостаточно побед", "Выиграйте 10 партий, чтобы открыть этот фон.\nУ вас 1 победа."},
        {"ru", "Night", 0, 22, "Недостаточно побед", "Выиграйте 25 партий, чтобы открыть этот фон.\nУ вас 22 победы."},
        {"pl", "Night", 0, 2, "Za mało zwycięstw", "Wygraj 25 gier, aby odblokować to tło.\nMasz 2 zwycięstwa."},
        {"pl", "Night", 0, 5, "Za mało zwycięstw", "Wygraj 25 gier, aby odblokować to tło.\nMasz 5 zwycięstw."},
        {"pl", "Blue", 0, 1, "Za mało złota", "To tło kosztuje 500 złota.\nMasz złota: 0."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language + " " + c.background);
        openFromTheMainMenu(c.language, c.gold, c.wins);
        if (c.language == "ru") {
            EXPECT_EQ(label(menu->GetNode(), "Backgrounds Heading"), "Стол");
            EXPECT_EQ(label(menu->GetNode(), "Cards Heading"), "Карты");
        }
        Press(Background(c.background));
        // Exactly the menu and one popup over it; the texts below are read from the topmost.
        ASSERT_EQ(PopUp::OpenPopups().size(), 2u);
        EXPECT_EQ(label(topPopup(), "Title"), c.title);
        EXPECT_EQ(label(topPopup(), "Message"), c.message);
        PressInTopPopup("OK");
        // Closes the menu as well, so the next case loads the main menu with no popup left over.
        PopUp::OpenPopups().back()->ClosePopup();
        Advance(1);
    }
    // With the full price in hand the same press leads to the confirmation, whose sentence is
    // checked in Russian too.
    openFromTheMainMenu("ru", 500, 0);
    Press(Background("Blue"));
    EXPECT_EQ(label(topPopup(), "Title"), "Новая тема");
    EXPECT_EQ(label(topPopup(), "Message"), "Купить этот фон за 500 золота?");
    // Culture and language are shared by the whole process; left as they are here, they would
    // change the prices and texts other tests compare.
    engine::Culture::SetCurrent(culture);
    engine::Localization::SetCurrentLanguage("en");
}

}  // namespace
