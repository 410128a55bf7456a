// Loading a level, filling and reshuffling its board, and the lessons' patterns.

#include "Board/BoardTables.h"
#include "Board/CCLevel.h"
#include "Engine/core/Log.h"
#include "Engine/storage/Store.h"
#include "Utilities/Balances.h"
#include "Utilities/Keys.h"

using namespace board;
using namespace engine;

namespace {

// Builds a level's board from its file and rearranges it until a swap is possible. loadLevelData
// checks and reads the file, then load lays out the tiles and the queues; createInitialCandies
// needs those tiles to place the pieces. shuffleCandies and reShuffle repeat a random fill or
// exchange and look for swaps after each try, up to a limit. Row 0 is the bottom of the board,
// while the file's first line is the top.
constexpr int kTargetScore = 3000;
constexpr int kOneStarScore = 1200;
constexpr int kTwoStarScore = 1800;

/// Fills or reshuffles before a board counts as one that allows no swap.
constexpr int kMostAttempts = 1000;

bool makesCell(int code) {
    constexpr int kLowestCode = -4;
    return code != ECellNone && code >= kLowestCode && code <= ECellQueuesMonster;
}

/// The collectible or the enemy that the code queues; else none.
ECandyType queuedBy(int code) {
    if (code < ECellQueuesCupcake || code > ECellQueuesMonster) return ECandyNone;
    // Relies on the queueing codes and the candy types standing in the same order without gaps:
    // ECellQueuesCupcake + 2 becomes ECandyCupcake + 2. An entry added to one list alone would
    // shift all that follow.
    return static_cast<ECandyType>(ECandyCupcake + (code - ECellQueuesCupcake));
}

RefPtr<CCCandy> cookieFor(ECandyType type, int column, int row) {
    auto cookie = makeRef<CCCandy>(type);
    cookie->setColumn(column);
    cookie->setRow(row);
    cookie->setIsWaferCookie(type == ECandyWaferCookie);
    cookie->setIsBlockerCookie(type == ECandyBlockerCookie);
    return cookie;
}

void grantPowerUpsOnce(const LevelFile& file, int levelNumber) {
    const std::string dueKey = fmt::format("LevelPower{}", levelNumber);
    // The flag counts as true until it is stored, so a level is due on its first load. It is
    // cleared after the loop, once everything has been granted.
    if (file.powerUps.empty() || !store::getBool(dueKey, true)) return;
    for (const auto& [key, count] : file.powerUps) {
        balances::raiseTo(key, count);  // A larger count may have been paid for.
        store::set(key + "Lock", false);
    }
    store::set(dueKey, false);
}

// Looks left and down only, because the board is filled from the bottom row up and from left to
// right. On a repeated fill the other two sides still hold old pieces that are about to go. At
// most two colours are ruled out, so the caller's redraw can end.
bool wouldCompleteRun(ECandyType color, int column, int row) {
    return (typeAt(column - 1, row) == color && typeAt(column - 2, row) == color) ||
           (typeAt(column, row - 1) == color && typeAt(column, row - 2) == color);
}

// Jellies, collectibles and gingerbread keep their cells; a mouse or a monster moves like a colour
// piece.
bool movesInReshuffle(ECandyType type) {
    return type != ECandyNone && !isJellyType(type) && !isCollectibleType(type) && type != ECandyEnemyGingerBread;
}

/// Exchanges the pieces of two cells; each remembers the cell that it came from.
void exchange(Cell first, Cell second) {
    // Both pieces are held here, because the first put overwrites a cell that may have had the
    // last reference to its piece.
    const RefPtr<CCCandy> fromFirst = candyAt(first.column, first.row);
    const RefPtr<CCCandy> fromSecond = candyAt(second.column, second.row);
    const auto move = [](CCCandy* candy, Cell from, Cell to) {
        candy->setOldColumn(from.column);
        candy->setOldRow(from.row);
        put(candy, to.column, to.row);
    };
    move(fromSecond, second, first);
    move(fromFirst, first, second);
}

struct Recoloring {
    Cell cell;
    ECandyType color;
};

/// Where a lesson's board differs from the common pattern.
std::vector<Recoloring> recoloringsFor(EMatchType lesson) {
    constexpr ECandyType R = ECandyRed, G = ECandyGreen, O = ECandyOrange, B = ECandyBlue;
    switch (lesson) {
        case EMatchThree: return {{{4, 3}, O}, {{3, 3}, G}};
        case EMatchFour: return {{{4, 3}, O}, {{6, 3}, G}, {{3, 3}, O}, {{3, 1}, R}};
        case EMatchCombo: return {{{2, 3}, O}};
        case EMatchCross: return {{{3, 4}, G}, {{6, 3}, G}, {{4, 4}, O}, {{2, 6}, B}, {{5, 5}, R}};
        case EMatchSquare: return {{{3, 4}, G}, {{6, 3}, G}, {{4, 4}, O}, {{4, 2}, G}, {{2, 6}, B}, {{5, 5}, R}};
        case EMatchT:
            return {{{4, 3}, O}, {{6, 3}, G}, {{3, 3}, O}, {{3, 1}, R}, {{2, 4}, O}, {{2, 5}, O}, {{1, 3}, R}};
        default: return {};
    }
}

}  // namespace

