// Gravity, the refill with its queued collectibles, and the bottom and top rows.

#include "Board/BoardTables.h"
#include "Board/CCLevel.h"

using namespace board;

namespace {

/// From each column, the piece in the row that `rowIn` names, when it is wanted.
CandyList pickFromColumns(const auto& rowIn, bool (*isWanted)(ECandyType)) {
    CandyList picked;
    for (int column = 0; column < kBoardSize; ++column) {
        // A column whose search ends on an empty cell gives null and adds nothing.
        CCCandy* candy = candyAt(column, rowIn(column));
        if (candy && isWanted(candy->getCandyType())) picked.emplace_back(candy);
    }
    return picked;
}

}  // namespace

// Works upwards, so each open cell takes the nearest piece above it: with pieces in rows 0, 3 and
// 4, row 1 gets the one from 3 and row 2 the one from 4. Cells without a tile are passed over. The
// result has a list for every column, even an empty one.
CandyColumns CCLevel::fillAllEmptySlots() {
    CandyColumns fallen(kBoardSize);
    for (int column = 0; column < kBoardSize; ++column) {
        for (int row = 0; row < kBoardSize; ++row) {
            if (candyAt(column, row) || !getTileAtColumnRow(column, row)) continue;
            const int source = getTopRow(column, row);
            // getTopRow stops at the last row even if that is empty; then nothing is left to fall
            // in this column.
            if (!candyAt(column, source)) break;
            put(std::move(mCandies[cellIndex(column, source)]), column, row);
            fallen[column].emplace_back(candyAt(column, row));
        }
    }
    return fallen;
}

// Run after fillAllEmptySlots: it goes down from the top and stops at the first piece, so a gap
// below one would stay open. Columns without arrivals are left out of the result.
CandyColumns CCLevel::topUpCandies() {
    CandyColumns columns;
    // Kept from column to column, so the first arrival in one also differs from the last in the
    // column before.
    ECandyType previous = ECandyNone;
    for (int column = 0; column < kBoardSize; ++column) {
        CandyList arrivals;
        for (int row = kLastLine; row >= 0 && !candyAt(column, row); --row) {
            if (getTileAtColumnRow(column, row)) {
                previous = nextNewType(previous);
                arrivals.emplace_back(createCandyAtColumnRow(column, row, previous));
            }
            spawnDueEnemies();
        }
        if (!arrivals.empty()) columns.push_back(std::move(arrivals));
    }
    return columns;
}

bool CCLevel::isDue(const std::vector<ECandyType>& queue, int countdown) const {
    constexpr int kClosingMoves = 8;  // From here on, whatever is still queued enters at once.
    return !queue.empty() && (countdown >= movesLeft || movesLeft <= kClosingMoves);
}

ECandyType CCLevel::nextNewType(ECandyType previous) {
    if (isDue(collectiblePendingList, collectibleCountdown)) {
        const ECandyType collectible = collectiblePendingList.back();
        collectiblePendingList.pop_back();
        // The interval shrinks before it is subtracted: from 10 and a countdown of 20, the next
        // collectible is due at 11 moves left.
        collectibleCountdown -= --collectibleInterval;
        return collectible;
    }
    ECandyType color = drawColor();
    while (color == previous) color = drawColor();
    return color;
}

void CCLevel::updateAllCandies() {
    for (CCCandy* candy : mCandies) {
        if (candy) candy->setShouldUpgarde(false);
    }
}

// A swap mark left over from an earlier turn would draw the next special piece to the wrong cell.
void CCLevel::updateSwapStatusOfAllCandies() {
    for (CCCandy* candy : mCandies) {
        if (candy) candy->isRecentlySwapped = candy->isUpgradedThisTurn = false;
    }
}

int CCLevel::getBottomRow(int column, int row) const {
    while (row > 0 && !candyAt(column, row)) --row;
    return row;
}

int CCLevel::getTopRow(int column, int row) const {
    while (row < kLastLine && !candyAt(column, row)) ++row;
    return row;
}

// The search goes down from bottomRowIndex, so with the 0 that load sets it looks at row 0 alone.
// Jellies may be among the result.
CandyList CCLevel::getCandiesAtBottom() const {
    return pickFromColumns([this](int column) { return getBottomRow(column, bottomRowIndex); },
                           [](ECandyType type) { return !isCollectibleType(type) && !isEnemyType(type); });
}

CandyList CCLevel::getCollectiblesAtBottom() const {
    return pickFromColumns([this](int column) { return getBottomRow(column, bottomRowIndex); }, isCollectibleType);
}

CandyList CCLevel::getGingerbreadAtTop() const {
    return pickFromColumns([this](int column) { return getTopRow(column, topRowIndex); },
                           [](ECandyType type) { return type == ECandyEnemyGingerBread; });
}
