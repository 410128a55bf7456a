/*
 * Plays a move or two on small boards drawn as text or on a full board, then checks which pieces
 * are left and, in several tests, the summed score of the chains. Text boards come from `boardOf`
 * and are read back with `picture`, while full boards are checked by area with `expectOnlyEmpty`.
 * Pieces are looked up through `board::candyAt`, which takes no level, so the board is shared
 * state and a test works on one level at a time. Nothing is refilled after a clearing, so the gaps
 * stay visible.
 */
#include <gtest/gtest.h>

#include "Tests/Classes/Board/TextBoard.h"

using board::Cell;
using namespace engine;

namespace {

/// A full board without a match.
RefPtr<CCLevel> fullBoard() {
    auto level = makeRef<CCLevel>();
    level->load(openLevel());
    level->createInitialCandies();
    level->setTutorialCandies(EMatchTarget);
    return level;
}

// A rectangle of cells with both ends included: `{{3, 3}, kAll}` is the whole of column 3.
struct Area {
    board::Span columns;
    board::Span rows;
};

// Checks both ways: a cell inside one of the areas must be empty and a cell outside them must
// still hold a piece. The board therefore has to be full beforehand. Areas may overlap, as a
// crossing row and column do, and an empty list demands that nothing was cleared. A failed
// assertion leaves this helper only, not the test that called it.
void expectOnlyEmpty(const CCLevel& level, const std::vector<Area>& areas) {
    for (int column = 0; column < kBoardSize; ++column) {
        for (int row = 0; row < kBoardSize; ++row) {
            const bool inside = std::ranges::any_of(areas, [&](Area area) {
                return column >= area.columns.first && column <= area.columns.last && row >= area.rows.first &&
                       row <= area.rows.last;
            });
            ASSERT_EQ(!board::candyAt(column, row), inside) << testing::PrintToString(picture(level));
        }
    }
}

constexpr board::Span kAll = board::kAllLines;

}  // namespace

// Three in a row give 45, so two runs give 90, and a row of four (100) that meets a column of
// three gives 145 because the two are counted apart. A corner or cross of five becomes one special
// combo instead. In "hits beside the match" the run in row 0 also takes the plain jelly above it,
// the `r` jelly and the monster, but the `b` jelly stays and the score is still 45. A special
// combo in the corner clears a full block, columns and rows 0 to 2.
TEST(MatchPass, ClearsScoresAndLeavesSpecialPieces) {
    // clang-format off
    const struct { const char* name; Rows before; Rows after; int score; } cases[]{
        {"no match", {"R R G R"}, {"R R G R"}, 0},
        {"jelly is no run", {"J J J r r r"}, {"J J J r r r"}, 0},
        {"a hole breaks a run", {"R R # R"}, {"R R # R"}, 0},
        {"two runs in a row", {"R R R G G G B Y P"}, {". . . . . . B Y P"}, 90},
        {"four across", {"G R R R R"}, {"G . . . R-"}, 100},
        {"four upright", {"R", "R", "R", "R"}, {"R|", ".", ".", "."}, 100},
        {"five", {"R R R R R"}, {". . . . R!"}, 150},
        {"nine", {"R R R R R R R R R"}, {". . . . . . . . ."}, 135},
        {"square", {"R R",
                    "R R"}, {". ^",
                             ". ."}, 60},
        {"corner", {"R G B",
                    "R B G",
                    "R R R"}, {". G B",
                               ". B G",
                               "R* . ."}, 120},
        {"cross", {"G R B",
                   "R R R",
                   "B R G"}, {"G . B",
                              ". R* .",
                              "B . G"}, 120},
        {"four joins nothing", {"R G B Y",
                                "R B G P",
                                "R R R R"}, {". G B Y",
                                             ". B G P",
                                             ". . . R-"}, 145},
        {"combo along its run", {"G R R- R B Y"}, {". . . . . ."}, 150},
        {"combo across its run", {"G B Y",
                                  "B Y G",
                                  "R R| R"}, {"G . Y",
                                              "B . G",
                                              ". . ."}, 210},  // The combo is listed twice.
        {"bomb in row 0", {"G B Y",
                           "R R! R"}, {"G B Y",
                                       ". . ."}, 90},
        {"bomb higher up", {"G B Y",
                            "Y G B",
                            "R R! R",
                            "G B Y"}, {"G B Y",
                                       ". . .",
                                       ". . .",
                                       ". . ."}, 270},
        {"block in the corner", {"G B Y P",
                                 "B Y G O",
                                 "R* R R B"}, {". . . P",
                                               ". . . O",
                                               ". . . B"}, 300},
        {"hits beside the match", {"J b J Y",
                                   "J b r M",
                                   "R R R X"}, {"J b J Y",
                                                ". b . M",
                                                ". . . ."}, 45},
        {"collectibles match but hit no enemy", {"C C C M"}, {". . . M"}, 45},
    };
    // clang-format on
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const auto level = boardOf(test.before);
        const ChainList chains = level->removeAllMatches();
        EXPECT_EQ(picture(*level), test.after);
        EXPECT_EQ(scoreOf(chains), test.score);
        // An unchanged picture and an empty list must go together, so a pass can neither report
        // chains that cleared nothing nor clear pieces without reporting a chain.
        EXPECT_EQ(chains.empty(), test.before == test.after);
    }
}

