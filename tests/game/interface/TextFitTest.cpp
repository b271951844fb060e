// Every text of every screen and popup, in every language, fits its label with room to spare:
// no line reaches within a margin of the label's sides, no more lines than its height holds,
// and a button's caption on one line. And every authored text is translated.
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "engine/platform/Localization.h"
#include "engine/render/FontSet.h"
#include "engine/render/TtfMetrics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/MyUtil.h"
#include "game/interface/Alert.h"
#include "game/interface/LocalizedText.h"
#include "game/menus/MenuDesign.h"
#include "game/publisher/ZelkManager.h"
#include "game/screens/AlertTemplates.h"
#include "game/screens/ConsentScreen.h"
#include "game/screens/GameScreen.h"
#include "game/screens/MainMenuScreen.h"
#include "game/screens/DealNumberPopup.h"
#include "game/screens/DesignMenu.h"
#include "game/screens/LeaderboardTemplates.h"
#include "game/screens/LostGamePopup.h"
#include "game/screens/MenuTemplates.h"
#include "game/screens/NewGamePopup.h"
#include "game/screens/RewardPopups.h"
#include "game/screens/StatisticsPopup.h"
#include "tests/game/interface/PopupFixture.h"

namespace {

// Measures labels with the real font files instead of looking at a picture. CheckScreen walks one
// loaded screen, its popups and its alerts, and hands each node tree to CheckLabels, which adds
// what it finds to two collections owned by the test. Nothing is asserted per label, so one run
// lists all the faults together.
class TextFit : public PopupFixture {
protected:
    static constexpr float kMargin = 0.05f;   // of the label's width, on each side
    static constexpr float kMinMargin = 6;    // design units, on each side
    // Checks the screen's own labels, then opens each popup by itself (one that allows none on
    // top would send the later ones away) and checks its labels, the inactive ones too (the
    // other tutorial pages).
    void CheckScreen(const std::string& code, std::vector<std::string>& faults, std::set<std::string>& untranslated) {
        // This takes in the whole active scene, so popups from an earlier round must be gone by
        // now.
        CheckLabels(engine->Scenes().ActiveScene()->Root(), code, faults, untranslated);
        for (const engine::Template& t : {MenuTemplates::GameMenu(), MenuTemplates::PauseMenu(), MenuTemplates::Settings(),
                                          MenuTemplates::LanguageList(), MenuTemplates::Tutorial(), AlertTemplates::Alert(),
                                          AlertTemplates::AlertYesNo(), StatisticsPopup::Template(), LostGamePopup::Template(nullptr),
                                          DealNumberPopup::Template(), NewGamePopup::Template(), RewardPopups::GameFinished(),
                                          RewardPopups::DailyGift(), DesignMenu::Template(),
                                          LeaderboardTemplates::PlayerName(), LeaderboardTemplates::AllLeaderboards(),
                                          LeaderboardTemplates::SingleLeaderboard()}) {
            // Made directly from its template under the root canvas, which lets the same loop
            // handle popups that the game opens in different ways.
            engine::Node* popup = engine::Instantiate(t, PopUp::RootCanvas());
            Tick(2);
            // A popup that is refused destroys itself, and its labels would then say nothing about
            // the real one. A failed ASSERT leaves just this function; the test goes on with the
            // next screen.
            ASSERT_FALSE(popup->IsPendingDestroy()) << t.name << " opened";
            CheckLabels(popup, code, faults, untranslated);
            popup->Destroy();
            // Destroy only marks the node, so a tick is needed to clear it before the next popup
            // opens.
            Tick();
        }
        CheckShopMessages(code, faults, untranslated);
        // Tr looks the texts up at the moment of the call, so the language has to be set before
        // CheckScreen runs.
        Alert* question = Alert::ShowAlertWithYesNoButtons(engine::Tr("Are you sure?"),
                                                           engine::Tr("Leave this deal for a new one?"), false, nullptr);
        Tick(2);
        CheckLabels(question->GetNode(), code, faults, untranslated);
        question->GetNode()->Destroy();
        Tick();
        // Every alert the leaderboards show, with the longest name a player can choose.
        const std::string name = "Christopher_Lee_the_3rd";
        // Messages are translated as the list is built, with the name filled in after translation
        // so that the lookup uses the text with its {0}. Titles stay in English here and are
        // translated when shown. Some titles repeat, so this is a list of pairs and not a map.
        for (const auto& [title, message] : std::vector<std::pair<std::string, std::string>>{
                 {"Leaderboards", engine::Tr("Online leaderboards are not set up\nin this copy of the game.")},
                 {"Error!", engine::FillIn(engine::Tr("Playername \"<b>{0}</b>\" is already taken. Please try another "
                                                      "one...\n\n<size=12><color=#000000aa>If you're sure it is your "
                                                      "name, use the same <b>password</b> you used during the "
                                                      "signup!</color></size>"),
                                           {name})},
                 {"Login", engine::FillIn(engine::Tr("Welcome back \"<b>{0}</b>\". Enjoy the game!"), {name})},
                 {"Signup", engine::Tr("Signup successful.\nEnjoy the game!")},
                 {"Success!", engine::Tr("Your scores are deleted and you're removed from the leaderboards!")},
                 {"Success!", engine::Tr("You're signed out\nfrom the leaderboards!")},
                 {"Error!", engine::Tr("There was a problem removing you from the leaderboards.\n\nPlease try again later...")},
                 {"Error!", engine::Tr("There was a connection error.\nPlease try again later...")},
                 {"Error!", engine::Tr("Invalid user name\nPlease correct it and try again")},
                 {"Remove account", engine::Tr("Remove your results from every leaderboard\nand sign out?")}}) {
            Alert* alert = Alert::ShowAlert(engine::Tr(title), message, false, 0, false, nullptr);
            Tick(2);
            CheckLabels(alert->GetNode(), code, faults, untranslated);
            alert->GetNode()->Destroy();
            Tick();
        }
    }
    // The shop's popups with their longest sentences, the largest prices and counts in them.
    void CheckShopMessages(const std::string& code, std::vector<std::string>& faults, std::set<std::string>& untranslated) {
        engine::Node* shop = engine::Instantiate(DesignMenu::Template(), PopUp::RootCanvas());
        Tick(2);
        // The shop's component holds the templates of its message popups, so the shop is opened
        // first and stays open while they are measured.
        auto* menu = shop->GetComponent<MenuDesign>();
        ASSERT_NE(menu, nullptr);
        const std::string price = MyUtil::ConvertIntToStringWithCommas(1500);
        const std::vector<std::pair<engine::Template, std::string>> popups = {
            {menu->errorNoGoldTemplate, engine::FillIn(engine::Tr("This card design costs {0} gold."), {price}) + "\n" +
                                            engine::FillIn(engine::Tr("You have {0} gold."), {price})},
            {menu->errorNoWinsTemplate,
             engine::FillIn(engine::TrN("Win {0} game to unlock this card design.", "Win {0} games to unlock this card design.", 25),
                            {"25"}) +
                 "\n" + engine::FillIn(engine::TrN("You have {0} win.", "You have {0} wins.", 24), {"24"})},
            {menu->confirmationTemplate, engine::FillIn(engine::Tr("Buy this card design for {0} gold?"), {price})},
            {menu->confirmationTemplate, engine::Tr("Take this card design?")}};
        for (const auto& [popupTemplate, message] : popups) {
            engine::Node* popup = engine::Instantiate(popupTemplate, PopUp::RootCanvas());
            // The message has to replace the template's own text before the ticks and the
            // measuring, or the placeholder would be measured instead.
            for (engine::Text* text : popup->GetComponentsInChildren<engine::Text>(true))
                if (text->GetNode()->Name() == "Message") text->SetText(message);
            Tick(2);
            CheckLabels(popup, code, faults, untranslated);
            popup->Destroy();
            Tick();
        }
        shop->Destroy();
        Tick();
    }
    // Checks the labels under root, inactive ones included, for a missing translation and for lack
    // of room. Both results are only collected; the caller decides what fails the test.
    void CheckLabels(engine::Node* root, const std::string& code, std::vector<std::string>& faults,
                     std::set<std::string>& untranslated) {
        for (engine::Text* text : root->GetComponentsInChildren<engine::Text>(true)) {
            // Only labels with a LocalizedText are looked up, by their English text. A label
            // without one, or with an empty key, is just measured.
            if (auto* localized = text->GetComponent<LocalizedText>();
                localized && !localized->english().empty() &&
                !engine::Localization::HasTranslation(localized->english(), code))
                untranslated.insert(code + ": " + localized->english());
            // Room to spare: the text wraps as if the label were narrower by a margin on each side,
            // and must still fit its height; a button's caption takes one line.
            const engine::Vec2 size = text->GetNode()->Size();
            // The larger margin wins. A label 400 wide gives up 5 percent, 20 on each side, and
            // leaves 360; one 100 wide would give up 5, so the minimum of 6 applies and leaves 88.
            // The two meet at a width of 120.
            const float room = size.x - 2 * std::max(kMinMargin, kMargin * size.x);
            // Laid out afresh from the label's runs at the narrower width; the label itself is not
            // changed.
            const engine::TextLayout layout = engine::TextLayout::Build(text->Runs(), room, metrics);
            const engine::Node* parent = text->GetNode()->Parent();
            // A text counts as a caption only when its direct parent is the button; one nested
            // deeper may take several lines.
            const bool caption = parent && parent->GetComponent<engine::Button>();
            // The half unit absorbs rounding in the measured sizes. The width can still exceed the
            // room after wrapping, when a line cannot be broken short enough.
            if (layout.width > room + 0.5f || layout.height > size.y + 0.5f || (caption && layout.lines.size() > 1))
                faults.push_back(code + window + ": \"" + text->PlainText() + "\" needs " + std::to_string(int(layout.width)) + " x " +
                                 std::to_string(int(layout.height)) + " in " + text->GetNode()->Path() + " of " +
                                 std::to_string(int(size.x)) + " x " + std::to_string(int(size.y)));
        }
    }

