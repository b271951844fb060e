// Every text of every screen and popup, in every language, fits its label with room to spare:
// no line reaches within a margin of the label's sides, no more lines than its height holds,
// and a button's caption on one line. And every authored text is translated.
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "engine/platform/Localization.h"
#include "engine/render/FontSet.h"
#include "engine/render/TtfMetrics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/interface/Alert.h"
#include "game/interface/LocalizedText.h"
#include "game/publisher/ZelkManager.h"
#include "game/screens/AlertTemplates.h"
#include "game/screens/ConsentScreen.h"
#include "game/screens/GameScreen.h"
#include "game/screens/MainMenuScreen.h"
#include "game/screens/DealNumberPopup.h"
#include "game/screens/LostGamePopup.h"
#include "game/screens/MenuTemplates.h"
#include "game/screens/NewGamePopup.h"
#include "game/screens/RewardPopups.h"
#include "game/screens/StatisticsPopup.h"
#include "tests/game/interface/PopupFixture.h"

namespace {

class TextFit : public PopupFixture {
protected:
    static constexpr float kMargin = 0.05f;   // of the label's width, on each side
    static constexpr float kMinMargin = 6;    // design units, on each side
    // Checks the screen's own labels, then opens each popup by itself (one that allows none on
    // top would send the later ones away) and checks its labels, the inactive ones too (the
    // other tutorial pages).
    void CheckScreen(const std::string& code, std::vector<std::string>& faults, std::set<std::string>& untranslated) {
        CheckLabels(engine->Scenes().ActiveScene()->Root(), code, faults, untranslated);
        for (const engine::Template& t : {MenuTemplates::GameMenu(), MenuTemplates::PauseMenu(), MenuTemplates::Settings(),
                                          MenuTemplates::LanguageList(), MenuTemplates::Tutorial(), AlertTemplates::Alert(),
                                          AlertTemplates::AlertYesNo(), StatisticsPopup::Template(), LostGamePopup::Template(nullptr),
                                          DealNumberPopup::Template(), NewGamePopup::Template(), RewardPopups::GameFinished(),
                                          RewardPopups::DailyGift()}) {
            engine::Node* popup = engine::Instantiate(t, PopUp::RootCanvas());
            Tick(2);
            ASSERT_FALSE(popup->IsPendingDestroy()) << t.name << " opened";
            CheckLabels(popup, code, faults, untranslated);
            popup->Destroy();
            Tick();
        }
        Alert* alert = Alert::ShowAlertWithYesNoButtons(engine::Tr("Are you sure?"), engine::Tr("Leave this deal for a new one?"),
                                                        false, nullptr);
        Tick(2);
        CheckLabels(alert->GetNode(), code, faults, untranslated);
        alert->GetNode()->Destroy();
        Tick();
        // The longest message an alert shows, its small print included.
        alert = Alert::ShowAlert("Error!",
                                 "Playername \"<b>Christopher_Lee</b>\" is already taken. Please try another one...\n\n<size=12>"
                                 "<color=#000000aa>If you're sure it is your name, use the same <b>password</b> you used "
                                 "during the signup!</color></size>",
                                 false, 0, false, nullptr);
        Tick(2);
        CheckLabels(alert->GetNode(), code, faults, untranslated);
        alert->GetNode()->Destroy();
        Tick();
    }
    void CheckLabels(engine::Node* root, const std::string& code, std::vector<std::string>& faults,
                     std::set<std::string>& untranslated) {
        for (engine::Text* text : root->GetComponentsInChildren<engine::Text>(true)) {
            if (auto* localized = text->GetComponent<LocalizedText>();
                localized && !localized->english().empty() &&
                !engine::Localization::HasTranslation(localized->english(), code))
                untranslated.insert(code + ": " + localized->english());
            // Room to spare: the text wraps as if the label were narrower by a margin on each side,
            // and must still fit its height; a button's caption takes one line.
            const engine::Vec2 size = text->GetNode()->Size();
            const float room = size.x - 2 * std::max(kMinMargin, kMargin * size.x);
            const engine::TextLayout layout = engine::TextLayout::Build(text->Runs(), room, metrics);
            const engine::Node* parent = text->GetNode()->Parent();
            const bool caption = parent && parent->GetComponent<engine::Button>();
            if (layout.width > room + 0.5f || layout.height > size.y + 0.5f || (caption && layout.lines.size() > 1))
                faults.push_back(code + ": \"" + text->PlainText() + "\" needs " + std::to_string(int(layout.width)) + " x " +
                                 std::to_string(int(layout.height)) + " in " + text->GetNode()->Path() + " of " +
                                 std::to_string(int(size.x)) + " x " + std::to_string(int(size.y)));
        }
    }

    engine::FontSet fonts{FREECELL_SOURCE_CONTENT_DIR "/fonts"};
    engine::TtfMetrics metrics{fonts};
};

TEST_F(TextFit, EveryTextOfEveryLanguageFitsItsLabel) {
    std::vector<std::string> faults;
    std::set<std::string> untranslated;
    ASSERT_EQ(engine::Localization::AvailableLanguages().size(), 9u) << "every shipped translation reads";
    ASSERT_GT(metrics.Advance({"", false, 40, {}}, "Play"), 40) << "the faces are measured";
    for (const std::string& code : engine::Localization::AvailableLanguages()) {
        ASSERT_TRUE(engine::Localization::SetCurrentLanguage(code));
        for (const std::string& screen : {MainMenuScreen::kName, GameScreen::kName}) {
            engine->Scenes().LoadScene(screen);
            Tick(2);
            CheckScreen(code, faults, untranslated);
        }
    }
    engine::Localization::SetCurrentLanguage("en");
    std::string listed;  // every one: a printed vector stops after a few
    for (const std::string& fault : faults) listed += "\n" + fault;
    EXPECT_TRUE(faults.empty()) << faults.size() << " texts do not fit:" << listed;
    EXPECT_TRUE(untranslated.empty()) << ::testing::PrintToString(untranslated);
}

// The consent screen in each language the publisher's texts come in, as the bridge fills it.
TEST_F(TextFit, TheConsentScreenFitsInEachOfItsLanguages) {
    ZelkManager texts;
    std::vector<std::string> faults;
    std::set<std::string> untranslated;  // the publisher's texts are not in the translations
    for (const auto& [language, welcome] : texts.welcome) {
        engine::Node* screen = engine::Instantiate(ConsentScreen::Template(), PopUp::RootCanvas());
        const std::array<const ZelkManager::ConsentTexts*, 5> order = {&texts.welcome, &texts.tocontinueplaying,
                                                                       &texts.termsofservice, &texts.privacypolicy,
                                                                       &texts.accept};
        const auto labels = screen->GetComponentsInChildren<engine::Text>(true);
        ASSERT_GE(labels.size(), order.size());
        for (std::size_t i = 0; i < order.size(); ++i) {
            labels[i]->SetText(order[i]->at(language));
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
