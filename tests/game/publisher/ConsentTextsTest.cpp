// The consent screen in the device's language: the texts of each language, the built-in face
// where the Part's languages ask for it, and letters the shipped face can draw.
#include <SDL_ttf.h>

#include <gmock/gmock.h>

#include "engine/platform/Device.h"
#include "engine/ui/Text.h"
#include "game/publisher/ZelkManager.h"
#include "tests/game/publisher/PublisherFixture.h"

namespace {

// One test relaunches the app under a series of system languages and compares the consent screen's
// five labels and their face with a table. The other needs no particular language: it checks that
// the five text maps share the same language codes and that both shipped font files hold a glyph
// for every code point in them. A small UTF-8 decoder turns the texts into code points for that
// lookup.
class ConsentTextsTest : public PublisherFixture {
protected:
    std::vector<engine::Text*> Labels() const {
        // Passing true includes inactive labels. The test below relies on the order in which they
        // are returned.
        return ConsentScreen()->GetComponentsInChildren<engine::Text>(true);
    }
};

TEST_F(ConsentTextsTest, TheSystemLanguageChoosesTheTextsAndTheFace) {
    struct Case {
        const char* system;
        const char* code;
        const char* welcome;
        const char* accept;
        bool builtinFont;
    };
    // Two system languages may share one code, as hr and sr do, and one without texts falls back
    // to EN.
    const Case cases[] = {
        {"en", "EN", "Welcome!", "Accept", false},
        {"ja", "EN", "Welcome!", "Accept", false},  // no texts of its own
        {"el", "GR", "Καλώς ορίσατε!", "Αποδοχή", true},
        {"bg", "BG", "Добре дошли!", "Приемане", true},
        {"ro", "RO", "Bine ati venit!", "Acceptați", true},
        {"fr", "FR", "Bienvenue!", "Accepter", false},
        {"cs", "CZ", "Vítejte!", "Přijmout", false},
        {"hr", "CR", "Dobrodošli!", "Prihvati", false},
        {"sr", "CR", "Dobrodošli!", "Prihvati", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        // Set before the relaunch so that the new run starts in this language. Consent is never
        // accepted in this loop, so the screen appears in every run.
        engine::Device::SetSystemLanguage(c.system);
        Relaunch();
        OpenGameScreen();
        ASSERT_NE(ConsentScreen(), nullptr);
        EXPECT_EQ(Zelk().GDPR_language, c.code);
        const auto labels = Labels();
        ASSERT_EQ(labels.size(), 5u);
        EXPECT_EQ(labels[0]->text(), c.welcome);
        EXPECT_EQ(labels[1]->text(), Zelk().tocontinueplaying.at(c.code));
        EXPECT_EQ(labels[2]->text(), Zelk().termsofservice.at(c.code));
        EXPECT_EQ(labels[3]->text(), Zelk().privacypolicy.at(c.code));
        EXPECT_EQ(labels[4]->text(), c.accept);
        for (engine::Text* label : labels)
            EXPECT_EQ(label->font, c.builtinFont ? engine::Text::kBuiltinFont : "") << label->text();
    }
}

// Decodes UTF-8 that the test itself holds (well formed).
std::vector<char32_t> CodePoints(const std::string& text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        // Plain char may be signed, which would make bytes from 0x80 up negative and pass them off
        // as ASCII.
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The mask keeps the lead byte's payload bits. For Д, bytes D0 94, the length is 2 and the
        // mask 0x1F, leaving 0x10; the next byte adds 0x14, giving U+0414.
        char32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (int k = 1; k < length; ++k) point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        points.push_back(point);
        i += static_cast<std::size_t>(length);
    }
    return points;
}

TEST_F(ConsentTextsTest, EveryLanguageHasEveryTextAndTheFaceDrawsEveryLetter) {
    OpenGameScreen();
    const ZelkManager& zelk = Zelk();
    ASSERT_EQ(zelk.welcome.size(), 14u);
    ASSERT_EQ(TTF_Init(), 0);
    TTF_Font* regular = TTF_OpenFont(FREECELL_SOURCE_CONTENT_DIR "/fonts/DejaVuSans.ttf", 40);
    TTF_Font* bold = TTF_OpenFont(FREECELL_SOURCE_CONTENT_DIR "/fonts/DejaVuSans-Bold.ttf", 40);
    ASSERT_TRUE(regular && bold);
    for (const auto* map : {&zelk.welcome, &zelk.tocontinueplaying, &zelk.accept, &zelk.termsofservice,
                            &zelk.privacypolicy}) {
        // Holding every code of `welcome` and having the same size means that the map has no
        // missing and no extra language.
        for (const auto& [code, _] : zelk.welcome) EXPECT_TRUE(map->contains(code)) << code;
        EXPECT_EQ(map->size(), zelk.welcome.size());
        for (const auto& [code, text] : *map)
            for (char32_t point : CodePoints(text)) {
                EXPECT_TRUE(TTF_GlyphIsProvided32(regular, point)) << code << " U+" << std::hex << static_cast<std::uint32_t>(point);
                EXPECT_TRUE(TTF_GlyphIsProvided32(bold, point)) << code << " U+" << std::hex << static_cast<std::uint32_t>(point);
            }
    }
    // Fonts must be closed before TTF_Quit shuts the library down.
    TTF_CloseFont(regular);
    TTF_CloseFont(bold);
    TTF_Quit();
}

}  // namespace
