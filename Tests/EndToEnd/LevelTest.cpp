// A level from its first touch to its result.

#include "Engine/Engine.h"
#include "Gameplay/CCGameLayer.h"
#include "Tests/Support/LevelGame.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

// Levels here are built to be decided by a chosen match. Rows of a level are written from the top,
// so the first string is row 8 and the second row 7, and columns count from 0 at the left.
class Level : public LevelGame {
protected:
    void waitForLevel(int number) {
        wait(1);
        ASSERT_EQ(board()["level"].asInt(), number);
        settle();
        expectSoundBoard();
    }

    /// The values that the won level reported to analytics with its design event.
    std::vector<int> winReports() {
        // A report's first argument names the level and the outcome, its second is the value. An
        // empty list means that no win was reported.
        std::vector<int> values;
        for (const ValueVector& args : events("analytics", "design")) {
            if (args.at(0) == Value(fmt::format("Level{}:Win", kOwnLevel))) values.push_back(args.at(1).asInt());
        }
        return values;
    }
};

TEST_F(Level, AWinPaysOnceAndNextLeadsOnHoweverOftenItIsPressed) {
    // Seven moves tell the next level's board apart from the one just won.
    writeLevel(kOwnLevel + 1, {.moves = 7});
    // One match meets the target and leaves three moves, which the celebration has to use up
    // before the result: the counter ends at 0.
    enterCalm({.moves = 4, .targets = {{ECandyRed, 3}}});
    set(keys::kLevelCount, kOwnLevel + 1);
    const int coins = getInt(keys::kCoins), hearts = getInt(keys::kHearts);
    matchThree({0, 7}, ECandyRed);
    settle();
    wait(5);

    EXPECT_THAT(popups(), ElementsAre(EPopupGameWon));
    EXPECT_EQ(board()["moves"], 0);
    // A win pays 200 coins and 100 for each star, so two stars bring 400.
    EXPECT_EQ(getInt(keys::kCoins), coins + 200 + 100 * getInt(keys::levelStars(kOwnLevel)));
    EXPECT_EQ(getInt(keys::kHearts), hearts + 1);
    EXPECT_EQ(getInt(keys::kHighestLevel), kOwnLevel + 1);
    EXPECT_EQ(getInt(keys::levelScore(kOwnLevel)), board()["score"].asInt());
    EXPECT_THAT(winReports(), testing::AllOf(testing::Not(IsEmpty()), testing::Each(0)));

    // The place is kept because the button may go with the first press. The hearts below show that
    // the extra presses change nothing.
    const Vec2 next = find(res::kNextBut2).box.center();
    for (int press = 0; press < 3; ++press) tap(next);
    waitForLevel(kOwnLevel + 1);
    EXPECT_EQ(board()["moves"], 7);
    EXPECT_EQ(getInt(keys::kHearts), hearts + 1);
}

TEST_F(Level, TheLastMoveWinsWithoutAnOfferAndTheLevelCanBeReplayed) {
    enterCalm({.moves = 1, .targets = {{ECandyRed, 3}}});
    matchThree({0, 7}, ECandyRed);
    settle();
    EXPECT_TRUE(layer().isSuccessShown);
    tap(res::kReplayBut);
    waitForLevel(kOwnLevel);
    EXPECT_EQ(target(ECandyRed), 3);
}

TEST_F(Level, AWinOnTheLastMoveIsReportedOnce) {
    enterCalm({.moves = 1, .targets = {{ECandyRed, 3}}});
    // Along the top row, so that nothing falls and the pieces that come in can make no match.
    for (const Cell cell : {Cell{3, 8}, Cell{4, 8}, Cell{6, 8}}) put(cell, ECandyRed);
    // Brings the red piece from column 6 to column 5, next to those in columns 3 and 4.
    swap({6, 8}, {5, 8});
    waitUntil("the pause after the last move", [this] { return layer().isScheduled("turn start"); });
    // Checks that the test has caught the moment it is about: the turn is already ending while the
    // target still reads 3. If the count had arrived earlier, the single report would prove
    // nothing.
    ASSERT_EQ(target(ECandyRed), 3) << "The pieces are still on their way";
    settle();
    wait(5);
    EXPECT_THAT(popups(), ElementsAre(EPopupGameWon));
    EXPECT_THAT(winReports(), ElementsAre(0));
}

