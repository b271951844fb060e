/*
 * Checks the PO parser on text held in memory, then the language list and lookup built from PO
 * files in a temporary folder. Localization keeps its languages in process-wide state, so the
 * fixture loads a plain English set after each test, and a subscriber must be removed before the
 * variables it captured go away.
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
    // Covers a byte order mark, the header entry with its empty msgid, strings continued over
    // lines, escapes, and a CRLF ending. Fuzzy and untranslated entries must be left out; a plural
    // entry yields its first form, and its context is not part of the key.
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
    EXPECT_EQ(po->translations, (std::map<std::string, std::string, std::less<>>{
                                    {"Play", "Jouer"}, {"A long text", "Un long texte\n\"cité\""}, {"Card", "Carte"}}));
}

TEST(PoFile, RefusesWhatIsNotAPoFile) {
    // In turn: an unclosed quote, a line with no keyword, an unknown escape, and text after the
    // closing quote.
    for (const std::string text : {"msgid \"open\nmsgstr \"x\"\n", "hello\n", "msgid \"a\"\nmsgstr \"b\\q\"\n",
                                   "msgid \"a\" trailing\n"}) {
        std::string error;
        EXPECT_FALSE(PoFile::Parse(text, error)) << text;
        EXPECT_NE(error.find("line"), std::string::npos);
    }
}

class LocalizationTest : public ::testing::Test {
protected:
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is loaded.
    void Write(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }
    void TearDown() override { Localization::Load(folder.Path(), {{"en", ""}}); }
    TemporaryFolder folder;
};

TEST_F(LocalizationTest, ListsReadableLanguagesInOrderAndFallsBackToEnglishText) {
    Write("fr.po", "msgid \"Play\"\nmsgstr \"Jouer\"\n");
    Write("de.po", "msgid \"Play\" broken\n");
    LogCapture log;
    // English has no file because the source text serves as its translation. The broken German
    // file and the missing Dutch one give one error each and are not listed.
    Localization::Load(folder.Path(), {{"en", ""}, {"fr", "fr.po"}, {"de", "de.po"}, {"nl", "missing.po"}});
    EXPECT_EQ(Localization::AvailableLanguages(), (std::vector<std::string>{"en", "fr"}));
    EXPECT_EQ(log.Errors().size(), 2u);

    int changes = 0;
    auto token = Localization::languageChanged().Subscribe([&] { ++changes; });
    EXPECT_TRUE(Localization::SetCurrentLanguage("fr"));
    // Choosing the current language again succeeds without a second notification, hence one change
    // in all.
    EXPECT_TRUE(Localization::SetCurrentLanguage("fr"));
    EXPECT_FALSE(Localization::SetCurrentLanguage("de"));
    EXPECT_EQ(Localization::CurrentLanguage(), "fr");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Tr("Play"), "Jouer");
    EXPECT_EQ(Tr("Settings"), "Settings");
    EXPECT_EQ(Localization::Translate("Play", "en"), "Play");
    // The callback refers to a local variable, so it must not outlive this test.
    Localization::languageChanged().Unsubscribe(token);
}

}  // namespace
}  // namespace engine::platform_test
