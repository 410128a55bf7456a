#pragma once

// Which seeds each job plays. No level is measured on a seed that it was tuned on.

namespace levels {

inline constexpr int kMeasuredGames = 60;

/// `game` counts from 0.
constexpr int measuringSeed(int level, int game) {
    return level * 100'000 + game;
}

constexpr int tuningSeed(int level, int game) {
    return measuringSeed(level, 1000 + game);
}

/// A line to a level, in order: its number, and a seed on which the bot wins it.
inline constexpr char kWinningSeedsFile[] = PROJECT_FOLDER "/Tests/Levels/winning-seeds.txt";

}  // namespace levels
