/*
 * Feeds answers from servers, cloud and login into the game manager as JSON text and checks what
 * ends up in the store, in the file of friends' scores and in the calls to the Java side. Values
 * from outside are filtered on the way in: wrong kinds are skipped, level numbers have a limit,
 * and a player's own records can only rise. After a login the flow turns round, and the stored
 * progress is uploaded once the cloud user is signed in.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Engine/Engine.h"
#include "Engine/java/Java.h"
#include "Platform/FirebaseBridge.h"
#include "Tests/Support/JavaSandbox.h"
#include "Utilities/CCGameUtils.h"
#include "Utilities/Keys.h"
#include "plaza/facebook/Facebook.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::TestWithParam;
using testing::Values;

namespace {

CCGameUtils& utils() {
    return *CCGameUtils::sharedManager();
}

std::string row(std::string_view user, int level, int points, int stars) {
    // The doubled braces are how fmt writes a single one, so the result is a plain JSON object.
    return fmt::format(R"({{"fbId":"{}","currentLevel":{},"levelPoints":{},"levelStars":{}}})", user, level, points,
                       stars);
}

void receive(const std::vector<std::string>& rows) {
    // Wraps the rows in a JSON list, the form in which one answer carries several records.
    utils().UserScoreOfFbID(fmt::format("[{}]", fmt::join(rows, ",")));
}

/// Each record of the file as "user level points stars".
std::vector<std::string> savedScores() {
    std::vector<std::string> lines;
    const Value file = plist::read("FriendsScore.plist");
    // The file nests user, then level, then record. A missing file gives no lines, which the tests
    // use to see that nothing was written.
    for (const auto& [user, levels] : file.asMap()) {
        for (const auto& [level, record] : levels.asMap()) {
            lines.push_back(fmt::format("{} {} {} {}", user, level, record["levelPoints"].asString(),
                                        record["levelStars"].asString()));
        }
    }
    return lines;
}

}  // namespace

TEST(FriendsScores, AreSavedByUserAndLevelAndRewrittenOnlyForNews) {
    Sandbox sandbox;
    receive({row("ann", 5, 100, 1), row("bob", 5, 200, 2), row("ann", 7, 300, 3)});
    EXPECT_THAT(savedScores(), ElementsAre("ann 5 100 1", "ann 7 300 3", "bob 5 200 2"));

    // With the file deleted, any write would bring it back. Fewer points and an equal record are
    // no news, so it has to stay away.
    std::filesystem::remove(sandbox.path() / "FriendsScore.plist");
    receive({row("ann", 5, 99, 1), row("ann", 7, 300, 3)});
    EXPECT_THAT(savedScores(), IsEmpty());

    receive({row("bob", 5, 250, 3)});
    // One better record rewrites the whole file, and the records of "ann", deleted with the old
    // file, come back from memory.
    EXPECT_THAT(savedScores(), ElementsAre("ann 5 100 1", "ann 7 300 3", "bob 5 250 3"));
}

TEST(FriendsScores, MalformedAnswersAndRecordsAreSkippedAndAnOddFileIsMended) {
    Sandbox sandbox;
    // The file holds a text where the levels of "ann" should be. Unusable answers must leave even
    // that untouched.
    plist::write(files::writablePath() + "FriendsScore.plist", ValueMap{{"ann", "no dictionary"}});
    for (const char* answer : {"", "{}", "[", "[]", "[1,null]"}) utils().UserScoreOfFbID(answer);
    EXPECT_EQ(*utils().getFriendsScoreDictionary(), (ValueMap{{"ann", "no dictionary"}}));

    receive({R"({"fbId":"bob","currentLevel":1,"levelPoints":1})",
             R"({"fbId":"bob","currentLevel":"1","levelPoints":1,"levelStars":1})", row("ann", 2, 50, 1)});
    // The first record lacks its stars and the second has its level as a string, so both are
    // skipped. The third is good and replaces the odd text with a proper dictionary.
    EXPECT_THAT(savedScores(), ElementsAre("ann 2 50 1"));
}

TEST(FriendsScores, ThePlayersOwnRecordsRaiseTheProgressOnlyWhileLoggedIn) {
    using namespace plaza::facebook;
    Sandbox sandbox;
    // Saving the user's details is not a login. The id is known from here on, but the records
    // count for the player only once a session exists.
    Facebook::getInstance()->saveUserDetail(GraphUser::create(ValueMap{{"id", "me"}}));
    // Sets the starting progress through the same entry point that a cloud answer uses: highest
    // level 10, and 3900 points with 2 stars on level 12.
    CCGameUtils::onKeyValueQuery(R"({"KeyOfLevel": 10, "KeyOfLevel12Score": 3900, "KeyOfLevel12Star": 2})", "");
    const auto progress = [] {
        return std::vector{store::getInt(keys::kHighestLevel), store::getInt(keys::levelScore(12)),
                           store::getInt(keys::levelStars(12))};
    };

    receive({row("me", 12, 4100, 3)});
    EXPECT_THAT(progress(), ElementsAre(10, 3900, 2)) << "there is no session";

    Session::initActiveSession(Session::CREATED_TOKEN_LOADED, "app", {});
    receive({row("me", 12, 4100, 3), row("ann", 50, 9000, 3)});
    // Level 12 now is the highest as well. The row of "ann" for level 50 belongs to a friend and
    // must not move it.
    EXPECT_THAT(progress(), ElementsAre(12, 4100, 3));
    // Neither a weaker result on the same level nor a record for a lower level may take anything
    // back.
    receive({row("me", 12, 100, 1), row("me", 3, 100, 1)});
    EXPECT_THAT(progress(), ElementsAre(12, 4100, 3));
    EXPECT_THAT(sandbox.problems(), IsEmpty());
}

TEST(CloudAnswers, TheScoreTableRowRestoresEverythingButTheCoins) {
    Sandbox sandbox;
    store::set(keys::kCoins, 10);
    utils().ScoreTableData(R"({"CoinsKey": 99, "KeyOfCandySwap": 4, "flag": true, "ratio": 2.5, "list": [1]})");
    // The row says 99, but the coins on the device win over the cloud.
    EXPECT_EQ(store::getInt(keys::kCoins), 10);
    EXPECT_EQ(store::getInt(keys::kSwaps), 4);
    EXPECT_EQ(store::get("flag"), Value(true));
    // Whole numbers and booleans are stored, while a real number and a list are left out.
    EXPECT_TRUE(store::get("ratio").isNull() && store::get("list").isNull());
}

TEST(CloudAnswers, LevelCountsBeyondAnyMapAreNotTakenFromAnyAnswer) {
    using namespace plaza::facebook;
    Sandbox sandbox;
    Facebook::getInstance()->saveUserDetail(GraphUser::create(ValueMap{{"id", "me"}}));
    // The third answer is the player's own score row, which is ignored without a session and would
    // then never reach the level check.
    Session::initActiveSession(Session::CREATED_TOKEN_LOADED, "app", {});
    const std::vector<std::function<void()>> answers{
        [] {
            utils().ScoreTableData(R"({"KeyOfLevel": 20000, "TotalLevelsLoaded": 2000000000, "KeyOfCandySwap": 4})");
        },
        [] { CCGameUtils::onKeyValueQuery(R"({"KeyOfLevel": 0, "TotalLevelsLoaded": -5, "KeyOfCandySwap": 4})", ""); },
        [] { receive({row("me", 20000, 4100, 3)}); },
    };
    for (const auto& answer : answers) {
        // Set again for each answer, so that one wrongly accepted value cannot hide behind the
        // next.
        store::set(keys::kHighestLevel, 7);
        testing::internal::CaptureStderr();
        answer();
        // The refused level is named in the log, and the highest level keeps its 7. The zero and
        // the negative count are refused just like the huge ones.
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("KeyOfLevel of"));
        EXPECT_EQ(store::getInt(keys::kHighestLevel), 7);
        EXPECT_TRUE(store::get(keys::kLevelCount).isNull());
    }
    EXPECT_EQ(store::getInt(keys::kSwaps), 4) << "the sane values of an answer are still taken";
}

TEST(CloudAnswers, TheOwnTopScoreOnlyRaisesPointsAndTime) {
    Sandbox sandbox;
    utils().MyHighScore(R"({"points": 900, "totalDurationPlayed": 3, "name": "Ann", "numberOfAttempts": 2})");
    utils().MyHighScore(R"({"points": 800, "totalDurationPlayed": 2})");
    EXPECT_EQ(store::getInt(keys::kTotalScore), 900);
    // The answer counts in minutes and the store in seconds, so 3 becomes 180. The later 2 would
    // be 120 and is ignored, as are the 800 points.
    EXPECT_EQ(store::get(keys::kSecondsPlayed), Value(180.f));
    EXPECT_EQ(store::getString("name"), "Ann");
    EXPECT_TRUE(store::get("numberOfAttempts").isNull());
}

class GlobalValues : public TestWithParam<std::string> {};
INSTANTIATE_TEST_SUITE_P(Country, GlobalValues, Values("IN", "US"));

TEST_P(GlobalValues, AreStoredUnlessADelegateAskedAndStartTheContestInOneCountryOnly) {
    // The raw string is interrupted to put the country in, so the whole set of values is the same
    // for both runs but for that one field.
    JavaSandbox sandbox(R"({"globalValues": {"isTelvaroContest": true, "count": 5, "ratio": 2.5}, "country": ")" +
                        GetParam() + "\"}");
    CCFirebaseDelegate delegate;
    FirebaseBridge::getGlobalValues(&delegate);
    JavaSandbox::settle();
    // When a delegate asks, the values are not written to the store; the same request without one
    // writes them.
    EXPECT_TRUE(store::get("count").isNull());

    FirebaseBridge::getGlobalValues(nullptr);
    JavaSandbox::settle();
    EXPECT_EQ(store::get("count"), Value(5));
    EXPECT_TRUE(store::get("ratio").isNull());
    // Both countries receive the contest flag as true, so only the country decides the stored
    // mode.
    EXPECT_EQ(store::get(keys::kContestMode), Value(GetParam() == "IN"));
}

TEST(FirstLogin, PaysTheBonusOnceAndUploadsTheProgressOnceTheCloudUserIsSignedIn) {
    JavaSandbox sandbox;
    CCGameUtils::onKeyValueQuery(R"({"KeyOfFacebookBonusCoins": 500, "KeyOfLevel": 4, "KeyOfCurrentScore": 7000,
        "KeyOfLevel1Star": 1, "KeyOfLevel2Star": 3, "KeyOfLevel3Star": 2, "KeyOfLevel3Score": 4100,
        "KeyOfHorizontalLineCrush": 1, "KeyOfVerticalLineCrush": 2, "KeyOfCandySwap": 3, "KeyOfCandyCrush": 4})",
                                 "");
    CCGameUtils::ProcessFacebookLoginBonus();
    // A second call while the first still waits must not lead to a second set of uploads.
    CCGameUtils::ProcessFacebookLoginBonus();
    Sandbox::run(2.5);
    // With nobody signed in, the game only keeps asking and uploads nothing.
    EXPECT_THAT(takeJavaCalls(sandbox), ElementsAre("isUserLoggedInFirebase[]", "isUserLoggedInFirebase[]"));

    java::call("com/pallorix/vantorel/sandbox/Cloud", "signIn", "me", "Me");
    // Drops what was recorded so far, so the comparison below starts after the sign-in.
    sandbox.events.clear();
    Sandbox::run(3);
    // Levels 1 and 2 have stars but no stored points, so points are made up from the stars: 2000
    // for one and 5000 for three. Level 3 sends its own 4100, and level 4, without stars, is not
    // sent. The level rows go first, then the overall row and the contest.
    EXPECT_THAT(takeJavaCalls(sandbox),
                ElementsAre("isUserLoggedInFirebase[]", "callInsertLevelHighScoreTable[1,2000,1]",
                            "callInsertLevelHighScoreTable[2,5000,3]", "callInsertLevelHighScoreTable[3,4100,2]",
                            "callInsertScoreTable[4,2500,1,2,3,4,0]",
                            R"(callInsertContest["globalContestID",7000,24,0])", "postArcadeScore[7000]"));
    // The 24 sent with the contest are minutes, stored here as 24 * 60 seconds.
    EXPECT_EQ(store::get(keys::kSecondsPlayed), Value(1440.f));
}

TEST(FirstLogin, UploadsNoMoreLevelsThanAnyMapHoldsWhateverTheSaveSays) {
    JavaSandbox sandbox;
    store::set(keys::kHighestLevel, 2'000'000'000);  // As a save from before the answers were checked may hold.
    // These two lie on either side of the upload limit. The first is sent with 3000 points, the
    // value for two stars without a stored score, and the second must not be sent.
    store::set(keys::levelStars(10'000), 2);
    store::set(keys::levelStars(10'001), 2);
    CCGameUtils::ProcessFacebookLoginBonus();
    java::call("com/pallorix/vantorel/sandbox/Cloud", "signIn", "me", "Me");
    // Has to be enough time for the whole upload, so a loop that ran to the stored highest level
    // would show here as well.
    Sandbox::run(1.5);
    const std::vector<std::string> calls = takeJavaCalls(sandbox);
    EXPECT_THAT(calls, testing::Contains("callInsertLevelHighScoreTable[10000,3000,2]"));
    EXPECT_THAT(calls, testing::Not(testing::Contains(testing::HasSubstr("[10001,"))));
}