// The swap drops an R into column 1 and completes four in row 0. The combo stays in column 1,
// whereas a row of four that no swap completed keeps its last column.
TEST(MatchPass, ASpecialPieceStandsWhereTheMovedPieceLanded) {
    const auto level = boardOf({"G R B Y", "R G R R"});
    ASSERT_TRUE(playSwap(*level, {1, 1}, {1, 0}));
    level->removeAllMatches();
    EXPECT_EQ(picture(*level), (Rows{"G G B Y", ". R- . ."}));
    // A quarter of the 100 that the chain of four is worth.
    EXPECT_EQ(board::candyAt(1, 0)->getScore(), 25);
}

TEST(MatchPass, ARocketIsListedOnceAndOnlyWhileItIsOnTheBoard) {
    // The swap completes two squares that share the moved piece.
    const auto level = boardOf({"B R R", "R R R", "R R B"});
    // No swap is played here, so the flag that marks the shared centre piece as moved is set by
    // hand.
    board::candyAt(1, 1)->isRecentlySwapped = true;
    // Calling the square detector directly keeps out the runs of three in row 1 and column 1,
    // which a full pass would also look at.
    level->removeCandies(level->detectSquareMatches());
    EXPECT_EQ(picture(*level), (Rows{"B . .", ". ^ .", ". . B"}));
    ASSERT_EQ(level->getRocketCandies().size(), 1u);

    const ChainList chains = level->removePowerUpMatches(EPowerItemCandyCrush, 1, 1);
    EXPECT_TRUE(level->getRocketCandies().empty());
    EXPECT_FALSE(chains[0]->candies[0]->getShouldUpgarde()) << "its sprite would be left standing";
}

// The refused rows with jelly, a collectible, an enemy or a rocket would all read R R R after the
// swap, so it is the kind of the other piece that rules them out and not a lacking match. A combo
// needs another special piece as its partner, while a bomb also goes with a plain one.
TEST(Swaps, NeedAMatchOrAPairOfSpecialPieces) {
    // clang-format off
    const struct { const char* name; Rows rows; Cell from; Cell to; bool accepted; } cases[]{
        {"run", {"R R G R"}, {3, 0}, {2, 0}, true},
        {"nothing", {"R R G R"}, {1, 0}, {2, 0}, false},
        {"diagonal up", {"B Y G R", "R R B Y"}, {2, 0}, {3, 1}, true},
        {"diagonal down", {"B R G Y", "R R B Y"}, {2, 0}, {1, 1}, true},
        {"square", {"R G R", "R R B"}, {2, 1}, {1, 1}, true},
        {"with jelly", {"R R J R"}, {3, 0}, {2, 0}, false},
        {"with a collectible", {"R R C R"}, {3, 0}, {2, 0}, false},
        {"with an enemy", {"R R M R"}, {3, 0}, {2, 0}, false},
        {"with a rocket", {"R R ^ R"}, {3, 0}, {2, 0}, false},
        {"two combos", {"R- G*"}, {0, 0}, {1, 0}, true},
        {"combo and plain", {"R- G"}, {0, 0}, {1, 0}, false},
        {"plain and bomb", {"R G!"}, {0, 0}, {1, 0}, true},
    };
    // clang-format on
    for (const auto& test : cases)
        EXPECT_EQ(playSwap(*boardOf(test.rows), test.from, test.to), test.accepted) << test.name;

    // The same row and swap as the accepted "run" case, so the blocker on the G's cell is the only
    // difference. It was also the row's only matching swap, hence no hint is left either.
    const auto level = boardOf({"R R G R"});
    mBlockerCookies[cellIndex(2, 0)] = makeRef<CCCandy>(ECandyBlockerCookie);
    EXPECT_FALSE(playSwap(*level, {3, 0}, {2, 0}));
    EXPECT_EQ(level->getPossibleCandySwap(), nullptr);
}