TEST_F(Level, AWinWithMoreMovesLeftThanPiecesReachesItsResult) {
    const std::string none(kBoardSize, ' ');
    // The spaces leave four columns of three rows, 12 pieces in all, while 29 moves remain after
    // the match.
    enterCalm({.moves = 30,
               .targets = {{ECandyRed, 3}},
               .rows = {"....     ", "....     ", "....     ", none, none, none, none, none, none}});
    matchThree({0, 7}, ECandyRed);
    settle();
    EXPECT_THAT(popups(), ElementsAre(EPopupGameWon));
}

TEST_F(Level, BonusPiecesThatAnEarlierBlastClearedAreSkipped) {
    enterCalm({.moves = 61, .targets = {{ECandyRed, 3}}});
    matchThree({0, 7}, ECandyRed);
    waitUntil("the first blast", [this] { return layer().level->getGameComplete(); });
    // Drops the sounds made so far, so that the blasts are counted from here.
    forgetEvents();
    settle();
    EXPECT_THAT(popups(), ElementsAre(EPopupGameWon));
    // 60 moves are left after the match. Between 2 and 58 sounds mean that several bonus pieces
    // went off, but not one for every move.
    EXPECT_THAT(timesPlayed(res::kSoundWinShortSound), testing::AllOf(testing::Gt(1), testing::Lt(59)));
    wait(1);
    expectSoundBoard();
}

TEST_F(Level, ALevelThatCannotBeLoadedGivesAMessageAndTheMap) {
    skipDailyReward();
    // The file is well-formed but holds no level, so it is the loading that fails and not the
    // search for the file.
    dataFolder.write("Resources/" + LevelFile::nameOf(kOwnLevel + 1), "<plist><dict/></plist>");
    enterCalm({.moves = 1, .targets = {{ECandyRed, 3}}});
    set(keys::kLevelCount, kOwnLevel + 1);
    matchThree({0, 7}, ECandyRed);
    settle();
    tap(res::kNextBut2);
    waitForScreen("CCLevelsScene");
    waitFor("This level could not be loaded.");
    // The win before the failed load stays saved.
    EXPECT_EQ(getInt(keys::kHighestLevel), kOwnLevel + 1);
}

TEST_F(Level, ALevelLeftInMidCascadeLeavesTheNextBoardAlone) {
    writeLevel(kOwnLevel + 1, {.targets = {{ECandyRed, 50}}, .rows = {"wwwwwwwww", "wwwwwwwww", "wwwwwwwww"}});
    // Leaves at several moments, from right after the swap to 0.7 seconds into the cascade,
    // because different steps are pending at each.
    for (const double seconds : {0.0, 0.1, 0.3, 0.5, 0.7}) {
        enterCalm({.targets = {{ECandyRed, 3}}});
        // The swap below completes a red row at columns 0 to 2 of row 7. Its middle piece is a row
        // clear, and the rocket waits further along the same row.
        put({1, 7}, ECandyRed, "row");
        put({0, 7}, ECandyRed);
        put({2, 8}, ECandyRed);
        put({6, 7}, ECandyRocket);
        swap({2, 8}, {2, 7});
        wait(seconds);
        enter(kOwnLevel + 1);
        // A step left over from the old level would show here as points, as a red count below 50
        // or as stars for a level that was never won.
        EXPECT_EQ(board()["score"], 0);
        EXPECT_EQ(target(ECandyRed), 50);
        EXPECT_EQ(getInt(keys::levelStars(kOwnLevel)), 0);
        expectSoundBoard();
    }
}

