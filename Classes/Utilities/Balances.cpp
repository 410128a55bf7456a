/*
 * Reads a stored count, applies a change within its limits and writes the result back.
 */
#include "Utilities/Balances.h"

#include <climits>

#include "Engine/storage/Store.h"

using namespace engine;

namespace balances {

int add(std::string_view key, int amount, int fallback) {
    // 64 bits hold the sum of any two ints, so INT_MAX plus 1 is cut to INT_MAX instead of
    // overflowing.
    const std::int64_t sum = std::int64_t{store::getInt(key, fallback)} + amount;
    const int count = static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX));
    store::set(key, count);
    return count;
}

bool spend(std::string_view key, int amount, int fallback) {
    const int count = store::getInt(key, fallback);
    // A negative amount would raise the count, so it is refused.
    if (amount < 0 || count < amount) return false;
    store::set(key, count - amount);
    return true;
}

bool raiseTo(std::string_view key, int value, int fallback) {
    // An equal value also returns false and writes nothing.
    if (store::getInt(key, fallback) >= value) return false;
    store::set(key, value);
    return true;
}

}  // namespace balances
