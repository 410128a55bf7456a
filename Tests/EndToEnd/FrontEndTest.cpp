// From the launch through the title screen to the map, and what happens on the map.

#include <cstdlib>
#include <ctime>
#include <map>

#include "Engine/scene/Director.h"
#include "Gameplay/CCGameLayer.h"
#include "Scenes/CCLevelsScene.h"
#include "Tests/Support/LevelGame.h"
#include "Utilities/CCLocalizedString.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Follows a player from the launch over the title to the map and checks what the save and the
// window then hold. openMap writes the progress into the save, launches, and leaves the daily
// reward unclaimed through arriveOnMap, so the tests start from a free map. placeOf, play and
// winLevel act on level buttons and the board. Tests of elapsed time skip the clock while the map
// is open or replace its scene, without a new launch.
class FrontEnd : public LevelGame {
protected:
    void openTitle() {
        run("launch");
        waitFor("btn-play.png");
    }

    /// Leaves the daily reward for another time.
    void arriveOnMap() {
        waitForScreen("CCLevelsScene");
        if (shows("CCDailyChallenge")) run("back");
        wait(1.5);
    }

    void openMap(int highestLevel = 1) {
        set("storydone", true);
        set("KeyOfLevel", highestLevel);
        openTitle();
        tap("btn-play.png");
        arriveOnMap();
    }

    /// The button of this level, if it is in the window.
    std::optional<Vec2> placeOf(int level) {
        for (const ShownNode& shown : shownNodes()) {
            if (shown.facts["class"] == Value("CCLevelItem") && shown.facts["tag"].asInt() == level) {
                return shown.box.origin;
            }
        }
        return std::nullopt;
    }

    void play(int level) {
        // value() throws if the button is not in the window, which fails the test instead of
        // tapping somewhere else.
        tap(placeOf(level).value());
        tap("Play");
    }

    void winLevel() {
        for (settle(); !layer().hasResult(); settle()) {
            // The last colour still wanted is taken: if 2 and 5 are open, 5 is matched. Yellow is
            // played only when no colour is wanted and the level is still undecided.
            ECandyType wanted = ECandyYellow;
            for (int color = 1; color <= 6; ++color) {
                if (target(static_cast<ECandyType>(color)) > 0) wanted = static_cast<ECandyType>(color);
            }
            // Keeps the loop from going on without moves. It returns from this helper only, so the
            // caller continues with its own checks.
            ASSERT_GT(board()["moves"].asInt(), 0);
            calmBoard();
            matchThree({3, 4}, wanted);
        }
    }

    /// Every height of the window lies on an island, and every animal on the island that it belongs to.
    void expectLandEverywhere() {
        std::map<std::string, Rect> boxes;
        for (const ShownNode& shown : shownNodes()) {
            const std::string picture = shown.facts["picture"].asString();
            // Background names are kept whole. Other names are cut at the first digit from 1 to 4,
            // so numbered pictures share one key and the node found last gives the box.
            boxes[picture.substr(0, picture.starts_with("bg-") ? picture.size() : picture.find_first_of("1234"))] =
                shown.box;
        }
        const Rect first = boxes.at("bg-levelmap-sample1.jpg");
        const Rect second = boxes.at("bg-levelmap-sample2.jpg");
        // The two islands must lie exactly one picture height apart, with neither gap nor overlap.
        // The next two checks see that the lower one reaches the bottom of the window and the
        // upper one its top.
        EXPECT_NEAR(std::abs(first.minY() - second.minY()), first.size.height, 0.1);
        EXPECT_LE(std::min(first.minY(), second.minY()), 0);
        EXPECT_GE(std::max(first.maxY(), second.maxY()), windowSize().height);
        EXPECT_NEAR(boxes.at("p").center().y - first.minY(), 1121, 0.1);
        EXPECT_NEAR(boxes.at("y").center().y - second.minY(), 3200 - first.size.height, 0.1);
    }
};

// The splash and the title

