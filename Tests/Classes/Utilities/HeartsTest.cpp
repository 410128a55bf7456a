/*
 * Sets the wall clock by hand and checks how hearts refill with time and how spending them starts
 * the wait. Count and time stamp both live in the store: a refill compares the stamp with the
 * clock, and a spend writes a new stamp only when it takes the count from ten or more to below
 * ten.
 */
#include <gtest/gtest.h>

#include "Engine/core/Device.h"
#include "Engine/storage/Store.h"
#include "Tests/Support/Sandbox.h"
#include "Utilities/Hearts.h"
#include "Utilities/Keys.h"
#include "Utilities/TimeString.h"

using namespace engine;

namespace {

constexpr std::time_t kNoon = 1'768'305'600;

TEST(Hearts, OneComesBackEveryHalfHourUpToTen) {
    const Sandbox sandbox;
    const struct {
        int before, waitedSeconds, after, secondsToNext;
    } cases[] = {
        {9, 0, 9, 1800}, {9, 1799, 9, 1}, {9, 1800, 10, 0}, {6, 9910, 10, 0}, {3, 9910, 8, 900}, {12, 9910, 12, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.before << " hearts after " << each.waitedSeconds << " s");
        wallClock::set(kNoon);
        store::set(keys::kHearts, each.before);
        store::set(keys::kHeartTime, timeString::now());
        wallClock::advance(each.waitedSeconds);

        for (int look = 0; look < 2; ++look) {  // The same time is not paid twice.
            EXPECT_EQ(hearts::refill(), each.secondsToNext);
            EXPECT_EQ(hearts::count(), each.after);
        }
    }
}

TEST(Hearts, AnUnsetStampStartsTheWaitAndAnUnreadableOneFillsUp) {
    const Sandbox sandbox;
    wallClock::set(kNoon);
    store::set(keys::kHearts, 0);
    // With no stamp stored, this call starts the wait and pays nothing yet.
    EXPECT_EQ(hearts::refill(), 1800);
    wallClock::advance(1800);
    hearts::refill();
    EXPECT_EQ(hearts::count(), 1);

    // A bare number is not in the form the stamp is written in, so it counts as unreadable.
    store::set(keys::kHeartTime, "1700000000");
    hearts::refill();
    EXPECT_EQ(hearts::count(), 10);
}

TEST(Hearts, OnlyBreakingIntoTheFullSetStampsTheTime) {
    const Sandbox sandbox;
    const struct {
        int before, amount, after;
        bool stamps;
    } cases[] = {{10, 1, 9, true}, {11, 3, 8, true}, {11, 1, 10, false}, {5, 1, 4, false}, {0, 1, 0, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.before);
        store::set(keys::kHearts, each.before);
        store::set(keys::kHeartTime, "earlier");
        EXPECT_EQ(hearts::spend(each.amount), each.after != each.before);
        EXPECT_EQ(hearts::count(), each.after);
        EXPECT_EQ(store::getString(keys::kHeartTime) != "earlier", each.stamps);
    }
}

}  // namespace
