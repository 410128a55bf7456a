/*
 * Drives the prize wheel with taps, the back key and simulated seconds, then reads the outcome
 * from the store and from the wheel's place in the scene. A spin still turns 8 seconds after the
 * press and is over by 9.2, so the run times below decide which state each press meets.
 */
#include "Store/SlotMachine.h"
#include "Tests/Classes/UI/Stage.h"
#include "Utilities/PowerUps.h"

using namespace engine;

namespace {

class Wheel : public Stage {
protected:
    Wheel() {
        sheets::add(res::kLevelSceneSheet);
        wheel = scene->add(SlotMachine::create(), {});
    }

    static void pressSpin() { tap(windowSize().at(0.5f, 0.2f)); }

    RefPtr<SlotMachine> wheel;
};

}  // namespace

TEST_F(Wheel, PaysTheSliceUnderThePointerUpToBothItsEdges) {
    const std::tuple<int, const char*, int> slices[]{
        {2319, keys::kRowClears, 1}, {2364, keys::kCoins, 300},     {2409, keys::kColumnClears, 1},
        {2454, keys::kCoins, 100},   {2499, keys::kMegaCrushes, 1}, {2544, keys::kCoins, 1000},
        {2589, keys::kCrushes, 1},   {2634, keys::kCoins, 500},
    };
    for (const auto& [firstAngle, key, amount] : slices) {
        // A slice is 45 degrees wide, so its last whole degree lies 44 past its first: 2319 to
        // 2363, and 2364 opens the next. The eighth ends at 2678, one short of 2319 + 360.
        for (const int angle : {firstAngle, firstAngle + 44}) {
            store::set(key, 0);
            wheel->setCurrentAngle(angle);
            wheel->SpinEndCallBack();
            EXPECT_EQ(store::getInt(key), amount) << angle;
        }
    }
}

TEST_F(Wheel, AfterTheFreeSpinThePriceRisesToItsLimitAndAnExactBalanceIsEnough) {
    for (const int price : {0, 1000, 2000, 3000, 4000, 5000, 5000}) {
        SCOPED_TRACE(price);
        // One coin too few must refuse the spin and take nothing. The balance is set afresh for
        // each price, since the spin before may have paid coins.
        if (price > 0) {
            store::set(keys::kCoins, price - 1);
            pressSpin();
            EXPECT_FALSE(wheel->getIsSpinning());
            EXPECT_EQ(store::getInt(keys::kCoins), price - 1);
        }
        store::set(keys::kCoins, price);
        pressSpin();
        EXPECT_TRUE(wheel->getIsSpinning());
        EXPECT_EQ(store::getInt(keys::kCoins), 0);
        Sandbox::run(9.2);
    }
}

TEST_F(Wheel, ASpinThatIsCutShortIsPaidLaterAndNoSpinTwice) {
    const auto prizesHeld = [] {
        int held = store::getInt(keys::kCoins) > 0;
        for (const PowerUp& powerUp : kPowerUps) held += store::getInt(powerUp.countKey);
        // The coin total goes along with the count, because a second coin prize would leave the
        // count at 1.
        return std::pair(held, store::getInt(keys::kCoins));
    };
    pressSpin();
    Sandbox::run(3);
    wheel->removeFromParent();
    EXPECT_EQ(prizesHeld().first, 0);

    SlotMachine::payInterruptedSpin();
    const auto paid = prizesHeld();
    EXPECT_EQ(paid.first, 1);
    SlotMachine::payInterruptedSpin();
    EXPECT_EQ(prizesHeld(), paid);
}

TEST_F(Wheel, CannotBeLeftOrPaidAgainWhileItTurnsAndCannotBeTurnedWhileItLeaves) {
    store::set(SlotMachine::kFreeSpinsKey, 5);
    pressSpin();
    for (const double seconds : {1.0, 7.0}) {
        Sandbox::run(seconds);
        pressSpin();
        pressBack();
        EXPECT_FALSE(wheel->isClosing());
    }

    // At 9.2 seconds the wheel can be left. That 4 of the 5 free spins remain shows that no press
    // after the first started a spin.
    Sandbox::run(1.2);
    pressBack();
    pressSpin();
    Sandbox::run(1.1);
    EXPECT_EQ(store::getInt(SlotMachine::kFreeSpinsKey), 4);
    EXPECT_EQ(wheel->getParent(), nullptr);
    EXPECT_EQ(keysBeneath + touchesBeneath, 0);
}

TEST_F(Wheel, ASecondNoticeOfTooFewCoinsReplacesTheFirstAndGetsItsFullTime) {
    store::set(SlotMachine::kFreeSpinsKey, 0);
    pressSpin();
    const RefPtr<Node> first = wheel->getNotifLayer();
    Sandbox::run(2);
    pressSpin();
    EXPECT_EQ(first->getParent(), nullptr);
    // Four seconds after the first notice but two after the second: the time has to count from the
    // newer one.
    Sandbox::run(2);
    EXPECT_NE(wheel->getNotifLayer(), nullptr);
    Sandbox::run(1.1);
    EXPECT_EQ(wheel->getNotifLayer(), nullptr);
}
