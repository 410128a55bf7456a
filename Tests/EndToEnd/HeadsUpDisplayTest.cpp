/*
 * Plays a level through simulated touches and compares what the heads-up display draws with the
 * saved counts behind it. Each test starts from the save that SetUp prepares, changes keys in it
 * where it needs another starting point, and then enters the level. Icons are found by their
 * picture and counts by their place under the icon, so a test sees what a player sees. The last
 * test skips the touches and calls the display's own methods, to reach exact scores and targets.
 */
#include "Engine/audio/Audio.h"
#include "Gameplay/CCGameLayer.h"
#include "Tests/Support/LevelGame.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class HeadsUpDisplay : public LevelGame {
protected:
    /// A player who has seen everything and holds three of each power-up, before a level with a gift.
    void SetUp() override {
        enter(1);  // The first run sets its own counts.
        writeLevel(kOwnLevel, {.gift = 50});
        skipLessons();
        set(keys::kHighestLevel, kOwnLevel);
        for (const PowerUp& powerUp : kPowerUps) {
            set(powerUp.unlockedKey, true);
            set(powerUp.countKey, 3);
        }
    }
    Vec2 iconOf(const PowerUp& powerUp) { return findAll(powerUp.icon).at(0).box.center(); }
    /// The count that is written under the icon.
    std::string countShown(const PowerUp& powerUp) {
        const Vec2 icon = iconOf(powerUp);
        for (const ShownNode& shown : shownNodes()) {
            const Vec2 centre = shown.box.center();
            // Y grows upwards, so a smaller y is lower on the screen. A label belongs to the icon
            // when their centres are less than 1 apart sideways.
            const bool isUnderIcon = std::abs(centre.x - icon.x) < 1 && centre.y < icon.y;
            if (isUnderIcon && shown.facts["text"].isString()) return shown.facts["text"].asString();
        }
        // The unlocking test relies on the empty string to mean an icon without a number.
        return "";
    }
    int moves() { return board()["moves"].asInt(); }
};

TEST_F(HeadsUpDisplay, EachPowerUpIsSpentByADropOnTheBoardAndByNothingElse) {
    enter(kOwnLevel);
    for (const PowerUp& powerUp : kPowerUps) {
        SCOPED_TRACE(powerUp.countKey);
        tap(iconOf(powerUp));
        drag(iconOf(powerUp), {320, 1000});  // Across the board and off it again.
        EXPECT_EQ(getInt(powerUp.countKey), 3);

        // Copied before the drop, so that a changed board proves that the power-up acted.
        const Value before = board()["cells"];
        drag(iconOf(powerUp), pointOf({4, 4}));
        settle();
        EXPECT_NE(board()["cells"], before);
        EXPECT_EQ(getInt(powerUp.countKey), 2);
        EXPECT_EQ(countShown(powerUp), "2");
        EXPECT_EQ(findAll(powerUp.icon).size(), 1u);
    }
    // The drops cost no moves: the counter still shows the 20 of a level written without a number
    // of moves.
    EXPECT_EQ(moves(), 20);
}

TEST_F(HeadsUpDisplay, ADragThatIsInterruptedFiresNothing) {
    const PowerUp& row = kPowerUps[0];
    enter(kOwnLevel);
    const Vec2 icon = iconOf(row), target = pointOf({4, 4});
    // Sent step by step, because the back key has to arrive while the finger is down. The finger
    // then lifts over a cell where a finished drag would have spent the power-up.
    run("down {} {}", icon.x, icon.y);
    run("move {} {}", target.x, target.y);
    run("back");
    run("up {} {}", target.x, target.y);
    EXPECT_EQ(getInt(row.countKey), 3);
    EXPECT_EQ(findAll(row.icon).size(), 1u);
}

TEST_F(HeadsUpDisplay, AUsedUpPowerUpOpensTheShopOverTheLevel) {
    const PowerUp& row = kPowerUps[0];
    set(row.countKey, 0);
    enter(kOwnLevel);
    tap(iconOf(row));
    waitForScreen("ShopScene");

    set(row.countKey, 4);
    run("back");
    waitForScreen("CCGameLayer");
    EXPECT_EQ(countShown(row), "4");
    EXPECT_EQ(findAll(res::kFreebtn).size(), 1u);
}

TEST_F(HeadsUpDisplay, ALevelUnlocksOnePowerUpTheLatestFirstAndNeverLowersItsCount) {
    const PowerUp &row = kPowerUps[0], &crush = kPowerUps[1], &mega = kPowerUps[4];
    set(keys::kHighestLevel, mega.unlocksAbove);
    for (const PowerUp* locked : {&row, &crush, &mega}) set(locked->unlockedKey, false);
    set(row.countKey, 25);

    // Enters the level afresh, lets the pop-up close and reads the three counts as they are drawn.
    const auto unlockedNext = [&] {
        enter(kOwnLevel);
        waitFor("Power Unlocked!!!");
        waitUntil("the pop-up's end", [&] { return popups().empty(); });
        return std::vector{countShown(row), countShown(crush), countShown(mega)};
    };
    // The crush goes first, being later than the row clear, and its count rises from 3 to 10. The
    // second entry unlocks the row clear, whose 25 is above 10 and stays. The mega crush needs a
    // level above its limit, and the save stands exactly on it.
    EXPECT_THAT(unlockedNext(), ElementsAre("", "10", ""));
    EXPECT_THAT(unlockedNext(), ElementsAre("25", "10", ""));
    EXPECT_EQ(findAll(res::kIcoQuestionmark).size(), 1u);

    drag(iconOf(mega), pointOf({4, 4}));
    EXPECT_EQ(getInt(mega.countKey), 3);
}

