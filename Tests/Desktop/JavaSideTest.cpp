/*
 * Exercises the bridge between the game's C++ code and its Java side in both directions. Calls go
 * out through the bridge classes or java::call, and answers wait until JavaSandbox::settle
 * delivers them as events, stored values or notices. A test therefore makes its requests first,
 * settles, and only then looks at the results. The JSON given to a JavaSandbox chooses how the
 * services behave, for example offline or with failing purchases. The last test covers the loading
 * of such a services file by itself.
 */
#include "Desktop/JavaSide.h"

#include <gmock/gmock.h>

#include "Desktop/Services.h"
#include "Engine/Engine.h"
#include "Engine/java/Java.h"
#include "Platform/Android.h"
#include "Platform/AndroidInfo.h"
#include "Platform/FirebaseBridge.h"
#include "Platform/InAppBridge.h"
#include "Platform/Share.h"
#include "Tests/Support/JavaSandbox.h"
#include "Tests/Support/ScriptedServer.h"
#include "Utilities/CCGameUtils.h"
#include "Utilities/Keys.h"
#include "plaza/utils/JsonUtils.h"

using namespace engine;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;
using testing::ResultOf;
using testing::SizeIs;
using testing::TestWithParam;
using testing::UnorderedElementsAre;
using testing::Values;
using namespace std::string_literals;
using plaza::utils::JsonUtils;

namespace {

constexpr char kCloudService[] = "com/ostrevo/Game/Firebase/FirebaseDatabaseService";

void signIn(const char* id, const char* name) {
    java::call("com/pallorix/vantorel/sandbox/Cloud", "signIn", id, name);
}

/// Delivers the Java side's answers and returns the data of each event of this name that they fire.
ValueVector answersTo(const char* eventName) {
    // The listener fills this vector by reference, so it is removed before the function returns.
    // Requests have to be made beforehand, because settling is what delivers their answers while
    // the listener is in place.
    ValueVector heard;
    director::replaceScene(Scene::create());
    Sandbox::run();
    Node* ear = director::runningScene()->add(Node::create(), {});
    ear->listenFor(eventName, [&](const CustomEvent& event) { heard.push_back(event.data); });
    JavaSandbox::settle();
    ear->removeFromParent();
    return heard;
}

}  // namespace

TEST(JavaSide, WithoutItsJarTheGameIsToldOfflineAndCallsAreStillTraced) {
    Sandbox sandbox;
    testing::internal::CaptureStderr();
    // Start fails, but the calls below remain usable and return the neutral value of their type:
    // false, an empty text or 0.
    EXPECT_FALSE(javaSide::start({sandbox.path(), sandbox.path()}));
    EXPECT_FALSE(Android::isOnline());
    EXPECT_EQ(Android::getCurrentCountry(), "");
    EXPECT_EQ(AndroidInfo::screenSizeInches(), 0);
    EXPECT_EQ(FirebaseBridge::getFirebaseIntValue("key"), 0);
    JavaSandbox::settle();
    EXPECT_THAT(javaSide::takeNotices(), IsEmpty());
    javaSide::stop();

    // The pattern has to match the whole output and allows one line break, so the missing jar is
    // reported once and not again for each call.
    EXPECT_THAT(testing::internal::GetCapturedStderr(), MatchesRegex("[^\n]*vantorel.jar is missing[^\n]*\n"));
    EXPECT_THAT(takeJavaCalls(sandbox), Contains(R"(getFirebaseIntValue["key"])"));
}

TEST(JavaSide, AJarWithoutTheClassesMeansOfflineToo) {
    Sandbox sandbox;
    // An empty file gets past the check for a missing jar, so this reaches the later failure of
    // finding no classes in it.
    sandbox.write("vantorel.jar", "");
    EXPECT_FALSE(javaSide::start({sandbox.path(), sandbox.path()}));
    EXPECT_FALSE(Android::isOnline());
}