// The marks belong to the pieces at `from` and `to` before they trade places. Two upright combos
// swapped from {3, 4} to {4, 5} clear row 5 and column 3, one line each. A pair whose three rows
// would be centred on row 8 clears rows 7 and 8 only, as the board ends there.
TEST(SpecialPairs, ClearTheirPatternAndScoreNothing) {
    // clang-format off
    const struct { const char* marks; Cell from; Cell to; std::vector<Area> cleared; } cases[]{
        {"||", {3, 4}, {4, 5}, {{kAll, {5, 5}}, {{3, 3}, kAll}}},
        {"-!", {3, 1}, {3, 0}, {{kAll, {0, 0}}}},
        {"-!", {3, 7}, {3, 8}, {{kAll, {7, 8}}}},
        {"*|", {3, 4}, {4, 4}, {{{2, 4}, kAll}}},
        {"!*", {3, 4}, {3, 5}, {{kAll, {4, 6}}}},
        {"!!", {3, 4}, {4, 4}, {{kAll, kAll}}},
        {"**", {1, 0}, {0, 0}, {{{0, 0}, {0, 0}}}},
        {"**", {7, 8}, {8, 8}, {{{7, 8}, {7, 8}}}},
    };
    // clang-format on
    for (const auto& test : cases) {
        SCOPED_TRACE(test.marks);
        const auto level = fullBoard();
        mark(*board::candyAt(test.from.column, test.from.row), test.marks[0]);
        mark(*board::candyAt(test.to.column, test.to.row), test.marks[1]);
        ASSERT_TRUE(playSwap(*level, test.from, test.to));
        EXPECT_EQ(scoreOf(level->removeAllMatches()), 0);
        expectOnlyEmpty(*level, test.cleared);
        // Nothing falls or is refilled between the two passes, so a chain here would mean that the
        // pair is still remembered.
        EXPECT_TRUE(level->removeAllMatches().empty()) << "the pair goes off once";
    }
}

// The bomb has the type G but is swapped with an R, so the R pieces go and the G in the upper row
// stays. The `R-` is taken as a plain R: its own row keeps G and B. The jelly stays although
// cleared cells lie beside it.
TEST(SpecialPairs, ABombTakesItsPartnersColourAndHitsNoJelly) {
    const auto level = boardOf({"R- J G B", "G! R B R"});
    ASSERT_TRUE(playSwap(*level, {0, 0}, {1, 0}));
    level->removeAllMatches();
    EXPECT_EQ(picture(*level), (Rows{". J G B", ". . B ."}));
}

// The score depends on the power-up and not on the number of cells: a candy crush gives 100 for
// one cell as for three rows. The mega crush takes its cell as the lower-left corner of a three by
// three block, so {3, 2} covers columns 3 to 5 and rows 2 to 4, and {8, 7} is pushed back to 6 to
// 8 both ways. The horizontal crush does not set off the upright combo that it hits.
TEST(PowerUpEffects, ClearTheirAreaForAFixedScore) {
    // Stands in the `kind` column for the other entry point: these cases go to
    // `removePowerUpOnGameOver`, which takes the piece itself and no kind.
    constexpr EPowerItemType kAtGameOver = EPowerItemNone;
    // clang-format off
    const struct { EPowerItemType kind; char mark; Cell cell; std::vector<Area> cleared; int score; } cases[]{
        {EPowerItemHorizontalLineCrush, '|', {2, 3}, {{kAll, {3, 3}}}, 300},
        {EPowerItemVerticalLineCrush, ' ', {2, 3}, {{{2, 2}, kAll}}, 300},
        {EPowerItemMegaCrush, ' ', {3, 2}, {{{3, 5}, {2, 4}}}, 300},
        {EPowerItemMegaCrush, ' ', {8, 7}, {{{6, 8}, {6, 8}}}, 300},
        {EPowerItemCandyCrush, ' ', {2, 3}, {{{2, 2}, {3, 3}}}, 100},
        {EPowerItemCandyCrush, '|', {2, 3}, {{{2, 2}, kAll}}, 100},
        {EPowerItemCandyCrush, '*', {0, 8}, {{{0, 2}, {6, 8}}}, 100},
        {EPowerItemCandyCrush, '!', {2, 3}, {{kAll, {2, 4}}}, 100},
        {EPowerItemCandySwap, ' ', {2, 3}, {}, 0},
        {kAtGameOver, '-', {2, 3}, {{kAll, {3, 3}}}, 100},
        {kAtGameOver, '*', {8, 0}, {{{6, 8}, {0, 2}}}, 100},
        {kAtGameOver, '!', {2, 3}, {{kAll, kAll}}, 300},
        {kAtGameOver, ' ', {2, 3}, {}, 0},
    };
    // clang-format on
    for (const auto& [kind, sign, cell, cleared, score] : cases) {
        SCOPED_TRACE(testing::Message() << kind << sign);
        const auto level = fullBoard();
        CCCandy* candy = board::candyAt(cell.column, cell.row);
        mark(*candy, sign);
        EXPECT_EQ(scoreOf(kind == kAtGameOver ? level->removePowerUpOnGameOver(candy)
                                              : level->removePowerUpMatches(kind, cell.column, cell.row)),
                  score);
        expectOnlyEmpty(*level, cleared);
    }
}

