#pragma once

#include <string>
#include <vector>

#include "Engine/core/Geometry.h"

/// A present beside the path.
struct GiftPoint {
    engine::Vec2 position;  ///< From the foot of the whole map.
    int quantity = 0;
    std::string type;  ///< The key in the store that the quantity is added to.
};

/// The content of "LevelMap.plist": where the levels and the gifts stand.
struct LevelMap {
    /// The path repeats on every pair of islands.
    static constexpr int kLevelsPerPair = 25;

    /// A file that is missing or too short is reported by name, and the levels then stand in a plain zigzag.
    static LevelMap read();

    /// From the foot of the whole map. Levels count from 1.
    engine::Vec2 positionOf(int level, float pairHeight) const;

    std::vector<engine::Vec2> points;  ///< From the foot of a pair; never fewer than `kLevelsPerPair`.
    std::vector<GiftPoint> gifts;
};
