/*
 * Checks what the MyUtil print helpers write to the log, and how lists are joined into one text. A
 * LogCapture made at the start of a test collects the lines, and the test then compares their text
 * and sometimes their level. Fixed lines are compared exactly, while lines with a clock time are
 * matched by a pattern, since the time differs from run to run. Two small types in the middle
 * serve as callers whose names must appear in the output.
 */
#include "game/app/MyUtil.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/cards/Card.h"
#include "tests/game/LogCapture.h"

using Type = MyUtil::LogMessageType;
using Mode = MyUtil::LoggingMode;
using ::testing::ElementsAre;
using ::testing::MatchesRegex;

TEST(MyUtilPrintLogMessage, WritesByTypeAndModeWithTheBoldPrefix) {
    const struct {
        Type type;
        Mode mode;
        // The expected line, or nullopt when nothing at all may be written.
        std::optional<std::string> line;
    } cases[] = {
        {Type::Info, Mode::None, std::nullopt},
        {Type::Info, Mode::Errors, std::nullopt},
        {Type::Info, Mode::Complete, "<b>[GK Manager]</b> no reply"},
        {Type::Error, Mode::None, std::nullopt},
        {Type::Error, Mode::Errors, "<b>[GK Manager Error!]</b> no reply"},
        {Type::Error, Mode::Complete, "<b>[GK Manager Error!]</b> no reply"},
        {static_cast<Type>(2), Mode::Complete, std::nullopt},
        {Type::Error, static_cast<Mode>(3), std::nullopt},
    };
    // The last two cases cast numbers outside the enums. An undefined type or mode has to keep
    // silent, not fall back to one of the known ones.
    for (const auto& c : cases) {
        // Puts type and mode into one number for the failure message, type in the tens and mode in
        // the units, so the undefined type 2 shows up as a number in the twenties.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + static_cast<int>(c.mode));
        LogCapture log;
        MyUtil::PrintLogMessage("no reply", c.type, c.mode, "GK Manager");
        if (c.line) {
            ASSERT_EQ(log.lines.size(), 1u);
            EXPECT_EQ(log.lines[0].text, *c.line);
            // Errors too are logged at level Info. What marks them is the "Error!" in the prefix,
            // so a filter on the log level would not find them.
            EXPECT_EQ(log.lines[0].level, engine::Log::Level::Info);
        } else {
            EXPECT_TRUE(log.lines.empty());
        }
    }
}

TEST(MyUtilPrintLogMessage, AnEmptyMessageLeavesThePrefixAlone) {
    LogCapture log;
    MyUtil::PrintLogMessage("", Type::Info, Mode::Complete, "Loader");
    EXPECT_THAT(log.Texts(), ElementsAre("<b>[Loader]</b> "));
}

TEST(MyUtilPrintWithTime, StampsTheLineWithTwelveHourTimeAndHundredths) {
    LogCapture log;
    MyUtil::PrintWithTime("dealt");
    ASSERT_EQ(log.lines.size(), 1u);
    // Hours run from 01 to 12 and the last group has exactly two digits. The pattern must match
    // the whole line, so nothing may stand before the time or after the message.
    EXPECT_THAT(log.lines[0].text, MatchesRegex("<b>(0[1-9]|1[0-2]):[0-5][0-9]:[0-5][0-9]:[0-9][0-9]</b> dealt"));
}

namespace {

// Its type and method names are part of the expected log lines, so renaming either one changes the
// results below.
struct Dealer {
    void Deal(bool withTime, bool millis) { MyUtil::PrintMethodName(withTime, millis); }
};

// A template caller: its printed class name contains angle brackets, commas and scope marks of its
// own, which must not confuse the split between class and method.
template <class T>
struct Holder {
    void Hold() { MyUtil::PrintMethodName(); }
};

}  // namespace

TEST(MyUtilPrintMethodName, NamesTheCallersClassAndMethod) {
    LogCapture log;
    Dealer{}.Deal(false, false);
    Dealer{}.Deal(true, false);
    Dealer{}.Deal(true, true);
    // Milliseconds without the time have no effect, so this line equals the first one.
    Dealer{}.Deal(false, true);
    Holder<std::vector<std::pair<int, int>>>{}.Hold();
    const std::string clock = "(0[1-9]|1[0-2]):[0-5][0-9]:[0-5][0-9]";
    ASSERT_EQ(log.lines.size(), 5u);
    EXPECT_EQ(log.lines[0].text, "<b>[Dealer]</b> Deal");
    EXPECT_THAT(log.lines[1].text, MatchesRegex(clock + " <b>\\[Dealer\\]</b> Deal"));
    EXPECT_THAT(log.lines[2].text, MatchesRegex(clock + ":[0-9]{3} <b>\\[Dealer\\]</b> Deal"));
    EXPECT_EQ(log.lines[3].text, "<b>[Dealer]</b> Deal");
    // Just the outer shape is fixed here, because the spelling of a standard container's full type
    // differs between libraries.
    EXPECT_THAT(log.lines[4].text, MatchesRegex("<b>\\[Holder<.*>\\]</b> Hold"));
}

TEST(MyUtilLists, JoinsElementTextsByTheDelimiter) {
    EXPECT_EQ(MyUtil::ConvertListOrArrayToString(std::vector<int>{1, 22, 333}), "1, 22, 333");
    EXPECT_EQ(MyUtil::ConvertListOrArrayToString(std::vector<std::string>{"a", "b"}, "|"), "a|b");
    EXPECT_EQ(MyUtil::ConvertListOrArrayToString(std::vector<int>{}), "");

    const Card ace(Card::Value::Ace, Card::Suit::Spade), ten(Card::Value::Ten, Card::Suit::Heart);
    const int array[] = {4, 5};
    EXPECT_EQ(MyUtil::ConvertListOrArrayToString(std::vector<Card>{ace, ten}), "A \u2660, 10 \u2665");
    // A null pointer adds an empty text but keeps its delimiters, hence the two blanks between the
    // cards.
    EXPECT_EQ(MyUtil::ConvertListOrArrayToString(std::vector<const Card*>{&ace, nullptr, &ten}, " "),
              "A \u2660  10 \u2665");
    EXPECT_EQ(MyUtil::ConvertListOrArrayToString(array, "; "), "4; 5");

    LogCapture log;
    // Writes the joined text as a single log line, not one line per element.
    MyUtil::PrintListOrArray(std::vector<int>{7, 8}, " - ");
    EXPECT_THAT(log.Texts(), ElementsAre("7 - 8"));
}
