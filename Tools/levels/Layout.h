#pragma once

// From a level's plan to its file.

#include <string>

#include "Board/LevelFile.h"
#include "Tools/levels/Plan.h"

namespace levels {

/// What the tuner may turn.
struct Knobs {
    int variant = 0;  ///< Another variant has other patterns and colours; the later ones have fewer obstacles.
    int sweets = 0;   ///< About how many sweets to ask for, of all colours together.
    int moves = 0;
};

/// A guess from the plan alone, for the tuner to start from.
Knobs firstGuess(const Plan& plan, int variant = 0);
LevelFile layOut(const Plan& plan, const Knobs& knobs);
/// The file's text, with a row of the board to a line.
std::string toPropertyList(const LevelFile& level);

}  // namespace levels
