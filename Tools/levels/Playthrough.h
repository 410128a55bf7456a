#pragma once

// One game on the real gameplay scene: played by touch, frame by frame, with nothing drawn and nothing saved.

#include <stdexcept>

#include "Board/LevelFile.h"
#include "Tools/levels/Players.h"

namespace levels {

struct GameSetUp {
    int number = 0;
    LevelFile level;
    int seed = 0;  ///< With the rest, it decides the whole game.
    decltype(&bestMove) player = bestMove;
    /// For the tuner: the game goes on until so many moves are made, even where the level has fewer. Collectibles and
    /// enemies still come when the level's own number of moves has them come.
    int overtimeUntil = 0;
};

struct Outcome {
    bool isWon = false;
    int moves = 0;  ///< For a win, the fewest moves that the level could have had.
};

/// The game got stuck, refused a sound move or reported a defect of its own. The text names the level and the seed.
struct GameFault : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Plays as a new player, who is shown every lesson, until the game is decided. The store is emptied first, and is
/// left as the game left it. The engine must know where the resources are.
Outcome play(const GameSetUp& setUp);

}  // namespace levels