// The sandbox fails the test for a method that is missing or throws.
TEST(JavaSide, HasAMethodForEveryBridgeCallAndTheLibraryOneForEveryAnswer) {
    JavaSandbox sandbox(R"({"purchases": "fail"})");
    signIn("me", "Me");
    // The calls are grouped by signature, since a braced list under auto needs a single type:
    // first those without arguments, then those taking a text, then those taking a pointer. A new
    // bridge function belongs in the list that fits it.
    for (auto call : {Android::showChartboostAd, Android::showAdmobNativeExpress, Android::hideAdmobNativeExpress,
                      Android::showAdmobNativeBannerExpress, Android::hideAdmobNativeBannerExpress,
                      Android::showFirebaseInvites, Share::showAdmobFullScreen, Share::displayAdmobBaner,
                      Share::hideAdmobBaner, Share::showLeaderBoard, Share::showAchievements, Share::shareOnFacebook,
                      Share::shareOnTwitter, Share::shareOnGooglePlus, InAppBridge::buyCallBack,
                      FirebaseBridge::getDataFromScoreTable, FirebaseBridge::getMyScoresFromContestTable}) {
        call();
    }
    for (auto call : {Android::SendScreenEntered, Android::SendEventFired, Android::SendEventFiredForDevice,
                      Android::openURL, Share::unlockAchievement}) {
        call("text");
    }
    for (auto call : {InAppBridge::buyCallBack1, InAppBridge::buyCallBack2, InAppBridge::buyCallBack3,
                      InAppBridge::buyCallBack4, InAppBridge::buyCallBack5, InAppBridge::buyCallBack6,
                      InAppBridge::buyCallBackAmazon1, InAppBridge::buyCallBackAmazon2, InAppBridge::buyCallBackAmazon3,
                      InAppBridge::buyCallBackAmazon4, InAppBridge::buyCallBackAmazon5}) {
        call(nullptr);
    }
    Android::fireLocalNotification(60);
    Android::fireLocalNotification(60, 2, "message", "title", false, 1);
    // Cancelling 0 must leave the reminder with id 1 alone; both are looked up in reminders.json
    // at the end.
    Android::cancelLocalNotification(0);
    Android::SendEventFiredForFirebase("name", "");
    Android::SetUserPropertyForFirebase("name", "value");
    Share::postArcadeScore(1);
    Share::incrementAchievement("id", 1);
    Share::backButtonClicked(nullptr);
    FirebaseBridge::pushDataToPurchaseTable("a", true, "b");
    FirebaseBridge::pushDataToLevelTable(1, "a", "b", true, 2, "c", 3);
    // The product is zero as soon as one of the three values is, so one check covers them all.
    EXPECT_GT(AndroidInfo::calculateDPI() * AndroidInfo::screenSize() * AndroidInfo::screenSizeInches(), 0);
    EXPECT_GT(AndroidInfo::getScreenHeight(), AndroidInfo::getScreenWidth());
    JavaSandbox::settle();

    // callNative returns an empty text when the call went through and otherwise a message with the
    // cause. A name without a native method and arguments that do not parse are told apart by
    // their messages.
    EXPECT_EQ(javaSide::callNative("com/pallorix/vantorel/Marvintel", "resumeGame", "[]"), "");
    EXPECT_EQ(javaSide::callNative("com/ostrevo/Game/Firebase/fcm/FcmPushListenerService", "sendMessageToJNI",
                                   R"(["a", null])"),
              "");
    EXPECT_THAT(javaSide::callNative(kCloudService, "getGlobalValues", "[]"), HasSubstr("no native method"));
    EXPECT_THAT(javaSide::callNative(kCloudService, "getTopListScores", "["), HasSubstr("Cannot call"));
    const Value reminders = JsonUtils::parse(files::read("sandbox/reminders.json").value_or(""));
    EXPECT_TRUE(reminders["0"].isNull());
    EXPECT_EQ(reminders["1"]["message"], Value("message"));
}

