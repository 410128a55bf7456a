/*
 * Keeps level numbers that arrive from outside within 1 to 10000: mayStore refuses a bad one
 * before it is written, and the two readers clamp one that the store already holds.
 */
#include "Utilities/Bounds.h"

#include <algorithm>

#include "Engine/core/Log.h"
#include "Engine/storage/Store.h"
#include "Utilities/Keys.h"

using namespace engine;

namespace bounds {
namespace {

constexpr int kFirstLevel = 1;

int storedLevel(std::string_view key, int fallback) {
    const int stored = store::getInt(key, fallback);
    // A stored 20000 is logged by isLevelNumber and reads as 10000; the store itself keeps 20000.
    return isLevelNumber(key, stored) ? stored : std::clamp(stored, kFirstLevel, kMostLevels);
}

}  // namespace

bool isLevelNumber(std::string_view key, long long value) {
    if (value >= kFirstLevel && value <= kMostLevels) return true;
    warn("{} of {} lies outside {} to {}.", key, value, kFirstLevel, kMostLevels);
    return false;
}

bool mayStore(std::string_view key, const Value& value) {
    const bool isLevelCount = key == keys::kHighestLevel || key == keys::kLevelCount;
    return !isLevelCount || !value.isInt() || isLevelNumber(key, value.asInt());
}

int levelCount() {
    return storedLevel(keys::kLevelCount, keys::kPackagedLevelCount);
}

int highestLevel() {
    return storedLevel(keys::kHighestLevel, 1);
}

}  // namespace bounds
