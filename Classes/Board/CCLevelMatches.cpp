// The match pass: finding runs and squares, setting off the special pieces in them, scoring, and what they hit.

#include "Board/BoardDelegate.h"
#include "Board/BoardTables.h"
#include "Board/CCLevel.h"

using namespace board;
using namespace engine;

namespace {

// Runs one pass over the board: it collects the chains, takes their pieces off, scores them and
// then hits the jellies and enemies beside them. A chain is widened by its special pieces as soon
// as it is found, so its size may exceed the run that started it. Detection, joining, removal,
// scoring and hits must keep this order, since later steps read marks that earlier ones set. A
// waiting combo swap takes the place of the whole pass.
constexpr int kShortestRun = 3;

// What a special piece adds to its chain's score, for each piece of the chain.
constexpr int kBombBonus = 15;
constexpr int kComboBonus = 10;
constexpr int kSpecialComboBonus = 5;

/// Left, right, below and above.
constexpr std::array<Cell, 4> kNeighbourSteps{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

template <typename List>
void append(List& list, const List& more) {
    list.insert(list.end(), more.begin(), more.end());
}

void announce(EComboType kind, CCCandy* candy) {
    if (BoardDelegate* layer = BoardDelegate::of(*candy)) layer->ComboCandyMatchCallback(kind, candy);
}

/// The block of a special combo piece, column by column and each column from the top.
CandyList blockDownwards(const CCCandy& special) {
    CandyList block = blockOf(special);
    std::ranges::sort(block, {}, [](const CCCandy* candy) { return std::pair(candy->getColumn(), -candy->getRow()); });
    return block;
}

/// Widens the chain by what the piece clears when it is special. A square counts as a vertical run.
void setOff(CCCandy* candy, CCChain& chain) {
    const bool horizontal = chain.getChainType() == EChainHorizontal;
    if (candy->getIsComboCandy()) {
        const bool alongChain = horizontal == (candy->getDirection() == EComboHorizontal);
        // The line already holds the run, so keeping the run would list and score its pieces
        // twice. A line across the chain is added to it instead.
        if (alongChain) chain.candies.clear();
        append(chain.candies, lineOf(*candy));
        announce(candy->getDirection(), candy);
    }
    // A bomb replaces whatever the chain held, even what an earlier special piece had added.
    if (candy->getIsBombCandy()) {
        chain.candies =
            horizontal ? piecesInRows(linesAround(candy->getRow())) : piecesInColumns(linesAround(candy->getColumn()));
        if (!horizontal) announce(EComboBomb, candy);
    }
    if (candy->getIsSpecialComboCandy()) {
        if (!horizontal) announce(EComboSpecial, candy);
        append(chain.candies, horizontal ? blockDownwards(*candy) : blockOf(*candy));
    }
}

RefPtr<CCChain> chainOfMatch(const CandyList& matched, EChainType type) {
    auto chain = makeRef<CCChain>();
    chain->setChainType(type);
    chain->candies = matched;
    // Walks the matched list and not the chain's own, because setOff clears, replaces and extends
    // the latter.
    for (CCCandy* candy : matched) setOff(candy, *chain);
    return chain;
}

ChainList detectRuns(EChainType type) {
    const bool horizontal = type == EChainHorizontal;
    ChainList chains;
    for (int line = 0; line < kBoardSize; ++line) {
        const auto pieceAt = [&](int place) { return horizontal ? candyAt(place, line) : candyAt(line, place); };
        // For red, green, green, green, blue, the first round ends with last at 0 and is too
        // short; the second starts at 1, stretches last to 3 and gives a chain; the third starts
        // at 4. A longest run is thus found once, and an empty cell counts as a stretch of one.
        for (int first = 0, last = 0; first < kBoardSize; first = ++last) {
            const CCCandy* start = pieceAt(first);
            while (start && CCLevel::isCandyEqual(pieceAt(last + 1), start->getCandyType())) ++last;
            if (last - first + 1 < kShortestRun) continue;

            const Span run{first, last};
            chains.push_back(
                chainOfMatch(horizontal ? piecesInRows(only(line), run) : piecesInColumns(only(line), run), type));
        }
    }
    return chains;
}

/// Where two runs of three share a piece, that piece stays as a special combo piece.
void join(const CandyList& across, const CandyList& upright) {
    // Runs of four or five leave a special piece of their own in checkForComboCandies. The sizes
    // are those after widening, so a run that a special piece has enlarged does not join either.
    if (across.size() != kShortestRun || upright.size() != kShortestRun) return;
    const auto shared = std::ranges::find_first_of(across, upright, CCLevel::isCandiesEqual);
    if (shared == across.end()) return;

    CCCandy* centre = *shared;
    centre->setIsSpecialComboCandy(true);
    centre->setShouldUpgarde(true);
    // isProtected reads this mark for special combo pieces. Without it the centre would be taken
    // off with the rest of either run.
    centre->isUpgradedThisTurn = true;

    // The centre is listed once: with the upright run at a right-hand corner, else with the run across.
    const bool rightCorner = centre == across.back() && centre != upright[1];
    CandyList shape = across;
    CandyList rest = upright;
    // Three pieces and three, less the one listed twice, give the animation five.
    std::erase(rightCorner ? shape : rest, centre);
    append(shape, rest);
    if (BoardDelegate* layer = BoardDelegate::of(*centre)) layer->ShowCombineAnimation(shape, centre);
}

// A piece with several marks earns one bonus, the first that applies here.
int bonusOf(const CCCandy& candy) {
    if (candy.getIsBombCandy()) return kBombBonus;
    if (candy.getIsComboCandy()) return kComboBonus;
    return candy.getIsSpecialComboCandy() ? kSpecialComboBonus : 0;
}

bool isMouseEating(const CCChain& chain) {
    for (const CCCandy* candy : chain.candies) {
        if (const BoardDelegate* layer = BoardDelegate::of(*candy)) return layer->getMouseActionActive() > 0;
    }
    return false;
}

}  // namespace

ChainList CCLevel::removeAllMatches() {
    if (isComboSwapPending) {
        // The swap is read before it is cleared. These chains keep the score of 0 that chainOf
        // gives them.
        ChainList chains = detectAllPossibleComboMatches(comboSwap);
        setComboSwap(nullptr);
        removeAllCandies(chains);
        return chains;
    }

    ChainList chains = detectHorizontalMatches();
    // All the searches read the board before anything is taken off, so a piece may belong to a run
    // across, an upright one and a square at once.
    const ChainList vertical = detectVerticalMatches();
    const ChainList squares = detectSquareMatches();
    for (const CCChain* across : chains) {
        for (const CCChain* upright : vertical) join(across->candies, upright->candies);
    }
    append(chains, vertical);
    append(chains, squares);

    // Removal makes the new special pieces, whose bonus the scoring then counts. The hits come
    // last, so their chains are not scored here, and the cells of the matched pieces are already
    // free by then.
    removeCandies(chains);
    calculateScores(chains);
    removeJellyOrEnemyCandies(chains);
    return chains;
}

ChainList CCLevel::detectHorizontalMatches() {
    return detectRuns(EChainHorizontal);
}

ChainList CCLevel::detectVerticalMatches() {
    return detectRuns(EChainVertical);
}

ChainList CCLevel::detectSquareMatches() {
    ChainList chains;
    // Stops one short of the edge, as the square reaches one cell further both ways. Six equal
    // pieces, three by two, give two squares that share two pieces.
    for (int column = 0; column < kLastLine; ++column) {
        for (int row = 0; row < kLastLine; ++row) {
            const ECandyType type = typeAt(column, row);
            if (isCandyEqual(candyAt(column, row + 1), type) && isCandyEqual(candyAt(column + 1, row), type) &&
                isCandyEqual(candyAt(column + 1, row + 1), type)) {
                chains.push_back(chainOfMatch(piecesInRows({row, row + 1}, {column, column + 1}), EChainSquare));
            }
        }
    }
    return chains;
}

void CCLevel::removeCandies(const ChainList& chains) {
    for (const CCChain* chain : chains) checkForComboCandies(chain->candies, chain->getChainType());
}

// The bonus raises the value of every piece, not the total once: a run of four that leaves a combo
// piece scores 4 * (kBaseScore * comboMultiplier + 10). A piece in two chains keeps the score from
// the later one.
void CCLevel::calculateScores(const ChainList& chains) const {
    for (CCChain* chain : chains) {
        int perPiece = CCCandy::kBaseScore * comboMultiplier;
        for (const CCCandy* candy : chain->candies) perPiece += bonusOf(*candy);
        chain->setScore(perPiece * static_cast<int>(chain->candies.size()));
        for (CCCandy* candy : chain->candies) candy->setScore(perPiece);
    }
}

ChainList& CCLevel::removeJellyOrEnemyCandies(ChainList& chains) {
    // What is hit hits nothing in its turn, so the chains added here are not examined.
    const std::size_t matches = chains.size();
    // Goes by index, because push_back may move the list's storage.
    for (std::size_t index = 0; index < matches; ++index) {
        if (auto hits = getAllJellyOrEnemyCandiesAroundMathcedCookies(chains[index])) chains.push_back(std::move(hits));
    }
    return chains;
}

// Returns null when nothing is hit, which the caller uses to add no empty chain. The chain's
// pieces may be off the board already; they still know their column and row, and that is all the
// search needs.
RefPtr<CCChain> CCLevel::getAllJellyOrEnemyCandiesAroundMathcedCookies(const CCChain* chain) {
    RefPtr<CCChain> hits;
    const auto hitBeside = [&](const CCCandy* candy, const auto& isHit) {
        for (const Cell step : kNeighbourSteps) {
            const int column = candy->getColumn() + step.column;
            const int row = candy->getRow() + step.row;
            if (!isHit(column, row)) continue;
            if (!hits) hits = makeRef<CCChain>();
            // Listed before it is taken off, since the cell is read again for each call. Once the
            // cell is free, a second piece beside it does not hit it again.
            hits->addCandy(candyAt(column, row));
            takeOff(candyAt(column, row));
        }
    };

    const bool enemiesAreSafe = isMouseEating(*chain);
    for (const CCCandy* candy : chain->candies) {
        const ECandyType type = candy->getCandyType();
        // A jelly swept up in a line or a block does not pass the hit on to its neighbours.
        if (type == ECandyJellyCookie) continue;
        hitBeside(candy, [&](int column, int row) {
            return isJellyCookie(column, row) || isColoredJellyCookie(column, row, candy);
        });
        // Enemies and collectibles in the chain still hit jellies, but not other enemies.
        if (enemiesAreSafe || isEnemyType(type) || isCollectibleType(type)) continue;
        hitBeside(candy, [&](int column, int row) { return isEnemyCookie(column, row); });
    }
    return hits;
}