TEST(JavaSide, TextsCrossAsTrueUtf8BothWaysWithoutPilingUpReferences) {
    // JNI's own text format writes characters beyond U+FFFF as two surrogates and a zero as two
    // bytes, so the sweets and the embedded zero come through only if the texts are converted to
    // and from real UTF-8.
    JavaSandbox sandbox(R"({"remote": {"é🍬": "日本\u0000🍭", "count": 7.9, "on": true}})");
    // A JNI call can leave local references behind, and 200 rounds give a leak the chance to add
    // up. ASSERT stops at the first wrong round instead of repeating the failure.
    for (int round = 0; round < 200; ++round) ASSERT_EQ(FirebaseBridge::getFirebaseStringValue("é🍬"), "日本\0🍭"s);
    EXPECT_EQ(FirebaseBridge::getFirebaseStringValue("\xff\xc0"), "");
    // Reading a value as another type does not fail: 7.9 is cut to 7, and true read as an integer
    // gives 0.
    EXPECT_EQ(FirebaseBridge::getFirebaseIntValue("count"), 7);
    EXPECT_EQ(FirebaseBridge::getFirebaseIntValue("on"), 0);
    EXPECT_TRUE(FirebaseBridge::getFirebaseBoolValue("on"));
    EXPECT_EQ(java::call<std::string>("java/lang/System", "getProperty", "unset"), "") << "a null string";

    const std::vector<std::string> texts(100, "🍬");
    EXPECT_EQ(java::toTexts(java::toJavaStrings(texts).get()), texts);
    // The native method stores each member of the object under its own name, which the next line
    // reads back.
    EXPECT_EQ(javaSide::callNative(kCloudService, "getScoreTableData", R"([{"sweet": "🍬"}])"), "");
    EXPECT_EQ(store::getString("sweet"), "🍬");
}

TEST(JavaSide, AnExceptionOrAMissingMethodIsLoggedAndTheNextCallWorks) {
    JavaSandbox sandbox;
    EXPECT_EQ(java::call<int>("java/lang/Integer", "parseInt", "twelve"), 0);
    EXPECT_THAT(JavaSandbox::takeLog(), HasSubstr("NumberFormatException"));
    // The missing method is called twice but may be logged only once, as the pattern below accepts
    // a single line. The earlier takeLog has already removed the parseInt exception from the log.
    for (int round = 0; round < 2; ++round) EXPECT_FALSE(java::call<bool>("java/lang/Integer", "isPrime", 2));
    EXPECT_THAT(JavaSandbox::takeLog(), MatchesRegex("[^\n]*isPrime[^\n]*\n"));
    // A Java exception left pending would spoil this call, so a correct 12 shows that it was
    // cleared.
    EXPECT_EQ(java::call<int>("java/lang/Integer", "parseInt", "12"), 12);
}

class RewardedVideo : public TestWithParam<std::pair<std::string, std::string>> {};
// Each pair is a services setting and the event it must lead to. A video that is not ready and a
// missing connection end in the same failure event.
INSTANTIATE_TEST_SUITE_P(Services, RewardedVideo,
                         Values(std::pair("{}", events::kVideoWatched),
                                std::pair(R"({"video":"not-ready"})", events::kVideoFailed),
                                std::pair(R"({"online":false})", events::kVideoFailed)));

TEST_P(RewardedVideo, IsAnsweredOnceWithOneNotice) {
    JavaSandbox sandbox(GetParam().first);
    CCGameUtils::sharedManager()->ShowAdColonyVideo();
    EXPECT_THAT(answersTo(GetParam().second.c_str()), SizeIs(1));
    EXPECT_THAT(javaSide::takeNotices(), SizeIs(1));
    // Taking the notices empties the list, so a second take finds nothing.
    EXPECT_THAT(javaSide::takeNotices(), IsEmpty());
}

class Purchase : public TestWithParam<std::pair<std::string, int>> {};
// Each pair is a services setting and the coins expected afterwards, starting from 0.
INSTANTIATE_TEST_SUITE_P(Services, Purchase,
                         Values(std::pair("{}", 5000), std::pair(R"({"purchases":"fail"})", 0),
                                std::pair(R"({"online":false})", 0)));

