/*
 * Drives the social library with scripted answers and checks what it reports, what it asks for
 * next and what it stores. A typical test starts an operation, then hands back JSON or an error
 * through answer() or completeDialog(), which find the matching Java call in the trace. The test
 * therefore decides when an answer comes and in which order. Saved state is read back from the
 * plist files in the sandbox's folder, and sandbox.problems() shows whether odd input led to
 * complaints.
 */
#include <gmock/gmock.h>

#include "Engine/Engine.h"
#include "Tests/Classes/Social/ScriptedNetwork.h"
#include "Utilities/Keys.h"
#include "Utilities/TimeString.h"
#include "plaza/facebook/AppRequests.h"
#include "plaza/facebook/Facebook.h"
#include "plaza/settings/Settings.h"

using namespace engine;
using namespace plaza::facebook;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SocialLibrary : public ScriptedNetwork {
protected:
    Value saved(const char* file) const { return plist::read((sandbox.path() / file).string()); }
};

}  // namespace

TEST_F(SocialLibrary, OnlyAStoredOrOpenSessionCountsAsLoggedIn) {
    EXPECT_FALSE(Session::isLoggedIn());
    startSession(Session::CREATED);
    std::vector<int> loggedIn;
    // Runs on each update and notes the state if it counts as logged in. Of the states 1 to 7
    // these are 2, 4 and 5. State 4 is sent twice and noted twice, so an update that changes
    // nothing still reaches the callback.
    Session::getActiveSession()->setStatusCallback([&](Session* session, SessionError*) {
        if (Session::isLoggedIn()) loggedIn.push_back(session->getState());
    });
    for (const int state : {1, 2, 3, 4, 4, 5, 6, 7}) {
        Session::getActiveSession()->updateState(Session::State(state), {}, nullptr);
    }
    EXPECT_THAT(loggedIn, ElementsAre(2, 4, 4, 5));
    EXPECT_THAT(sandbox.problems(), IsEmpty());
}

TEST_F(SocialLibrary, ARequestOutlivesItsFrameAndCompletesOnce) {
    int answers = 0;
    // Held weakly, so the test itself does not keep the request alive. It must survive the frame
    // below with no help from here, and be released once it has completed.
    const WeakPtr request = Request::requestForMe([&](int, GraphUser*) { ++answers; });
    request->execute();
    Sandbox::run();
    EXPECT_TRUE(request);

    answer("me", "{}");
    // The trace still holds the call, so this repeats the same request code. The request is
    // already finished and the callback must not run again.
    answer("me", "{}");
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(request);
}

TEST_F(SocialLibrary, AnswersOfAnyShapeGiveEmptyListsWithoutComplaint) {
    // The first case carries a usable friend along with error 5: the error is passed on and the
    // friend is not. The others report success, but none holds a list under "data".
    const std::vector<std::pair<int, const char*>> answers{
        {5, R"({"data":[{"id":"1"}]})"}, {0, "{}"}, {0, "not json"}, {0, "[1]"}, {0, R"({"data":{"id":"1"}})"}};
    for (const auto& [error, json] : answers) {
        // Empty until the callback runs, which tells an empty list of friends from a callback that
        // never came.
        std::optional<std::pair<int, std::size_t>> got;
        Request::requestForFriends([&](int code, const auto& users) { got = {code, users.size()}; })->execute();
        answer("me/friends", json, error);
        EXPECT_EQ(got, std::pair(error, std::size_t{0})) << json;
    }
    EXPECT_THAT(sandbox.problems(), IsEmpty());
}

TEST_F(SocialLibrary, ARequestDialogReportsItsRecipientsUpToTheFirstGap) {
    const std::vector<std::pair<const char*, Texts>> results{
        {R"({"request":"42","to[0]":"7","to[1]":"9"})", {"42", "7", "9"}},
        {R"({"request":"42","to[1]":"9"})", {"42"}},
        {"", {""}}};
    for (const auto& [json, expected] : results) {
        Texts got;
        RequestDialogBuilder builder;
        builder.setType(2)->setCallback([&](int, const std::string& id, const Texts& recipients) {
            got = recipients;
            // The id goes in front of the recipients, so one comparison covers both.
            got.insert(got.begin(), id);
        });
        builder.build()->show();
        // The type is sent as JSON text, the form in which fetched requests carry it too.
        EXPECT_EQ(dialog()["data"], Value(R"({"_t":2})"));
        completeDialog(json);
        EXPECT_EQ(got, expected) << json;
    }
}

