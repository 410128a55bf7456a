/*
 * Shows the social screens on a running scene and checks them by the texts in their table cells,
 * the hearts in the store and the calls to the network. A screen is opened with show(), fed
 * through answer() or completeDialog(), and operated by taps at computed positions or by calling
 * its handlers. Some tests close the screen before the answer comes, since the outcome must not
 * depend on it still being there.
 */
#include <gmock/gmock.h>

#include "Engine/Engine.h"
#include "Social/CCFriendsLevelStatusLayer.h"
#include "Social/FacebookManager.h"
#include "Social/RankingLayer.h"
#include "Social/RequestScene.h"
#include "Tests/Classes/Social/ScriptedNetwork.h"
#include "UI/CCButton.h"
#include "Utilities/Keys.h"
#include "Utilities/ResourceNames.h"
#include "plaza/facebook/AppRequests.h"

using namespace engine;
using namespace plaza::facebook;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Two of these can be shown: an ask of type 3 from Al and a gift of type 2 from Bo. Entries 3 and
// 4 are gifts without a usable sender, and type 4 has no row on this screen.
constexpr char kAskAndGift[] = R"({"data":[
    {"id":"1", "from":{"id":"7","name":"Al"}, "data":"{\"_t\":3}"},
    {"id":"2", "from":{"id":"8","name":"Bo"}, "data":"{\"_t\":2}"},
    {"id":"3", "data":"{\"_t\":2}"},
    {"id":"4", "from":"nobody", "data":"{\"_t\":2}"},
    {"id":"5", "from":{"id":"9","name":"Cy"}, "data":"{\"_t\":4}"}]})";

class SocialScreens : public ScriptedNetwork {
protected:
    SocialScreens() {
        sheets::add(res::kGenericSheet);
        sheets::add(res::kLevelSceneSheet);
    }
    // Checked here, so that each test also fails if odd input led to a complaint. The sandbox
    // belongs to the base class and is still alive at this point.
    ~SocialScreens() override { EXPECT_THAT(sandbox.problems(), IsEmpty()); }

    // The scene holds the screen, so the returned pointer is good until the scene is replaced, as
    // leaveScreen() does.
    template <typename Screen>
    static Screen* show() {
        auto* screen = create<Screen>();
        director::replaceScene(Scene::createWith(screen));
        Sandbox::run();
        return screen;
    }

    static void leaveScreen() {
        director::replaceScene(Scene::create());
        Sandbox::run(0.1);
    }

    /// The texts of the cells below the node.
    static Texts cellTexts(const Node* node, bool inCell = false) {
        Texts texts;
        if (const auto* label = dynamic_cast<const Label*>(node); label && inCell) texts.push_back(label->getString());
        for (const Node* child : node->getChildren()) {
            // Everything below a cell counts as in it, however deep. Labels elsewhere on the
            // screen, such as a title, are passed over.
            const Texts below = cellTexts(child, inCell || dynamic_cast<const TableViewCell*>(node));
            texts.insert(texts.end(), below.begin(), below.end());
        }
        return texts;
    }

    /// On the hearts screen.
    static void tapRow(int row) {
        // Aims 50 below the line at 72 percent of the height, and 100 lower for each further row.
        // With a height of 1136 that is about 768 for row 0 and 668 for row 1.
        const Vec2 point{320, windowSize().height * 0.72f - 50 - 100.f * row};
        dispatchTouch(TouchPhase::Began, point);
        dispatchTouch(TouchPhase::Ended, point);
    }

    static int hearts() { return store::getInt(keys::kHearts); }
};

}  // namespace

TEST_F(SocialScreens, GiftsAreListedBeforeAsksAndAClaimGoesBeyondAFullSet) {
    store::set(keys::kHearts, 10);
    const auto* screen = show<RequestScene>();
    answer("me/apprequests", kAskAndGift);
    // The answer names the ask first, but the gift is listed on top.
    EXPECT_THAT(cellTexts(screen), ElementsAre("Bo gave you a Heart", "Claim", "Al need a Heart", "Send"));

    tapRow(0);
    // The full set of 10 does not cap a claim.
    EXPECT_EQ(hearts(), 11);
    EXPECT_THAT(cellTexts(screen), ElementsAre("Al need a Heart", "Send"));
}

