/*
 * Checks skeleton animations with a one-armed skeleton written as JSON into the sandbox, so that
 * expected places can be worked out by hand. Tests either ask which animation a track is playing
 * or build a frame and look at its quads. The atlas stays the same throughout, and only the
 * skeleton file varies.
 */
#include "Engine/render/DrawList.h"
#include "Engine/skeleton/SkeletonAnimation.h"
#include "Tests/Engine/EngineStage.h"

using namespace engine;

namespace {

/// A hand at the end of an arm that points up from the middle of a box of 100 by 100.
constexpr std::string_view kArm = R"({
    "width": 100, "height": 100,
    "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "y": 50}],
    "slots": [{"name": "hand", "bone": "arm", "picture": "hand", "y": 40}],
    "animations": {
        "idle": {"duration": 1},
        "wave": {"duration": 1, "bones": {"arm": {"rotate": [[0, 0], [1, 180]]}}},
        "hide": {"duration": 1, "slots": {"hand": [[0.5, null]]}}}})";

class Skeletons : public EngineStage {
protected:
    SkeletonAnimation* load(std::string_view json) {
        sandbox.write("arm.atlas", R"({"image": "transparent.png", "scale": 0.5, "regions": {"hand": [0, 0, 4, 4]}})");
        sandbox.write("arm.json", json);
        return SkeletonAnimation::create("arm.json", "arm.atlas", 2);
    }

    static std::vector<Quad> drawn() {
        DrawList list;
        director::buildFrame(list);
        return list.quads();
    }
};

TEST_F(Skeletons, QueuedAnimationsWaitForOneRunAndSettingOneDropsThem) {
    SkeletonAnimation* arm = scene->add(load(kArm), {});
    const auto playingAfter = [arm](double seconds) {
        Sandbox::run(seconds);
        return arm->currentAnimation(1);
    };
    arm->addAnimation(1, "idle", true);
    arm->addAnimation(1, "wave", false);
    arm->addAnimation(1, "idle", true);
    EXPECT_EQ(playingAfter(0.9), "idle");
    EXPECT_EQ(playingAfter(0.2), "wave");
    // A looping animation gives way after one run if another is queued; the last one keeps
    // looping.
    EXPECT_EQ(playingAfter(5), "idle");

    arm->addAnimation(1, "hide", true);
    arm->setAnimation(1, "wave", false);
    EXPECT_EQ(playingAfter(0.9), "wave");
    // The track ends empty, which shows that the queued "hide" was dropped.
    EXPECT_EQ(playingAfter(0.2), "");
}

TEST_F(Skeletons, PicturesFollowTheirBonesAndTracksAddUp) {
    SkeletonAnimation* arm = scene->add(load(kArm), {300, 300});
    // The hand sits 40 * 2 = 80 above the arm's joint at {300, 300}. Its 4 pixels become 8 units
    // at the atlas scale of 0.5, then 16 at the skeleton's scale of 2.
    EXPECT_EQ(drawn().at(0).bounds(), (Rect{{292, 372}, {16, 16}}));

    arm->setAnimation(0, "wave", true);
    Sandbox::run(0.5);
    // Halfway to 180 degrees the arm has turned 90 clockwise and points right.
    EXPECT_LT(drawn().at(0).bounds().center().distanceTo({380, 300}), 0.1);
    arm->setAnimation(1, "hide", true);
    Sandbox::run(0.6);
    // Track 1 removes the picture at 0.5 seconds, while track 0 goes on waving.
    EXPECT_TRUE(drawn().empty());
}

TEST_F(Skeletons, MalformedFilesAreReportedAndGiveNothing) {
    const std::vector<std::string_view> malformed{
        "",
        "[]",
        R"({"bones": [{"name": "a", "parent": "a"}]})",
        R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "picture": "foot"}]})",
        R"({"bones": [{"name": "a"}], "animations": {"x": {"duration": 1, "bones": {"a": {"scale": [[0, 1]]}}}}})",
    };
    for (const std::string_view json : malformed) EXPECT_EQ(load(json), nullptr) << json;
    // One report for each file, no more.
    EXPECT_EQ(sandbox.problems().size(), malformed.size());
}

}  // namespace
