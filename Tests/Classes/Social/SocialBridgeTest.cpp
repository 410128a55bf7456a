// The social library against the real Java side, without the screens.

#include <filesystem>

#include "Engine/Engine.h"
#include "Social/FacebookManager.h"
#include "Tests/Support/Game.h"
#include "jni/plaza/facebook/Helper.h"
#include "plaza/facebook/AppRequests.h"
#include "plaza/facebook/Facebook.h"
#include "plaza/facebook/PhotoLoader.h"
#include "plaza/facebook/Twitter.h"

using namespace engine;
using namespace plaza::facebook;
using plaza::jni::Helper;
using testing::ElementsAre;

namespace {

// Runs against the real Java side, so answers arrive later and a test has to wait after each
// operation. logIn() includes launch(); a test that needs the logged-out state calls launch()
// alone.
class SocialBridge : public Game {
protected:
    SocialBridge() { checkJni(); }

    void launch() {
        run("launch");
        waitForScreen("CCMainMenuScene");
    }

    void logIn() {
        launch();
        manager->login();
        wait(0.1);
    }

    // Sends a GET and returns the code of its answer. The callback writes into a local variable,
    // so the wait is also what keeps that variable alive until the answer is in.
    int errorOf(const char* path) {
        std::optional<int> error;
        Request::create(path, {}, Request::Method::GET, [&](int code, GraphObject*) { error = code; })->execute();
        waitUntil("the answer", [&] { return error.has_value(); });
        return *error;
    }

    FacebookManager* const manager = FacebookManager::sharedManager();
};

/// What `bundle.get(key)` gives.
java::Local<> entryOf(const java::Local<>& bundle, const char* key) {
    // Bundle.get is declared to return a plain Object, so this one lookup serves texts, arrays and
    // inner bundles alike. The caller casts the handle to the type it expects.
    const jmethodID get = java::env()->GetMethodID(java::globalClass("android/os/Bundle"), "get",
                                                   "(Ljava/lang/String;)Ljava/lang/Object;");
    java::Local<> entry(java::env()->CallObjectMethod(bundle.get(), get, java::toJavaString(key).get()));
    // A pending Java exception has to be cleared before further JNI calls are made.
    EXPECT_FALSE(java::clearException("get"));
    return entry;
}

}  // namespace

TEST_F(SocialBridge, AMapBecomesABundleOfTextsArraysAndBundles) {
    launch();
    // The leaves cross over as text: true becomes "true", 1 becomes "1" and 0.5 is written with
    // sixteen decimals. The list turns into a String array and the inner map into a Bundle of its
    // own.
    const java::Local<> bundle =
        Helper::valueMap2jBundle({{"flag", true}, {"list", ValueVector{"a", 0.5}}, {"inner", ValueMap{{"number", 1}}}});
    EXPECT_EQ(java::toText(static_cast<jstring>(entryOf(bundle, "flag").get())), "true");
    EXPECT_THAT(java::toTexts(static_cast<jobjectArray>(entryOf(bundle, "list").get())),
                ElementsAre("a", "0.5000000000000000"));
    EXPECT_EQ(java::toText(static_cast<jstring>(entryOf(entryOf(bundle, "inner"), "number").get())), "1");
}

TEST_F(SocialBridge, TheNetworkAnswersItsOwnPathsAndOnlyDuringALogin) {
    logIn();
    for (const char* path : {"me", "me/friends", "me/invitable_friends", "me/permissions", "me/score"}) {
        EXPECT_EQ(errorOf(path), 0) << path;
    }
    // A path the network does not know ends in an error even while logged in, so the zeros above
    // are real answers and no default.
    EXPECT_NE(errorOf("me/photos"), 0);

    manager->postScore(70);
    // The post has to be finished before the scores are fetched, or the 70 might be missing from
    // the answer.
    wait(0.1);
    manager->fetchFriendsScore();
    wait(0.1);
    EXPECT_EQ(Facebook::getInstance()->getUser()->getLong(GraphUser::SCORE), 70);
    EXPECT_EQ(manager->getLavelStatusOfFriends().size(), Facebook::getInstance()->getFriends().size() + 1);

    manager->requestPublish();
    wait(0.1);
    EXPECT_TRUE(Session::getActiveSession()->hasPermission("publish_actions"));

    manager->deauthorize();
    wait(0.1);
    EXPECT_TRUE(Session::getActiveSession()->isClosed());
    EXPECT_FALSE(Facebook::getInstance()->getUser());
    // The same path gave 0 above; without the login it fails.
    EXPECT_NE(errorOf("me"), 0);
}

