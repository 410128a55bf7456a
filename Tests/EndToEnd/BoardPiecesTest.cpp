// Special pieces, enemies and the swap power-up, as the player meets them on the board.

#include "Gameplay/CCGameLayer.h"
#include "Tests/Support/LevelGame.h"
#include "Utilities/CCLocalizedString.h"

using namespace engine;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Puts known pieces on a board, makes one move or tap, and checks the wafers, targets, moves and
// saved counts that follow. enterOnWafers and wafersLeft belong together: with a wafer on each of
// the 81 cells, the drop in the count is the number of cells cleared. Such counts are read shortly
// after the swap and before settle, because later falls could clear more. The swap tests call
// grantSwaps first and enter the level afterwards.
class BoardPieces : public LevelGame {
protected:
    /// Wafers on every cell count the cells that were cleared.
    void enterOnWafers() {
        // A target of 999 is out of reach with 81 wafers, so even clearing the whole board does
        // not win the level.
        enterCalm({.targets = {{ECandyWaferCookie, 999}}, .rows = {kBoardSize, std::string(kBoardSize, 'w')}});
    }
    int wafersLeft() {
        const ValueVector cells = board()["cells"].asVector();
        return std::ranges::count_if(cells, [](const Value& cell) { return cell["wafer"].asBool(); });
    }

    void grantSwaps() {
        set(keys::kHighestLevel, kOwnLevel);
        for (const PowerUp& powerUp : kPowerUps) set(powerUp.unlockedKey, true);
        set(keys::kSwaps, 3);
    }
    void dropSwapOn(Cell cell) { drag(find(res::kSwitchCookie).box.center(), pointOf(cell)); }
};

TEST_F(BoardPieces, EachShapeLeavesItsSpecialPieceWhereTheMovedOneLanded) {
    // Together the shapes use {3, 0}, {5, 0} and {4, 1}, the straight neighbours of the landing
    // cell {4, 0}, so the moved red comes in diagonally from {5, 1}. With it, the first shape is
    // four in a row from {2, 0} to {5, 0}, and the last is a square.
    const std::pair<std::vector<Cell>, const char*> shapes[]{
        {{{2, 0}, {3, 0}, {5, 0}}, res::kItemRedRow},          {{{4, 1}, {4, 2}, {4, 3}}, res::kItemRedColumn},
        {{{2, 0}, {3, 0}, {5, 0}, {6, 0}}, res::kItemRainbow}, {{{2, 0}, {3, 0}, {4, 1}, {4, 2}}, res::kItemRedBlock},
        {{{3, 0}, {3, 1}, {4, 1}}, res::kItemRocket},
    };
    for (const auto& [cells, picture] : shapes) {
        SCOPED_TRACE(picture);
        enterCalm({});
        for (const Cell cell : cells) put(cell, ECandyRed);
        put({5, 1}, ECandyRed);
        swap({5, 1}, {4, 0});
        wait(0.8);
        EXPECT_LT(find(picture).box.center().distanceTo(pointOf({4, 0})), 1);
        settle();
        expectSoundBoard();
    }
}

TEST_F(BoardPieces, SpecialPiecesSwappedTogetherClearTheirPatternForOneMove) {
    // A row and a column share one cell, so they clear 9 + 9 - 1 = 17; 27 equals three full lines,
    // and 81 is the whole board.
    const std::tuple<const char*, const char*, int> pairs[]{
        {"row", "column", 17}, {"row", "block", 27}, {"block", "block", 9}, {"bomb", "bomb", 81}};
    for (const auto& [moved, other, cleared] : pairs) {
        SCOPED_TRACE(fmt::format("{} onto {}", moved, other));
        enterOnWafers();
        put({3, 4}, ECandyRed, moved);
        put({4, 4}, ECandyYellow, other);
        swap({3, 4}, {4, 4});
        wait(0.15);
        EXPECT_EQ(wafersLeft(), 81 - cleared);
        settle();
        EXPECT_EQ(board()["moves"], 19);
        expectSoundBoard();
    }
}

