/*
 * Checks time stamps, and the day and window arithmetic on them, against a wall clock that the
 * tests move by hand. A stamp is local time written as day, month, year, hour, minute and second,
 * so ten past midnight on 1 March 2024 is 01022024001000. The fixture sets the zone and a starting
 * moment before each test. Tests then give moments in UTC and expect local results, which lets
 * them step exactly over midnight and both clock changes.
 */
#include "Utilities/TimeString.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "Engine/core/Device.h"

using namespace engine;

namespace {

using Parts = std::array<int, 4>;  ///< Days, hours, minutes, seconds.

// The std::tm holds plain counts here, so tm_mday is 0 for a span under a day.
Parts partsOf(const std::tm& span) {
    return {span.tm_mday, span.tm_hour, span.tm_min, span.tm_sec};
}

/// In 2024 this zone's clocks went forward on 31 March and back on 27 October, both at 01:00 UTC.
class TimeString : public testing::Test {
protected:
    TimeString() {
        // The POSIX form carries its own rules, so no zone database is needed. tzset has to follow
        // for the C library to take up the new value.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
        setUtc("2024-12-01 00:00");
    }

    static void setUtc(const char* moment) {
        std::tm fields{};
        strptime(moment, "%Y-%m-%d %H:%M", &fields);
        // timegm reads the fields as UTC; mktime would apply the test zone and shift the moment.
        wallClock::set(timegm(&fields));
    }
};

constexpr int kHour = 3600;

}  // namespace

TEST_F(TimeString, IsLocalTimeWithTheMonthCountedFromZero) {
    setUtc("2024-02-29 23:10");
    EXPECT_EQ(timeString::now(), "01022024001000");
    EXPECT_EQ(timeString::today(), "01022024");
    EXPECT_EQ(timeString::minutesAgo(25), "29012024234500");
}

TEST_F(TimeString, ADifferenceIsTheTimeThatReallyPassedInEitherOrder) {
    // On 31 March 01:30 to 03:30 is 00:30 to 01:30 UTC, one hour. Noon to noon across 27 October
    // is 25 hours, hence one day and one hour.
    const std::tuple<const char*, const char*, Parts> cases[]{
        {"05002024090307", "04002024080000", {1, 1, 3, 7}},
        {"31112023235959", "01002024000000", {0, 0, 0, 1}},
        {"31022024013000", "31022024033000", {0, 1, 0, 0}},  // The clocks went forward between.
        {"26092024120000", "27092024120000", {1, 1, 0, 0}},  // And back.
        {"", "05002024090307", {}},
        {"nil", "05002024090307", {}},
    };
    for (const auto& [first, second, expected] : cases) {
        EXPECT_EQ(partsOf(timeString::difference(first, second)), expected) << first;
        EXPECT_EQ(partsOf(timeString::difference(second, first)), expected) << first;
    }
}

TEST_F(TimeString, ARecentStampKeepsItsAgeThroughBothClockChanges) {
    for (const char* evening : {"2024-03-30 23:00", "2024-10-26 23:00"}) {
        setUtc(evening);
        // The 24 steps of ten minutes cross the change at 01:00 UTC. In October, at 01:10 UTC, the
        // clock shows 02:10 for the second time and the stamp says 02:41, yet the age must still
        // be 29 minutes.
        for (int step = 0; step < 24; ++step, wallClock::advance(600)) {
            const std::string stamp = timeString::minutesAgo(29);
            EXPECT_EQ(timeString::totalMinutes(timeString::difference(stamp, timeString::now())), 29) << stamp;
        }
    }
}

TEST_F(TimeString, AWindowLastsTwentyFourHoursInEverySeason) {
    for (const char* start : {"2024-01-10 19:00", "2024-07-10 19:00", "2024-03-30 19:00", "2024-10-26 19:00"}) {
        SCOPED_TRACE(start);
        setUtc(start);
        const std::string stamp = timeString::now();
        wallClock::advance(1);
        EXPECT_EQ(partsOf(timeString::windowOf(stamp).remaining), (Parts{0, 23, 59, 59}));
        wallClock::advance(24 * kHour - 2);
        EXPECT_FALSE(timeString::windowOf(stamp).ended);
        wallClock::advance(1);
        EXPECT_TRUE(timeString::windowOf(stamp).ended);
        // Once the window has ended, remaining counts the time since its end.
        wallClock::advance(24 * kHour);
        EXPECT_EQ(partsOf(timeString::windowOf(stamp).remaining), (Parts{1, 0, 0, 0}));
    }
}

TEST_F(TimeString, TheDayIndexTurnsAtLocalMidnight) {
    // The date itself is day 1. 31 March has only 23 hours, from 23:00 to 22:00 UTC, and still
    // counts as one day.
    const std::tuple<const char*, const char*, int> cases[]{
        {"30022024", "2024-03-30 22:59", 1},       {"30022024", "2024-03-30 23:00", 2},
        {"30022024", "2024-03-31 21:59", 2},       {"30022024", "2024-03-31 22:00", 3},
        {"26092024235959", "2024-10-27 22:59", 2}, {"26092024235959", "2024-11-02 12:00", 8},
    };
    for (const auto& [date, utc, expected] : cases) {
        setUtc(utc);
        EXPECT_EQ(timeString::dayIndex(date), expected) << date << " at " << utc;
    }
}

TEST_F(TimeString, DaysSinceADateTurnAtLocalMidnightAndRunBelowZeroForADateAhead) {
    const std::tuple<const char*, const char*, int> cases[]{
        {"30022024", "2024-03-30 22:59", 0},  {"30022024", "2024-03-30 23:00", 1},
        {"31002024", "2024-02-01 10:00", 1},  {"26092024235959", "2024-10-27 22:59", 1},
        {"31022024", "2024-03-30 22:59", -1}, {"31022024", "2024-03-30 23:00", 0},
        {"05002025", "2024-12-31 23:00", -4}, {"05002025", "2024-12-31 22:59", -5},
    };
    for (const auto& [date, utc, expected] : cases) {
        setUtc(utc);
        EXPECT_EQ(timeString::daysSince(date), expected) << date << " at " << utc;
    }
}

TEST_F(TimeString, GarbageReadsAsAMomentFarAway) {
    for (const std::string text : {"not a time", "99999999999999999999", "-1-1-999-1-1-1", "%s%n%s%n"}) {
        EXPECT_GT(timeString::totalMinutes(timeString::difference(text, timeString::now())), 1'000'000) << text;
        EXPECT_TRUE(timeString::windowOf(text).ended) << text;
        EXPECT_GT(timeString::dayIndex(text), 1000) << text;
    }
}
