// What comes between the levels: the waiting result, the request for a rating, and the advertisements.

#include "Gameplay/CCGameLayer.h"
#include "Tests/Support/LevelGame.h"
#include "Utilities/Configured.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Skips the lessons and the daily reward, whose windows could otherwise mix with the popups
// counted here.
class BetweenLevels : public LevelGame {
protected:
    void SetUp() override {
        skipLessons();
        skipDailyReward();
    }

    /// Straight to the result of a win.
    void win(int level) {
        enter(level);
        layer().ShowSuccessGameOver(1, 1000, 0, {});
        wait(2);
    }
};

TEST_F(BetweenLevels, TheFirstLevelsGiftAsksForARatingAndOnlyAcceptingPaysAndUsesItUp) {
    // Refusing comes first, so the second pass also proves that a refusal leaves the gift in
    // place. The coins stay at 2000, then rise by 100.
    for (const bool accepts : {false, true}) {
        enter(1);
        tap(res::kFreebtn);
        ASSERT_THAT(popups(), ElementsAre(EPopupRate));
        tap(accepts ? res::kBtnOk : res::kCloseButton);
        wait(1);
        EXPECT_THAT(popups(), IsEmpty());
        EXPECT_EQ(getInt(keys::kCoins), accepts ? 2100 : 2000);
    }
    // One event for both passes: only accepting opens the store page.
    EXPECT_THAT(events("java", "openWebURL"), ElementsAre(ValueVector{configured::storeLink()}));

    enter(1);
    EXPECT_FALSE(shows(res::kFreebtn));
}

TEST_F(BetweenLevels, TheFirstWinOfLevelThreeAsksForARatingOverItsResult) {
    win(3);
    EXPECT_THAT(popups(), ElementsAre(EPopupGameWon, EPopupRate));
    run("back");
    wait(1);
    EXPECT_THAT(popups(), ElementsAre(EPopupGameWon));

    // The request was only dismissed, yet the second win does not repeat it.
    win(3);
    EXPECT_THAT(popups(), ElementsAre(EPopupGameWon));
}

TEST_F(BetweenLevels, AResultThatIsLeftWaitingGetsNoPauseMenu) {
    enter(4);
    tap(pointOf({4, 4}));
    layer().ShowSuccessGameOver(1, 1000, 0, {});
    // The wait is long so that a pause menu set off by idleness would have time to appear.
    wait(125);
    EXPECT_FALSE(shows("Resume"));
}

TEST_F(BetweenLevels, AnAdvertisementFollowsLevelTwoOnceAndEveryLevelAfterTheThirdUnlessSwitchedOff) {
    set("showRating", false);
    // The rows run in order in one game and build on each other: the first answer after level 2
    // uses up its single advertisement, so the next row expects none. Ratings are off, as the one
    // after level 3 would cover the result.
    const struct {
        int level;
        const char* answer;
        const char* switchedOff;
        std::size_t advertisements;
    } results[] = {
        {1, res::kNextBut2, nullptr, 0},      {2, res::kReplayBut, nullptr, 1},
        {2, res::kNextBut2, nullptr, 0},      {3, res::kNextBut2, nullptr, 0},
        {4, res::kNextBut2, nullptr, 1},      {4, res::kCloseButton, nullptr, 1},
        {4, res::kNextBut2, keys::kAdsOn, 0}, {4, res::kNextBut2, "showFullScreen", 0},
    };
    for (const auto& [level, answer, switchedOff, advertisements] : results) {
        SCOPED_TRACE(fmt::format("level {}, {}", level, answer));
        win(level);
        // Switched off only once the result is open, so the setting must be read when the answer
        // is tapped. It is restored below for the rows that follow.
        if (switchedOff) set(switchedOff, false);
        // Drops what entering and winning recorded, so only the answer's own advertisement is
        // counted.
        forgetEvents();
        tap(answer);
        wait(1);
        EXPECT_EQ(events("java", "displayAdmobInterstitial").size(), advertisements);
        if (switchedOff) set(switchedOff, true);
    }
}

}  // namespace