TEST_F(SocialBridge, OnlyAStoryThatWasPostedChangesTheHearts) {
    launch();
    set("KeyOfHearts", 3);
    // No login has happened yet, so the story is not posted and the 3 hearts stay.
    manager->shareOpenGraph();
    wait(0.1);
    EXPECT_EQ(getInt("KeyOfHearts"), 3) << "Logged out, the dialog fails";

    manager->login();
    manager->shareOpenGraph();
    wait(0.1);
    // The posted story adds one heart to the 3, and consumeAHeart() below takes it away again.
    EXPECT_EQ(getInt("KeyOfHearts"), 4);
    // The action travels as JSON text inside the second argument, so its type is looked for as a
    // piece of that text.
    EXPECT_THAT(events("java", "presentShareOpenGraphActionDialog").back()[1]["action"].asString(),
                testing::HasSubstr(R"("type":"vantorel_game:heart")"));
    manager->consumeAHeart();
    wait(0.1);
    EXPECT_EQ(getInt("KeyOfHearts"), 3);
}

TEST_F(SocialBridge, OnlyTheNewerOfTwoTweetsIsReportedAndOnlyOnce) {
    launch();
    std::vector<std::string> reported;
    for (const char* text : {"first", "second"}) {
        // Both tweets go out without a wait between them, so the second replaces the first while
        // that is still open. The text is captured by value because the callback runs after the
        // loop has ended.
        plaza::twitter::Twitter::tweet(text, "", [&reported, text](int) { reported.push_back(text); });
    }
    wait(0.1);
    EXPECT_THAT(reported, ElementsAre("second"));
}

TEST_F(SocialBridge, APictureIsAnnouncedOnceAndOnlyWhenItIsOnDisk) {
    launch();
    PhotoLoader* photos = PhotoLoader::getInstance();
    std::vector<std::string> announced;
    // The notification is heard on the running scene, so the listener can be added only after the
    // launch.
    director::runningScene()->listenFor(PhotoLoaderLoadedNotification,
                                        [&](const CustomEvent& event) { announced.push_back(event.data.asString()); });
    // Writing a file beneath this name makes 1002.png a folder, and the picture of 1002 cannot be
    // saved there.
    dataFolder.write("facebook-images/1002.png/in-the-way", "");

    // One announcement is expected from seven calls: 1001 is asked for twice but announced once,
    // 404 brings no picture, 1002 is blocked by the folder, and the last three are not plain ids.
    for (const char* id : {"1001", "1001", "404", "1002", "1003/../1003", "1004/picture?", ""}) photos->download(id);
    wait(0.1);
    EXPECT_THAT(announced, ElementsAre("1001"));
    EXPECT_NE(photos->loadTexture("1001"), Texture::load("fb-default.png"));

    dataFolder.write("facebook-images/1005.png", "no picture");
    // Each falls back to the default picture for a different reason: 404 has no file, the file of
    // 1005 is no picture, and the last id would lead to the existing picture of 1001 by a detour.
    for (const char* id : {"404", "1005", "../facebook-images/1001"}) {
        EXPECT_EQ(photos->loadTexture(id), Texture::load("fb-default.png")) << id;
    }

    // With the folder gone the same id succeeds, so a failed download must not be remembered as
    // done.
    std::filesystem::remove_all(dataFolder.path() / "facebook-images/1002.png");
    photos->download("1002");
    wait(0.1);
    EXPECT_THAT(announced, ElementsAre("1001", "1002"));
}
