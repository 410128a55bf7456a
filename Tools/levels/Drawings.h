#pragma once

// The hand-drawn library that the levels are made from: shapes for boards, and patterns for obstacles.

#include <array>
#include <bitset>
#include <string>
#include <vector>

#include "Board/BoardTypes.h"

namespace levels {

/// Some of the board's cells, indexed by `placeOf`.
using Cells = std::bitset<kBoardSize * kBoardSize>;

/// Lines count from the top, as in a level file.
constexpr int placeOf(int line, int column) {
    return line * kBoardSize + column;
}

struct Drawing {
    std::string name;
    Cells cells;
    std::array<Cells, 2> details;  ///< Where obstacles suit the figure: its eyes, its windows. Either may be empty.
};

const std::vector<Drawing>& shapes();
const std::vector<Drawing>& patterns();

/// From nine rows in which '#' marks a cell.
Cells cellsOf(const std::vector<std::string>& rows);
/// Left and right mirror each other.
bool isSymmetric(const Cells& cells);
/// Every column that has cells reaches the bottom row, so that no collectible or enemy is stranded in it.
bool isGrounded(const Cells& cells);

}  // namespace levels
