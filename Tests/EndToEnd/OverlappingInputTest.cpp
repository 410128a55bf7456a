// A player who never waits: swaps, power-ups and rockets land on each other and on the enemies' steps.

#include <random>

#include "Gameplay/CCGameLayer.h"
#include "Tests/Support/LevelGame.h"

using namespace engine;

class OverlappingInput : public LevelGame, public testing::WithParamInterface<int> {
protected:
    // The game and the test's own choices share one seed, so a failing run can be repeated. It is
    // set in the constructor, which runs before any SetUp.
    OverlappingInput() { options.seed = GetParam(); }

    // Gives 0 to bound - 1; the bound must not be 0.
    int below(std::size_t bound) { return static_cast<int>(chance_() % bound); }
    // Braces fix the order of the two draws, column before row, which a repeatable run depends on.
    Cell anyCell() { return {below(kBoardSize), below(kBoardSize)}; }

    void grantPowerUps() {
        set(keys::kHighestLevel, 30);
        for (const PowerUp& powerUp : kPowerUps) {
            set(powerUp.unlockedKey, true);
            set(powerUp.countKey, 9999);
        }
    }

    // Does one of eight things with equal chance, three of which are an ordinary swap. It never
    // waits for the board to settle, as the overlap is the point.
    void actAtRandom() {
        const Cell cell = anyCell();
        const bool holdsPiece = layer().level->getCandyAtColumnAndRow(cell.column, cell.row);
        switch (below(8)) {
            case 0: drag(find(kPowerUps[below(kPowerUps.size())].icon).box.center(), pointOf(cell), 1); break;
            case 1: drag(find(res::kSwitchCookie).box.center(), pointOf(cell), 1); break;
            case 2: swap(cell, anyCell()); break;
            case 3:
                if (holdsPiece) put(cell, below(2) ? ECandyRocket : ECandyEnemyMouse);
                // Tapped even when the cell is empty and nothing was put there.
                tap(pointOf(cell));
                break;
            case 4:
                if (holdsPiece) put(cell, ECandyRed, std::array{"row", "column", "block", "bomb"}[below(4)]);
                break;
            default:
                if (layer().level->getPossibleSwapsCount() > 0) playAnySwap();
        }
        // Half of the inputs follow at once, the others after 0 to 49 sixtieths of a second.
        if (below(2)) wait(below(50) / 60.0);
    }

    const std::vector<std::string> kObstacles{" MXcpeMX ", "..w...w..", ".i.....i.",
                                              "... . ...", "..j...J..", "wwwwwwwww"};

private:
    std::mt19937 chance_{static_cast<unsigned>(GetParam())};
};

TEST_P(OverlappingInput, LeavesEveryPieceOnItsCellAndTheBoardPlayable) {
    grantPowerUps();
    // 40 bursts of at most 20 inputs make 800, so the 999 moves cannot run out before the checks
    // are done.
    enter({.moves = 999, .targets = {{ECandyYellow, 99999}, {ECandyCupcake, 9}}, .rows = kObstacles});
    for (int burst = 0; burst < 40 && !HasFailure(); ++burst) {
        for (int inputs = 1 + below(20); inputs > 0; --inputs) actAtRandom();
        settle();
        ASSERT_TRUE(layer().isSettled());
        expectSoundBoard();
    }
}

TEST_P(OverlappingInput, EndsEveryLevelWithOneResult) {
    grantPowerUps();
    set(keys::kCoins, 99999);
    for (int game = 0; game < 8 && !HasFailure(); ++game) {
        enter({.moves = 1 + below(6),
               .targets = {{ECandyYellow, 3 + below(40)}},
               .rows = game % 2 ? kObstacles : std::vector<std::string>{"GGMM"}});
        const int hearts = getInt(keys::kHearts);
        for (int inputs = 0; !layer().isGameEnded && !layer().isContinueOffered(); ++inputs) {
            // Stops a game that never comes to a result.
            ASSERT_LT(inputs, 3000);
            actAtRandom();
        }
        if (layer().isContinueOffered()) {
            // An offer must not appear while something still moving could decide the level. Three
            // seconds give such a piece time to do so.
            wait(3);
            ASSERT_FALSE(layer().isGameEnded) << "Moves were offered for a level that was about to be decided";
            run("back");
        }
        settle();
        wait(5);
        const bool won = layer().isSuccessShown;
        EXPECT_THAT(popups(), testing::ElementsAre(won ? EPopupGameWon : EPopupGameFailed));
        // The bool counts as 1 for a win and 0 for a loss.
        EXPECT_EQ(getInt(keys::kHearts), hearts + won);
    }
}

// The end is excluded: seeds 1 to 6.
INSTANTIATE_TEST_SUITE_P(Seeds, OverlappingInput, testing::Range(1, 7));
