#pragma once

// The two players that the levels are measured with. Neither uses a power-up or a continue.

#include <optional>

#include "Board/BoardTables.h"
#include "Board/CCLevel.h"
#include "Tools/levels/Dice.h"

namespace levels {

/// A drag from one cell to its neighbour, or a tap on a rocket.
struct Move {
    board::Cell from;
    board::Cell to;

    bool isTap() const { return from.column == to.column && from.row == to.row; }
};

/// The move that does the most for the targets at once. It goes by what is on the screen: it knows neither the pieces
/// to come nor the queues, and does not work out what will fall where. Nothing on a board without a move.
std::optional<Move> bestMove(const CCLevel& level, Dice& dice);

/// Any of the swaps that make a match; a rocket only where there is none.
std::optional<Move> randomMove(const CCLevel& level, Dice& dice);

}  // namespace levels
