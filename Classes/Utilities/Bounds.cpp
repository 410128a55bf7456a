#include "Utilities/Bounds.h"

#include <algorithm>

#include "Engine/core/Log.h"
#include "Engine/storage/Store.h"
#include "Utilities/Keys.h"

using namespace engine;

namespace bounds {
namespace {

int storedLevel(std::string_view key, int fallback) {
    const int stored = store::getInt(key, fallback);
    return isWithin(key, stored, 1, kMostLevels) ? stored : std::clamp(stored, 1, kMostLevels);
}

}  // namespace

bool isWithin(std::string_view key, long long value, int lowest, int highest) {
    if (value >= lowest && value <= highest) return true;
    warn("{} of {} lies outside {} to {}.", key, value, lowest, highest);
    return false;
}

bool isStorable(std::string_view key, const Value& value) {
    const bool isLevel = key == keys::kHighestLevel || key == keys::kLevelCount;
    return !isLevel || !value.isInt() || isWithin(key, value.asInt(), 1, kMostLevels);
}

int levelCount() {
    return storedLevel(keys::kLevelCount, keys::kPackagedLevelCount);
}

int highestLevel() {
    return storedLevel(keys::kHighestLevel, 1);
}

}  // namespace bounds