TEST_F(BoardPieces, ALineClearDarkensTheScreenAndLeavesNothingBehind) {
    enterOnWafers();
    put({0, 7}, ECandyRed, "column");
    put({1, 7}, ECandyRed);
    put({2, 8}, ECandyRed);
    swap({2, 8}, {2, 7});
    wait(0.15);
    // Nine cells of column 0, where the special piece stands, and the two other reds at {1, 7} and
    // {2, 7} make 11.
    EXPECT_EQ(wafersLeft(), 81 - 11);
    EXPECT_THAT(findAll(res::kLineComet), SizeIs(2));
    EXPECT_TRUE(layer().getGreyTintlayer()->isOnStage());
    settle();
    wait(1);
    EXPECT_FALSE(shows(res::kLineComet) || layer().getGreyTintlayer()->isOnStage());
    expectSoundBoard();
}

TEST_F(BoardPieces, ARocketTurnsWithEachMoveAndFiresTheOneThatItHits) {
    // The first string is the top row, so the wafers lie at {8, 8} and {6, 0}.
    enterCalm({.targets = {{ECandyWaferCookie, 9}}, .rows = {"........w", "", "", "", "", "", "", "", "......w"}});
    put({4, 0}, ECandyRocket);
    matchThree({0, 7}, ECandyRed);
    settle();
    ASSERT_EQ(target(ECandyWaferCookie), 9);

    put({8, 0}, ECandyRocket);  // This one has not turned yet, and points up.
    tap(pointOf({4, 0}));
    settle();
    // Turned once, the first rocket flies right over {6, 0} and hits the one at {8, 0}, which
    // flies up to {8, 8}: 9 - 2 = 7. Unturned, it would have gone up column 4 and met neither
    // wafer.
    EXPECT_EQ(target(ECandyWaferCookie), 7);
    expectSoundBoard();
}

TEST_F(BoardPieces, AMatchBesideAnEnemyCollectsIt) {
    for (const ECandyType enemy : {ECandyEnemyMouse, ECandyEnemyGingerBread, ECandyEnemyMonster}) {
        enterCalm({.targets = {{enemy, 2}}});
        put({0, 6}, enemy);
        matchThree({0, 7}, ECandyRed);
        settle();
        EXPECT_EQ(target(enemy), 1);
        EXPECT_THAT(layer().level->getEnemyActiveList(), IsEmpty());
    }
}

TEST_F(BoardPieces, AMouseSurvivesItsMealWhichCostsNoMove) {
    enter(TestLevel{});
    int turns = 0;
    // The game decides when a mouse eats, so turns are repeated until its sound is heard. The
    // limit of 15 stays below the 20 moves, which therefore cannot run out first.
    while (timesPlayed(res::kSoundMouseEat) == 0) {
        ASSERT_LT(turns++, 15);
        calmBoard();
        // Mice from earlier turns become yellow wherever they are, so that just one is on the
        // board.
        for (const Cell cell : cellsOf(ECandyEnemyMouse)) put(cell, ECandyYellow);
        put({7, 1}, ECandyEnemyMouse);
        matchThree({0, 7}, ECandyRed);
        settle();
    }
    EXPECT_THAT(cellsOf(ECandyEnemyMouse), SizeIs(1));
    EXPECT_EQ(board()["moves"], 20 - turns);
    EXPECT_EQ(layer().getSelectedPowerUp(), EPowerItemNone);
    expectSoundBoard();
}

TEST_F(BoardPieces, ABombThatAnEnemyPushesAsideDoesNotGoOffLater) {
    enterCalm({});
    put({8, 0}, ECandyEnemyGingerBread);
    put({8, 1}, ECandyYellow, "bomb");
    matchThree({0, 7}, ECandyRed);
    settle();
    // The bomb started at {8, 1}, above the enemy. Finding it one cell lower proves the push,
    // without which the rest of the test would show nothing.
    ASSERT_EQ(cell({8, 0})["special"], Value("bomb"));

    put({0, 8}, ECandyRocket);  // Its cascade comes without a swap of the player's.
    tap(pointOf({0, 8}));
    settle();
    EXPECT_EQ(cell({8, 0})["special"], Value("bomb"));
}

