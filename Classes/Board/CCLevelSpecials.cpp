// Making special pieces, and what pairs of them, power-ups and the end-of-level bonus clear.

#include "Board/BoardDelegate.h"
#include "Board/BoardTables.h"
#include "Board/CCLevel.h"

using namespace board;
using namespace engine;

namespace {

// The sizes of the chains that leave a special piece. A square, which has four pieces too, leaves a rocket.
constexpr std::size_t kComboSize = 4;
// Exactly five: a longer chain leaves no special piece. The size is tested before the shape, so a
// chain of five makes a bomb whatever its type.
constexpr std::size_t kBombSize = 5;

// These are scores for a whole chain, fixed when it is built; they do not pass through
// calculateScores.
constexpr int kSmallBlastScore = 100;
constexpr int kLargeBlastScore = 300;

RefPtr<CCChain> chainOf(CandyList candies, int score = 0) {
    auto chain = makeRef<CCChain>();
    chain->candies = std::move(candies);
    chain->setScore(score);
    return chain;
}

bool wasSwapped(const CCCandy* candy) {
    return candy->isRecentlySwapped;
}

/// A piece that became special in this pass outlives the other chains through its cell.
bool isProtected(const CCCandy& candy) {
    // A special combo piece from an earlier turn must go when it is matched, so the mark of this
    // turn decides for it. For the others the upgrade mark does, until updateAllCandies clears it.
    return candy.getIsSpecialComboCandy() ? candy.isUpgradedThisTurn : candy.getShouldUpgarde();
}

CandyList threeLinesOf(const CCCandy& combo) {
    return combo.getDirection() == EComboHorizontal ? piecesInRows(linesAround(combo.getRow()))
                                                    : piecesInColumns(linesAround(combo.getColumn()));
}

CandyList everyPieceLike(const CCCandy& model, CCCandy* bomb) {
    CandyList pieces = piecesInColumns(kAllLines);
    std::erase_if(pieces, [&](const CCCandy* candy) { return candy->getCandyType() != model.getCandyType(); });
    // The filter drops a bomb of another colour, so it is added by hand to go with the pieces it
    // clears.
    pieces.emplace_back(bomb);
    return pieces;
}

ChainList everyColumn() {
    ChainList chains;
    for (int column = 0; column < kBoardSize; ++column) chains.push_back(chainOf(piecesInColumns(only(column))));
    return chains;
}

/// What goes with the piece when it is crushed.
CandyList crushedWith(CCCandy* candy) {
    // The first mark that applies decides, and a piece with none goes alone. The mouse's meal
    // relies on that, having been disarmed beforehand. An empty cell gives an empty chain.
    if (!candy) return {};
    if (candy->getIsComboCandy()) return lineOf(*candy);
    if (candy->getIsSpecialComboCandy()) return blockOf(*candy);
    if (candy->getIsBombCandy()) return piecesInRows(linesAround(candy->getRow()));
    return {candy};
}

ChainList hitByPowerUp(EPowerItemType kind, int column, int row) {
    switch (kind) {
        case EPowerItemHorizontalLineCrush: return {chainOf(piecesInRows(only(row)), kLargeBlastScore)};
        case EPowerItemVerticalLineCrush: return {chainOf(piecesInColumns(only(column)), kLargeBlastScore)};
        case EPowerItemCandyCrush: return {chainOf(crushedWith(candyAt(column, row)), kSmallBlastScore)};
        case EPowerItemMegaCrush:  // The touched cell is the block's lower-left corner.
            return {chainOf(piecesInRows(blockAround(row + 1), blockAround(column + 1)), kLargeBlastScore)};
        default: return {};
    }
}

// A bomb clears the whole board here, not the rows around it as in crushedWith. A piece without a
// mark gives no chain at all.
ChainList hitAtGameOver(const CCCandy& special) {
    if (special.getIsComboCandy()) return {chainOf(lineOf(special), kSmallBlastScore)};
    if (special.getIsSpecialComboCandy()) return {chainOf(blockOf(special), kSmallBlastScore)};
    if (special.getIsBombCandy()) return {chainOf(piecesInColumns(kAllLines), kLargeBlastScore)};
    return {};
}

}  // namespace

bool CCLevel::isRecentllySwappedCandyExist(const CandyList& candies) {
    return std::ranges::any_of(candies, wasSwapped);
}

// Takes a chain off the board, except for the piece that becomes special. In a run across of four
// in columns 1 to 4 whose piece in column 3 was just swapped, that one stays as a horizontal combo
// piece and the other three go. Other sizes leave nothing but protected pieces.
void CCLevel::checkForComboCandies(const CandyList& candies, EChainType chainType) {
    CCCandy* special = nullptr;
    if (candies.size() == kComboSize || candies.size() == kBombSize) {
        // The special piece appears where the player swapped; in a chain that formed without a
        // swap, the last piece serves.
        special = isRecentllySwappedCandyExist(candies) ? *std::ranges::find_if(candies, wasSwapped) : candies.back();
    }
    // False for a chain of another size, and for a piece that an earlier chain has already taken
    // off.
    if (holds(special)) {
        makeSpecial(special, candies.size(), chainType);
        if (BoardDelegate* layer = BoardDelegate::of(*special)) layer->ShowCombineAnimation(candies, special);
    }
    for (CCCandy* candy : candies) {
        if (candy != special && !isProtected(*candy)) takeOff(candy);
    }
}