// Crushing the jelly in column 0 leaves its neighbour in column 1. Crushing the R in column 2 then
// takes the jelly on both sides, but not the one in column 4, two cells away.
TEST(PowerUpEffects, HitTheJellyBesideThemButJellyHitsNone) {
    const auto level = boardOf({"J J R J J"});
    level->removePowerUpMatches(EPowerItemCandyCrush, 0, 0);
    EXPECT_EQ(picture(*level), (Rows{". J R J J"}));
    level->removePowerUpMatches(EPowerItemCandyCrush, 2, 0);
    EXPECT_EQ(picture(*level), (Rows{". . . . J"}));
}

// Only the Y in column 5 qualifies, which makes the random pick predictable. Once it is marked as
// a special combo no candidate is left, and the answer must be null.
TEST(PowerUpEffects, TheBonusPicksOnlyAnOrdinaryPieceOrNone) {
    const auto level = boardOf({"R- G* B! ^ C Y"});
    CCCandy* picked = level->getRandomBonusCandy();
    ASSERT_EQ(picked, board::candyAt(5, 0));
    picked->setIsSpecialComboCandy(true);
    EXPECT_EQ(level->getRandomBonusCandy(), nullptr);
}

TEST(Lessons, TheShownSwapMakesWhatTheLessonTeaches) {
    for (const auto& [lesson, made] : {std::pair{EMatchFour, "Items/o-2.png"}, std::pair{EMatchT, "Items/o-3.png"},
                                       std::pair{EMatchSquare, "Items/rocket.png"}}) {
        const auto level = fullBoard();
        level->setTutorialCandies(lesson);
        // The list of possible swaps has to be built after the lesson's pieces are laid out, since
        // `isPossibleSwap` is asked about it next.
        level->detectPossibleSwaps();
        const auto swap = level->getMatchPowerUpCandySwap(lesson);
        ASSERT_TRUE(level->isPossibleSwap(swap)) << made;
        level->performSwap(swap);
        level->removeAllMatches();
        // Either of the two swapped pieces may be the one that turns special. `candyA` counts only
        // if it is still on the board and flagged to stay, otherwise it must be `candyB`.
        const CCCandy* stayed =
            board::holds(swap->candyA) && swap->candyA->getShouldUpgarde() ? swap->candyA : swap->candyB;
        EXPECT_EQ(stayed->getSpriteName(), made);
    }
}

TEST(Lessons, OnlyTheCrossLessonHintsAtADiagonalSwap) {
    for (const EMatchType lesson : {EMatchThree, EMatchCross}) {
        const auto level = fullBoard();
        level->setTutorialCandies(lesson);
        level->detectPossibleSwaps();
        const auto hint = level->getPossibleCandySwap();
        const bool diagonal =
            hint->candyA->getRow() != hint->candyB->getRow() && hint->candyA->getColumn() != hint->candyB->getColumn();
        EXPECT_EQ(diagonal, lesson == EMatchCross);
    }
}

// The first five pieces share the type G and still get five different pictures, because the flags
// for combo, special combo and bomb are looked at first.
TEST(Pieces, ThePictureFollowsTheFlagsBeforeTheType) {
    const auto level = boardOf({"G G- G| G* G! ^ y C X"});
    Rows names;
    for (const CCCandy* candy : level->getCandies()) names.push_back(candy->getSpriteName());
    EXPECT_EQ(names, (Rows{"Items/g-0.png", "Items/g-2.png", "Items/g-1.png", "Items/g-3.png", "Items/rainbow.png",
                           "Items/rocket.png", "Items/weight5.png", "Items/cupcake.png", "Items/algea.png"}));
    // No colour is set here, unlike the `y` above, which shows as `weight5.png`.
    EXPECT_EQ(CCCandy(ECandyColoredJellyCookie).getSpriteName(), "Items/bar.png");
    // 18 lies one past the last type that the text boards have a letter for, so this pins the
    // fallback picture.
    EXPECT_EQ(CCCandy(static_cast<ECandyType>(18)).getSpriteName(), "Items/y-0.png");
}
