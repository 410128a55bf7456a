/*
 * Counts hearts and gives back one for each 30 minutes waited, working from a stored time stamp
 * whenever refill is called rather than from a running timer.
 */
#include "Utilities/Hearts.h"

#include <algorithm>

#include "Engine/storage/Store.h"
#include "Utilities/Balances.h"
#include "Utilities/Keys.h"
#include "Utilities/TimeString.h"

using namespace engine;

namespace hearts {

int count() {
    return store::getInt(keys::kHearts, kFull);
}

bool spend(int amount) {
    const bool wasFull = count() >= kFull;
    if (!balances::spend(keys::kHearts, amount, kFull)) return false;
    // Going from 10 to 9 starts the wait; 9 to 8 leaves it running, and 12 to 11 needs none.
    if (wasFull && count() < kFull) store::set(keys::kHeartTime, timeString::now());
    return true;
}

int refill() {
    if (count() >= kFull) return 0;
    if (!timeString::isSet(store::getString(keys::kHeartTime))) store::set(keys::kHeartTime, timeString::now());

    const std::tm waited = timeString::difference(store::getString(keys::kHeartTime), timeString::now());
    // With 6 hearts and 75 minutes waited, 2 are earned, which makes 8; the stamp moves to 15
    // minutes ago, and 900 seconds remain.
    const long long earned = timeString::totalMinutes(waited) / kRefillMinutes;
    const int minutesOver = static_cast<int>(timeString::totalMinutes(waited) % kRefillMinutes);
    const int secondsToGo = (kRefillMinutes - minutesOver) * 60;
    if (earned == 0) return secondsToGo - waited.tm_sec;

    store::set(keys::kHearts, static_cast<int>(std::min<long long>(count() + earned, kFull)));
    if (count() == kFull) return 0;
    store::set(keys::kHeartTime, timeString::minutesAgo(minutesOver));
    return secondsToGo;
}

}  // namespace hearts
