/*
 * Lets a layer be dragged, pinched and scrolled from its edges while keeping it over a bounding
 * rectangle. The touch handlers maintain the list of fingers and the distance travelled, from
 * which a drag, a pinch or an edge scroll follows. Movement passes through setPosition, which
 * either holds the layer inside the bounds or, with the rubber effect in sheet mode, damps it
 * beyond them. When the last finger lifts, any gap that remains is closed by a glide. Edge
 * scrolling works in the other modes and runs from update, frame by frame.
 */
#include "Scenes/CCPanLayer.h"

#include <algorithm>
#include <limits>

#include "Engine/scene/Director.h"

using namespace engine;
using namespace engine::actions;

namespace {

// An overlap, which is negative, and a gap of less than one unit both count as 0, so rounding
// remainders do not set off a recovery.
float wholeGap(float distance) {
    return std::max(0.0f, std::trunc(distance));
}

/// Along one axis, where a layer of this length belongs once it has been scaled back up: against the one edge of the
/// window that it left, or centred when it left both.
float restingPlace(bool leftLowEdge, bool leftHighEdge, float window, float length, float anchor) {
    // With a window of 640, a length of 800 and an anchor of 0.5, centring gives 320, the low edge
    // gives 400 and the high edge gives 240.
    if (leftLowEdge == leftHighEdge) return window / 2 + length * (anchor - 0.5f);
    return leftLowEdge ? length * anchor : window - length * (1 - anchor);
}

// Gives -1 at or below the low limit, 1 at or above the high one and 0 between them. If the
// margins overlap, the low side wins.
int marginOf(float place, float low, float high) {
    return place <= low ? -1 : place >= high ? 1 : 0;
}

}  // namespace

bool CCPanLayer::init() {
    if (!Layer::init()) return false;
    setTouchEnabledV3(true);
    return true;
}

void CCPanLayer::onEnter() {
    Layer::onEnter();
    scheduleUpdate();
}

void CCPanLayer::onExit() {
    unscheduleUpdate();
    // The copy is needed: forget erases from touches while it walks through its argument.
    forget(Touches(touches));  // Off stage, the layer would not hear them end.
    Layer::onExit();
}

// Touches

void CCPanLayer::onTouchesBegan(const Touches& began) {
    touches.insert(touches.end(), began.begin(), began.end());
}

void CCPanLayer::onTouchesMoved(const Touches& moved) {
    for (Touch& finger : touches) {
        // A finger that rests during this event gets a delta of zero this way. Otherwise its last
        // movement would be applied again whenever another finger moves.
        finger.previous = finger.location;
        for (const Touch& touch : moved) {
            if (touch.id == finger.id) finger = touch;
        }
    }

    if (touches.size() == 1) {
        if (mode == Mode::Sheet) panBy(touches[0].delta());
        // Adds up the path, not the distance from the start: 10 to the right and 10 back make 20.
        touchDistance += touches[0].delta().length();
    } else if (touches.size() > 1) {
        pinch(touches[0], touches[1]);
        // After a pinch the gesture can no longer pass for a click, even if one finger goes on
        // alone. forget resets the distance once all fingers are lifted.
        touchDistance = std::numeric_limits<float>::infinity();
    }
}

void CCPanLayer::onTouchesEnded(const Touches& ended) {
    forget(ended);
    // The fingers are removed first, so the test sees whether the last one has gone. While
    // recovering_ is set, no second glide is started.
    if (touches.empty() && !recovering_) recoverPositionAndScale();
}

void CCPanLayer::onTouchesCancelled(const Touches& cancelled) {
    forget(cancelled);
}

void CCPanLayer::forget(const Touches& lifted) {
    for (const Touch& touch : lifted) {
        std::erase_if(touches, [&](const Touch& finger) { return finger.id == touch.id; });
    }
    if (touches.empty()) touchDistance = 0;
}

void CCPanLayer::panBy(Vec2 offset) {
    const Vec2 target = getPosition() + offset;
    // A move that would reach bottomBoundary is dropped whole, including its sideways part.
    if (target.y >= bottomBoundary) return;

    if (isFixedX) {
        setPositionY(target.y);
    } else if (isFixedY) {
        setPositionX(target.x);
    } else {
        setPosition(target);
    }
}