TEST_F(FrontEnd, AFirstRunLeadsIntoLevelOneAndBackToAMapThatShowsItsStars) {
    skipLessons();
    openTitle();
    EXPECT_EQ(getInt("CoinsKey"), 2000);
    EXPECT_EQ(getInt("KeyOfHearts"), 10);
    EXPECT_FALSE(shows("Rate"));

    tap("btn-play.png");
    waitForScreen("CCTutorialLayer");
    tap("Skip");
    arriveOnMap();
    EXPECT_EQ(getInt("SlotMachine"), 1);

    tap(placeOf(2).value());
    EXPECT_THAT(popups(), IsEmpty()) << "level 2 is locked";
    play(1);
    waitForScreen("CCGameLayer");
    EXPECT_EQ(getInt("KeyOfHearts"), 9);
    EXPECT_EQ(get("KeyOfHeartTime").asString().size(), 14u);

    winLevel();
    wait(5);
    ASSERT_THAT(popups(), ElementsAre(EPopupGameWon));
    tap("xbtn.png");
    arriveOnMap();
    EXPECT_GT(getInt("KeyOfLevel1Star"), 0);
    EXPECT_EQ(std::ssize(findAll("star.png")), getInt("KeyOfLevel1Star"));
    // Winning level 1 has unlocked level 2, so two buttons can be played.
    EXPECT_EQ(findAll("levelSelButton.png").size(), 2u);
    // The heart that was taken at the start of the level is back after the win.
    EXPECT_EQ(getInt("KeyOfHearts"), 10);
}

TEST_F(FrontEnd, ARestartKeepsProgressAndSettingsAndMigratesAnOldSaveOnlyOnce) {
    runEarlier({"set CoinsKey 350", "set KeyOfHearts 4", "set KeyOfCurrentScore 12345", "set storydone true",
                "set KeyOfLevel 4", "set KeyOfLevel1Star 3", "set KeyOfLevel2Star 2", "set KeyOfLevel3Star 2", "launch",
                "wait 1", "tap 64 114", "wait 0.1"});
    openTitle();
    EXPECT_TRUE(shows("musicoff.png") && shows("volumeon.png") && shows("Rate"));
    // The earlier launch has already converted the save: 12345 became 1234 by whole division, and
    // 350 coins became 3500. Converting again in this launch would give 123 and 35000.
    EXPECT_EQ(getInt("KeyOfCurrentScore"), 1234);
    EXPECT_EQ(getInt("KeyOfOldScore"), 12345);

    tap("btn-play.png");
    arriveOnMap();
    EXPECT_TRUE(shows("3500") && shows("7"));
    EXPECT_EQ(getInt("KeyOfHearts"), 4);
    EXPECT_EQ(findAll("star.png").size(), 7u);
    // Levels 1 to 4 have room for 12 stars, and 3 + 2 + 2 = 7 are earned, which leaves 5 empty
    // places.
    EXPECT_EQ(findAll("star2.png").size(), 5u);
}

TEST_F(FrontEnd, ANegativeBalanceIsRepairedAndNoJavaSideMeansLoggedOut) {
    options.noJava = true;
    set("GameInstall", true);
    set("CoinsKey", -5);
    openMap();
    EXPECT_TRUE(shows("10000"));
    run("back");
    waitFor("btn-fconnect.png");
}

TEST_F(FrontEnd, TheBackKeyAsksBeforeItQuits) {
    openTitle();
    run("back");
    EXPECT_THAT(popups(), ElementsAre(EPopupYesNo));
    run("back");
    wait(1);
    EXPECT_THAT(popups(), IsEmpty());

    run("back");
    tap("No");
    wait(1);
    EXPECT_FALSE(director::hasEnded());
    run("back");
    tap("Yes");
    EXPECT_TRUE(director::hasEnded());
}

// The path

class MapAtLevel : public FrontEnd, public testing::WithParamInterface<int> {};

