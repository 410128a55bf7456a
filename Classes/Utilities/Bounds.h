#pragma once

// Numbers that come from outside the game (remote values, the cloud's answers, the save) and that something counts up
// to. Each has a range that no real game leaves; one outside it is named in the log and refused or brought back into
// the range, so that a wild value cannot stall a screen.

#include <string_view>

#include "Engine/core/Value.h"

namespace bounds {

/// More levels than any map will hold.
inline constexpr int kMostLevels = 10000;

/// Whether `value`, read under `key`, is a level number that a map can hold. One that is not is named in the log.
bool isLevelNumber(std::string_view key, long long value);

/// Whether a value from outside may be written under `key`: the level counts must be level numbers.
bool mayStore(std::string_view key, const engine::Value& value);

/// The stored level counts, within [1, kMostLevels]. A save from before they were bounded may hold more.
int levelCount();    ///< The highest playable level.
int highestLevel();  ///< The highest level unlocked.

}  // namespace bounds
