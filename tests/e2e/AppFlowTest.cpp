// The app as a player meets it at a first launch, through the driver: the main menu, the
// tutorial once, the game menu, the pause popup and the back key through the popups.
#include "engine/platform/Localization.h"
#include "engine/ui/Text.h"
#include "tests/e2e/HeadlessGame.h"

namespace {

class AppFlow : public HeadlessGame {
protected:
    AppFlow() : HeadlessGame(HeadlessGameSetup::FromTheMainMenu()) {}

    // Gives the names in the order the state lists them, and an empty vector when no popup is
    // open. The local keeps the reply alive while the loop refers into it.
    std::vector<std::string> PopupNames() {
        std::vector<std::string> names;
        const json state = Do("state");
        for (const json& p : state["popups"]) names.push_back(p["name"]);
        return names;
    }
    // Counts the columns alone, so 52 means a whole deck with no card in a free cell or on a
    // foundation.
    std::size_t CardsOnTable() {
        std::size_t cards = 0;
        const json state = Do("state");
        for (const json& column : state["columns"]) cards += column.size();
        return cards;
    }
    // From the main menu to a dealt table, past the tutorial's pages.
    void PlayPastTheTutorial() {
        // The helper returns void because ASSERT_EQ needs that; a failed one leaves only this
        // helper, not the test that called it.
        Do("tapbutton Play");
        Do("wait 1");
        ASSERT_EQ(PopupNames(), std::vector<std::string>{"Tutorial"});
        EXPECT_EQ(CardsOnTable(), 0u) << "nothing is dealt while the tutorial is open";
        // Four taps lead from the first page to the fifth, where the button reads "Let's play"
        // instead.
        for (int page = 0; page < 4; ++page) Do("tapbutton Next");
        Do("tapbutton Let's play");
        Do("wait 2.5");
    }
};

TEST_F(AppFlow, OpensOnTheMainMenuAndShowsTheTutorialOnceBeforeTheFirstDeal) {
    json state = Do("state");
    EXPECT_EQ(state["scene"], "Main");
    EXPECT_EQ(state["popups"], json::array());
    PlayPastTheTutorial();
    EXPECT_EQ(Do("state")["scene"], "Game");
    EXPECT_EQ(CardsOnTable(), 52u);
    EXPECT_TRUE(GDManager::Instance()->tutorialShown);
    // Another game does not show it again.
    Do("tapbutton Menu");
    Do("wait 0.5");
    // No move has been made in this deal, so no question is expected; one left open would show up
    // in the list of popups below.
    Do("tapbutton New game");
    Do("wait 3");
    EXPECT_EQ(PopupNames(), std::vector<std::string>{});
    EXPECT_EQ(CardsOnTable(), 52u);
}

// Before a refused drop tells it, a page says how many cards may move at once.
TEST_F(AppFlow, TheTutorialExplainsHowManyCardsMoveAtOnce) {
    Do("tapbutton How to play");
    Do("wait 1");
    ASSERT_EQ(PopupNames(), std::vector<std::string>{"Tutorial"});
    std::string limit;
    // Page N is looked up after N - 1 taps on Next. A missing label reads as an empty string and
    // is passed over, and the search ends with the first text holding "at once". If none does,
    // limit stays empty and both expectations fail.
    for (int page = 1; page <= 5 && limit.empty(); ++page) {
        const std::string text = Do("state")["labels"].value(
            "RootCanvas/Tutorial/Content/Panel/Body/Page" + std::to_string(page) + "/Text", "");
        if (text.find("at once") != std::string::npos) limit = text;
        Do("tapbutton Next");
    }
    EXPECT_NE(limit.find("empty free cells"), std::string::npos) << limit;
    EXPECT_NE(limit.find("each empty column"), std::string::npos) << limit;
}

TEST_F(AppFlow, TheGameMenuDealsAnotherDealOrTheSameAgainWithTheScoreAtZero) {
    PlayPastTheTutorial();
    const json first = Do("state")["columns"];
    Do("tapbutton Menu");
    Do("wait 0.5");
    // Compares the whole array, so a button added, dropped or moved fails here too.
    EXPECT_EQ(Do("state")["popups"][0]["buttons"],
              json::array({"Easy", "Medium", "Hard", "Expert", "New game", "Restart this deal", "Deal number", "Statistics",
                           "Settings", "Main menu", "Close"}));
    Do("tapbutton New game");
    Do("wait 3");
    const json second = Do("state")["columns"];
    EXPECT_NE(second, first) << "another curated deal";

    // The last card of a column can go to an empty free cell in any fresh deal, so this move needs
    // no knowledge of which deal came up.
    Do("dragcard " + second[0].back().get<std::string>() + " cell1");
    json state = Do("state");
    ASSERT_EQ(state["moves"], 1);
    Do("tapbutton Menu");
    Do("wait 0.5");
    Do("tapbutton Restart this deal");
    Do("wait 0.5");
    ASSERT_EQ(PopupNames(), std::vector<std::string>{"AlertYesNo"}) << "a deal with moves is not dropped unasked";
    Do("tapbutton Yes");
    Do("wait 3");
    state = Do("state");
    // The columns were recorded before the drag, so equality shows both that the deal is the same
    // and that the dragged card is back in its column.
    EXPECT_EQ(state["columns"], second);
    EXPECT_EQ(state["moves"], 0);
    EXPECT_EQ(state["score"], 0);
}

TEST_F(AppFlow, TheBackKeyClosesTheTopmostPopupAndWithNoneOpensThePausePopup) {
    PlayPastTheTutorial();
    Do("tapbutton Menu");
    Do("wait 0.5");
    // One press must do one thing: if it closed the menu and also opened the pause popup, the list
    // below would not be empty.
    Do("key back");
    Do("wait 0.5");
    EXPECT_EQ(PopupNames(), std::vector<std::string>{}) << "the game menu closed, no pause popup opened";
    Do("key back");
    Do("wait 0.5");
    json state = Do("state");
    ASSERT_EQ(PopupNames(), std::vector<std::string>{"PauseMenu"});
    EXPECT_EQ(state["timeScale"], 0);
    const float time = Do("state")["time"];
    Do("wait 2");
    EXPECT_EQ(Do("state")["time"], time) << "the clock stands while paused";
    // The tap is expected to fail. The default of true makes a reply without "ok" count as a
    // success, so it cannot pass unnoticed.
    EXPECT_FALSE(Do("tapbutton Undo", true).value("ok", true)) << "the table is covered";

    Do("tapbutton Main menu");
    Do("wait 1");
    state = Do("state");
    EXPECT_EQ(state["scene"], "Main");
    // The pause set the time scale to 0, and leaving through the popup has to put it back to 1 for
    // the next scene.
    EXPECT_EQ(state["timeScale"], 1);
    EXPECT_EQ(state["popups"], json::array());
}

TEST_F(AppFlow, ALanguageChosenInTheSettingsReTextsTheScreenAndThePopupAtOnce) {
    Do("tapbutton Settings");
    Do("wait 0.5");
    Do("tapbutton Language");
    Do("wait 0.8");
    ASSERT_EQ(PopupNames(), std::vector<std::string>{"LanguageList"});
    Do("tapbutton German");
    // Read straight after the tap, with no wait between, while the language list is still closing
    // and its title can be checked as well.
    json state = Do("state");
    EXPECT_EQ(state["language"], "de");
    EXPECT_EQ(state["labels"]["RootCanvas/Menu/Play/Label"], "Spielen");
    EXPECT_EQ(state["labels"]["RootCanvas/LanguageList/Content/Panel/Title"], "Sprache") << "the closing popup too";
    EXPECT_EQ(GDManager::Instance()->currentLanguage, SystemLanguage::German);
    Do("wait 0.5");
    // Buttons are tapped by the label they show, so from here on the German one is needed. This
    // also covers a popup opened after the change.
    Do("tapbutton Einstellungen");
    Do("wait 0.5");
    EXPECT_EQ(Do("state")["popups"][0]["buttons"][0], "Automatische Tipps");
}

// On the table too, every label in sight changes with the language, those the code wrote (the
// deal's level beside the buttons) as well as the fixed ones.
TEST_F(AppFlow, ALanguageChosenOnTheTableReTextsEveryLabelInSight) {
    PlayPastTheTutorial();
    Do("tapbutton Menu");
    Do("wait 0.5");
    Do("tapbutton Settings");
    Do("wait 0.5");
    Do("tapbutton Language");
    Do("wait 0.8");
    Do("tapbutton German");
    Do("wait 0.8");
    // Ends the test if the language did not change, since the loop below could then pass without
    // proving anything.
    ASSERT_EQ(Do("state")["language"], "de");
    for (const engine::Text* label : app.GetEngine().Scenes().FindObjectsOfType<engine::Text>()) {
        const std::string& shown = label->text();
        // Translates the shown text once more: an English text left over would come back as German
        // and differ, while one already translated comes back as it is. Text that is alike in both
        // languages passes too.
        EXPECT_EQ(engine::Localization::Translate(shown), shown) << label->GetNode()->Path() << " is still in English";
    }
}

}  // namespace
