// Logging in, hearts between friends, their points and the leaderboard, on the sandbox's network.

#include "Engine/Engine.h"
#include "Tests/Support/LevelGame.h"
#include "Utilities/CCLocalizedString.h"
#include "Utilities/Keys.h"
#include "Utilities/ResourceNames.h"
#include "plaza/facebook/Session.h"

using namespace engine;
using plaza::facebook::Session;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Takes a player through login, gifts of hearts and the leaderboard, and checks coins, hearts,
// calls to Java and the pictures shown. The steps build on each other: logIn goes through
// openTitle, which prepares the save before it launches; openMap follows, and from the map
// openHearts or openFirstLevel. logIn only waits and does not check that it succeeded, so the
// offline tests can use it as well. Since checkJni is called in the constructor, it comes before
// the launch in every test.
class Friends : public LevelGame {
protected:
    Friends() { checkJni(); }

    void openTitle() {
        set(keys::kStoryDone, true);
        skipDailyReward();
        run("launch");
        waitForScreen("CCMainMenuScene");
    }

    void logIn() {
        openTitle();
        tap(res::kBtnFconnect);
        wait(2.5);
    }

    void openMap() {
        tap(res::kBtnPlay);
        waitForScreen("CCLevelsScene");
        wait(1.5);
    }

    void openHearts() {
        // The map may show more than one add button; the last one found opens the hearts.
        tap(findAll(res::kAddBtn).back().box.center());
        waitFor(res::kAskButtion);
    }

    void closePanel() {
        run("back");
        wait(1.1);
    }

    /// The button of level 1, on a map that has not been scrolled.
    void openFirstLevel() {
        tap(findAll(res::kLevelSelButton).front().box.center());
        waitFor("Play");
    }

    int hearts() { return getInt(keys::kHearts); }

    bool showsPhotoOf(const std::string& id) {
        return shows(fmt::format("{}/facebook-images/{}.png", files::writablePath(), id));
    }
};

TEST_F(Friends, TheFirstLoginPaysItsBonusAndUploadsTheProgress) {
    set(keys::kHighestLevel, 3);
    set(keys::levelStars(1), 3);
    set(keys::levelStars(2), 1);
    logIn();
    EXPECT_FALSE(shows(res::kBtnFconnect));
    // A new player has 2000 coins, so the bonus is another 2000.
    EXPECT_EQ(getInt(keys::kCoins), 4000);
    // Only stars were saved, and the scores sent follow from them: 5000 for three stars and 2000
    // for one. Level 3 is reached but has no stars, so it is not sent.
    EXPECT_THAT(events("java", "callInsertLevelHighScoreTable"),
                ElementsAre(ValueVector{1, 5000, 3}, ValueVector{2, 2000, 1}));
    EXPECT_EQ(getInt(keys::levelScore(1)), 5000) << "The cloud's answer comes back into the save";
}

TEST_F(Friends, ALoginSurvivesARestartAndItsBonusIsNotPaidAgain) {
    const std::vector<Value> earlier = runEarlier({"launch", "wait 1", "tap 320 114", "wait 3", "get CoinsKey"});
    // The earlier run logs in by tapping fixed coordinates. Its last answer, the coins, proves
    // that the login worked and was paid, without which the test would show nothing.
    ASSERT_EQ(earlier.back()["value"], 4000);

    openTitle();
    // Read straight after the launch, when the saved token is loaded but no session has been
    // opened with it; the wait gives it time for that.
    EXPECT_EQ(Session::getActiveSession()->getState(), Session::CREATED_TOKEN_LOADED);
    wait(2);
    EXPECT_FALSE(shows(res::kBtnFconnect));
    openMap();
    openFirstLevel();
    wait(2);
    EXPECT_EQ(getInt(keys::kCoins), 4000);
}

TEST_F(Friends, AHeartClaimedAtZeroStartsALevel) {
    logIn();
    set(keys::kHearts, 0);
    openMap();
    openFirstLevel();
    // With no heart left, Play leads to the list of gifts instead of the level.
    tap("Play");
    tap("Sample Fox gave you a Heart");
    EXPECT_EQ(hearts(), 1);
    EXPECT_FALSE(shows("Sample Fox gave you a Heart"));
    EXPECT_TRUE(showsPhotoOf("1002"));

    closePanel();
    openFirstLevel();
    tap("Play");
    waitForScreen("CCGameLayer");
    EXPECT_EQ(hearts(), 0);
}

TEST_F(Friends, SendingAndAnsweringCostAHeartEachAndAskingBringsAGift) {
    logIn();
    openMap();
    openHearts();
    tap("Sample Rabbit need a Heart");
    // The row goes only when the request is settled, which may be later than the tap, so the
    // hearts are counted after that: 10 - 1 = 9.
    waitUntil("the ask to be settled", [this] { return !shows("Sample Rabbit need a Heart"); });
    EXPECT_EQ(hearts(), 9);
    tap(res::kSendButtion);
    wait(0.1);
    EXPECT_EQ(hearts(), 8);

    tap(res::kAskButtion);
    closePanel();
    openHearts();
    // The gift that was already there has not been claimed in this test, and the ask has brought a
    // second.
    EXPECT_EQ(findAll("Sample Fox gave you a Heart").size(), 2u);
    EXPECT_EQ(findAll("Sample Panda gave you a Heart").size(), 1u) << "A request is delivered once";
}

TEST_F(Friends, TheirPointsAndTheLeaderboardComeWithTheirPictures) {
    logIn();
    openMap();
    openFirstLevel();
    EXPECT_EQ(findAll(res::kFAvaFrame).size(), 4u);
    for (const char* id : {"1001", "1002", "1003", "1004"}) EXPECT_TRUE(showsPhotoOf(id)) << id;
    run("back");

    tap(res::kRankbutton1l);
    waitFor("Sample Lion");
    // Heights grow upwards, so the greater minY is the higher place in the list.
    EXPECT_GT(find("Sample Lion").box.minY(), find("Sample Fox").box.minY());
    EXPECT_TRUE(showsPhotoOf("1005"));
}

/// Offline, and without a Java side.
class Alone : public Friends, public testing::WithParamInterface<bool> {};
// Each test runs twice, with and without the Java side; the parameter is true when there is one.
INSTANTIATE_TEST_SUITE_P(HasJava, Alone, testing::Bool());

TEST_P(Alone, NoLoginSucceedsAndEverySocialScreenStillOpensAndCloses) {
    useServices(R"({"online": false})");
    // Must be set before logIn, which launches the game.
    options.noJava = !GetParam();
    logIn();
    EXPECT_TRUE(shows(res::kBtnFconnect));
    EXPECT_EQ(getInt(keys::kCoins), 2000);

    openMap();
    openHearts();
    tap(res::kSendButtion);
    tap(res::kAskButtion);
    EXPECT_THAT(findAll("RequestCell"), IsEmpty());
    closePanel();
    // Offline, sending takes no heart, so all ten are left.
    EXPECT_EQ(hearts(), 10);

    tap(res::kRankbutton1l);
    waitFor(CCLocalizedString("Offline"));
    closePanel();

    openFirstLevel();
    EXPECT_EQ(findAll(res::kFAvaFrame).size(), 5u);
    EXPECT_FALSE(shows(res::kInviteFriendsButtion));
    tap("Play");
    waitForScreen("CCGameLayer");
}

}  // namespace
