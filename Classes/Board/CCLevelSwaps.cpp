// Which swaps are allowed, and which one the hint shows.

#include "Board/BoardTables.h"
#include "Board/CCLevel.h"

using namespace board;
using namespace engine;

namespace {

/// The pieces' types alone, with an empty rim, so that hundreds of swaps can be tried without a bounds check and
/// without touching the board. Jelly, which matches nothing, counts as empty.
class MatchGrid {
public:
    MatchGrid() {
        for (int column = 0; column < kBoardSize; ++column) {
            for (int row = 0; row < kBoardSize; ++row) {
                const ECandyType type = typeAt(column, row);
                if (!isJellyType(type)) types_[indexOf({column, row})] = static_cast<std::uint8_t>(type);
            }
        }
    }

    /// Whether the cell is part of a run of three or of a square.
    bool hasChainAt(Cell cell) const {
        const int at = indexOf(cell);
        const auto same = [&](int offset) -> int { return types_[at + offset] == types_[at]; };
        // Bitwise on purpose: colours are random, so branches here would be mispredicted all the time.
        const int left = same(-kRight), right = same(kRight), below = same(-kUp), above = same(kUp);
        const int inRow = (left & right) | (left & same(-2 * kRight)) | (right & same(2 * kRight));
        const int inColumn = (below & above) | (below & same(-2 * kUp)) | (above & same(2 * kUp));
        const int inSquare = (left & below & same(-kRight - kUp)) | (right & above & same(kRight + kUp)) |
                             (left & above & same(-kRight + kUp)) | (right & below & same(kRight - kUp));
        return types_[at] != ECandyNone && (inRow | inColumn | inSquare);
    }

    bool swapMakesChain(Cell first, Cell second) {
        std::swap(types_[indexOf(first)], types_[indexOf(second)]);
        const bool found = hasChainAt(first) || hasChainAt(second);
        std::swap(types_[indexOf(first)], types_[indexOf(second)]);
        return found;
    }

private:
    static constexpr int kRim = 2;
    static constexpr int kSide = kBoardSize + 2 * kRim;
    static constexpr int kUp = 1;
    static constexpr int kRight = kSide;

    static int indexOf(Cell cell) { return (cell.column + kRim) * kRight + (cell.row + kRim) * kUp; }

    std::array<std::uint8_t, kSide * kSide> types_{};
};

/// Right, up, up-right and down-right. The other four neighbours are tried from their own cells.
constexpr std::array<Cell, 4> kSwapSteps{{{1, 0}, {0, 1}, {1, 1}, {1, -1}}};

bool isSwappable(Cell cell) {
    const CCCandy* candy = candyAt(cell.column, cell.row);
    return candy && isColorType(candy->getCandyType()) && !candy->getIsRocket() &&
           !entryAt(mBlockerCookies, cell.column, cell.row);
}

bool isSpecialPair(const CCCandy& a, const CCCandy& b) {
    const auto isCombo = [](const CCCandy& candy) { return candy.getIsComboCandy() || candy.getIsSpecialComboCandy(); };
    return a.getIsBombCandy() || b.getIsBombCandy() || (isCombo(a) && isCombo(b));
}

RefPtr<CCSwap> swapOf(Cell first, Cell second) {
    CCCandy* a = candyAt(first.column, first.row);
    CCCandy* b = candyAt(second.column, second.row);
    return a && b ? makeRef<CCSwap>(a, b) : nullptr;
}

}  // namespace

bool CCLevel::isCandyEqual(const CCCandy* candy, ECandyType type) {
    return candy && candy->getCandyType() == type && !isJellyType(type);
}

bool CCLevel::isCandiesEqual(const CCCandy* a, const CCCandy* b) {
    return a && b && a->getCandyType() == b->getCandyType() && a->getRow() == b->getRow() &&
           a->getColumn() == b->getColumn();
}

bool CCLevel::hasChainAtColumnAndRow(int column, int row) const {
    return isOnBoard(column, row) && MatchGrid().hasChainAt({column, row});
}

void CCLevel::detectPossibleSwaps() {
    possibleSwaps.clear();
    MatchGrid grid;
    for (int row = 0; row < kBoardSize; ++row) {
        for (int column = 0; column < kBoardSize; ++column) {
            const Cell cell{column, row};
            if (!isSwappable(cell)) continue;
            for (const Cell step : kSwapSteps) {
                const Cell neighbour{column + step.column, row + step.row};
                if (isSwappable(neighbour) && grid.swapMakesChain(cell, neighbour)) {
                    possibleSwaps.push_back(swapOf(cell, neighbour));
                }
            }
        }
    }
}

bool CCLevel::isPossibleSwap(CCSwap* swap) {
    setComboSwap(isSpecialPair(*swap->candyA, *swap->candyB) ? swap : nullptr);

    const auto isThisSwap = [&](const CCSwap* possible) { return possible->isCandyEqual(swap); };
    if (!isComboSwapPending && std::ranges::none_of(possibleSwaps, isThisSwap)) return false;
    swap->candyA->isRecentlySwapped = true;
    swap->candyB->isRecentlySwapped = true;
    return true;
}

void CCLevel::setComboSwap(CCSwap* swap) {
    comboSwap = swap;
    isComboSwapPending = swap != nullptr;
}

void CCLevel::performSwap(CCSwap* swap) {
    const Cell from{swap->candyA->getColumn(), swap->candyA->getRow()};
    put(swap->candyA, swap->candyB->getColumn(), swap->candyB->getRow());
    put(swap->candyB, from.column, from.row);
}

RefPtr<CCSwap> CCLevel::getPossibleCandySwap() const {
    // The last one: on the lessons' boards it is a straight swap for the first match and a diagonal one for the cross.
    return possibleSwaps.empty() ? nullptr : possibleSwaps.back();
}

RefPtr<CCSwap> CCLevel::getMatchPowerUpCandySwap(EMatchType lesson) const {
    switch (lesson) {
        case EMatchFour:
        case EMatchT: return swapOf({2, 3}, {2, 2});
        case EMatchCombo: return swapOf({4, 3}, {4, 2});
        case EMatchSquare: return swapOf({4, 2}, {5, 2});
        case EMatchRocket: return swapOf({5, 2}, {5, 2});  // A tap on the rocket.
        default: return nullptr;
    }
}