TEST_P(Purchase, IsDeliveredOnceBetweenFramesAndOnlyWhenItSucceeds) {
    JavaSandbox sandbox(GetParam().first);
    store::set(keys::kCoins, 0);
    InAppBridge::buyCallBackWithID(nullptr, "pointscoins5000");
    // The purchase must not pay out inside the call itself; the coins come only with settling. The
    // second settle would show a delivery that is made twice.
    EXPECT_EQ(store::getInt(keys::kCoins), 0);
    JavaSandbox::settle();
    JavaSandbox::settle();
    EXPECT_EQ(store::getInt(keys::kCoins), GetParam().second);
    EXPECT_THAT(javaSide::takeNotices(), SizeIs(1));
}

TEST(JavaSide, CloudTablesPersistAnswerTheirQueriesAndNeverLowerABest) {
    JavaSandbox sandbox;
    // The file holds another player's row before the tables are first used, so the leaderboard has
    // to merge saved rows with new ones.
    sandbox.write("sandbox/cloud.json",
                  R"({"old": {"contests": {"globalContestID": {"name": "Old", "points": 5000000}}}})");
    FirebaseBridge::pushDataToContestTable("globalContestID", 9'999'999, 1, 1);  // Nobody is signed in yet.
    signIn("low", "Low");
    FirebaseBridge::pushDataToContestTable("globalContestID", 100, 1, 1);
    signIn("me", "Me");
    // The better round comes first, 9 and 900 before 3 and 300, so the second must not overwrite a
    // best. The contest points are 9,000,000 and then 3,000,000, and the first figure has to stay.
    for (const auto& [level, points] : {std::pair(9, 900), std::pair(3, 300)}) {
        FirebaseBridge::pushDataToContestTable("globalContestID", points * 10'000, 1, 1);
        FirebaseBridge::pushDataToScoreTable(level, 0, 0, 0, level, 0, 0);
        FirebaseBridge::pushDataToLevelHighScoreTable(2, points, 1);
    }
    FirebaseBridge::getDataFromScoreTable();
    FirebaseBridge::getMyScoresFromContestTable();
    FirebaseBridge::topScoresFromLevelFriends("me", 1);
    FirebaseBridge::getLeaderboardScores(2, false);
    FirebaseBridge::getLeaderboardScores(2, true);

    const auto rowsMatch = [](const char* pattern) {
        // The patterns use [^}]* so that no part runs past the end of a row. That fixes both the
        // number of rows and their order: Me with 9,000,000, then Old with 5,000,000, while Low
        // with 100 falls outside the limit of two.
        return ResultOf([](const Value& json) { return json.asString(); }, MatchesRegex(pattern));
    };
    EXPECT_THAT(answersTo(events::kLeaderboard), ElementsAre(rowsMatch(R"([^}]*"Me"[^}]*\},[^}]*"Old"[^}]*\}\])"),
                                                             rowsMatch(R"(([^}]*"Sample [^}]*\}){2}\])")));
    EXPECT_EQ(store::getInt(keys::kHighestLevel), 9);
    // Swaps are no best but the latest value, so the second round's 3 replaces the 9.
    EXPECT_EQ(store::getInt(keys::kSwaps), 3);
    EXPECT_EQ(store::getInt(keys::kTotalScore), 9'000'000);
    EXPECT_EQ(plist::read("FriendsScore.plist")["me"]["2"]["levelPoints"], Value("900"));
    const Value saved = JsonUtils::parse(files::read("sandbox/cloud.json").value_or(""));
    EXPECT_EQ(saved["me"]["scoreTable"]["KeyOfLevel"], Value(9));
}