void CCPanLayer::pinch(const Touch& first, const Touch& second) {
    const Vec2 middle = (first.location + second.location) / 2;
    const Vec2 previousMiddle = (first.previous + second.previous) / 2;
    const float previousSpan = first.previous.distanceTo(second.previous);
    const float previousScale = getScale();

    // The scale follows the span: fingers going from 200 to 300 apart enlarge the layer by 1.5. A
    // previous span of 0 would divide by zero, so it is skipped.
    if (previousSpan > 0) setScale(previousScale * first.location.distanceTo(second.location) / previousSpan);
    // Without the rubber effect the layer may not even briefly become too small to cover its
    // bounds. With it, recoverPositionAndScale makes up for that later.
    if (rubberEffectRatio_ == 0) setScale(std::max(getScale(), minPossibleScale()));

    // Growth is measured from the scale actually set, so a pinch that has hit a limit does not
    // shift the layer.
    if (const float growth = getScale() - previousScale; growth != 0) {
        // What lies between the fingers stays between them.
        const Vec2 pivot = getContentSize().at(getAnchorPoint().x, getAnchorPoint().y);
        // Under the rubber effect, setPosition must not damp this correcting move, so the flag is
        // raised for just this one call. With the pivot at 400, the middle at 500 and a growth of
        // 0.5, the layer moves by -50.
        zooming_ = rubberEffectRatio_ != 0;
        panBy((pivot - convertToNodeSpace(middle)) * growth);
        zooming_ = false;
    }
    if (middle != previousMiddle) panBy(middle - previousMiddle);
}

// Scale

void CCPanLayer::setScale(float scale) {
    // Should minScale_ be greater than maxScale_, this order lets maxScale_ win, whereas
    // std::clamp would be undefined.
    Layer::setScale(std::min(std::max(scale, minScale_), maxScale_));
}

void CCPanLayer::setMaxScale(float limit) {
    maxScale_ = limit;
    setScale(getScale());
}

void CCPanLayer::setMinScale(float limit) {
    minScale_ = limit;
    setScale(getScale());
}

float CCPanLayer::minPossibleScale() const {
    if (!hasBounds()) return minScale_;
    // The larger ratio makes the layer cover both axes: bounds of 640 by 960 and a layer of 1280
    // by 1200 give 0.5 and 0.8, so 0.8 is taken.
    return std::max(bounds_.size.width / getWidth(), bounds_.size.height / getHeight());
}

// Bounds

void CCPanLayer::setPanBoundsRect(Rect bounds) {
    // The bounds must be stored first, as both calls below read them. Setting new bounds also
    // drops any zoom, and setting the unchanged position runs the correction for the new size.
    bounds_ = bounds;
    setScale(minPossibleScale());
    setPosition(getPosition());
}

// The scaled box in the same coordinates as bounds_, worked out from the current position and
// anchor.
Rect CCPanLayer::extent() const {
    const Size size = getBoundingBox().size;
    return {getPosition() - size.at(getAnchorPoint().x, getAnchorPoint().y), size};
}

void CCPanLayer::setPosition(Vec2 position) {
    const Vec2 old = getPosition();
    // The layer is moved first because the edge distances and extent below are measured at the new
    // place.
    Layer::setPosition(position);
    if (!hasBounds() || zooming_) return;

    if (rubberEffectRatio_ != 0 && mode == Mode::Sheet) {
        if (recovering_) return;
        // Only an axis with a gap is damped. With a ratio of 0.5, a move from 0 to 40 ends at 20
        // on that axis, while the other keeps its full move.
        const Vec2 damped = old + (position - old) * rubberEffectRatio_;
        if (bottomEdgeDistance() != 0 || topEdgeDistance() != 0) setPositionY(damped.y);
        if (leftEdgeDistance() != 0 || rightEdgeDistance() != 0) setPositionX(damped.x);
        return;
    }

    const Rect box = extent();
    // For bounds from 0 to 640 and a box 800 wide, the left edge is held between -160 and 0. A box
    // starting at 30 is moved by -30, and one starting at -200 by 40.
    const Vec2 corner{std::max(std::min(box.minX(), bounds_.minX()), bounds_.maxX() - box.size.width),
                      std::max(std::min(box.minY(), bounds_.minY()), bounds_.maxY() - box.size.height)};
    Layer::setPosition(position + corner - box.origin);
}

float CCPanLayer::topEdgeDistance() const {
    return wholeGap(bounds_.maxY() - extent().maxY());
}