TEST_F(BoardPieces, EachObstacleHasItsLessonOneATurnAndOnlyOnce) {
    const std::pair<const char*, const char*> lessons[]{
        {"MatchBiscuit", "Wafer"},        {"MatchIce", "IceTut"}, {"MatchWeight", "WeightTut"},
        {"MatchBar", "ColorWeightTut"},   {"Mouse", "MouseTut"},  {"Gingerbread", "GingerbreadTut"},
        {"Collectible", "CollectibleTut"}};
    // A hole keeps the column of new kinds away from the matches.
    std::vector<std::string> rows(kBoardSize, "....... .");
    // Row 0 is the top, so these kinds stand at heights 8, 7, 4 and 2 of the last column, and the
    // pieces put there below take 0, 1 and 3.
    rows[0][8] = 'w', rows[1][8] = 'i', rows[4][8] = 'j', rows[6][8] = 'J';
    enter({.rows = rows});
    put({8, 0}, ECandyEnemyMouse);
    put({8, 1}, ECandyCupcake);
    put({8, 3}, ECandyEnemyGingerBread);
    for (const auto& [flag, text] : lessons) set(fmt::format("KeyOFTutorial{}", flag), false);

    const auto playATurn = [this] {
        calmBoard();
        matchThree({0, 7}, ECandyRed);
        settle();
    };
    for (const auto& [flag, text] : lessons) {
        playATurn();
        EXPECT_TRUE(shows(CCLocalizedString(text))) << text;
    }
    // Seven turns have used up the seven lessons, so an eighth must bring none.
    playATurn();
    EXPECT_FALSE(shows(res::kTutorialPopup));
}

TEST_F(BoardPieces, TheSwapPowerUpInTheLastColumnTakesTheLeftNeighbour) {
    grantSwaps();
    enterCalm({});
    put({7, 4}, ECandyRed);
    put({8, 4}, ECandyYellow);
    dropSwapOn({8, 4});
    EXPECT_EQ(cell({7, 4})["type"].asInt(), ECandyYellow);
    settle();
    EXPECT_EQ(getInt(keys::kSwaps), 2);
    EXPECT_EQ(board()["moves"], 20);
}

TEST_F(BoardPieces, ASwapPowerUpThatIceRefusesIsNeitherSpentNorLeftArmed) {
    grantSwaps();
    // The third string is height 6, which puts the ice at {5, 6}, the right neighbour of the cell
    // that the swap is dropped on.
    enterCalm({.rows = {"", "", ".....i"}});
    dropSwapOn({4, 6});
    const Value before = board()["cells"];
    // An ordinary swap that matches nothing is undone. A power-up that was still armed would
    // change the board or the count of 3.
    swap({1, 1}, {2, 1});
    wait(0.5);
    EXPECT_EQ(board()["cells"], before);
    EXPECT_EQ(getInt(keys::kSwaps), 3);
}

TEST_F(BoardPieces, TwoTapsSwapAndADragFromBesideTheBoardDoesNot) {
    enterCalm({});
    for (const Cell cell : {Cell{0, 0}, Cell{1, 0}, Cell{3, 0}}) put(cell, ECandyRed);
    const Value before = board()["cells"];
    // A red at {2, 0} would complete three in a row, so the board would change if this drag were
    // taken to start from {3, 0}.
    drag(pointOf({3, -1}), pointOf({2, 0}));
    wait(0.3);
    EXPECT_EQ(board()["cells"], before);

    tap(pointOf({3, 0}));
    EXPECT_TRUE(shows(res::kHighlightOnSelect));
    tap(pointOf({0, 5}));  // Any cell to the left names the left neighbour.
    settle();
    EXPECT_EQ(board()["moves"], 19);
}

}  // namespace
