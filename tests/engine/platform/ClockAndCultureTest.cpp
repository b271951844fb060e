// Dates as the game stores and shows them: the calendar arithmetic, the culture's general
// date-and-time form both ways, and the test clock.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/Clock.h"
#include "engine/platform/Culture.h"

using engine::Culture;
using engine::DateTime;

namespace {

// Reads a date the test relies on. Unreadable text is recorded as a failure and gives a default
// DateTime, so the test goes on; ASSERT cannot be used in a function that returns a value.
DateTime At(const char* iso) {
    const auto time = DateTime::ParseIso(iso);
    EXPECT_TRUE(time) << iso;
    return time.value_or(DateTime());
}

// Single letters write numbers without a leading zero, and h with tt is the twelve-hour clock:
// 00:30:00 on 4 March 2026 becomes "3/4/2026 12:30:00 AM".
Culture UnitedStates() {
    Culture c;
    c.shortDatePattern = "M/d/yyyy";
    c.longTimePattern = "h:mm:ss tt";
    return c;
}

// Doubled letters pad to two digits, the day comes first and HH counts to 23, so 4 March 2026 at
// half past eleven at night is "04.03.2026 23:30:00".
Culture Germany() {
    Culture c;
    c.groupSeparator = ".";
    c.shortDatePattern = "dd.MM.yyyy";
    c.longTimePattern = "HH:mm:ss";
    return c;
}

}  // namespace

TEST(DateTime, SplitsAndJoinsCalendarDatesAndDiffersInWallClockTime) {
    const DateTime leap = At("2024-02-29T23:59:59");
    EXPECT_EQ(leap.ToIso(), "2024-02-29T23:59:59");
    EXPECT_EQ((leap + std::chrono::seconds(1)).ToIso(), "2024-03-01T00:00:00");
    EXPECT_EQ(At("2027-01-01T00:00:00") - At("2026-12-31T00:00:00"), std::chrono::hours(24));
    // An hour before 1970 is a negative count from that epoch. Rounding toward zero would leave
    // day 0 and hour -1; rounding down gives 31 December and hour 23.
    EXPECT_EQ(At("1969-12-31T23:00:00").Split().hour, 23) << "before 1970 too";
    EXPECT_LT(At("2026-12-24T10:00:00"), At("2026-12-25T09:00:00"));
    // In turn: no 29 February in 2025, no month 13, no hour 24, a date without a time, a letter
    // among the digits, and no date at all.
    for (const char* bad : {"2025-02-29T10:00:00", "2026-13-01T10:00:00", "2026-12-25T24:00:00", "2026-12-25",
                            "2026-12-25T10:00:0x", "tomorrow"})
        EXPECT_FALSE(DateTime::ParseIso(bad)) << bad;
    EXPECT_TRUE(DateTime::ParseIso("2026-12-25 10:00:00")) << "a blank for the T";
}

TEST(Culture, WritesAndReadsTheGeneralDateAndTimeForm) {
    const struct {
        Culture culture;
        const char* iso;
        const char* text;
    } cases[] = {
        {Culture::Invariant(), "2026-12-25T07:05:09", "12/25/2026 07:05:09"},
        {UnitedStates(), "2026-12-25T07:05:09", "12/25/2026 7:05:09 AM"},
        {UnitedStates(), "2026-03-04T00:30:00", "3/4/2026 12:30:00 AM"},
        {UnitedStates(), "2026-03-04T12:30:00", "3/4/2026 12:30:00 PM"},
        {UnitedStates(), "2026-03-04T23:30:00", "3/4/2026 11:30:00 PM"},
        {Germany(), "2026-03-04T23:30:00", "04.03.2026 23:30:00"},
    };
    // Each case is written and then read back, so a pattern must lose nothing. Midnight and noon
    // are the hard ones on a twelve-hour clock: both show 12, and only AM or PM tells hour 0 from
    // hour 12.
    for (const auto& c : cases) {
        EXPECT_EQ(c.culture.FormatGeneral(At(c.iso)), c.text);
        const auto read = c.culture.ParseGeneral(c.text);
        ASSERT_TRUE(read) << c.text;
        EXPECT_EQ(read->ToIso(), c.iso);
    }
}

// The whole text must fit the pattern: other separators, a missing time or words left over are
// refused, and so are well-formed numbers that name no real moment, such as 30 February or 25
// o'clock.
TEST(Culture, RefusesTextOfAnotherCultureOrNoDateAtAll) {
    for (const char* text : {"04.03.2026 23:30:00", "12/25/2026", "12/25/2026 07:05:09 extra", "", "garbage",
                             "02/30/2026 10:00:00", "12/25/2026 25:00:00"})
        EXPECT_FALSE(Culture::Invariant().ParseGeneral(text)) << text;
    // With tt the hour runs from 1 to 12, so 13 is refused even though PM agrees with it.
    EXPECT_FALSE(UnitedStates().ParseGeneral("3/4/2026 13:30:00 PM"));
    EXPECT_FALSE(Germany().ParseGeneral("3/4/2026 1:30:00 PM"));
}

