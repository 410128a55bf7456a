// The model's life, what it tells of single cells, and the targets.

#include "Board/CCLevel.h"

#include "Board/BoardTables.h"

using namespace board;

namespace {

/// On Next and Replay the new model is made while the old one still lives, so the two must know whose board it is.
const CCLevel* boardOwner = nullptr;

// Emptying the tables lets go of their pieces and tiles; those that a list or another `RefPtr`
// still holds live on.
void handBoardTo(const CCLevel* owner) {
    boardOwner = owner;
    mCandyTiles = {};
    mCandies = {};
    mWaferCookies = {};
    mBlockerCookies = {};
}

// A count below zero adds nothing, so it can't hide another kind that is still wanted: 3 and -1
// leave 3, not 2. The wide total keeps large counts from overflowing.
std::int64_t remainingOf(const CandyTargets& targets) {
    std::int64_t total = 0;
    for (const auto& [type, count] : targets) total += std::max(count, 0);
    return total;
}

}  // namespace

CCLevel::CCLevel() {
    handBoardTo(this);
}

CCLevel::~CCLevel() {
    // On Replay the new model has already taken the board when the old one dies. Without this test
    // the old one would wipe the new level's cells.
    if (boardOwner == this) handBoardTo(nullptr);
}

CCTile* CCLevel::getTileAtColumnRow(int column, int row) const {
    return entryAt(mCandyTiles, column, row);
}

CCCandy* CCLevel::getCandyAtColumnAndRow(int column, int row) const {
    return candyAt(column, row);
}

CCCandy* CCLevel::getWaferCandyAtColumnAndRow(int column, int row) const {
    return entryAt(mWaferCookies, column, row);
}

CCCandy* CCLevel::getBlockerCookieAtColumnAndRow(int column, int row) const {
    return entryAt(mBlockerCookies, column, row);
}

void CCLevel::removeWaferCandyAtColumnAndRow(int column, int row) {
    // The test guards more than the array's end: column 0, row 9 would give index 9, which is the
    // cell at column 1, row 0.
    if (isOnBoard(column, row)) mWaferCookies[cellIndex(column, row)] = nullptr;
}

void CCLevel::removeBlockerCookieAtColumnAndRow(int column, int row) {
    if (isOnBoard(column, row)) mBlockerCookies[cellIndex(column, row)] = nullptr;
}

CandyList CCLevel::getCandies() const {
    return piecesInRows(kAllLines);
}

CCCandy* CCLevel::getAnyCandyType(ECandyType type) const {
    // Wafer and blocker cookies lie in tables of their own, so a search of `mCandies` would miss
    // them.
    const BoardTable<CCCandy>& table = type == ECandyWaferCookie     ? mWaferCookies
                                       : type == ECandyBlockerCookie ? mBlockerCookies
                                                                     : mCandies;
    for (int row = 0; row < kBoardSize; ++row) {
        for (int column = 0; column < kBoardSize; ++column) {
            CCCandy* candy = entryAt(table, column, row);
            if (candy && candy->getCandyType() == type) return candy;
        }
    }
    return nullptr;
}

bool CCLevel::isJellyCookie(int column, int row) const {
    return typeAt(column, row) == ECandyJellyCookie;
}

// The first test also proves that the cell holds a piece, which makes the dereference after it
// valid. `matched` must not be null.
bool CCLevel::isColoredJellyCookie(int column, int row, const CCCandy* matched) const {
    return checkForColoredJellyCandies(column, row) &&
           static_cast<ECandyType>(candyAt(column, row)->getCandyColor()) == matched->getCandyType();
}

bool CCLevel::checkForColoredJellyCandies(int column, int row) const {
    return typeAt(column, row) == ECandyColoredJellyCookie;
}

bool CCLevel::isEnemyCookie(int column, int row) const {
    return isEnemyType(typeAt(column, row));
}

bool CCLevel::isCollectibleCookie(int column, int row) const {
    return isCollectibleType(typeAt(column, row));
}

// The test turns away null, a piece that has left, and one whose cell now holds another, so a
// piece listed in several chains is taken off once and its successor stays.
void CCLevel::takeOff(CCCandy* candy) {
    if (!holds(candy)) return;
    // The board layer leaves the sprite of a piece with this flag standing.
    candy->setShouldUpgarde(false);
    std::erase(rocketCandies, candy);
    // This may drop the last reference to the piece, so it comes last, and a caller that needs the
    // piece afterwards must hold a `RefPtr`.
    mCandies[cellIndex(candy->getColumn(), candy->getRow())] = nullptr;
}

void CCLevel::updateGameTargets(const CCCandy* candy) {
    // The test stops the count at 0, so surplus pieces of a kind change nothing.
    if (isCandyInTarget(candy)) --candyTargets[candy->getCandyType()];
}

bool CCLevel::isCandyInTarget(const CCCandy* candy) const {
    return candyTargets.get(candy->getCandyType()) > 0;
}

// A level without targets counts as achieved, since an empty sum is 0.
bool CCLevel::isTargetsAcheieved() const {
    return remainingOf(candyTargets) == 0;
}

// Fixes the base of the percentage, so it belongs after the targets are set and before the first
// piece is collected.
void CCLevel::setInitialTargetCount() {
    initialTargetCount = remainingOf(candyTargets);
}

float CCLevel::GetTargetPercentAchieved() const {
    if (initialTargetCount == 0) return 0;
    // With 20 wanted at first and 15 left, 5 are collected, and 5 * 100 / 20 gives 25.
    const std::int64_t collected = initialTargetCount - remainingOf(candyTargets);
    return static_cast<float>(collected * 100) / static_cast<float>(initialTargetCount);
}
