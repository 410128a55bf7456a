/*
 * Checks the level model without any layer to show it: reading level files, filling and shuffling
 * the board, refilling after removals, and counting targets. Small helpers assemble a property
 * list as text, or fill a level from an opened file, and boards are compared as rows of text with
 * the top row first. Columns and rows in calls count from the bottom left instead, so the first
 * text row of a full board is row 8. Random draws come from the shared drand48 family, which a
 * test seeds when it needs to know the outcome.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>

#include "Engine/storage/Store.h"
#include "Tests/Classes/Board/TextBoard.h"
#include "Tests/Support/Sandbox.h"
#include "Utilities/Keys.h"

using namespace engine;
using testing::HasSubstr;

namespace {

/// A level file whose rows hold these digits as codes; the rows not given are plain.
std::string levelText(const std::string& entries, Rows rows = {}) {
    // Pads to a full board, so a test spells out only the rows it cares about; a row given too
    // short stays short.
    rows.resize(kBoardSize, "111111111");
    std::string tiles;
    for (const std::string& row : rows) {
        tiles += "<array>";
        for (const char code : row) tiles += fmt::format("<string>{}</string>", code);
        tiles += "</array>\n";
    }
    return fmt::format("<plist><dict><key>tiles</key><array>{}</array>{}</dict></plist>", tiles, entries);
}

std::string entry(std::string_view key, int number) {
    return fmt::format("<key>{}</key><integer>{}</integer>", key, number);
}

std::string dictionary(std::string_view key, const std::string& entries) {
    return fmt::format("<key>{}</key><dict>{}</dict>", key, entries);
}

RefPtr<CCLevel> filled(const LevelFile& file) {
    auto level = makeRef<CCLevel>();
    // Loading sets up the cells and the shuffle then puts pieces on them, so the order matters.
    level->load(file);
    level->shuffleCandies();
    return level;
}

/// Counts the moves down with one refilled cell a move, and notes the moves left whenever `queued` shrinks.
std::vector<int> arrivalsOf(int code, int count, int moves, std::vector<ECandyType> (CCLevel::*queued)() const) {
    LevelFile file = openLevel(moves);
    // Each of the first cells of the top row carries the code, which queues that many pieces.
    std::fill_n(file.tiles[0].begin(), count, code);
    const auto level = filled(file);
    std::vector<int> arrivals;
    while (--level->movesLeft >= 0) {
        // Empties one cell so that the refill has exactly one place to fill in each move.
        level->removePowerUpMatches(EPowerItemCandyCrush, 4, kLastLine);
        level->topUpCandies();
        // Growing fills just the new places: when a queue of 3 drops to 2 with 29 moves left, the
        // list becomes 29, and later arrivals leave that entry alone.
        arrivals.resize(count - (*level.*queued)().size(), level->movesLeft);
    }
    return arrivals;
}

}  // namespace

TEST(LevelLoading, BuildsCellsTargetsAndQueuesFromTheTopRowDown) {
    Sandbox sandbox;
    // The nine zeros make the top row all holes. The second row has a tenth code that adds no
    // cell, so 81 - 9 = 72 pieces are expected.
    sandbox.write("Levels/Level7.plist",
                  levelText(entry("moves", 30) + dictionary("targetCandies", entry("11", 2) + entry("3", 15)),
                            {"000000000", "2345111110", "671111119"}));
    CCLevel level;
    ASSERT_TRUE(level.loadLevelData(7));
    EXPECT_EQ(level.shuffleCandies().size(), 72u);

    EXPECT_EQ(level.getTileAtColumnRow(0, 8), nullptr);
    // The codes 2, 3, 4 and 5 in the second row give the wafer, the blocker, the jelly and the
    // coloured jelly in columns 0 to 3 of row 7.
    EXPECT_EQ(level.getAnyCandyType(ECandyWaferCookie), level.getWaferCandyAtColumnAndRow(0, 7));
    EXPECT_TRUE(level.getBlockerCookieAtColumnAndRow(1, 7)->getIsBlockerCookie());
    EXPECT_TRUE(level.isJellyCookie(2, 7));
    EXPECT_TRUE(level.checkForColoredJellyCandies(3, 7));
    // The 6, 7 and 9 in the third row fill the two queues, which keep collectibles and enemies
    // apart.
    EXPECT_EQ(level.getCollectiblePendingList(), (std::vector{ECandyCupcake, ECandyPastry}));
    EXPECT_EQ(level.getEnemySpawnList(), std::vector{ECandyEnemyMouse});
    EXPECT_EQ(level.getCandyTargets(), (CandyTargets{{ECandyCupcake, 2}, {ECandyGreen, 15}}));
    EXPECT_EQ(level.movesLeft, 30);
    EXPECT_FALSE(level.getIsGiftPresent());
}

TEST(LevelLoading, GrantsOnceAndNeverLowersACount) {
    Sandbox sandbox;
    sandbox.write(
        "Levels/Level7.plist",
        levelText(entry("gift", 50) + dictionary("power", entry(keys::kSwaps, 3) + entry(keys::kCrushes, 3))));
    // Already above the 3 that the level grants, so it has to stay at 9, while the swaps rise to
    // 3.
    store::set(keys::kCrushes, 9);

    CCLevel first;
    ASSERT_TRUE(first.loadLevelData(7));
    EXPECT_EQ(first.getGiftValue(), 50);
    EXPECT_EQ(store::getInt(keys::kSwaps), 3);
    EXPECT_EQ(store::getInt(keys::kCrushes), 9);

    store::set(keys::kSwaps, 0);
    // Once the gift is marked as taken, a second load offers neither gift nor power-ups, so the
    // swaps that were set to 0 stay there.
    store::set(keys::levelGiftTaken(7), true);
    CCLevel second;
    ASSERT_TRUE(second.loadLevelData(7));
    EXPECT_FALSE(second.getIsGiftPresent());
    EXPECT_EQ(store::getInt(keys::kSwaps), 0);
}

TEST(LevelLoading, RefusesABadFileByNameAndCauseAndChangesNothing) {
    // Added to many of the bad files, so that swaps still at 0 show that a refused file grants
    // nothing. The last case pairs this valid key with one that is no power-up, which would expose
    // a partial grant.
    const std::string grant = dictionary("power", entry(keys::kSwaps, 3));
    const std::pair<std::string, const char*> cases[]{
        {"not xml", "not a property list"},
        {"<plist><dict>" + grant + "</dict></plist>", "no \"tiles\""},
        {"<plist><dict><key>tiles</key><array/></dict></plist>", "9 rows"},
        {levelText(grant, {"111111111", "1111"}), "row 2"},
        {levelText(grant, {"11x111111"}), "code 3 in row 1"},
        {levelText(grant + entry("moves", -1)), "\"moves\""},
        {levelText(grant + entry("moves", 1000)), "\"moves\" is more than 999"},
        {levelText(grant + entry("targetCandies", 3)), "not a dictionary"},
        {levelText(grant + dictionary("targetCandies", entry("18", 1))), "\"18\" is no kind of piece"},
        {levelText(dictionary("power", entry(keys::kSwaps, 3) + entry(keys::kHighestLevel, 99))), "no power-up"},
    };
    Sandbox sandbox;
    for (const auto& [text, cause] : cases) {
        sandbox.write("Levels/Level7.plist", text);
        EXPECT_THAT(LevelFile::read(7).error, testing::AllOf(HasSubstr("Levels/Level7.plist"), HasSubstr(cause)));
        CCLevel level;
        EXPECT_FALSE(level.loadLevelData(7));
        // No cell in the middle means that the refused file has not built part of a board.
        EXPECT_EQ(level.getTileAtColumnRow(4, 4), nullptr);
        EXPECT_EQ(store::getInt(keys::kSwaps), 0);
    }
    EXPECT_THAT(LevelFile::read(9999).error, HasSubstr("missing"));

    // The file itself is good, so only the number can be the reason for refusal: it passes once
    // the stored level count reaches 401.
    sandbox.write("Levels/Level401.plist", levelText(""));
    EXPECT_FALSE(CCLevel().loadLevelData(401));
    store::set(keys::kLevelCount, 401);
    EXPECT_TRUE(CCLevel().loadLevelData(401));
}

TEST(BoardOwnership, AnOldModelLeavesTheNewBoardAlone) {
    // Counted before either level exists, so a piece kept alive by a leftover reference would show
    // at the end.
    const std::size_t before = Ref::liveCount();
    auto old = filled(openLevel());
    auto current = filled(openLevel());
    // The old level goes after the new one has filled the board, and its destruction must not take
    // those pieces away.
    old = nullptr;
    EXPECT_EQ(current->getCandies().size(), 81u);
    current = nullptr;
    EXPECT_EQ(Ref::liveCount(), before);
}

TEST(Shuffling, TheFillTakesOneDrawAPieceFromTheBottomLeft) {
    // Replays the generator by hand: each draw modulo 6 plus 1 gives a kind from 1 to 6. Seeding
    // again with the same number makes the fill use the same two draws for columns 0 and 1 of the
    // bottom row.
    srand48(5);
    const int first = static_cast<int>(lrand48() % 6 + 1), second = static_cast<int>(lrand48() % 6 + 1);
    srand48(5);
    const auto level = filled(openLevel());
    EXPECT_EQ(board::typeAt(0, 0), first);
    EXPECT_EQ(board::typeAt(1, 0), second);
    EXPECT_TRUE(level->detectHorizontalMatches().empty());
    EXPECT_TRUE(level->detectVerticalMatches().empty());
}

TEST(Shuffling, MovesOnlyTheMovablePiecesUntilASwapExists) {
    const auto level = boardOf({"J C H b", "R G R B", "B M # R"});
    const CandyList before = level->getCandies();
    ASSERT_TRUE(level->reShuffle());
    EXPECT_GT(level->getPossibleSwapsCount(), 0);
    EXPECT_EQ(picture(*level)[0], "J C H b");
    // The same pieces must come back in another order, compared by pointer, so none may be
    // replaced by a new one.
    EXPECT_TRUE(std::ranges::is_permutation(level->getCandies(), before));
}

TEST(Shuffling, GivesUpOnABoardThatAllowsNoSwap) {
    // Two cells can never line up three, so the search for a swap has to end by itself. A full
    // shuffle still delivers both pieces, with no swap possible.
    const auto level = boardOf({"R G"});
    EXPECT_FALSE(level->reShuffle());
    EXPECT_EQ(level->shuffleCandies().size(), 2u);
    EXPECT_EQ(level->getPossibleSwapsCount(), 0);
    EXPECT_FALSE(boardOf({"J J"})->reShuffle());
}

TEST(Refill, PiecesFallPastHolesAndNewOnesFillTheTop) {
    const auto level = boardOf({"J . G", "R . B", "# # Y", ". . P"});
    const CandyColumns fallen = level->fillAllEmptySlots();
    // In column 0, R drops past the hole to the bottom and J takes the place R left.
    EXPECT_EQ(picture(*level), (Rows{". . G", "J . B", "# # Y", "R . P"}));
    ASSERT_EQ(fallen.size(), 9u);
    // The result has an entry for each of the nine columns, and lists the fallen pieces from the
    // bottom up.
    EXPECT_EQ(fallen[0], (CandyList{board::candyAt(0, 0), board::candyAt(0, 2)}));

    const CandyColumns added = level->topUpCandies();
    // Here only columns that received pieces appear, and the pieces are listed from the top down.
    EXPECT_EQ(added, (CandyColumns{{board::candyAt(0, 3)},
                                   {board::candyAt(1, 3), board::candyAt(1, 2), board::candyAt(1, 0)}}));
}

TEST(Refill, NoTwoNewPiecesInARowShareAColour) {
    CCLevel level;
    level.load(openLevel());
    // Kept across columns, so the last piece of one is also compared with the first of the next.
    ECandyType previous = ECandyNone;
    for (const CandyList& column : level.topUpCandies()) {
        for (const CCCandy* candy : column)
            EXPECT_NE(std::exchange(previous, candy->getCandyType()), candy->getCandyType());
    }
    EXPECT_EQ(level.getCandies().size(), 81u);
}

TEST(Refill, QueuedPiecesEnterOnTheirSchedule) {
    // The first piece enters with the first move. Collectibles then follow 8 moves apart, while
    // enemies in 20 moves come after gaps of 5 and 4.
    EXPECT_EQ(arrivalsOf(ECellQueuesCupcake, 3, 30, &CCLevel::getCollectiblePendingList), (std::vector{29, 21, 13}));
    EXPECT_EQ(arrivalsOf(ECellQueuesMonster, 3, 20, &CCLevel::getEnemySpawnList), (std::vector{19, 14, 10}));
    EXPECT_EQ(arrivalsOf(ECellQueuesMonster, 2, 10, &CCLevel::getEnemySpawnList), (std::vector{9, 8}));
}

TEST(Refill, AnEnemyTakesThePlaceOfTheFirstCandyInTheBottomRow) {
    const auto level = boardOf({"G G B B Y", "J C ^ R- G"});
    level->setEnemySpawnList({ECandyEnemyGingerBread});
    level->movesLeft = 8;
    level->topUpCandies();
    // J, C and ^ are passed over, and R- is the first candy even though it is a special one, so H
    // takes column 3.
    EXPECT_EQ(picture(*level)[1], "J C ^ H G");
    EXPECT_EQ(level->getEnemyActiveList(), CandyList{board::candyAt(3, 0)});
    EXPECT_EQ(level->getCollectiblesAtBottom(), CandyList{board::candyAt(1, 0)});
}

TEST(Targets, CountDownToZeroAndNoFurther) {
    CCLevel level;
    // A level without targets counts as achieved, although its percentage is 0.
    EXPECT_TRUE(level.isTargetsAcheieved());
    EXPECT_EQ(level.GetTargetPercentAchieved(), 0);

    level.load({.targets = {{ECandyYellow, 1}, {ECandyRed, 3}}});
    const CCCandy yellow(ECandyYellow), red(ECandyRed), blue(ECandyBlue);
    for (const CCCandy* candy : {&yellow, &yellow, &blue, &red, &red}) level.updateGameTargets(candy);
    EXPECT_EQ(level.getCandyTargets(), (CandyTargets{{ECandyYellow, 0}, {ECandyRed, 1}}));
    // Of 1 + 3 pieces wanted, one yellow and two reds count. The second yellow and the blue add
    // nothing, so 3 of 4 makes 75.
    EXPECT_FLOAT_EQ(level.GetTargetPercentAchieved(), 75);
    EXPECT_FALSE(level.isTargetsAcheieved());
    level.updateGameTargets(&red);
    EXPECT_TRUE(level.isTargetsAcheieved());
}