void CCLevel::makeSpecial(CCCandy* candy, std::size_t chainSize, EChainType chainType) {
    // Set for every kind, since it shields the new piece from later chains in the same pass.
    candy->setShouldUpgarde(true);
    if (chainSize == kBombSize) {
        candy->setIsBombCandy(true);
    } else if (chainType != EChainSquare) {
        candy->setIsComboCandy(true);
        candy->setDirection(chainType == EChainHorizontal ? EComboHorizontal : EComboVertical);
    } else {
        // The piece may have been special before, and a rocket must not also set off a line or a
        // block.
        candy->setIsComboCandy(false);
        candy->setIsSpecialComboCandy(false);
        candy->setIsRocket(true);
        candy->setCandyType(ECandyRocket);
        candy->isUpgradedThisTurn = true;
        // Two squares may share the piece, and a rocket listed twice would turn twice a move.
        if (std::ranges::count(rocketCandies, candy, &RefPtr<CCCandy>::get) == 0) rocketCandies.emplace_back(candy);
    }
}

// Tests the pairs in which both pieces are special first, so the two bomb cases near the end are
// reached only with a piece that has none of these marks. Without a bomb such a pair gives
// nothing, and neither does a missing piece.
ChainList CCLevel::detectAllPossibleComboMatches(const CCSwap* swap) const {
    if (!swap || !swap->candyA || !swap->candyB) return {};
    CCCandy& a = *swap->candyA;
    CCCandy& b = *swap->candyB;
    const bool comboA = a.getIsComboCandy(), specialA = a.getIsSpecialComboCandy(), bombA = a.getIsBombCandy();
    const bool comboB = b.getIsComboCandy(), specialB = b.getIsSpecialComboCandy(), bombB = b.getIsBombCandy();

    if (comboA && comboB) {
        // One line from each piece, whatever their directions: with a in row 2 and b in column 4,
        // row 2 and column 4 are cleared.
        return {chainOf(piecesInRows(only(a.getRow()))), chainOf(piecesInColumns(only(b.getColumn())))};
    }
    if (comboA && (bombB || specialB)) return {chainOf(threeLinesOf(a))};
    if ((bombA || specialA) && comboB) return {chainOf(threeLinesOf(b))};
    if ((specialA && bombB) || (bombA && specialB)) return {chainOf(piecesInRows(linesAround(a.getRow())))};
    if (bombA && bombB) return everyColumn();
    if (specialA && specialB) return {chainOf(piecesInRows(linesAround(a.getRow()), linesAround(a.getColumn())))};
    // The bomb takes on the colour of the piece it was swapped with and clears every piece of that
    // type.
    if (bombB) return {chainOf(everyPieceLike(a, &b))};
    if (bombA) return {chainOf(everyPieceLike(b, &a))};
    return {};
}

// Takes off all that is listed and, unlike checkForComboCandies, spares no protected piece and
// makes no special one.
void CCLevel::removeAllCandies(const ChainList& chains) {
    for (const CCChain* chain : chains) {
        for (CCCandy* candy : chain->candies) takeOff(candy);
    }
}

// The struck pieces leave before the neighbours are examined, so a jelly inside the struck area is
// not hit a second time from beside it.
ChainList CCLevel::removePowerUpMatches(EPowerItemType kind, int column, int row) {
    ChainList chains = hitByPowerUp(kind, column, row);
    removeAllCandies(chains);
    removeJellyOrEnemyCandies(chains);
    return chains;
}

// Needs a piece, as the pointer is followed unchecked. Jellies and enemies beside the cleared area
// are not hit here.
ChainList CCLevel::removePowerUpOnGameOver(const CCCandy* special) {
    ChainList chains = hitAtGameOver(*special);
    removeAllCandies(chains);
    return chains;
}

// Null when no cell qualifies, so the caller must check. Pieces that are already special are left
// out, as are collectibles and rockets.
CCCandy* CCLevel::getRandomBonusCandy() const {
    const std::optional<Cell> drawn = drawCell([](Cell cell) {
        const CCCandy* candy = candyAt(cell.column, cell.row);
        return candy && !candy->getIsBombCandy() && !candy->getIsComboCandy() && !candy->getIsSpecialComboCandy() &&
               !candy->getCollectibleCandy() && !candy->getIsRocket();
    });
    return drawn ? candyAt(drawn->column, drawn->row) : nullptr;
}