float CCPanLayer::bottomEdgeDistance() const {
    return wholeGap(extent().minY() - bounds_.minY());
}

float CCPanLayer::leftEdgeDistance() const {
    return wholeGap(extent().minX() - bounds_.minX());
}

float CCPanLayer::rightEdgeDistance() const {
    return wholeGap(bounds_.maxX() - extent().maxX());
}

void CCPanLayer::recoverPositionAndScale() {
    if (!hasBounds()) return;
    const float top = topEdgeDistance();
    const float bottom = bottomEdgeDistance();
    const float left = leftEdgeDistance();
    const float right = rightEdgeDistance();
    const bool offAcross = left != 0 || right != 0;
    const bool offUp = top != 0 || bottom != 0;
    if (!offAcross && !offUp) return;

    const float scale = minPossibleScale();
    // Set only when the layer also has to grow back. It then keeps setPosition from damping the
    // glide and onTouchesEnded from starting another.
    recovering_ = getScale() < scale;

    Action* glide = nullptr;
    if (recovering_) {
        const Size window = windowSize();
        const Size size = getContentSize() * scale;
        const Vec2 anchor = getAnchorPoint();
        // A gap on one axis alone is closed by centring; only in a corner does the layer lean on an edge.
        const bool inCorner = offAcross && offUp;
        Vec2 target = getPosition();
        if (offAcross) {
            target.x = restingPlace(inCorner && left != 0, inCorner && right != 0, window.width, size.width, anchor.x);
        }
        if (offUp) {
            target.y =
                restingPlace(inCorner && bottom != 0, inCorner && top != 0, window.height, size.height, anchor.y);
        }
        glide = spawn({moveTo(rubberEffectRecoveryTime, target), scaleTo(rubberEffectRecoveryTime, scale)});
    } else {
        // At this scale the layer is large enough, so moving it by the gap will do: 30 free on the
        // left gives -30 across.
        glide = moveTo(rubberEffectRecoveryTime, getPosition() + Vec2{right - left, top - bottom});
    }
    runAction(sequence({glide, call([this] { recoverEnded(); })}));
}

// Edge scrolling

CCPanLayer::FrameEdge CCPanLayer::frameEdgeWithPoint(Vec2 point) const {
    return {.across = marginOf(point.x, bounds_.minX() + leftFrameMargin, bounds_.maxX() - rightFrameMargin),
            .up = marginOf(point.y, bounds_.minY() + bottomFrameMargin, bounds_.maxY() - topFrameMargin)};
}

float CCPanLayer::edgeSpeed(int side, float distanceToEdge, float margin) const {
    // Depth grows from 0 at the margin's inner limit to 1 at the edge and stays 1 beyond it. With
    // a margin of 100 and a distance of 25 it is 0.75, so speeds from 100 to 500 would give 400. A
    // margin of 0 means full speed.
    const float depth = margin > 0 ? std::clamp(1 - distanceToEdge / margin, 0.0f, 1.0f) : 1;
    // The layer moves against the side the finger is on, bringing what lies beyond that edge into
    // view. Side 0 gives no movement.
    return -side * std::lerp(minSpeed, maxSpeed, depth);
}

float CCPanLayer::horSpeedWithPosition(Vec2 point) const {
    const int side = frameEdgeWithPoint(point).across;
    return side < 0 ? edgeSpeed(side, point.x - bounds_.minX(), leftFrameMargin)
                    : edgeSpeed(side, bounds_.maxX() - point.x, rightFrameMargin);
}

float CCPanLayer::vertSpeedWithPosition(Vec2 point) const {
    const int side = frameEdgeWithPoint(point).up;
    return side < 0 ? edgeSpeed(side, point.y - bounds_.minY(), bottomFrameMargin)
                    : edgeSpeed(side, bounds_.maxY() - point.y, topFrameMargin);
}

void CCPanLayer::update(float seconds) {
    // Edge scrolling needs exactly one finger that has travelled further than a click allows.
    // Outside sheet mode setPosition does not damp, so the layer stops firmly at its bounds.
    if (mode == Mode::Sheet || touches.size() != 1 || touchDistance <= maxTouchDistanceToClick) return;
    const Vec2 finger = touches[0].location;
    setPosition(getPosition() + Vec2{horSpeedWithPosition(finger), vertSpeedWithPosition(finger)} * seconds);
}
