/*
 * Tells the opening story by taps and checks that it ends on the map exactly once. SetUp leaves
 * the game on the main menu; begin() starts the story from there and clears the recorded events,
 * so that only those of the story count. Tests that tap faster than the story turns its pages
 * finish with expectOneEnding().
 */
#include "Gameplay/CCTutorialLayer.h"
#include "Tests/Support/Game.h"
#include "Utilities/CCGameUtils.h"
#include "Utilities/Keys.h"
#include "Utilities/ResourceNames.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Story : public Game {
protected:
    void SetUp() override {
        run("launch");
        waitForScreen("CCMainMenuScene");
    }
    void begin() {
        tap(res::kBtnPlay);
        waitForScreen("CCTutorialLayer");
        wait(0.2);
        forgetEvents();
    }
    /// The story's pictures on screen, without their folder.
    static std::vector<std::string> pictures() {
        std::vector<std::string> names;
        for (const ShownNode& shown : shownNodes()) {
            const std::string name = shown.facts["picture"].asString();
            // Cuts off the folder and keeps the order in which the pictures are shown.
            if (name.starts_with("screen/")) names.push_back(name.substr(name.find('/') + 1));
        }
        return names;
    }
    void expectOneEnding() {
        waitForScreen("CCLevelsScene");
        // Held weakly, so that the test does not keep the map alive itself. A second ending would
        // put another scene in its place within the second that follows.
        const WeakPtr<Scene> map = director::runningScene();
        wait(1);
        EXPECT_EQ(director::runningScene(), map.get());
        EXPECT_EQ(get(keys::kStoryDone), Value(true));
    }

    static constexpr Vec2 kAnywhere{320, 500};
};

TEST_F(Story, IsToldATapAtATimeAndEndsOnceHoweverOftenItIsTapped) {
    begin();
    EXPECT_THAT(pictures(), ElementsAre("kingdom.jpg", "sweets-arch.png", "friends-happy.png"));

    tap(kAnywhere);
    tap(kAnywhere);  // Too soon after the first.
    EXPECT_THAT(pictures(), ElementsAre("night.jpg", "thieves.png"));
    EXPECT_FALSE(shows("Tap to Continue"));
    EXPECT_NE(get(keys::kStoryDone), Value(true));

    // Taps on every turn of the loop, for at most 120 turns, and stops once the story has left the
    // screen.
    for (int frame = 0; frame < 120 && screenName() == "CCTutorialLayer"; ++frame) tap(kAnywhere);
    expectOneEnding();
}

TEST_F(Story, SkippingTwiceIsReportedOnce) {
    begin();
    // Found once, so that the second tap needs no button to be there.
    const Vec2 skip = find("Skip").box.center();
    tap(skip);
    tap(skip);
    expectOneEnding();

    const std::vector<ValueVector> sent = events("java", "SendEventFiredForFirebase");
    // Both taps appear in one event as a count of 2.
    const ValueVector skipped{"tap_skip_tutorial", R"({"button":"skip_tutorial","tap_count":"2"})"};
    EXPECT_EQ(std::count(sent.begin(), sent.end(), skipped), 1);
}

TEST_F(Story, WithNothingToTellGoesStraightToTheMap) {
    // Emptied after the launch and before the story would begin.
    CCGameUtils::sharedManager()->tutorialData.clear();
    tap(res::kBtnPlay);
    expectOneEnding();
}

}  // namespace
