/*
 * Exercises the shared game manager: changing scenes behind a cover, reading the tutorial file,
 * fetching new level files and opening the link to more games. Each test sets up a sandbox before
 * it first reaches the manager, and the files or remote values it needs are in place before the
 * call that uses them. Downloads go through a simulated Java side, whose recorded calls are
 * counted after it has settled.
 */
#include <gmock/gmock.h>

#include "Desktop/JavaSide.h"
#include "Engine/Engine.h"
#include "Tests/Support/JavaSandbox.h"
#include "Utilities/CCGameUtils.h"
#include "Utilities/Keys.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ResultOf;
using testing::SizeIs;
using testing::Test;

namespace {

CCGameUtils& utils() {
    return *CCGameUtils::sharedManager();
}

class SceneChange : public Test {
protected:
    SceneChange() {
        director::replaceScene(first);
        Sandbox::run();
    }

    Sandbox sandbox;
    // Weak, so the fixture does not keep the scene alive once the director drops it.
    WeakPtr<Scene> first = Scene::create();
};

}  // namespace

TEST_F(SceneChange, TheCoverTakesAllInputUntilTheNewSceneShows) {
    int heard = 0;
    Layer* layer = first->add(Layer::create(), {});
    layer->listen(AllAtOnceTouches{.began = [&](const Touches&) { ++heard; }});
    layer->listen(KeyHandlers{.pressed = [&](Key, KeyEvent&) { ++heard; }});
    const WeakPtr<Scene> next = Scene::create();

    utils().goToScene(next);
    // After 0.15 seconds the cover is up but the old scene still runs, which is the moment when
    // input could reach a scene about to go. The change itself is done by 0.25.
    Sandbox::run(0.15);
    dispatchTouch(TouchPhase::Began, {100, 100});
    dispatchKey(Key::Back, true);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(director::runningScene(), first.get());

    Sandbox::run(0.1);
    EXPECT_THAT(director::sceneStack(), ElementsAre(next.get()));
    // Puts another scene in place of the new one, so the weak pointer turns null unless something
    // besides the director still holds it.
    director::replaceScene(Scene::create());
    Sandbox::run();
    EXPECT_EQ(next.get(), nullptr) << "a scene that was shown is not held any longer";
}

TEST_F(SceneChange, ASecondRequestDuringTheCoverLeadsToOneChangeToTheLaterScene) {
    const WeakPtr<Scene> dropped = Scene::create();
    utils().goToScene(dropped);
    Sandbox::run(0.1);
    const WeakPtr<Scene> later = Scene::create();
    utils().goToScene(later);
    // The replaced request must release its scene at once rather than when the cover ends.
    EXPECT_EQ(dropped.get(), nullptr);

    // This is 0.25 seconds after the first request but 0.15 after the second, a time at which a
    // fresh request would still be covered. The later scene therefore takes over the running cover
    // and does not start a new one.
    Sandbox::run(0.15);
    ASSERT_EQ(director::runningScene(), later.get());
    // A second, late change would replace this scene or clear the stack, so two scenes left after
    // another second show that there was none.
    director::pushScene(Scene::create());
    Sandbox::run(1);
    EXPECT_THAT(director::sceneStack(), SizeIs(2));
}

TEST_F(SceneChange, SurvivesAPushOrAPopDuringTheCover) {
    const RefPtr<Scene> second = Scene::create();
    utils().goToScene(second);
    director::pushScene(Scene::create());
    Sandbox::run(0.25);
    // The scene pushed during the cover is gone as well: the change clears the whole stack, not
    // just its top.
    EXPECT_THAT(director::sceneStack(), ElementsAre(second.get()));

    director::pushScene(Scene::create());
    Sandbox::run();
    const RefPtr<Scene> third = Scene::create();
    utils().goToScene(third);
    director::popScene();
    Sandbox::run(0.25);
    EXPECT_THAT(director::sceneStack(), ElementsAre(third.get()));
}

