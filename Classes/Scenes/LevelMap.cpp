/*
 * Reads the level and gift positions from the property list and works out where a level stands.
 * Only one pair of islands is stored; higher levels reuse its points, shifted up.
 */
#include "Scenes/LevelMap.h"

#include "Engine/core/Log.h"
#include "Engine/storage/PropertyList.h"
#include "Utilities/ResourceNames.h"

using namespace engine;

namespace {

Vec2 pointOf(const Value& row) {
    return {row["x"].asFloat(), row["y"].asFloat()};
}

std::vector<Vec2> zigzag() {
    std::vector<Vec2> points;
    for (int row = 0; row < LevelMap::kLevelsPerPair; ++row) {
        // Row 3, for example, stands at x 380 and y 250 + 390 = 640.
        points.emplace_back(row % 2 == 0 ? 260 : 380, 250 + 130 * row);
    }
    return points;
}

}  // namespace

LevelMap LevelMap::read() {
    const Value file = plist::read(res::kLevelMapTable);
    LevelMap map;
    for (const Value& row : file["points"].asVector()) {
        if (!row["x"].isNull() && !row["y"].isNull()) map.points.push_back(pointOf(row));
    }
    for (const Value& row : file["giftpoints"].asVector()) {
        map.gifts.push_back({pointOf(row), row["quantity"].asInt(), row["type"].asString()});
    }
    // `positionOf` indexes up to `kLevelsPerPair - 1` without a check, so a shorter list is
    // replaced whole.
    if (map.points.size() < kLevelsPerPair) {
        reportProblem("Level points are missing", res::kLevelMapTable);
        map.points = zigzag();
    }
    return map;
}

Vec2 LevelMap::positionOf(int level, float pairHeight) const {
    // Level 26 gives pair 1 and index 0: the first point, one `pairHeight` higher.
    const int pair = (level - 1) / kLevelsPerPair;
    return points[(level - 1) % kLevelsPerPair] + Vec2{0, pair * pairHeight};
}