// The number and the file are checked before any member is set, so a false result leaves the level
// as it was.
bool CCLevel::loadLevelData(int number) {
    if (number < 1 || number > store::getInt(keys::kLevelCount, keys::kPackagedLevelCount)) {
        warn("{}: there is no such level", LevelFile::nameOf(number));
        return false;
    }
    const auto [file, error] = LevelFile::read(number);
    if (!file) {
        warn("{}", error);
        return false;
    }

    if (file->gift && !store::getBool(keys::levelGiftTaken(number))) {
        isGiftPresent = true;
        giftValue = *file->gift;
    }
    grantPowerUpsOnce(*file, number);
    load(*file);
    return true;
}

// The tiles come first, since scheduleQueues and getGridTypeAtColumnAndRow read them. Wafers and
// blockers go into arrays of their own, so a cell can have one of them as well as a piece.
void CCLevel::load(const LevelFile& file) {
    gridsArray = file.tiles;
    candyTargets = file.targets;
    setInitialTargetCount();
    scheduleQueues(file.moves);
    movesLeft = file.moves;
    targetScore = threeStarScore = kTargetScore;
    oneStarScore = kOneStarScore;
    twoStarScore = kTwoStarScore;
    bottomRowIndex = 0;

    for (int column = 0; column < kBoardSize; ++column) {
        for (int row = 0; row < kBoardSize; ++row) {
            const int code = getGridTypeAtColumnAndRow(column, row);
            const int index = cellIndex(column, row);
            if (makesCell(code)) mCandyTiles[index] = makeRef<CCTile>();
            if (code == ECellWafer) mWaferCookies[index] = cookieFor(ECandyWaferCookie, column, row);
            if (code == ECellBlocker) mBlockerCookies[index] = cookieFor(ECandyBlockerCookie, column, row);
        }
    }
}

// The queues are used from the back, so the last code in the file is the first to enter. An empty
// queue leaves its counters alone, which does no harm because isDue rejects it first, and it also
// avoids a division by zero.
void CCLevel::scheduleQueues(int moves) {
    collectiblePendingList.clear();
    enemySpawnList.clear();
    for (const auto& codes : gridsArray) {
        for (const int code : codes) {
            const ECandyType type = queuedBy(code);
            if (isCollectibleType(type)) collectiblePendingList.push_back(type);
            if (isEnemyType(type)) enemySpawnList.push_back(type);
        }
    }

    if (const int enemies = static_cast<int>(enemySpawnList.size())) {
        // With more enemies than moves this is 0; the countdown then stands still and all of them
        // are due together.
        enemyInterval = moves / enemies;
        // One less than the moves, so that the countdown itself lets no enemy in before a move is
        // spent.
        enemyCountdown = moves - 1;
    }
    if (const int collectibles = static_cast<int>(collectiblePendingList.size())) {
        collectibleInterval = moves / collectibles;
        // For 20 moves and 3 collectibles the interval is 6 and the countdown 18; they fall due at
        // 18, 13 and 9 moves left.
        collectibleCountdown = collectibleInterval * collectibles;
    }
}

int CCLevel::getGridTypeAtColumnAndRow(int column, int row) const {
    // Turns the row over, as the file lists the top row first. Off the board the answer is
    // ECellNone, which makes no tile.
    return isOnBoard(column, row) ? gridsArray[kLastLine - row][column] : ECellNone;
}

