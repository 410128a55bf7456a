// The daily reward, the two challenges and the missions pop-up, reached from the map.

#include "Challenges/ChallengeTables.h"
#include "Tests/Support/LevelGame.h"
#include "Utilities/PowerUps.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Plays the daily reward, the level and star challenges and the offers from the map, moving the
// game's clock and then reading the save. launch passes over the story and the tours and opens the
// map; returnAfter leaves it, shifts the clock and enters again, so that the reward is judged anew
// for the new day. Claims go through doubleTap, whose result tells whether coins were paid once,
// twice or not at all.
constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;

class Challenges : public LevelGame {
protected:
    void launch() {
        set(keys::kStoryDone, true);
        for (const char* tour :
             {"KeyOFTutorialFreeSpin", "KeyOFTutorialLevelChallenge", "KeyOFTutorialStarChallenge"}) {
            set(tour, true);
        }
        run("launch");
        openMap();
    }

    void openMap() {
        waitForScreen("CCMainMenuScene");
        tap(res::kBtnPlay);
        waitForScreen("CCLevelsScene");
        wait(0.5);
    }

    /// Leaves the map and comes back this much later.
    void returnAfter(int seconds) {
        run("native com/pallorix/vantorel/Marvintel quitGame []");
        run("skip {}", seconds);
        openMap();
    }

    /// Taps twice in a row, as an eager player does, and returns the coins that this brought.
    int doubleTap(const std::string& name) {
        waitFor(name);
        const int before = getInt(keys::kCoins);
        // The place is kept because the first tap may remove the button, and the second must still
        // land there. A reward paid twice would show as double the difference.
        const Vec2 place = find(name).box.center();
        tap(place);
        tap(place);
        return getInt(keys::kCoins) - before;
    }

    void closePanel() {
        run("back");
        wait(1.1);
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_EQ(screenName(), "CCLevelsScene");
    }

    std::vector<int> rowStates() {
        std::vector<int> states;
        for (int row = 0; row < 3; ++row) {
            const Value state = get(fmt::format("KeyOfLevelChallengeDay{}", row));
            // A row with no saved state gives -1. As the level row test shows, 0 is running, 1 is
            // claimed and 2 is expired.
            states.push_back(state.isNull() ? -1 : state.asInt());
        }
        return states;
    }
};

TEST_F(Challenges, EveryDayOffersOneRewardAndAGapOrTheSeventhDayStartsOver) {
    launch();
    run("back");
    returnAfter(kHour);
    ASSERT_TRUE(shows("CCDailyChallenge")) << "A reward that was closed unclaimed is offered again";

    std::vector<int> coins;
    for (int day = 1; day <= 16; ++day) {
        // The map is entered on day 11 but nothing is claimed, which breaks the streak, so day 12
        // pays 200 again.
        const bool staysAway = day == 11;
        if (!staysAway) {
            coins.push_back(doubleTap("REWARD"));
            returnAfter(60);
            EXPECT_FALSE(shows("CCDailyChallenge")) << "Day " << day;
        }
        // Unlocked after the claim of day 7, so the second day of the first round still pays 2000
        // coins. In the later rounds, on days 9 and 13, a swap takes their place, which gives the
        // two zeros in the list and the 2 swaps at the end.
        if (day == 7) set(findPowerUp(EPowerItemCandySwap)->unlockedKey, true);
        returnAfter(kDay);
    }
    EXPECT_THAT(coins, ElementsAre(200, 2000, 3000, 4000, 5000, 6000, 5000, 200, 0, 3000, 200, 0, 3000, 4000, 5000));
    EXPECT_EQ(getInt(keys::kSwaps), 2);

    // The loop has ended on day 17, so this is day 15, earlier than the last claim on day 16.
    returnAfter(-2 * kDay);
    EXPECT_FALSE(shows("CCDailyChallenge")) << "Setting the clock back brings no second reward";
}

TEST_F(Challenges, MovingTheClockPaysOnlyTheDaysAfterTheLastClaim) {
    launch();
    const int start = getInt(keys::kCoins);
    EXPECT_EQ(doubleTap("REWARD"), 200);

    // Each move is from the one before, and the coins are what the day then offers; 0 for no reward at all.
    const std::pair<int, int> moves[]{
        {-3 * kDay, 0},  {3 * kDay, 0},  {kHour, 0},       {5 * kDay, 200}, {-5 * kDay, 0},
        {-10 * kDay, 0}, {14 * kDay, 0}, {2 * kDay, 2000}, {-kDay, 0},      {2 * kDay, 3000},
    };
    // Counted from the first claim, the moves reach days -3, 0, 0, 5, 0, -10, 4, 6, 5 and 7. Day 5
    // follows a gap and pays 200 again. Day 4 lies before that claim and pays nothing, while 6 and
    // 7 continue the streak with 2000 and 3000, although the clock was set back in between.
    int day = 0;
    for (const auto& [seconds, coins] : moves) {
        // Integer division drops the move of one hour: 3600 / 86400 is 0.
        day += seconds / kDay;
        returnAfter(seconds);
        ASSERT_EQ(shows("CCDailyChallenge"), coins > 0) << day << " days from the first claim";
        if (coins > 0) {
            EXPECT_EQ(doubleTap("REWARD"), coins) << day << " days from the first claim";
        }
    }
    EXPECT_EQ(getInt(keys::kCoins), start + 200 + 200 + 2000 + 3000);
}

