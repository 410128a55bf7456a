/*
 * Plays touches on a pan layer and checks where the layer comes to rest and how large it is. The
 * fixture puts a fresh layer into the running scene for each test, and drag() sends a whole
 * one-finger gesture with no time passing in between. Sandbox::run then supplies the time in which
 * a glide or a spring back would show.
 */
#include <gtest/gtest.h>

#include "Engine/scene/Director.h"
#include "Scenes/CCPanLayer.h"
#include "Tests/Support/Sandbox.h"

using namespace engine;

namespace {

class PanLayer : public testing::Test {
protected:
    PanLayer() {
        director::replaceScene(Scene::createWith(layer));
        Sandbox::run();
    }

    static void drag(Vec2 from, Vec2 by) {
        dispatchTouch(TouchPhase::Began, from);
        dispatchTouch(TouchPhase::Moved, from + by);
        dispatchTouch(TouchPhase::Ended, from + by);
    }

    /// Four windows large, in bounds of one window, and free to move up.
    void bound() {
        layer->setAnchorPoint({});
        layer->setContentSize(windowSize() * 2);
        layer->setbottomBoundary(1e6f);
        layer->setPanBoundsRect({{}, windowSize()});
        layer->setScale(1);
    }

    // Declared before the layer, so it is built first and destroyed last.
    Sandbox sandbox;
    RefPtr<CCPanLayer> layer = CCPanLayer::create();
};

TEST_F(PanLayer, AStepThatReachesTheBoundaryIsDroppedWholeAndNothingGlides) {
    layer->setIsFixedX(true);
    drag({300, 600}, {80, -200});
    // The first drag loses its 80 to the fixed axis and ends at (0, -200). This one would lead
    // back to 0 exactly, and it is refused outright instead of being shortened.
    drag({300, 600}, {0, 200});
    Sandbox::run(1);
    EXPECT_EQ(layer->getPosition(), Vec2(0, -200));
}

TEST_F(PanLayer, APinchScalesWithinTheLimitsAndKeepsThePointBetweenTheFingers) {
    layer->setbottomBoundary(1e6f);
    const Vec2 held = layer->convertToNodeSpace({200, 300});
    dispatchTouch(TouchPhase::Began, {100, 300}, 1);
    dispatchTouch(TouchPhase::Began, {300, 300}, 2);
    for (int spread = 1; spread <= 100; ++spread) {
        dispatchTouch(TouchPhase::Moved, {100 - spread, 300}, 1);
        dispatchTouch(TouchPhase::Moved, {300 + spread, 300}, 2);
    }
    // The fingers go from 200 apart to 400 apart, hence the factor of 2.
    EXPECT_NEAR(layer->getScale(), 2, 0.001);
    EXPECT_LT(layer->convertToWindowSpace(held).distanceTo({200, 300}), 3);

    // The fingers are now 2000 apart, ten times the first distance, so the upper limit of 3
    // decides.
    dispatchTouch(TouchPhase::Moved, {2000, 300}, 2);
    EXPECT_EQ(layer->getScale(), 3);
}

TEST_F(PanLayer, HardBoundsHoldAndRubberOnesGiveAndRecover) {
    bound();
    drag({300, 600}, {100, -5000});
    // The content is two windows of 1136 high, so its top edge meets the window's at 1136 - 2272.
    // Moving right would open a gap on the left, so x stays 0.
    EXPECT_EQ(layer->getPosition(), Vec2(0, -1136));

    layer->setRubberEffectRatio(0.5f);
    drag({300, 600}, {100, 0});
    // Half of the 100 dragged past the edge gets through.
    EXPECT_EQ(layer->getPositionX(), 50);
    Sandbox::run(0.5);
    EXPECT_NEAR(layer->getPositionX(), 0, 1);
}

}  // namespace