TEST(JavaSide, DamagedCloudTablesAreSetAside) {
    JavaSandbox sandbox;
    sandbox.write("sandbox/cloud.json", R"({"me": {"lev)");
    signIn("me", "Me");
    FirebaseBridge::pushDataToLevelHighScoreTable(1, 100, 1);
    JavaSandbox::settle();

    std::vector<std::string> contents;
    for (const auto& file : std::filesystem::directory_iterator(sandbox.path() / "sandbox")) {
        contents.push_back(files::read(file.path().string()).value_or(""));
    }
    // There must be exactly two files, the damaged text unchanged and a fresh table with the new
    // score. Their order is left open because a directory listing has none.
    EXPECT_THAT(contents, UnorderedElementsAre(R"({"me": {"lev)", HasSubstr("levelPoints")));
}

TEST(JavaSide, ADownloadThatFailsOrBreaksOffLeavesTheOldFile) {
    // The three answers are used in turn. The second promises 50 bytes and delivers four, so only
    // comparing the length reveals that it broke off.
    const ScriptedServer server({"HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r\nwhole",
                                 "HTTP/1.0 200 OK\r\nContent-Length: 50\r\n\r\nhalf",
                                 "HTTP/1.0 404 Not Found\r\n\r\nerror page"});
    // The doubled braces are fmt's way of writing single ones, and the port is known only once the
    // server exists.
    JavaSandbox sandbox(fmt::format(R"({{"downloads": "http://127.0.0.1:{}/files"}})", server.port()));
    for (int round = 0; round < 3; ++round) FirebaseBridge::downloadFileTo("a b.png", files::writablePath(), "Offers/");
    JavaSandbox::settle();
    EXPECT_THAT(JavaSandbox::takeLog(), MatchesRegex("(Cannot download[^\n]*\n){2}"));
    EXPECT_EQ(files::read("Offers/a b.png"), "whole");
    // No partial file may remain after the two failures.
    EXPECT_FALSE(files::exists("Offers/a b.png.part"));
}

TEST(JavaSide, DownloadsStayInTheirFolderAndOnlyWebLinksOpen) {
    JavaSandbox sandbox(R"({"downloads": "server/files"})");
    const TemporaryFolder outside;
    sandbox.write("server/files/a.png", "picture");
    // The file really exists just above the download folder, so only the folder rule can keep it
    // from being copied.
    sandbox.write("server/secret", "secret");
    const std::string& root = files::writablePath();
    // Three ways out are tried: a name that climbs up, an absolute name, and a target folder that
    // climbs up.
    FirebaseBridge::downloadFileTo("../secret", root, "Resources/Offers/");
    FirebaseBridge::downloadFileTo(root + "server/secret", root, "Resources/Offers/");
    FirebaseBridge::downloadFileTo("a.png", root, "../" + outside.path().filename().string());
    JavaSandbox::settle();
    EXPECT_THAT(JavaSandbox::takeLog(), MatchesRegex("([^\n]*would leave its folder\n){3}"));
    // Even the target folder is absent, so a refusal comes before anything is created.
    EXPECT_FALSE(files::exists(root + "Resources"));
    EXPECT_TRUE(std::filesystem::is_empty(outside.path()));

    for (const char* address : {"", "file:///etc/passwd", "--help", "https://example.org/$(a b)", "http:relative"}) {
        Share::OpenUrl(address);
        EXPECT_THAT(javaSide::takeNotices(), ElementsAre("This link cannot be opened.")) << address;
    }
}

TEST(ServicesFile, PassesItsSettingsOnOrSaysWhatIsWrongWithoutQuotingValues) {
    const TemporaryFolder folder;
    // The wrong values contain the word secret, which lets the loop check that a message names the
    // setting but never repeats its value.
    const std::pair<const char*, const char*> cases[]{
        {"[]", "not a well-formed JSON object"},
        {R"({"online": "secret"})", R"("online" must be true or false)"},
        {R"({"purchases": "secret"})", R"("purchases" must be)"},
        {R"({"settings": {"key": ["secret"]}})", R"("settings" must be)"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_THAT(loadServices(folder.write("a.json", text)), AllOf(HasSubstr(expected), Not(HasSubstr("secret"))));
    }
    EXPECT_THAT(loadServices(folder.path() / "absent.json"), HasSubstr("absent.json"));

    EXPECT_EQ(loadServices(folder.write("a.json", R"({"settings": {"storeHost": "shop.test"}})")), "");
    EXPECT_EQ(setting("storeHost"), "shop.test");
}