TEST_F(SocialLibrary, NamesAndScoresAreMergedAndForgottenAtLogout) {
    startSession(Session::OPENED);
    Facebook* facebook = Facebook::getInstance();
    // The scores come in before any names are known, so the entries for 1 and 2 have to be
    // completed by the later answers. The score without a user and the bare 7 are skipped.
    facebook->fetchScores({});
    answer("123/scores",
           R"({"data":[{"score":12,"user":{"id":"1"}}, {"score":"30","user":{"id":"2"}}, {"score":5}, 7]})");
    facebook->fetchFriends({});
    // The first fetch is still unanswered, so this one is dropped together with its callback.
    facebook->fetchFriends([](int, const auto&) { FAIL() << "The second fetch should have been dropped"; });
    // The last two entries are left out: one id could lead to another path, and the other entry
    // has no id.
    answer("me/friends", R"({"data":[{"id":"2","name":"Bo"}, {"id":"3","name":"Cy"}, {"id":"../4"}, {"name":"?"}]})");
    facebook->fetchUserDetails({});
    answer("me", R"({"id":"1","name":"Al"})");

    Texts friends;
    // Joins name and score: Bo got 30 from the scores, and Cy, who had none, reads as 0.
    for (const GraphUser* user : facebook->getFriends()) friends.push_back(user->getName() + user->getString("score"));
    EXPECT_THAT(friends, ElementsAre("Bo30", "Cy0"));
    EXPECT_EQ(saved("facebook.plist")["__profiles__"]["1"],
              Value(ValueMap{{"id", "1"}, {"name", "Al"}, {"score", "12"}, {"installed", true}}));

    // A score that still has to be posted outlives the logout, while the profiles are removed from
    // the file.
    facebook->setDirtyScore(9);
    Session::getActiveSession()->updateState(Session::CLOSED, {}, nullptr);
    EXPECT_EQ(saved("facebook.plist"), Value(ValueMap{{"__dirty_score__", "9"}}));
    EXPECT_THAT(sandbox.problems(), IsEmpty());
}

TEST_F(SocialLibrary, AScoreIsPostedOnlyWhenItBeatsTheNetworks) {
    // Posting 500 first asks for the network's score. Equal is not better, so 500 against 500
    // posts nothing, while an empty list counts as beaten.
    const std::vector<std::pair<const char*, bool>> cases{{R"({"data":[{"score":700}]})", false},
                                                          {R"({"data":[{"score":500}]})", false},
                                                          {R"({"data":[{"score":300}]})", true},
                                                          {R"({"data":[]})", true}};
    for (const auto& [json, posts] : cases) {
        Facebook::getInstance()->postScore(500);
        answer("me/score", json);
        EXPECT_EQ(requests().back(), posts ? "POST me/scores" : "GET me/score") << json;
        // The score stays marked as unposted until the post has been answered, so a failure in
        // between does not lose it.
        EXPECT_EQ(Facebook::getInstance()->getDirtyScore(), posts ? 500 : 0);
        if (posts) answer("me/scores", "{}");
        EXPECT_EQ(Facebook::getInstance()->getDirtyScore(), 0);
    }
}

TEST_F(SocialLibrary, FetchedRequestsAreDecodedSavedAndThenDeletedOnTheNetwork) {
    AppRequests::getInstance()->fetchAppRequests({});
    // An entry needs a plain id. With "me/permissions" as the id, the delete that follows would
    // hit the permissions, so that entry is neither saved nor deleted. The one without an id and
    // the bare 3 are dropped as well.
    answer("me/apprequests", R"({"data":[{"id":"1","data":"{\"_t\":2}"}, {"id":"2","data":"hello"},
                                         {"id":"me/permissions","data":"{\"_t\":2}"}, {"data":"{}"}, 3]})");

    // "hello" is not JSON, so request 2 is kept without data. It is deleted on the network all the
    // same.
    const ValueMap expected{{"1", ValueMap{{"id", "1"}, {"data", ValueMap{{"_t", 2}}}}}, {"2", ValueMap{{"id", "2"}}}};
    EXPECT_EQ(saved("apprequests.plist")["__requests__"], Value(expected));
    EXPECT_EQ(AppRequests::getInstance()->getRequests(2).size(), 1u);
    EXPECT_THAT(requests(), ElementsAre("GET me/apprequests", "DELETE 1", "DELETE 2"));
    EXPECT_THAT(sandbox.problems(), IsEmpty());
}

TEST_F(SocialLibrary, RequestsThatCouldNotBeSavedStayOnTheNetwork) {
    AppRequests::getInstance()->fetchAppRequests({});
    // A file beneath this name turns apprequests.plist into a folder and makes the save fail. The
    // network then holds the last copy, so no DELETE may follow.
    sandbox.write("apprequests.plist/in-the-way", "");
    answer("me/apprequests", R"({"data":[{"id":"1","data":"{\"_t\":2}"}]})");
    EXPECT_THAT(requests(), ElementsAre("GET me/apprequests"));
}

TEST_F(SocialLibrary, OnlyTheHeartThatBreaksIntoTheFullSetStartsTheRefill) {
    // Stops the clock at a known time, so that the stamp and the expected text agree.
    wallClock::set(1'800'000'000);
    struct Case {
        int before, after;
        bool stamps;
    };
    // Ten hearts are the full set. Going from 11 to 10 leaves it full and 10 to 9 starts the
    // refill; 9 to 8 must not restart a refill that is running, and at 0 there is nothing to take.
    for (const Case& each : {Case{11, 10, false}, Case{10, 9, true}, Case{9, 8, false}, Case{0, 0, false}}) {
        store::set(keys::kHearts, each.before);
        store::set(keys::kHeartTime, "earlier");
        Settings::getInstance()->consumeHeart(1);
        EXPECT_EQ(store::getInt(keys::kHearts), each.after);
        EXPECT_EQ(store::getString(keys::kHeartTime), each.stamps ? timeString::now() : "earlier") << each.before;
    }
    EXPECT_EQ(saved("settings.plist")["__hearts__"], Value(8));
}
