// Every text of every screen and popup, in every language, fits its label: no line wider than
// the label and no more lines than its height holds. And every authored text is translated.
#include <gtest/gtest.h>

#include <set>

#include "engine/platform/Localization.h"
#include "engine/render/FontSet.h"
#include "engine/render/TtfMetrics.h"
#include "engine/ui/Text.h"
#include "game/interface/Alert.h"
#include "game/interface/LocalizedText.h"
#include "game/screens/AlertTemplates.h"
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

// Measures labels with the real font files instead of judging a rendered picture. Faults are
// collected in lists owned by the test, so one run reports the problems of all the languages
// together.
class TextFit : public PopupFixture {
protected:
    // Opens everything on the current screen, lays out every label (the inactive ones too:
    // the other tutorial pages) and reports the ones that do not fit.
    void CheckScreen(const std::string& code, std::vector<std::string>& faults, std::set<std::string>& untranslated) {
        // The templates are instantiated directly, without ShowPopup, so they can all exist at
        // once and no popup rule refuses or closes one.
        for (const engine::Template& t : {MenuTemplates::GameMenu(), MenuTemplates::PauseMenu(), MenuTemplates::Settings(),
                                          MenuTemplates::LanguageList(), MenuTemplates::Tutorial(), AlertTemplates::Alert(),
                                          AlertTemplates::AlertYesNo(), StatisticsPopup::Template(), LostGamePopup::Template(nullptr),
                                          DealNumberPopup::Template(), NewGamePopup::Template(), RewardPopups::GameFinished(),
                                          RewardPopups::DailyGift()})
            engine::Instantiate(t, PopUp::RootCanvas());
        // An alert filled with real texts, passed through the translation first so that the
        // wording measured is that of the current language.
        Alert::ShowAlertWithYesNoButtons(engine::Tr("Are you sure?"), engine::Tr("Leave this deal for a new one?"), false,
                                         nullptr);
        // Lets frames run over the new nodes before their texts and sizes are read.
        Tick(2);
        for (engine::Text* text : engine->Scenes().ActiveScene()->Root()->GetComponentsInChildren<engine::Text>(true)) {
            // Labels without this component, or with an empty English text, have no authored text
            // to look up; they skip this check but are still measured. The result is a set, so a
            // text used in several popups is listed once per language.
            if (auto* localized = text->GetComponent<LocalizedText>();
                localized && !localized->english().empty() &&
                !engine::Localization::HasTranslation(localized->english(), code))
                untranslated.insert(code + ": " + localized->english());
            const engine::Vec2 size = text->GetNode()->Size();
            // Breaks the text into lines at the label's own width. A word too long to break shows
            // as excess width, too many lines as excess height.
            const engine::TextLayout layout = engine::TextLayout::Build(text->Runs(), size.x, metrics);
            // Half a unit of slack absorbs rounding: 300.4 in a label of 300 passes, 300.6 is a
            // fault.
            if (layout.width > size.x + 0.5f || layout.height > size.y + 0.5f)
                faults.push_back(code + ": \"" + text->PlainText() + "\" needs " + std::to_string(int(layout.width)) + " x " +
                                 std::to_string(int(layout.height)) + " in " + text->GetNode()->Path() + " of " +
                                 std::to_string(int(size.x)) + " x " + std::to_string(int(size.y)));
        }
    }

    // Declared before the metrics, which are built from it: members are constructed in this order
    // and destroyed in reverse.
    engine::FontSet fonts{FREECELL_SOURCE_CONTENT_DIR "/fonts"};
    engine::TtfMetrics metrics{fonts};
};

TEST_F(TextFit, EveryTextOfEveryLanguageFitsItsLabel) {
    std::vector<std::string> faults;
    std::set<std::string> untranslated;
    // A translation that failed to load would otherwise just drop out of the loop, and the test
    // would pass without having looked at it.
    ASSERT_EQ(engine::Localization::AvailableLanguages().size(), 9u) << "every shipped translation reads";
    // Guards against metrics that return zero widths, with which any text would seem to fit.
    ASSERT_GT(metrics.Advance({"", false, 40, {}}, "Play"), 40) << "the faces are measured";
    for (const std::string& code : engine::Localization::AvailableLanguages()) {
        // Set before the screen is loaded, so its labels are created in this language.
        ASSERT_TRUE(engine::Localization::SetCurrentLanguage(code));
        for (const std::string& screen : {MainMenuScreen::kName, GameScreen::kName}) {
            // Loaded anew for both screens in each language: 9 languages and 2 screens make 18
            // passes.
            engine->Scenes().LoadScene(screen);
            Tick(2);
            CheckScreen(code, faults, untranslated);
        }
    }
    // The language is shared by the whole program, so it goes back to English before the results
    // are judged.
    engine::Localization::SetCurrentLanguage("en");
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    EXPECT_TRUE(untranslated.empty()) << ::testing::PrintToString(untranslated);
}

}  // namespace