TEST_F(HeadsUpDisplay, APowerUpsTutorialHoldsTheBoardAndTheGiftUntilItsIconIsTouched) {
    const PowerUp& swap = kPowerUps[2];
    set("KEY_OF_POWERSTART33", true);
    set(keys::kLevelCount, kOwnLevel);
    run("level {}", kOwnLevel);
    waitFor(res::kSwap);
    // Neither this swap nor the tap on the gift may get through during the lesson, so 20 moves
    // remain and no pop-up opens.
    playAnySwap();
    wait(1);
    tap(res::kFreebtn);
    EXPECT_EQ(moves(), 20);
    EXPECT_THAT(popups(), IsEmpty());

    // The touch that ends the lesson is also a real drop: the count falls from 3 to 2.
    drag(iconOf(swap), pointOf({4, 4}));
    wait(3);
    EXPECT_EQ(getInt(swap.countKey), 2);
    EXPECT_FALSE(shows("CCTutorialLayer"));
    EXPECT_EQ(get("KEY_OF_POWERSTART33"), Value(false));
}

TEST_F(HeadsUpDisplay, ThePauseMenuShieldsTheBoardSwitchesSoundAndQuitsForFree) {
    enter(kOwnLevel);
    const int hearts = getInt(keys::kHearts);
    tap(res::kPause);
    run("back");
    waitFor("Resume");
    // The pause button and the back key together may open one menu, not two.
    EXPECT_EQ(findAll("Resume").size(), 1u);
    drag(iconOf(kPowerUps[0]), pointOf({0, 0}));
    tap(pointOf({0, 0}));
    EXPECT_EQ(getInt(kPowerUps[0].countKey), 3);
    EXPECT_EQ(layer().getSelectedRow(), CCGameLayer::kNoCell);

    tap(res::kMusicon);
    EXPECT_TRUE(shows(res::kMusicoff) && shows(res::kVolumeon));
    EXPECT_EQ(audio::musicVolume(), 0);
    EXPECT_EQ(get(keys::kMusicOn), Value(false));

    tap("Resume");
    wait(0.8);
    playAnySwap();
    wait(1);
    EXPECT_EQ(moves(), 19);

    // With the second waited after the swap this makes about 119 seconds, just short of the two
    // minutes.
    wait(118);
    EXPECT_FALSE(shows("Quit"));
    wait(2);  // Two minutes without a touch.
    tap("Quit");
    waitForScreen("CCLevelsScene");
    EXPECT_EQ(getInt(keys::kHearts), hearts);
}

TEST_F(HeadsUpDisplay, TheGiftWaitsUntilItIsClaimedAndPaysOnce) {
    set(keys::kCoins, 1000);
    enter(kOwnLevel);
    tap(res::kFreebtn);
    tap(res::kCloseButton);
    EXPECT_EQ(getInt(keys::kCoins), 1000);

    tap(res::kFreebtn);
    waitFor(res::kBtnOk);
    // Kept from before the first tap, so that the second one hits the same spot whether or not the
    // button is still there. Paying twice would give 1100.
    const Vec2 claim = find(res::kBtnOk).box.center();
    tap(claim);
    tap(claim);
    EXPECT_EQ(getInt(keys::kCoins), 1050);
    EXPECT_FALSE(shows(res::kFreebtn));

    enter(kOwnLevel);
    EXPECT_FALSE(shows(res::kFreebtn));
}

TEST_F(HeadsUpDisplay, OnlyTheLowestStarCrossedPulsesAndAReachedTargetIsTickedOnce) {
    enter(kOwnLevel);
    CCHUDLayer* hud = layer().getHudLayer();
    hud->SetStarData(100, 200, 400);
    // 300 points pass the marks at 100 and 200 in one step, yet the first star alone may pulse.
    // The bar shows 300 of 400, which is 75 percent.
    hud->setPointsLabel(300);
    // The target reaches 0 twice, and the second time must not add another tick.
    for (int count : {7, 0, 0}) hud->updateCandieTargets({{ECandyYellow, count}});
    wait(0.7);

    EXPECT_NE(hud->getmStarProgress1Image()->getScale(), 1);
    EXPECT_EQ(hud->getmStarProgress2Image()->getScale(), 1);
    EXPECT_FLOAT_EQ(hud->getStarProgressBar()->getPercentage(), 75);
    EXPECT_EQ(findAll(res::kTick).size(), 1u);
}

}  // namespace
