#pragma once

// Numbers that come from outside the game (remote values, the cloud's answers, the save) and that something counts up
// to. Each has a range that no real game leaves; one outside it is named in the log and refused or brought back into
// the range, so that a wild value cannot stall a screen.

#include <string_view>

#include "Engine/core/Value.h"

namespace bounds {

/// More levels than any map will hold.
inline constexpr int kMostLevels = 10000;

/// Whether `value` lies in [lowest, highest]. One that does not is named in the log under `key`.
bool isWithin(std::string_view key, long long value, int lowest, int highest);

/// Whether a value from outside may be written under `key`: counts that the game counts up to must be in range.
bool isStorable(std::string_view key, const engine::Value& value);

/// The stored level counts, within [1, kMostLevels]. A save from before they were bounded may hold more.
int levelCount();    ///< The highest playable level.
int highestLevel();  ///< The highest level unlocked.

}  // namespace bounds
