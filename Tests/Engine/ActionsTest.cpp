/*
 * Checks timed actions and timers by playing them against the Sandbox's clock and counting
 * callbacks. The fixture puts one node on the running scene; Sandbox::run then advances in frames
 * of 1/60 second, and expectations are read between runs. The last test needs no running scene and
 * checks how position, scale and rotation combine into window coordinates.
 */
#include <gmock/gmock.h>

#include "Engine/scene/Director.h"
#include "Tests/Support/Sandbox.h"

using namespace engine;
using namespace engine::actions;

namespace {

class Actions : public testing::Test {
protected:
    // Members are built before this body, the sandbox first, so it also outlives the node.
    Actions() {
        director::replaceScene(Scene::createWith(node));
        Sandbox::run();
    }

    Sandbox sandbox;
    RefPtr<Node> node = Node::create();
    int calls = 0;
    const std::function<void()> count = [this] { ++calls; };
};

TEST_F(Actions, StepsFollowEachOtherWithoutLosingTime) {
    // The steps last 0.025 + 0.175 = 0.2 seconds, or 12 frames. Rounding each up to whole frames
    // would take 2 + 11 = 13, so a call on the 12th shows that leftover time is handed on.
    node->runAction(
        sequence({moveBy(0.025f, {10, 0}), spawn({moveBy(0.175f, {0, 20}), scaleTo(0.1f, 2)}), call(count)}));
    node->runAction(moveBy(0.1f, {5, 0}));
    Sandbox::run(11 / 60.0);
    EXPECT_EQ(calls, 0);
    Sandbox::run();
    EXPECT_EQ(calls, 1);
    EXPECT_LT(node->getPosition().distanceTo({15, 20}), 0.001f);
    EXPECT_EQ(node->getScale(), 2);
    EXPECT_EQ(node->runningActionCount(), 0u);
}

TEST_F(Actions, RepeatsKeepTheirPaceAndAnEmptyRoundRunsOnceAFrame) {
    Action* ticking = node->runAction(every(0.05f, count));
    Sandbox::run(10);
    EXPECT_EQ(std::exchange(calls, 0), 200);

    node->stopAction(ticking);
    // A round that takes no time would loop endlessly within one frame if rounds were not limited
    // to one a frame.
    node->runAction(repeatForever(call(count)));
    Sandbox::run(0.5);
    EXPECT_EQ(calls, 30);
}

TEST_F(Actions, ACallbackMayRemoveItsOwnNodeAndNothingRunsAfterThat) {
    Node* child = node->add(Node::create(), {});
    const WeakPtr<Node> watched = child;
    child->runAction(sequence({delay(0.1f), call([child] { child->removeFromParent(); }), call(count)}));
    // Due at the same moment as the removal, so it must be dropped with the node.
    child->runAfter(0.1f, count);
    Sandbox::run(0.2);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(watched.get(), nullptr);
}

TEST_F(Actions, TheyWaitOffStageAndUnderAPushedScene) {
    const RefPtr<Node> child = Node::create();
    child->runAfter(0.5f, count);
    Sandbox::run(1);
    node->addChild(child);
    Sandbox::run(0.3);
    director::pushScene(Scene::create());
    Sandbox::run(1);
    EXPECT_EQ(calls, 0);

    director::popScene();
    // Only time on the running scene counts: 0.3 + 0.3 seconds pass the 0.5 asked for.
    Sandbox::run(0.3);
    EXPECT_EQ(calls, 1);
}

TEST_F(Actions, ANamedTimerReplacesItselfAndOutlastsStopAllActions) {
    node->scheduleOnce("hint", 0.1f, count);
    node->scheduleOnce("hint", 0.2f, count);
    node->scheduleOnce("other", 0.1f, count);
    node->unschedule("other");
    node->stopAllActions();
    Sandbox::run(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(Actions, AReplacedSceneIsReleasedWithEverythingOnIt) {
    node = nullptr;
    director::replaceScene(Scene::create());
    Sandbox::run();
    const std::size_t before = Ref::liveCount();

    Layer* layer = Layer::create();
    layer->setTouchEnabled(true);
    // The action holds the layer that owns it, a cycle that has to be broken when the scene is
    // released.
    layer->runAction(every(1, [held = RefPtr<Node>(layer)] {}));
    director::replaceScene(Scene::createWith(layer));
    Sandbox::run();
    director::replaceScene(Scene::create());
    Sandbox::run();
    EXPECT_EQ(Ref::liveCount(), before);
}

TEST(NodeSpace, ALayerIsPlacedByItsCornerAndScalesAboutItsCentreAndTurnsAreClockwise) {
    const Sandbox sandbox;
    LayerColor* layer = LayerColor::create(kBlack, {200, 80});
    layer->setPosition({50, 80});
    layer->setScale(0.5f);
    // The centre {150, 120} stays put while the size halves.
    EXPECT_EQ(layer->getBoundingBox(), (Rect{{100, 100}, {100, 40}}));

    Node* hand = layer->add(Node::create(), {100, 40});
    hand->setRotation(90);
    EXPECT_LT(hand->convertToWindowSpace({0, 20}).distanceTo({160, 120}), 0.001f);
    EXPECT_LT(hand->convertToNodeSpace({160, 120}).distanceTo({0, 20}), 0.001f);
}

}  // namespace