TEST_F(Level, AContestOffersNoMovesForCoinsAndALateVideoAddsNone) {
    enter({.moves = 1});
    set(keys::kCoins, 5000);
    set(keys::kContestMode, true);
    playToTheEnd();
    // The video's reward comes after the level is lost and must not bring it back.
    dispatchEvent(events::kVideoWatched);
    wait(3);
    EXPECT_THAT(popups(), ElementsAre(EPopupGameFailed));
    EXPECT_EQ(board()["moves"], 0);
}

TEST_F(Level, CoinsBuyFiveMovesAndARefusalLosesWithoutSaving) {
    enter({.moves = 1});
    set(keys::kCoins, 5000);
    playToTheEnd();
    EXPECT_THAT(popups(), ElementsAre(EPopupOutOfMoves));
    tap(res::kBtnOk);
    settle();
    EXPECT_EQ(board()["moves"], 5);
    EXPECT_EQ(getInt(keys::kCoins), 2500);

    // 2500 coins are left, as much as the first five moves cost, so it is the refusal that ends
    // this game and not a lack of coins.
    playToTheEnd();
    run("back");
    wait(3);
    EXPECT_THAT(popups(), ElementsAre(EPopupGameFailed));
    EXPECT_EQ(getInt(keys::kCoins), 2500);
    EXPECT_EQ(getInt(keys::levelStars(kOwnLevel)), 0);
    tap(res::kBtnOk);
    waitForLevel(kOwnLevel);
    EXPECT_EQ(board()["moves"], 1);
}

TEST_F(Level, ASwapWithoutAMatchOrOfAFrozenPieceCostsNothing) {
    // The ice lies at column 2 of row 8, on the piece that has to drop into the match.
    enterCalm({.rows = {"..i"}});
    swap({4, 4}, {5, 4});
    settle();
    matchThree({0, 7}, ECandyRed);
    settle();
    EXPECT_EQ(board()["moves"], 20);
    expectSoundBoard();
}

TEST_F(Level, AMatchClearsTheWaferIceAndJellyThatItTouches) {
    // Wafer, ice and jelly stand in row 7 at columns 0, 1 and 3. The match covers columns 0 to 2,
    // so it clears the first two from above and the jelly from the next cell. Each target falls
    // from 9 to 8.
    enterCalm(
        {.targets = {{ECandyWaferCookie, 9}, {ECandyBlockerCookie, 9}, {ECandyJellyCookie, 9}}, .rows = {"", "wi.j"}});
    matchThree({0, 7}, ECandyRed);
    settle();
    for (const ECandyType type : {ECandyWaferCookie, ECandyBlockerCookie, ECandyJellyCookie})
        EXPECT_EQ(target(type), 8);
    expectSoundBoard();
}

TEST_F(Level, AColouredJellyGoesWithAMatchOfItsColour) {
    enterCalm({.targets = {{ECandyColoredJellyCookie, 9}}, .rows = {"", "...J"}});
    // The level file does not say which colour the jelly gets, so the test asks the board and
    // matches that one.
    const auto color = static_cast<ECandyType>(layer().level->getCandyAtColumnAndRow(3, 7)->getCandyColor());
    matchThree({0, 7}, color);
    settle();
    EXPECT_EQ(target(ECandyColoredJellyCookie), 8);
}

TEST_F(Level, ADessertAtTheBottomCountsOnce) {
    enterCalm({.targets = {{ECandyCupcake, 3}}});
    // Put straight into the bottom row. The match elsewhere supplies the turn in which it is
    // collected.
    put({8, 0}, ECandyCupcake);
    matchThree({0, 7}, ECandyRed);
    settle();
    EXPECT_EQ(target(ECandyCupcake), 2);
    expectSoundBoard();
}