TEST(TutorialFile, AValueOfTheWrongKindLeavesItsFieldAtTheDefault) {
    Sandbox sandbox;
    sandbox.write("Data/tutorial.json", R"([
        {"id": 2, "page": 3, "type": "item", "image": "a.png", "startX": 0.1, "startY": 0.2, "endX": 0.3, "endY": 0.4,
         "moveDuration": 1.5, "scaleMin": 1.0, "scaleMax": 2e0, "scaleDuration": 0.5},
        {"id": "2", "page": 3.0, "image": 5, "startX": 0.5, "endX": 0.5, "endY": 1, "scaleMin": 1},
        7])");
    const auto fields = [](const TutorialData& at) {
        return fmt::format("{} {} '{}' '{}' {},{} {},{} {} {} {} {}", at.getId(), at.getPageNumber(), at.getType(),
                           at.getImage(), at.getStartPoint().x, at.getStartPoint().y, at.getEndPoint().x,
                           at.getEndPoint().y, at.getMoveDuration(), at.getStartScale(), at.getEndScale(),
                           at.getScaleDuration());
    };
    // The second entry has a string for its id, a real number for its page and integers where
    // reals are expected, and all of these are ignored. Its endX of 0.5 is of the right kind, but
    // a point needs both halves, so the end point stays 0,0 too. The bare 7 still yields a blank
    // entry, which keeps the places of the others.
    const auto blank = ResultOf(fields, "0 0 '' '' 0,0 0,0 0 0 0 0");
    EXPECT_THAT(utils().tutorialData,
                ElementsAre(ResultOf(fields, "2 3 'item' 'a.png' 0.1,0.2 0.3,0.4 1.5 1 2 0.5"), blank, blank));
    EXPECT_FALSE(director::hasEnded());
}

TEST(TutorialFile, AMalformedOneEndsTheGameWithAMessageThatNamesIt) {
    Sandbox sandbox;
    // The top level is an object where a list is expected, which is fatal, unlike a wrong value
    // inside an entry.
    sandbox.write("Data/tutorial.json", R"({"id": 1})");
    testing::internal::CaptureStderr();
    EXPECT_THAT(utils().tutorialData, IsEmpty());
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("Data/tutorial.json"));
    EXPECT_EQ(director::exitStatus(), 1);
}

TEST(LevelDownloads, TheLevelCountRisesOnlyOnceEveryFileIsThere) {
    JavaSandbox sandbox(R"({"remote": {"total_number_of_levels": 402}, "downloads": "server"})");
    const auto requestsOf = [&](bool force) {
        utils().loadUpdateFiles(force);
        // The requests are answered only while the Java side settles, so the calls and the log are
        // read after it.
        JavaSandbox::settle();
        return takeJavaCalls(sandbox).size() - 1;  // The other call reads the remote count.
    };

    // Only one of the two wanted files is on the server. The first round asks for both, the next
    // only for 402, and a forced one for both again.
    sandbox.write("server/Level401.plist", "first");
    EXPECT_EQ(requestsOf(false), 2u);
    EXPECT_THAT(JavaSandbox::takeLog(), HasSubstr("Cannot download Level402.plist"));
    sandbox.write("server/Level402.plist", "second");
    EXPECT_EQ(requestsOf(false), 1u);
    EXPECT_EQ(requestsOf(true), 2u);
    // Both files have arrived, yet the count is not raised by the call that fetched them. The next
    // unforced call finds nothing missing and stores 402.
    EXPECT_TRUE(store::get(keys::kLevelCount).isNull());

    EXPECT_EQ(requestsOf(false), 0u);
    EXPECT_EQ(store::getInt(keys::kLevelCount), 402);
    EXPECT_EQ(files::read("Resources/Levels/Level402.plist"), "second");

    // A stored count above the remote 402 is neither lowered nor a reason to download, even when
    // forced.
    store::set(keys::kLevelCount, 410);
    EXPECT_EQ(requestsOf(true), 0u);
    EXPECT_EQ(store::getInt(keys::kLevelCount), 410);
}

TEST(LevelDownloads, ACountBeyondAnyMapRequestsNothingAndIsNamedInTheLog) {
    JavaSandbox sandbox(R"({"remote": {"total_number_of_levels": 20000}})");
    utils().loadUpdateFiles(true);
    JavaSandbox::settle();
    EXPECT_THAT(takeJavaCalls(sandbox), SizeIs(1)) << "only the remote count is read";
    EXPECT_THAT(JavaSandbox::takeLog(), HasSubstr("total_number_of_levels of 20000"));
    // The count from the remote side is dropped rather than cut down to a limit, so nothing is
    // stored.
    EXPECT_TRUE(store::get(keys::kLevelCount).isNull());
}

TEST(MoreGames, OpensTheRemoteLinkUnlessThePopUpIsSwitchedOn) {
    JavaSandbox sandbox(R"({"remote": {"more_games_link": "https://example.org/more"}})");
    const RefPtr<Node> parent = Node::create();
    utils().ShowMoreGames(parent);
    EXPECT_THAT(javaSide::takeNotices(), ElementsAre("Link: https://example.org/more"));
    // No pop-up was switched on in the remote values, so the given parent gets no child.
    EXPECT_THAT(parent->getChildren(), IsEmpty());
}
