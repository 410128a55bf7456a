/*
 * Holds the tables of the one board and gathers pieces from them by row, column or block. The
 * selections build on `piecesInRows`, and the lists they return keep their pieces alive even after
 * the cells are emptied.
 */
#include "Board/BoardTables.h"

#include <cstdlib>

// Never destroyed, so that a model may still empty them while the process ends.
BoardTable<CCTile>& mCandyTiles = *new BoardTable<CCTile>;
BoardTable<CCCandy>& mCandies = *new BoardTable<CCCandy>;
BoardTable<CCCandy>& mWaferCookies = *new BoardTable<CCCandy>;
BoardTable<CCCandy>& mBlockerCookies = *new BoardTable<CCCandy>;

namespace board {

// The position is written before the move, which leaves `candy` null. Cell and piece must agree,
// or `holds` would deny that the piece is there.
void put(engine::RefPtr<CCCandy> candy, int column, int row) {
    candy->setColumn(column);
    candy->setRow(row);
    mCandies[cellIndex(column, row)] = std::move(candy);
}

// `lrand48` is never negative, so neither is the remainder. An extra call shifts every later draw
// of a seeded game.
int draw(int bound) {
    return static_cast<int>(lrand48() % bound);
}

ECandyType drawColor() {
    return static_cast<ECandyType>(ECandyYellow + draw(kColorCount));
}

CandyList piecesInRows(Span rows, Span columns) {
    CandyList pieces;
    for (int row = rows.first; row <= rows.last; ++row) {
        for (int column = columns.first; column <= columns.last; ++column) {
            // Empty cells are skipped, so the list may be shorter than the area.
            if (CCCandy* candy = candyAt(column, row)) pieces.emplace_back(candy);
        }
    }
    return pieces;
}

CandyList piecesInColumns(Span columns, Span rows) {
    CandyList pieces;
    for (int column = columns.first; column <= columns.last; ++column) {
        const CandyList line = piecesInRows(rows, only(column));
        pieces.insert(pieces.end(), line.begin(), line.end());
    }
    return pieces;
}

CandyList lineOf(const CCCandy& combo) {
    return combo.getDirection() == EComboHorizontal ? piecesInRows(only(combo.getRow()))
                                                    : piecesInColumns(only(combo.getColumn()));
}

// Near an edge the piece is not in the middle: at column 8, row 0 the block is columns 6 to 8,
// rows 0 to 2.
CandyList blockOf(const CCCandy& special) {
    return piecesInRows(blockAround(special.getRow()), blockAround(special.getColumn()));
}

}  // namespace board