TEST_F(Level, QueuedEnemiesEnterAndStepAfterTheFirstMove) {
    for (const auto& [sign, type] : {std::pair{"M", ECandyEnemyMouse}, std::pair{"G", ECandyEnemyGingerBread},
                                     std::pair{"X", ECandyEnemyMonster}}) {
        enterCalm({.rows = {sign}});
        // Played at column 6, well away from column 0 where the enemy is queued.
        matchThree({6, 7}, ECandyRed);
        settle();
        ASSERT_EQ(cellsOf(type).size(), 1u) << sign;
        // The gingerbread's row is checked as well: it climbs towards the top, where it loses the
        // level.
        EXPECT_TRUE(type != ECandyEnemyGingerBread || cellsOf(type)[0].row == 1);
        expectSoundBoard();
    }
}

TEST_F(Level, AGingerbreadAtTheTopLosesOnceAndWithoutAnOffer) {
    // The 5000 coins would pay for more moves, so a missing offer cannot be put down to an empty
    // purse.
    enterCalm({.moves = 1});
    set(keys::kCoins, 5000);
    put({8, 8}, ECandyEnemyGingerBread);
    matchThree({0, 7}, ECandyRed);
    settle();
    wait(5);
    EXPECT_THAT(popups(), ElementsAre(EPopupGameFailed));
}

TEST_F(Level, ATappedRocketFliesOnceAndCostsNoMove) {
    // The wafers lie in rows 8 and 7 of column 4, above the rocket in row 2. One flight takes
    // both, from 9 to 7.
    enterCalm({.targets = {{ECandyWaferCookie, 9}}, .rows = {"....w", "....w"}});
    put({4, 2}, ECandyRocket);
    tap(pointOf({4, 2}));
    // Looks while the rocket is in flight: a second picture would be a second flight, and a
    // highlight would mean that the tap had selected the piece.
    wait(0.4);
    EXPECT_EQ(findAll(res::kItemRocket).size(), 1u);
    EXPECT_FALSE(shows(res::kHighlightOnSelect));
    settle();
    EXPECT_EQ(target(ECandyWaferCookie), 7);
    EXPECT_EQ(board()["moves"], 20);
    expectSoundBoard();
}

TEST_F(Level, ABoardWithoutASwapIsReshuffled) {
    enter(TestLevel{});
    playAnySwap();
    settle();
    // Takes away the swaps once the board is at rest; the settling after it has to bring the
    // reshuffle.
    calmBoard();
    ASSERT_THAT(board()["swaps"].asVector(), IsEmpty());
    settle();
    EXPECT_FALSE(board()["swaps"].asVector().empty());
    expectSoundBoard();
}

TEST_F(Level, TheFirstThreeLevelsTeachTheirLessonsInOrder) {
    // Makes the move that the current lesson points at, then expects the next lesson by its text.
    const auto follow = [this](const char* nextLesson) {
        followTheHand();
        settle();
        EXPECT_TRUE(shows(nextLesson)) << nextLesson;
    };
    enter(1);
    follow("Did you know you can match across?");
    follow("Complete the target within the number of moves");
    EXPECT_FALSE(shows(res::kSwap));

    enter(2);
    follow("Join in T or L shape to get a special \"+\" power");
    follow("Swap two special sweets for a mighty blast!");
    followTheHand();
    settle();
    EXPECT_FALSE(shows(res::kTutorialPopup));

    enter(3);
    playAnySwap();
    settle();
    EXPECT_TRUE(shows("Get a rocket by making a square!!! :D"));
    follow("Tap the rocket to activate it :D");
    wait(4);
    // The rocket has to be within 1 of the centre of its cell after four seconds, ready for the
    // tap.
    EXPECT_LT(find(res::kItemRocket).box.center().distanceTo(pointOf({5, 2})), 1) << "It waits below the lesson";
    const int score = board()["score"].asInt();
    tap(res::kItemRocket);
    settle();
    EXPECT_GT(board()["score"].asInt(), score);
    EXPECT_FALSE(shows(res::kTutorialPopup));
}