TEST(Culture, TheSystemLocaleGivesItsFormsAndTheCLocaleTheInvariantOnes) {
    const char* saved = std::getenv("LC_ALL");
    // Copied because the pointer from getenv may no longer hold the old value once setenv has
    // changed the variable.
    const std::string keep = saved ? saved : "";
    ::setenv("LC_ALL", "C", 1);
    const Culture c = Culture::FromSystemLocale();
    EXPECT_EQ(c.groupSeparator, ",");
    EXPECT_EQ(c.GeneralDatePattern(), Culture::Invariant().GeneralDatePattern());
    ::setenv("LC_ALL", "xx_NOWHERE.UTF-8", 1);
    EXPECT_EQ(Culture::FromSystemLocale().GeneralDatePattern(), Culture::Invariant().GeneralDatePattern())
        << "a locale that is not installed";
    // A variable that was not set is removed again rather than set to an empty text, so later
    // tests see the environment as it was.
    if (saved) ::setenv("LC_ALL", keep.c_str(), 1);
    else ::unsetenv("LC_ALL");
}

// The test clock takes a local time and the zone's offset from UTC: 09:00 with 60 minutes reads as
// 08:00 in UTC.
TEST(Clock, ATestClockStandsWhereItIsSetUntilMovedAndTheSystemOneComesBack) {
    auto test = std::make_shared<engine::TestClock>(At("2026-12-25T09:00:00"), std::chrono::minutes(60));
    engine::Clock::SetCurrent(test);
    EXPECT_EQ(engine::Clock::Current().LocalNow().ToIso(), "2026-12-25T09:00:00");
    EXPECT_EQ(engine::Clock::Current().UtcNow().ToIso(), "2026-12-25T08:00:00");
    // The test keeps its own pointer to the clock it installed, so moving it here shows through
    // Clock::Current(). A negative step goes back: 48 hours before the 25th is the 23rd.
    test->Advance(std::chrono::hours(-48));
    EXPECT_EQ(engine::Clock::Current().LocalNow().ToIso(), "2026-12-23T09:00:00");
    // The current clock is shared by the whole program; null brings the system clock back, for the
    // checks below and for later tests.
    engine::Clock::SetCurrent(nullptr);
    EXPECT_GT(engine::Clock::Current().LocalNow().Split().year, 2000);
    const auto drift = engine::Clock::Current().LocalNow() - engine::Clock::Current().UtcNow();
    // The limit is 15 hours in milliseconds, just above the widest offset in use, UTC+14. The two
    // readings are taken one after the other, so their difference need not be an exact offset.
    EXPECT_LE(std::abs(drift.count()), 15 * 3'600'000LL) << "local and UTC are one time zone apart";
}

// Where time_t has 32 bits (32-bit ARM) a moment after January 2038 has no time_t; the
// readings still name it, with the zone's daylight-saving rules.
TEST(Clock, TheSystemClockReadsMomentsAfter2038InUtcAndInTheLocalZone) {
    using namespace std::chrono;
    const char* savedZone = std::getenv("TZ");
    const std::string restore = savedZone ? savedZone : "";
    // In this POSIX form the sign is reversed: CET-1 is one hour ahead of UTC. Summer time, two
    // hours ahead, runs from the last Sunday of March to the last Sunday of October, and no zone
    // database is needed.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    // Makes the C library take up the changed TZ; the same is needed after the variable is
    // restored below.
    tzset();
    struct Case {
        sys_seconds moment;
        const char* utc;
        const char* local;
    };
    // Winter adds one hour and June two, so 12:00 UTC is 13:00 in January 2040 and 14:00 in June.
    // The first and last cases also carry the local time into the next day, the last into the next
    // year.
    const Case cases[] = {
        {sys_days{2026y / December / 24} + 23h + 30min, "2026-12-24T23:30:00", "2026-12-25T00:30:00"},
        {sys_days{2040y / January / 15} + 12h, "2040-01-15T12:00:00", "2040-01-15T13:00:00"},
        {sys_days{2040y / June / 1} + 12h, "2040-06-01T12:00:00", "2040-06-01T14:00:00"},
        {sys_days{2099y / December / 31} + 23h + 59min + 59s, "2099-12-31T23:59:59", "2100-01-01T00:59:59"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::SystemClock::UtcAt(c.moment).ToIso(), c.utc);
        EXPECT_EQ(engine::SystemClock::LocalAt(c.moment).ToIso(), c.local) << c.utc;
    }
    if (savedZone) setenv("TZ", restore.c_str(), 1);
    else unsetenv("TZ");
    tzset();
}
