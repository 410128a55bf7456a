#pragma once

// The one board: what stands in each of its cells, and how the rules pick rows, columns and blocks out of it.
// Screens go through `CCLevel`; only the rules and their tests reach in here.

#include <algorithm>
#include <array>
#include <optional>

#include "Board/CCCandy.h"
#include "Board/CCTile.h"

template <typename T>
using BoardTable = std::array<engine::RefPtr<T>, kBoardSize * kBoardSize>;

constexpr int cellIndex(int column, int row) {
    return column * kBoardSize + row;
}

extern BoardTable<CCTile>& mCandyTiles;
extern BoardTable<CCCandy>& mCandies;
extern BoardTable<CCCandy>& mWaferCookies;
extern BoardTable<CCCandy>& mBlockerCookies;

namespace board {

/// Null outside the board.
template <typename T>
T* entryAt(const BoardTable<T>& table, int column, int row) {
    return isOnBoard(column, row) ? table[cellIndex(column, row)].get() : nullptr;
}

inline CCCandy* candyAt(int column, int row) {
    return entryAt(mCandies, column, row);
}

/// None where no piece stands.
inline ECandyType typeAt(int column, int row) {
    const CCCandy* candy = candyAt(column, row);
    return candy ? candy->getCandyType() : ECandyNone;
}

/// Whether the piece still stands in its cell.
inline bool holds(const CCCandy* candy) {
    return candy && candyAt(candy->getColumn(), candy->getRow()) == candy;
}

/// Stands the piece in the cell and tells it so.
void put(engine::RefPtr<CCCandy> candy, int column, int row);

/// A number from 0 to `bound` - 1, for one draw from the board's generator.
int draw(int bound);
ECandyType drawColor();

struct Cell {
    int column;
    int row;
};

/// Draws a column and then a row until the cell is wanted. Nothing, and no draw, when no cell is.
template <typename Test>
std::optional<Cell> drawCell(Test isWanted) {
    bool possible = false;
    for (int index = 0; index < kBoardSize * kBoardSize && !possible; ++index) {
        possible = isWanted(Cell{index / kBoardSize, index % kBoardSize});
    }
    while (possible) {
        const Cell cell{draw(kBoardSize), draw(kBoardSize)};
        if (isWanted(cell)) return cell;
    }
    return std::nullopt;
}

/// Neighbouring rows or columns, both ends included.
struct Span {
    int first;
    int last;
};

inline constexpr Span kAllLines{0, kLastLine};

constexpr Span only(int line) {
    return {line, line};
}

/// The line and its neighbours on the board. Line 0 stands alone.
constexpr Span linesAround(int line) {
    return line == 0 ? only(0) : Span{line - 1, std::min(line + 1, kLastLine)};
}

/// Always three lines: at an edge they move inwards.
constexpr Span blockAround(int line) {
    const int centre = std::clamp(line, 1, kLastLine - 1);
    return {centre - 1, centre + 1};
}

/// The pieces there, row by row from the bottom, each row from the left.
CandyList piecesInRows(Span rows, Span columns = kAllLines);
/// The pieces there, column by column from the left, each column from the bottom.
CandyList piecesInColumns(Span columns, Span rows = kAllLines);
/// The row or the column that a combo piece clears.
CandyList lineOf(const CCCandy& combo);
/// The block that a special combo piece clears.
CandyList blockOf(const CCCandy& special);

}  // namespace board
