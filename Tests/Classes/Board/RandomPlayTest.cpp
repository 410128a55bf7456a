// Long seeded play on random boards with everything on them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "Tests/Classes/Board/TextBoard.h"

using namespace engine;

namespace {

// Also the level's own number of moves. A turn spends at most one, so the moves cannot run out
// before the turns do.
constexpr int kMoves = 60;

// About one cell in ten becomes a hole. Then about one in four gets any code from 0 up to and
// including `ECellQueuesMonster`, which may overwrite a hole made just before.
LevelFile randomLevel(std::mt19937& chance) {
    LevelFile file = openLevel(kMoves);
    for (auto& codes : file.tiles) {
        for (int& code : codes) {
            if (chance() % 10 == 0) code = ECellNone;
            if (chance() % 4 == 0) code = static_cast<int>(chance() % (ECellQueuesMonster + 1));
        }
    }
    return file;
}

/// A piece that knows its cell cannot stand in two.
void checkPieces(const CCLevel& level, bool settled) {
    // While a cascade runs, cells may be empty, but a piece must stand on a tile and know its own
    // place. Once settled, each tile must also hold a piece and no chain may be left.
    std::size_t rockets = 0;
    for (int column = 0; column < kBoardSize; ++column) {
        for (int row = 0; row < kBoardSize; ++row) {
            const CCCandy* candy = level.getCandyAtColumnAndRow(column, row);
            const bool hasTile = level.getTileAtColumnRow(column, row);
            ASSERT_TRUE(candy ? hasTile && candy->getColumn() == column && candy->getRow() == row
                              : !(settled && hasTile))
                << column << ", " << row;
            ASSERT_FALSE(settled && level.hasChainAtColumnAndRow(column, row)) << column << ", " << row;
            rockets += candy && candy->getIsRocket();
        }
    }
    // The level's rocket list must be as long as the number of rockets counted on the board, so a
    // rocket that left without being taken off the list shows up here.
    ASSERT_EQ(level.getRocketCandies().size(), rockets);
}

// Repeats clear, fall and top-up until a pass finds nothing. An empty list at the start goes
// straight to the final check.
void settle(CCLevel& level, ChainList chains) {
    for (int step = 0; !chains.empty(); ++step, chains = level.removeAllMatches()) {
        ASSERT_LT(step, 100) << "the cascade does not end";
        // The board layer tells by this flag whose sprite stays.
        for (const CCChain* chain : chains) {
            for (const CCCandy* candy : chain->candies) ASSERT_EQ(board::holds(candy), candy->getShouldUpgarde());
        }
        level.fillAllEmptySlots();
        level.updateSwapStatusOfAllCandies();
        // A fatal failure returns only from `checkPieces`, so it has to be passed on here. The
        // board counts as unsettled because the top-up comes after.
        ASSERT_NO_FATAL_FAILURE(checkPieces(level, false));
        if (!level.topUpCandies().empty()) level.updateAllCandies();
    }
    checkPieces(level, true);
}

/// A power-up, a reshuffle or a swap. Returns the first chains that it clears.
ChainList makeMove(CCLevel& level, std::mt19937& chance) {
    const auto below = [&](std::size_t bound) { return static_cast<int>(chance() % bound); };
    level.detectPossibleSwaps();
    if (below(8) == 0) {
        const auto kind = static_cast<EPowerItemType>(below(EPowerItemMegaCrush + 1));
        const board::Cell cell{below(kBoardSize), below(kBoardSize)};
        return level.removePowerUpMatches(kind, cell.column, cell.row);
    }
    // With no swap left this branch must return, as `below` would otherwise take a remainder by
    // zero further down.
    if (level.getPossibleSwapsCount() == 0 || below(20) == 0) {
        level.reShuffle();
        return level.removeAllMatches();
    }

    const RefPtr<CCSwap> swap = level.getPossibleSwaps()[below(level.getPossibleSwaps().size())];
    EXPECT_TRUE(level.isPossibleSwap(swap));
    level.performSwap(swap);
    --level.movesLeft;
    ChainList chains = level.removeAllMatches();
    // An accepted swap has to clear something in the pass that follows it.
    EXPECT_FALSE(chains.empty());
    return chains;
}

/// Plays the seed's level and returns its last board.
Rows play(unsigned seed) {
    std::mt19937 chance(seed);
    // The test draws from its own generator, so the C library's generator is seeded as well. Both
    // must start alike for a seed to replay the same game.
    srand48(seed);
    CCLevel level;
    level.load(randomLevel(chance));
    level.shuffleCandies();
    settle(level, level.removeAllMatches());
    // A failed assertion in `settle` does not leave this function, so the loop looks for failures
    // itself.
    for (int move = 0; move < kMoves && !testing::Test::HasFailure(); ++move) settle(level, makeMove(level, chance));
    return picture(level);
}

}  // namespace

TEST(RandomPlay, KeepsTheBoardSoundAndLeaksNothing) {
    // The level lives inside `play` and only text comes back, so the count must return to this
    // value after each game.
    const std::size_t before = Ref::liveCount();
    for (unsigned seed = 1; seed <= 300; ++seed) {
        const Rows last = play(seed);
        ASSERT_FALSE(HasFailure()) << "seed " << seed << ": " << testing::PrintToString(last);
        ASSERT_EQ(Ref::liveCount(), before) << "seed " << seed;
    }
}

TEST(RandomPlay, ASeedDecidesTheGame) {
    const Rows first = play(1);
    EXPECT_NE(play(2), first);
    // Seed 1 is played again after seed 2, so this also shows that no game leaves traces in the
    // next.
    EXPECT_EQ(play(1), first);
}
