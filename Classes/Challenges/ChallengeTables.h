#pragma once

// The rows of "LevelChallenge.plist" and "Mission.plist". A malformed row is left out with a warning.

#include <string>
#include <vector>

#include "Board/EPowerItemType.h"
#include "Engine/core/Containers.h"

/// One day of the level challenge: reach the level for the coins and one of the power-up.
struct LevelChallengeRow {
    int level;
    int coins;
    EPowerItemType power;
};

/// A total of stars, and what it pays: so many of the power-up or, without one, coins.
struct StarMilestone {
    int stars = 0;
    int amount = 0;
    EPowerItemType power = EPowerItemNone;
};

struct Achievement {
    std::string title;
    std::string text;
    std::string counterKey;
    int target;
    std::string claimedKey;
    engine::OrderedMap<std::string, int> reward;  ///< Amounts by the key that they are added to.
};

/// A task of the offers tab, which pays its coins once.
struct OfferTask {
    std::string id;
    std::string title;
    std::string text;
    std::string image;
    std::string url;
    int coins;
    std::string paidKey;
};

namespace challengeTables {

std::vector<LevelChallengeRow> levelRows();
/// Lowest first.
std::vector<StarMilestone> starMilestones();
std::vector<Achievement> achievements();
std::vector<OfferTask> offerTasks();

}  // namespace challengeTables