    // Stays empty in the consent test, whose faults then name the language alone.
    std::string window;  // the screen size the faults are found in
    engine::FontSet fonts{FREECELL_SOURCE_CONTENT_DIR "/fonts"};
    // Built from fonts, so it has to be declared after it: members are initialised in the order of
    // their declaration.
    engine::TtfMetrics metrics{fonts};
};

// Goes through three window sizes, each available language and two screens. With nine languages
// that is 3 × 9 × 2 = 54 rounds, each with all the popups and alerts of CheckScreen.
TEST_F(TextFit, EveryTextOfEveryLanguageFitsItsLabel) {
    std::vector<std::string> faults;
    std::set<std::string> untranslated;
    // The loop below runs over this same list, so a language that dropped out would go unchecked
    // without a failure.
    ASSERT_EQ(engine::Localization::AvailableLanguages().size(), 9u) << "every shipped translation reads";
    // Faces that measured as nothing would make all texts seem to fit. Four letters at size 40
    // have to come out wider than 40.
    ASSERT_GT(metrics.Advance({"", false, 40, {}}, "Play"), 40) << "the faces are measured";
    // The design resolution, the smallest window the game allows (a 320-point square) and a
    // phone's portrait.
    for (const engine::Vec2 screenSize : {engine::Canvas::kDesignResolution, engine::Vec2{320, 320}, engine::Vec2{1080, 2400}}) {
        // Set before the screens load, so that their canvases and labels are laid out for this
        // size.
        engine::Canvas::SetScreenSize(screenSize);
        window = " in " + std::to_string(int(screenSize.x)) + " x " + std::to_string(int(screenSize.y));
        for (const std::string& code : engine::Localization::AvailableLanguages()) {
            // Comes before LoadScene so that the screen is built with its labels in this language.
            ASSERT_TRUE(engine::Localization::SetCurrentLanguage(code));
            for (const std::string& screen : {MainMenuScreen::kName, GameScreen::kName}) {
                engine->Scenes().LoadScene(screen);
                Tick(2);
                CheckScreen(code, faults, untranslated);
            }
        }
    }
    // Size and language are set through static calls, so both are put back for tests that run
    // later in the same process.
    engine::Canvas::SetScreenSize(engine::Canvas::kDesignResolution);
    engine::Localization::SetCurrentLanguage("en");
    std::string listed;  // every one: a printed vector stops after a few
    for (const std::string& fault : faults) listed += "\n" + fault;
    EXPECT_TRUE(faults.empty()) << faults.size() << " texts do not fit:" << listed;
    EXPECT_TRUE(untranslated.empty()) << ::testing::PrintToString(untranslated);
}

// The consent screen in each language the publisher's texts come in, as the bridge fills it.
TEST_F(TextFit, TheConsentScreenFitsInEachOfItsLanguages) {
    // Used just for its tables of consent texts, each keyed by language.
    ZelkManager texts;
    std::vector<std::string> faults;
    std::set<std::string> untranslated;  // the publisher's texts are not in the translations
    for (const auto& [language, welcome] : texts.welcome) {
        engine::Node* screen = engine::Instantiate(ConsentScreen::Template(), PopUp::RootCanvas());
        // The texts are matched to the labels by position, so this order has to follow the order
        // in which the template's text components are found. Moving a label in the template means
        // moving its entry here.
        const std::array<const ZelkManager::ConsentTexts*, 5> order = {&texts.welcome, &texts.tocontinueplaying,
                                                                       &texts.termsofservice, &texts.privacypolicy,
                                                                       &texts.accept};
        const auto labels = screen->GetComponentsInChildren<engine::Text>(true);
        // Guards the indexing below, which goes up to labels[4]. Further labels are allowed and
        // keep their own text.
        ASSERT_GE(labels.size(), order.size());
        for (std::size_t i = 0; i < order.size(); ++i) {
            // The languages come from the welcome table, so the other four tables need an entry
            // for each of them.
            labels[i]->SetText(order[i]->at(language));
            // Chosen before measuring, since the width depends on the face the label is drawn
            // with.
            if (ZelkManager::NeedsBuiltinFont(language)) labels[i]->font = engine::Text::kBuiltinFont;
        }
        Tick();
        CheckLabels(screen, language, faults, untranslated);
        screen->Destroy();
        Tick();
    }
    std::string listed;
    for (const std::string& fault : faults) listed += "\n" + fault;
    EXPECT_TRUE(faults.empty()) << faults.size() << " texts do not fit:" << listed;
}

}  // namespace
