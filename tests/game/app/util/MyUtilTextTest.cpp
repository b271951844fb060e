/*
 * Checks the MyUtil helpers that turn values into text, and the listing of enum members. Most
 * tests are tables or direct comparisons of an input with its exact output, including sign, limits
 * and characters beyond ASCII. The current culture is the one piece of shared state: the number
 * test changes it and puts it back.
 */
#include "game/app/MyUtil.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/platform/Culture.h"
#include "game/cards/Card.h"

using ::testing::ElementsAre;

TEST(MyUtilNumbers, GroupsThousandsWithTheCultureSeparator) {
    // A minus sign is not counted as a digit, so -999 gets no separator. INT_MIN is listed because
    // its positive counterpart does not fit into 32 bits, and negating it as an int would
    // overflow.
    const struct {
        int32_t number;
        const char* text;
    } cases[] = {
        {1234567, "1,234,567"}, {0, "0"},           {999, "999"},
        {1000, "1,000"},        {-1234, "-1,234"},  {-999, "-999"},
        {100000, "100,000"},    {INT_MAX, "2,147,483,647"}, {INT_MIN, "-2,147,483,648"},
    };
    for (const auto& c : cases) EXPECT_EQ(MyUtil::ConvertIntToStringWithCommas(c.number), c.text);

    // The separator is a text and not a single char: this narrow blank takes three bytes in UTF-8.
    engine::Culture::SetCurrent(engine::Culture{"\u202f"});
    EXPECT_EQ(MyUtil::ConvertIntToStringWithCommas(-1234567), "-1\u202f234\u202f567");
    // The culture is global, so it has to be set back or later tests in the same process would get
    // the other separator.
    engine::Culture::SetCurrent(engine::Culture::Invariant());
    EXPECT_EQ(MyUtil::ConvertIntToStringWithCommas(1000), "1,000");
}

TEST(MyUtilSha1, IsTheLowerCaseHexDigestOfTheUtf8Text) {
    EXPECT_EQ(MyUtil::ConvertToSHA1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(MyUtil::ConvertToSHA1(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    const std::string digest = MyUtil::ConvertToSHA1("Zoë ♥ 1234");
    // SHA-1 yields 20 bytes, written as two hex digits each. For this text just the form is
    // checked, not the value.
    EXPECT_EQ(digest.size(), 40u);
    EXPECT_EQ(digest.find_first_not_of("0123456789abcdef"), std::string::npos);
}

// Letters, digits and -_.!*() pass unchanged, while the tilde and the apostrophe are encoded.
// Encoding goes byte by byte, so the heart sign becomes three groups, %E2%99%A5.
TEST(MyUtilEscapeUrl, PercentEncodesUtf8AndWritesSpacesAsPercent20) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"Fish & Chips", "Fish%20%26%20Chips"},
        {"a+b c", "a%2Bb%20c"},
        {"AZaz09-_.!*()", "AZaz09-_.!*()"},
        {"~'/?#=%", "%7E%27%2F%3F%23%3D%25"},
        {"Zo\u00eb \u2665", "Zo%C3%AB%20%E2%99%A5"},
        {"me@example.com", "me%40example.com"},
        {"tab\tnew\n", "tab%09new%0A"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(MyUtil::MyEscapeUrl(c.in), c.out) << c.in;
}

TEST(MyUtilEnums, GetValuesListsMembersInDeclarationOrder) {
    EXPECT_THAT(MyUtil::GetValues<Card::Suit>(),
                ElementsAre(Card::Suit::Club, Card::Suit::Diamond, Card::Suit::Spade, Card::Suit::Heart));
    EXPECT_THAT(MyUtil::GetValues<Card::Color>(), ElementsAre(Card::Color::Black, Card::Color::Red));
    const auto values = MyUtil::GetValues<Card::Value>();
    ASSERT_EQ(values.size(), 13u);
    // Ace is 1 and King is 13, so index 0 must hold 1 and index 12 must hold 13, without gaps.
    for (std::size_t i = 0; i < values.size(); ++i) EXPECT_EQ(static_cast<int>(values[i]), int(i) + 1);
    EXPECT_THAT(MyUtil::GetValues<MyUtil::LoggingMode>(),
                ElementsAre(MyUtil::LoggingMode::None, MyUtil::LoggingMode::Errors, MyUtil::LoggingMode::Complete));
}

TEST(MyUtilStore, AppStoreUrlIsThePlayStorePageOfThisApp) {
    // Pins the complete address, including the package id in its query.
    EXPECT_EQ(MyUtil::AppStoreURL(), "https://play.google.com/store/apps/details?id=games.zelk.freecell");
}