TEST_P(MapAtLevel, ShowsTheCurrentLevelAndNoGapHoweverItIsDragged) {
    openMap(GetParam());
    // There is no button 401 here, so a player who has passed level 400 finds the map at 400.
    const Vec2 current = placeOf(std::min(GetParam(), 400)).value();
    // The current level stands at 40 percent of the height, 1136 * 0.4 = 454.4, except level 1 at
    // the start of the path, which lies lower.
    EXPECT_NEAR(current.y, GetParam() == 1 ? 290 : 1136 * 0.4, 0.1);
    EXPECT_LT(findAll("levelSelButton.png").size() + findAll("levelDisabled.png").size(), 14u);

    // Along the right edge, where no button takes the touch; each stroke is a single step.
    for (const int direction : {-1, 1, 1, -1}) {
        for (int stroke = 0; stroke < 4; ++stroke) {
            // A stroke covers 900 units, between 118 and 1018. Four go one way, eight the other
            // and four back again, so the map is tried on both sides of where it opened.
            run("down 636 {}", 568 - direction * 450);
            run("move 636 {}", 568 + direction * 450);
            // Checked while the finger is still down, so a gap during the drag itself is caught.
            expectLandEverywhere();
            run("up 636 {}", 568 + direction * 450);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, MapAtLevel, testing::Values(1, 25, 26, 137, 400, 401), testing::PrintToStringParamName());

TEST_F(FrontEnd, AMissingLevelGivesAMessageAndCostsNoHeart) {
    set("TotalLevelsLoaded", 401);
    openMap(401);
    // With 401 levels counted as loaded the path does have a button 401, but there is no level
    // behind it.
    tap(placeOf(401).value());
    waitFor(CCLocalizedString("LevelUnavailable"));
    tap("Ok");
    wait(1);
    EXPECT_THAT(popups(), IsEmpty());
    EXPECT_EQ(getInt("KeyOfHearts"), 10);
}

TEST_F(FrontEnd, LevelCountsFarBeyondAnyMapLeaveTheTitleAndTheMapResponsive) {
    useServices(R"({"remote": {"total_number_of_levels": 2000000000}})");
    set("TotalLevelsLoaded", 2'000'000'000);  // As a save from before the cloud's answers were checked may hold.
    openMap(2'000'000'000);
    // Both the loaded count and the player's level are two billion, and the map cuts them to
    // 10'000.
    EXPECT_TRUE(placeOf(10'000).has_value()) << "the last level that a map holds is the current one";
    EXPECT_THAT(events("java", "downloadFileTo"), IsEmpty());
}

// Hearts

TEST_F(FrontEnd, HeartsRefillAcrossAClockJumpFromAnEmptyStamp) {
    set("KeyOfHearts", 3);
    openMap();
    // Hearts come every 30 minutes: 165 minutes give 5, which makes 3 + 5 = 8, and the 15 minutes
    // left over count towards the next.
    run("skip {}", 2 * 3600 + 45 * 60);
    waitFor("8 15:00");
    waitFor("8 14:59");
    run("skip {}", 5 * 3600);
    // Five hours would be worth ten hearts, but the refill stops at 10.
    waitFor("10 MAX");
    EXPECT_EQ(getInt("KeyOfHearts"), 10);
}

TEST_F(FrontEnd, TheChangeToSummerTimeNeitherGivesHeartsNorStretchesTheOffer) {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    // Local time follows the new TZ only after tzset, and both must come before the game starts.
    tzset();
    options.now = 1'774'745'400;  // 29 March 2026, 01:50: ten minutes before the clocks go forward.
    set("KeyOfHearts", 3);
    openMap();

    run("skip {}", 20 * 60);
    // Twenty minutes have passed although the wall clock moved on by eighty. Counting the extra
    // hour would have given two hearts more.
    waitFor("3 09:50");
    run("skip {}", 10 * 60);
    waitFor("4 30:00");

    run("skip {}", 22 * 3600);
    // The badge is still there 22 and a half hours after the opening and gone after 24 and a half,
    // so the offer ends in between. One that was an hour too long would still be shown at the
    // second check.
    wait(3);
    EXPECT_TRUE(shows("notif.png")) << "the timed gift's badge, half an hour before its end";
    run("skip {}", 2 * 3600);
    wait(3);
    EXPECT_FALSE(shows("notif.png"));
}

TEST_F(FrontEnd, AHeartThatArrivesWhileTheMapIsOpenIsShownKeptAndSpent) {
    set("KeyOfHearts", 0);
    openMap();
    play(1);
    waitFor("RequestScene");
    // Play without a heart must not take the count below zero.
    EXPECT_EQ(getInt("KeyOfHearts"), 0);
    run("back");

    set("KeyOfHearts", 12);
    wait(1.5);
    // The limit of 10 holds for the refill only: 12 hearts are shown as they are, and starting a
    // level takes one of them.
    EXPECT_TRUE(shows("12 MAX"));
    play(1);
    waitForScreen("CCGameLayer");
    EXPECT_EQ(getInt("KeyOfHearts"), 11);
}

// Rewards

TEST_F(FrontEnd, AGiftPointPaysOnceItIsPassedAndOnlyOnce) {
    openMap(6);
    // The gift has no level button of its own; it lies 60 to the left of level 6 and 120 below it.
    const Vec2 gift = placeOf(6).value() + Vec2{300 - 360, 705 - 825};
    tap(gift);
    tap("Open");
    wait(5);
    // The gift is worth 100 coins on top of the first 2000.
    EXPECT_EQ(getInt("CoinsKey"), 2100);
    EXPECT_TRUE(shows("2100"));

    tap(gift);
    EXPECT_THAT(popups(), IsEmpty());

    drag({636, 1000}, {636, 200});
    drag({636, 1000}, {636, 200});
    tap("ico-questionmark.png");
    EXPECT_THAT(popups(), IsEmpty()) << "the next gift is still ahead";
}

TEST_F(FrontEnd, AWatchedVideoPaysAndDoesNotDisplaceAnUnopenedReward) {
    openMap();
    set("KeyOfRewardReceivedType", "KeyOfCandySwap");
    set("KeyOfRewardReceivedCount", 2);
    const int swaps = getInt("KeyOfCandySwap");
    // A reward still waiting in the save is offered first and gives its 2 swaps. Only the second
    // tap below leads to the payment for a video, 300 coins.
    tap("video_button.png");
    tap("Open");
    wait(5);
    EXPECT_EQ(getInt("KeyOfCandySwap"), swaps + 2);

    tap("video_button.png");
    tap("Collect");
    wait(5);
    EXPECT_EQ(getInt("CoinsKey"), 2300);
    EXPECT_FALSE(shows("SpinnerCover"));
}

TEST_F(FrontEnd, AVideoThatIsNotReadyOnlyLiftsTheCover) {
    useServices(R"({"video": "not-ready"})");
    openMap();
    tap("video_button.png");
    wait(5);
    EXPECT_EQ(events("java", "loadRewardedAd").size(), 1u);
    // The cover must go although no video was shown, or the map would stay blocked.
    EXPECT_FALSE(shows("SpinnerCover"));
    EXPECT_THAT(popups(), IsEmpty());
    EXPECT_EQ(getInt("CoinsKey"), 2000);
}

TEST_F(FrontEnd, TheWheelOpensAfterLevelTwentyAndItsTutorialShowsOnce) {
    set("firstDate", "13002026");
    set("KeyOfDailyChallengePreviousDay", 1);
    openMap(20);
    tap("slotmachine.png");
    waitFor("Locked!!!");

    set("KeyOfLevel", 21);
    for (const bool isFirstVisit : {true, false}) {
        // Building the scene again stands for another visit to the map within the same session.
        director::replaceScene(CCLevelsScene::GetScene());
        wait(0.1);
        EXPECT_EQ(shows(CCLocalizedString("FreeSpin")), isFirstVisit);
        tap("slotmachine.png");
        waitFor("SlotMachine");
        EXPECT_FALSE(shows(CCLocalizedString("FreeSpin")));
    }
}

TEST_F(FrontEnd, DaysBringFreeSpinsAndTheOfferComesEveryOtherDay) {
    openMap(21);
    // The visits come 23, 30, 80, 80 and 80 hours after the start. At 80 hours three days are
    // over, but a visit grants the spin of one day only, so the count goes to 2, then to 3 on the
    // next visit, and stays there.
    const struct {
        int hoursLater, spinsGranted, offerNumber;
        bool isOnOffer;
    } visits[] = {{23, 0, 0, true}, {7, 1, 0, false}, {50, 2, 1, true}, {0, 3, 1, true}, {0, 3, 1, true}};

    for (const auto& visit : visits) {
        run("skip {}", visit.hoursLater * 3600);
        director::replaceScene(CCLevelsScene::GetScene());
        wait(0.1);
        EXPECT_EQ(getInt("SlotMachinePreviousDay"), visit.spinsGranted);
        // Unused spins do not add up: there is one, however many days have been granted.
        EXPECT_EQ(getInt("SlotMachine"), 1);
        EXPECT_EQ(getInt("KeyOfIAPOfferDisplay"), visit.offerNumber);
        // One time panel is on the map even without an offer, so only a second one is a sign of
        // it.
        EXPECT_EQ(findAll("timePanel.png").size() > 1, visit.isOnOffer);
    }
}

}  // namespace
