#pragma once

// The course of the map: what each level is about, and how hard it is meant to be.

#include <array>
#include <vector>

#include "Tools/levels/Drawings.h"
#include "Utilities/Keys.h"

namespace levels {

inline constexpr int kLevelCount = keys::kPackagedLevelCount;
inline constexpr int kFewestMoves = 15;
inline constexpr int kMostMoves = 45;
inline constexpr int kMostTargets = 4;
/// The levels up to this one teach the moves, on boards that the lessons recolour.
inline constexpr int kLastLessonLevel = 3;

/// A stretch of the difficulty curve, with the share of its games that the bot should win.
struct Band {
    const char* name;
    int lowestPercent;
    int highestPercent;
};

inline constexpr Band kOpening{"1 to 10", 90, 100};
inline constexpr Band kTeaching{"11 to 60", 60, 95};
inline constexpr Band kRegular{"61 to 400, regular", 45, 85};
inline constexpr Band kHard{"61 to 400, hard", 20, 45};
inline constexpr std::array kBands{&kOpening, &kTeaching, &kRegular, &kHard};

/// The level on which a kind of piece is first met.
struct Debut {
    int level;
    ECandyType feature;  ///< The cupcake stands for all collectibles.
};

inline constexpr std::array kDebuts{
    Debut{6, ECandyWaferCookie},         Debut{12, ECandyBlockerCookie}, Debut{18, ECandyJellyCookie},
    Debut{25, ECandyColoredJellyCookie}, Debut{32, ECandyCupcake},       Debut{40, ECandyEnemyMouse},
    Debut{48, ECandyEnemyGingerBread},   Debut{56, ECandyEnemyMonster},
};

/// It is queued, and comes at a time that the level's number of moves sets.
constexpr bool entersLater(ECandyType feature) {
    return isCollectibleType(feature) || isEnemyType(feature);
}

struct Plan {
    int number = 0;
    const Band* band = nullptr;
    double winRate = 0;  ///< What the tuner aims at, well inside the band.
    int length = 0;      ///< About how many moves the level should last.
    Drawing shape;
    std::vector<ECandyType> features;  ///< Obstacles, collectibles and enemies; each is also a target.
    bool isDebut = false;
    int gift = 0;
};

/// For a number from 1 to `kLevelCount`. It is the same on every run and every machine.
const Plan& planOf(int number);

}  // namespace levels