TEST_F(Challenges, ASaveWithoutTheClaimDateKeepsTheDayItClaimed) {
    // Day 3 of a streak that began two days before the game's clock, so claimed today.
    set("firstDate", "11002026");
    set("KeyOfDailyChallengePreviousDay", 3);
    launch();
    EXPECT_FALSE(shows("CCDailyChallenge"));
    returnAfter(-6 * kDay);
    EXPECT_FALSE(shows("CCDailyChallenge"));
    // Six days back and seven forward lead to the day after the claim, so the streak goes on with
    // its fourth reward.
    returnAfter(7 * kDay);
    EXPECT_EQ(doubleTap("REWARD"), 4000);
}

TEST_F(Challenges, ALevelRowRunsExpiresIsRestartedAndIsClaimed) {
    skipDailyReward();
    const LevelChallengeRow first = challengeTables::levelRows().at(0);
    launch();
    run("skip {}", kHour);
    tap(res::kCookieChallenge);
    // One hour has been skipped since the launch, so a little under 23 hours remain, and the 23
    // hours skipped next run them out.
    waitUntil("the countdown", [this] { return shows("22:59:57"); });
    EXPECT_THAT(rowStates(), ElementsAre(0, -1, -1));

    run("skip {}", 23 * kHour);
    waitFor("Retry");
    // The second and third rows had no state before, yet they expire together with the first.
    EXPECT_THAT(rowStates(), ElementsAre(2, 2, 2));

    // Looked up once, because after the restart the first "Retry" found may belong to another row.
    const Vec2 firstButton = findAll("Retry").front().box.center();
    set(keys::kCoins, 999);
    tap(firstButton);
    EXPECT_THAT(rowStates(), ElementsAre(2, 2, 2));
    set(keys::kCoins, 2000);
    tap(firstButton);
    tap(firstButton);
    // A restart costs 1000: it was refused at 999, and from 2000 the second tap took nothing more.
    EXPECT_EQ(getInt(keys::kCoins), 1000);
    EXPECT_THAT(rowStates(), ElementsAre(0, 2, 2));
    closePanel();

    set(keys::kHighestLevel, first.level);
    tap(res::kCookieChallenge);
    EXPECT_EQ(doubleTap("REWARD"), first.coins);
    EXPECT_EQ(getInt(findPowerUp(first.power)->countKey), 1);
    EXPECT_THAT(rowStates(), ElementsAre(1, 2, 2));
}

TEST_F(Challenges, StarMilestonesPayOnceEachAndNeverStartOver) {
    skipDailyReward();
    for (int level = 1; level <= keys::kPackagedLevelCount; ++level) set(keys::levelStars(level), 3);
    launch();

    for (const StarMilestone& milestone : challengeTables::starMilestones()) {
        // A milestone pays either coins or a power-up, so the matching counter is compared here
        // and the coins returned by doubleTap are ignored.
        const char* key = milestone.power == EPowerItemNone ? keys::kCoins : findPowerUp(milestone.power)->countKey;
        const int before = getInt(key);
        tap(res::kStarChallenge);
        doubleTap("Reward");
        EXPECT_EQ(getInt(key) - before, milestone.amount) << milestone.stars;
        closePanel();
    }
    tap(res::kStarChallenge);
    waitFor("Well done!");
    EXPECT_FALSE(shows("Reward"));
    EXPECT_EQ(getInt("KeyOfStarCompleted"), 1200);
}

TEST_F(Challenges, AnOfferPaysOnceAndAnInvitationOnlyThroughTheSocialNetwork) {
    skipDailyReward();
    launch();
    set(keys::kTotalScore, 4321);
    tap(res::kRankbutton1l);
    waitFor("Leaderboard");
    EXPECT_TRUE(shows("My score: 4321"));
    EXPECT_TRUE(shows("Sample Lion")) << "The leaderboard is filled also for a player who never logged in";
    waitUntil("a player's picture",
              [this] { return std::filesystem::exists(dataFolder.path() / "facebook-images/1005.png"); });
    EXPECT_FALSE(shows(res::kRankplay));

    tap(res::kRankbutton2a);
    waitFor("Offers");
    EXPECT_FALSE(shows(res::kRankbutton2a)) << "The chosen tab's button is lit";
    // The first button is the invitation, which calls the Java side and leaves the coins alone;
    // the second is an offer that pays by itself.
    const std::vector<ShownNode> buttons = findAll("Free");
    tap(buttons.at(0).box.center());
    EXPECT_EQ(events("java", "loadFirebaseInvite").size(), 1u);
    EXPECT_EQ(getInt(keys::kCoins), 2000);
    tap(buttons.at(1).box.center());
    tap(buttons.at(1).box.center());
    // Both taps open the page, but only one of them adds coins.
    EXPECT_EQ(events("java", "openWebURL").size(), 2u);
    EXPECT_EQ(getInt(keys::kCoins), 2000 + challengeTables::offerTasks().at(1).coins);

    closePanel();
    tap(res::kRankbutton1a);
    waitFor("Claimed");
}

TEST_F(Challenges, InContestModePlayClosesTheMissionsAndOfflineNoOfferPays) {
    useServices(R"({"online": false})");
    skipDailyReward();
    launch();
    set(keys::kContestMode, true);
    tap(res::kRankbutton1a);
    waitFor("Offers");
    tap(findAll("Free").at(1).box.center());
    // The same button pays in the test above, where the network is there.
    EXPECT_EQ(getInt(keys::kCoins), 2000);

    tap(res::kRankbutton2l);
    waitFor("Leaderboard");
    EXPECT_THAT(events("java", "topScoresFromLeaderboard"), ElementsAre(ValueVector{10, true}));
    tap(res::kRankplay);
    wait(0.6);
    EXPECT_THAT(findAll("MissionScene"), IsEmpty());
}

}  // namespace