TEST_F(SocialScreens, AnAskIsSettledOnlyByAGiftThatWentOutEvenAfterTheScreenClosed) {
    store::set(keys::kHearts, 5);
    const WeakPtr screen = show<RequestScene>();
    answer("me/apprequests", kAskAndGift);
    // Neither counts as sent: the first result has no request id, and the second has one but comes
    // with an error.
    for (const auto& [result, error] : {std::pair("{}", 0), std::pair(R"({"request":"9"})", 1)}) {
        // Row 0 is Bo's gift, so the ask is in row 1. It has to stay there after each failure for
        // the next tap to find it.
        tapRow(1);
        completeDialog(result, error);
        EXPECT_EQ(hearts(), 5);
    }

    tapRow(1);
    EXPECT_EQ(dialog()["to"], Value("7"));
    leaveScreen();
    // Makes sure the screen is really gone, so the heart taken below and the removal of the ask
    // cannot be its work.
    ASSERT_FALSE(screen);
    completeDialog(R"({"request":"9"})");
    EXPECT_EQ(hearts(), 4);
    EXPECT_FALSE(AppRequests::getInstance()->getRequest("1"));
}

TEST_F(SocialScreens, SendingNeedsAHeartAndTakesOneForAnyNumberOfFriends) {
    auto* screen = show<RequestScene>();
    // The store holds no heart yet, so no dialog may open.
    screen->sendAHeart(nullptr);
    EXPECT_THAT(calls("show"), IsEmpty());

    store::set(keys::kHearts, 3);
    screen->sendAHeart(nullptr);
    leaveScreen();
    // Three friends receive a heart, but the sender goes from 3 to 2.
    completeDialog(R"({"request":"9","to[0]":"1","to[1]":"2","to[2]":"3"})");
    // The screen asked for this list when it opened. The answer comes after it has closed and is
    // still taken in.
    answer("me/apprequests", kAskAndGift);
    EXPECT_EQ(hearts(), 2);
    EXPECT_TRUE(AppRequests::getInstance()->getRequest("2"));
}

TEST_F(SocialScreens, TheStripRanksThePointsOfItsLevelAndKeepsItsSamplesWithoutAny) {
    // Builds one player's entry as id, then level, then a record with the points as text.
    const auto played = [](const char* id, const char* level, std::string points) {
        return ValueMap::Entry{id, ValueMap{{level, ValueMap{{"fbId", id}, {"levelPoints", std::move(points)}}}}};
    };
    // Three players have points for level 7. Player 3 played level 8 only, and the entry of 5 is a
    // text where a map belongs.
    const ValueMap points{played("1", "7", "500"),
                          played("../2", "7", "1200"),
                          played("3", "8", "9000"),
                          played("4", "7", std::string(300, '9')),
                          {"5", "no levels"}};
    auto* strip = show<CCFriendsLevelStatusLayer>();

    // Nobody has points for level 6, so the five samples remain.
    strip->populateLevelStatus(&points, 6);
    EXPECT_EQ(cellTexts(strip).size(), 5u);
    strip->populateLevelStatus(&points, 7);
    // The order is by points, highest first. The text of 300 nines leads and is cut to 99
    // characters.
    EXPECT_THAT(cellTexts(strip), ElementsAre(std::string(99, '9'), "1200", "500"));
}

TEST_F(SocialScreens, TheLeaderboardSortsEachAnswerAndSurvivesOddOnes) {
    const auto* board = show<RankingLayer>();
    const auto ranking = [board](const char* json) {
        RankingLayer::onTopScoresCallback(json);
        Texts rows;
        for (const auto& row : board->getRankingsArray()) rows.push_back(fmt::format("{}:{}", row.fbId, row.points));
        return rows;
    };
    EXPECT_THAT(ranking(R"([{"fbId":"a","points":500}, {"fbId":"b","points":900}, {"fbId":"c","points":700}])"),
                ElementsAre("b:900", "c:700", "a:500"));
    // An empty answer leaves the three rows as they were, unlike the object further down, which
    // clears them.
    EXPECT_EQ(ranking("").size(), 3u);
    // Fields of the wrong type become an empty id and 0 points, and the bare 4 still makes a row.
    // Too many points stop at the largest int, and the long id keeps its last digit, which a
    // double would round away.
    EXPECT_THAT(ranking(R"([{"fbId":["x"],"points":{}}, 4, {"fbId":10153000000000001,"points":99999999999}])"),
                ElementsAre("10153000000000001:2147483647", ":0", ":0"));
    EXPECT_THAT(ranking(R"({"points":1})"), IsEmpty());
}

TEST_F(SocialScreens, WithoutASessionNothingIsAskedOfTheNetworkAndNothingComplains) {
    FacebookManager* manager = FacebookManager::sharedManager();
    // None of these may assume that a session exists; each is called here before one was started.
    for (const auto operation : {&FacebookManager::login, &FacebookManager::openSession, &FacebookManager::fetchFriends,
                                 &FacebookManager::requestPublish, &FacebookManager::deauthorize}) {
        (manager->*operation)();
    }
    EXPECT_THAT(requests(), IsEmpty());
    EXPECT_THAT(calls("open"), IsEmpty());

    const auto* strip = show<CCFriendsLevelStatusLayer>();
    Sandbox::run(0.1);
    EXPECT_FALSE(strip->getInviteFriendsButton()->isVisible());
}
