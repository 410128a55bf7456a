#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "Board/BoardTypes.h"

/// What a level file may say of a cell. Any other number from -4 to -1 is a plain cell, and the rest are no cell.
enum ECellCode : int {
    ECellNone = 0,
    ECellPlain = 1,
    ECellWafer = 2,
    ECellBlocker = 3,
    ECellJelly = 4,
    ECellColoredJelly = 5,
    // Each of these is a plain cell, and queues one piece that enters later, wherever there is room.
    ECellQueuesCupcake = 6,
    ECellQueuesPastry = 7,
    ECellQueuesIcecream = 8,
    ECellQueuesMouse = 9,
    ECellQueuesGingerBread = 10,
    ECellQueuesMonster = 11,
};

/// The cell codes as a file has them: `codes[0]` is the top row.
using CellCodes = std::array<std::array<int, kBoardSize>, kBoardSize>;

struct LevelFileResult;

/// The content of "Levels/Level<number>.plist", checked. Reading one changes nothing, neither the board nor the store.
struct LevelFile {
    static std::string nameOf(int levelNumber);
    /// Finds the file along the search paths. It does not ask whether the player has that level yet.
    static LevelFileResult read(int levelNumber);
    /// `fileName` is only for the error.
    static LevelFileResult parse(std::string_view text, std::string_view fileName);

    CellCodes tiles{};
    int moves = 0;
    CandyTargets targets;
    std::optional<int> gift;                        ///< Coins, given once.
    engine::OrderedMap<std::string, int> powerUps;  ///< Granted once: a count by the power-up's key in the store.
};

/// A level, or why there is none.
struct LevelFileResult {
    std::optional<LevelFile> level;
    std::string error;  ///< Names the file and the cause; empty when there is a level.
};