// The returned pointer owns nothing: the board's reference, taken by put, keeps the piece alive
// after the local one ends.
CCCandy* CCLevel::createCandyAtColumnRow(int column, int row, ECandyType type) {
    const auto candy = makeRef<CCCandy>(type);
    candy->setIsJellyCookie(type == ECandyJellyCookie);
    if (type == ECandyColoredJellyCookie) {
        candy->setIsColoredJellyCookie(true);
        candy->setCandyColor(static_cast<ECandyColor>(drawColor()));
    }
    if (isCollectibleType(type)) {
        candy->setCollectibleCandy(true);
        // Another cast that needs both enumerations in the same order, counted from ECandyCupcake.
        candy->setCollectibleType(static_cast<ECollectibleItem>(type - ECandyCupcake));
    }
    if (isEnemyType(type)) turnIntoEnemy(*candy, type);

    // On a repeated fill the cell still has a piece, which has to leave before the new one is put
    // there.
    takeOff(candyAt(column, row));
    put(candy, column, row);
    return candy;
}

CandyList CCLevel::createInitialCandies() {
    CandyList candies;
    for (int row = 0; row < kBoardSize; ++row) {
        for (int column = 0; column < kBoardSize; ++column) {
            if (!getTileAtColumnRow(column, row)) continue;
            ECandyType type = drawColor();
            while (wouldCompleteRun(type, column, row)) type = drawColor();

            // The jelly replaces a colour that has been drawn all the same. Cells with a queueing
            // code keep their colour, for what they queue enters later.
            const int code = getGridTypeAtColumnAndRow(column, row);
            if (code == ECellJelly) type = ECandyJellyCookie;
            if (code == ECellColoredJelly) type = ECandyColoredJellyCookie;
            candies.emplace_back(createCandyAtColumnRow(column, row, type));
        }
    }
    return candies;
}

// Each try replaces the whole board. When none allows a swap, the last fill is returned with a
// warning, so the caller still gets pieces.
CandyList CCLevel::shuffleCandies() {
    CandyList candies;
    for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
        candies = createInitialCandies();
        detectPossibleSwaps();
        if (!possibleSwaps.empty()) return candies;
    }
    warn("Level {}: no fill of the board allows a swap", levelNumber);
    return candies;
}

// Each try starts from the arrangement that the last one left, and a false result leaves the final
// one in place.
bool CCLevel::reShuffle() {
    for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
        reShuffleOnce();
        detectPossibleSwaps();
        if (!possibleSwaps.empty()) return true;
    }
    warn("Level {}: no arrangement of the board allows a swap", levelNumber);
    return false;
}

void CCLevel::reShuffleOnce() {
    CandyList moved;
    // Bars the cells that pieces in the moved list came from. If (0, 0) draws (3, 5), the piece
    // now in (0, 0) remembers (3, 5), and that cell is not drawn again while it does.
    const auto isTarget = [&](Cell cell) {
        return movesInReshuffle(typeAt(cell.column, cell.row)) && !isCandyPresent(moved, cell.column, cell.row);
    };
    for (int column = 0; column < kBoardSize; ++column) {
        for (int row = 0; row < kBoardSize; ++row) {
            // Cells that keep their piece draw too: games replay by the order of the draws.
            const std::optional<Cell> target = drawCell(isTarget);
            if (!target || !movesInReshuffle(typeAt(column, row))) continue;
            exchange({column, row}, *target);
            // After the exchange this is the piece that arrived, not the one that stood here
            // before.
            moved.emplace_back(candyAt(column, row));
        }
    }
}

// Compares the cells the pieces came from, not those they are in now.
bool CCLevel::isCandyPresent(const CandyList& candies, int column, int row) {
    return std::ranges::any_of(
        candies, [&](const CCCandy* candy) { return candy->getOldColumn() == column && candy->getOldRow() == row; });
}

// Recolours the pieces that are there and creates none, so it needs a filled board. Cells without
// a piece are skipped.
void CCLevel::setTutorialCandies(EMatchType lesson) {
    // One colour to each diagonal, so that no two equal ones touch in a row or a column.
    for (CCCandy* candy : getCandies()) {
        const int diagonal = candy->getColumn() + candy->getRow();
        candy->setCandyType(static_cast<ECandyType>(ECandyYellow + diagonal % kColorCount));
    }
    for (const auto& [cell, color] : recoloringsFor(lesson)) {
        if (CCCandy* candy = candyAt(cell.column, cell.row)) candy->setCandyType(color);
    }

    if (lesson == EMatchCombo) {
        if (CCCandy* candy = candyAt(2, 3)) candy->setIsComboCandy(true);
        if (CCCandy* candy = candyAt(4, 3)) candy->setIsComboCandy(true);
        if (CCCandy* candy = candyAt(4, 2)) candy->setIsSpecialComboCandy(true);
    } else if (lesson == EMatchT) {
        // Recolouring keeps a piece's marks, so the one that the combo lesson sets on this cell
        // has to be cleared.
        if (CCCandy* candy = candyAt(2, 3)) candy->setIsComboCandy(false);
    }
}
