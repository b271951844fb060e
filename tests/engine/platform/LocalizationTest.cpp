/*
 * Checks how translations are read from PO files, how a count picks its plural form, how values
 * are put into a sentence, and how texts are looked up in the current language. The parser's tests
 * work on text in memory; those of LocalizationTest write small files to a temporary folder, load
 * them by a list of codes and file names, and then choose a language. The loaded languages and the
 * current one are shared by the whole program, so that fixture loads a list with English alone
 * after each test.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/Localization.h"
#include "engine/platform/PoFile.h"
#include "tests/engine/platform/LogCapture.h"
#include "tests/engine/platform/TemporaryFolder.h"

namespace engine::platform_test {
namespace {

TEST(PoFile, ReadsEntriesAsTranslatorsToolsWriteThem) {
    // One sample of what such files hold: a byte order mark, the header under an empty msgid,
    // strings continued over several lines, escapes, a fuzzy entry, an untranslated one, and a
    // plural entry with a context that ends in a Windows line break.
    const std::string text =
        "\xEF\xBB\xBF# French\n"
        "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
        "#: game/screens/MainMenu.cpp\nmsgid \"Play\"\nmsgstr \"Jouer\"\n\n"
        "msgid \"A long \"\n\"text\"\nmsgstr \"\"\n\"Un long \"\n\"texte\\n\\\"cité\\\"\"\n\n"
        "#, fuzzy\nmsgid \"Unsure\"\nmsgstr \"Peut-être\"\n\n"
        "msgid \"Untranslated\"\nmsgstr \"\"\n\n"
        "msgctxt \"menu\"\nmsgid \"Card\"\nmsgid_plural \"Cards\"\nmsgstr[0] \"Carte\"\nmsgstr[1] \"Cartes\"\r\n";
    std::string error;
    auto po = PoFile::Parse(text, error);
    ASSERT_TRUE(po) << error;
    // The header, the fuzzy entry and the untranslated one are left out. "Card" is filed without
    // its context, and its first plural form also serves as its plain translation.
    EXPECT_EQ(po->translations, (std::map<std::string, std::string, std::less<>>{
                                    {"Play", "Jouer"}, {"A long text", "Un long texte\n\"cité\""}, {"Card", "Carte"}}));
    EXPECT_EQ(po->plurals, (std::map<std::string, std::vector<std::string>, std::less<>>{{"Card", {"Carte", "Cartes"}}}));
}

// The middle form of three is empty, so the whole entry is dropped, from the plain translations
// too; otherwise some counts would have a text and others none.
TEST(PoFile, KeepsAPluralEntryOnlyWithEveryFormTranslated) {
    std::string error;
    auto po = PoFile::Parse("msgid \"{0} win\"\nmsgid_plural \"{0} wins\"\nmsgstr[0] \"{0} победа\"\nmsgstr[1] \"\"\n"
                            "msgstr[2] \"{0} побед\"\n",
                            error);
    ASSERT_TRUE(po) << error;
    EXPECT_TRUE(po->plurals.empty());
    EXPECT_TRUE(po->translations.empty());
    // Forms must be numbered without a gap. Here 2 follows 0, and the error names the fourth line,
    // where the wrong number stands.
    EXPECT_FALSE(PoFile::Parse("msgid \"a\"\nmsgid_plural \"b\"\nmsgstr[0] \"x\"\nmsgstr[2] \"z\"\n", error));
    EXPECT_NE(error.find("line 4"), std::string::npos) << error;
}

TEST(PoFile, RefusesWhatIsNotAPoFile) {
    // In turn: a quote left open, a line with no keyword, an unknown escape, and words after the
    // closing quote.
    for (const std::string text : {"msgid \"open\nmsgstr \"x\"\n", "hello\n", "msgid \"a\"\nmsgstr \"b\\q\"\n",
                                   "msgid \"a\" trailing\n"}) {
        std::string error;
        EXPECT_FALSE(PoFile::Parse(text, error)) << text;
        EXPECT_NE(error.find("line"), std::string::npos);
    }
}

// The rules the PO files' Plural-Forms headers state, form by form.
TEST(PluralForm, FollowsEachLanguagesRule) {
    struct Case {
        const char* code;
        std::vector<std::pair<long long, int>> forms;  // count, form
    };
    // A form is the index of a msgstr[n]. Russian goes by the last digits, with 11 to 14 as
    // exceptions: 21 takes form 0 but 11 and 111 take form 2. Polish keeps form 0 for exactly 1,
    // so 21 takes form 2 there while 22 takes form 1. French counts 0 as singular, English does
    // not.
    const std::vector<Case> cases = {
        {"en", {{0, 1}, {1, 0}, {2, 1}, {21, 1}}},
        {"de", {{1, 0}, {5, 1}}},
        {"fr", {{0, 0}, {1, 0}, {2, 1}, {1500, 1}}},
        {"ru", {{0, 2}, {1, 0}, {2, 1}, {4, 1}, {5, 2}, {11, 2}, {12, 2}, {14, 2}, {21, 0}, {22, 1}, {25, 2},
                {101, 0}, {111, 2}, {112, 2}, {1000, 2}, {1001, 0}}},
        {"pl", {{0, 2}, {1, 0}, {2, 1}, {4, 1}, {5, 2}, {12, 2}, {21, 2}, {22, 1}, {25, 2}, {101, 2}, {102, 1}, {112, 2}}},
    };
    for (const Case& c : cases)
        for (const auto& [count, form] : c.forms) EXPECT_EQ(Localization::PluralForm(c.code, count), form) << c.code << " " << count;
}

TEST(FillIn, PutsValuesWhereTheSentenceWantsThem) {
    EXPECT_EQ(FillIn("This background costs {0} gold.", {"1 500"}), "This background costs 1 500 gold.");
    EXPECT_EQ(FillIn("{1} before {0}", {"a", "b"}), "b before a");
    // A placeholder with no value for its number, or with no number in it, stays in the text as it
    // is.
    EXPECT_EQ(FillIn("{0} and {1} and {x}", {"one"}), "one and {1} and {x}");
}

class LocalizationTest : public ::testing::Test {
protected:
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before Load reads it.
    void Write(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }
    void TearDown() override { Localization::Load(folder.Path(), {{"en", ""}}); }
    TemporaryFolder folder;
};

TEST_F(LocalizationTest, ListsReadableLanguagesInOrderAndFallsBackToEnglishText) {
    Write("fr.po", "msgid \"Play\"\nmsgstr \"Jouer\"\n");
    Write("de.po", "msgid \"Play\" broken\n");
    LogCapture log;
    Localization::Load(folder.Path(), {{"en", ""}, {"fr", "fr.po"}, {"de", "de.po"}, {"nl", "missing.po"}});
    // English needs no file. The broken de.po and the absent missing.po are left out of the list,
    // and each adds one error to the log.
    EXPECT_EQ(Localization::AvailableLanguages(), (std::vector<std::string>{"en", "fr"}));
    EXPECT_EQ(log.Errors().size(), 2u);

    int changes = 0;
    auto token = Localization::languageChanged().Subscribe([&] { ++changes; });
    EXPECT_TRUE(Localization::SetCurrentLanguage("fr"));
    // Choosing the current language again succeeds without a notice, and an unavailable one is
    // refused and leaves "fr" in place, so the handler runs once for the three calls.
    EXPECT_TRUE(Localization::SetCurrentLanguage("fr"));
    EXPECT_FALSE(Localization::SetCurrentLanguage("de"));
    EXPECT_EQ(Localization::CurrentLanguage(), "fr");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Tr("Play"), "Jouer");
    EXPECT_EQ(Tr("Settings"), "Settings");
    EXPECT_EQ(Localization::Translate("Play", "en"), "Play");
    // The handler refers to the local variable changes, so it must be gone before this test
    // returns.
    Localization::languageChanged().Unsubscribe(token);
}

TEST_F(LocalizationTest, ACountTakesItsLanguagesFormAndEnglishsWithoutOne) {
    Write("ru.po", "msgid \"\"\nmsgstr \"Plural-Forms: nplurals=3;\\n\"\n\n"
                   "msgid \"You have {0} win.\"\nmsgid_plural \"You have {0} wins.\"\n"
                   "msgstr[0] \"У вас {0} победа.\"\nmsgstr[1] \"У вас {0} победы.\"\nmsgstr[2] \"У вас {0} побед.\"\n");
    Localization::Load(folder.Path(), {{"en", ""}, {"ru", "ru.po"}});
    ASSERT_TRUE(Localization::SetCurrentLanguage("ru"));
    // The count both picks the form and fills {0}: 1 and 21 share the first form, 3 takes the
    // second and 11 the third.
    const auto wins = [](long long n) { return TrN("You have {0} win.", "You have {0} wins.", n); };
    EXPECT_EQ(wins(1), "У вас {0} победа.");
    EXPECT_EQ(wins(3), "У вас {0} победы.");
    EXPECT_EQ(wins(11), "У вас {0} побед.");
    EXPECT_EQ(wins(21), "У вас {0} победа.");
    LogCapture log;
    // The Russian file has no such entry, so the English texts are used with the English rule: the
    // singular for 1, the plural for 5.
    EXPECT_EQ(TrN("{0} card", "{0} cards", 1), "{0} card");
    EXPECT_EQ(TrN("{0} card", "{0} cards", 5), "{0} cards");
    // A language named in the call is used in place of the current one, which is still Russian
    // here.
    EXPECT_EQ(Localization::TranslatePlural("You have {0} win.", "You have {0} wins.", 2, "en"), "You have {0} wins.");
}

}  // namespace
}  // namespace engine::platform_test
