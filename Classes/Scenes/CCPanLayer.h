#pragma once

#include "Engine/core/Property.h"
#include "Engine/scene/Layer.h"

/// A layer that is dragged with one or two fingers and pinched to scale, within optional bounds. It has no inertia.
class CCPanLayer : public engine::Layer {
public:
    enum class Mode {
        Sheet,          ///< The layer follows the finger.
        EdgeScrolling,  ///< The layer moves while a finger rests near an edge of the bounds.
    };

    /// The margins of the bounds that a point lies in: -1 is left or bottom, 1 is right or top, 0 is neither.
    struct FrameEdge {
        int across = 0;
        int up = 0;
    };

    static CCPanLayer* create() { return engine::create<CCPanLayer>(); }
    static CCPanLayer* layer() { return create(); }
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;

    void setTouchEnabledV3(bool enabled) { setTouchEnabled(enabled); }
    void onTouchesBegan(const engine::Touches& began) override;
    void onTouchesMoved(const engine::Touches& moved) override;
    void onTouchesEnded(const engine::Touches& ended) override;
    void onTouchesCancelled(const engine::Touches& cancelled) override;

    // Scale

    /// Kept between the two limits.
    void setScale(float scale) override;
    void setMaxScale(float limit);
    void setMinScale(float limit);
    float maxScale() const { return maxScale_; }
    float minScale() const { return minScale_; }
    /// The smallest scale at which the layer still covers its bounds.
    float minPossibleScale() const;

    // Bounds

    /// The area that the layer must cover. The zero rectangle lifts the bounds.
    void setPanBoundsRect(engine::Rect bounds);
    /// Respects the bounds; `setPositionX` and `setPositionY` do not.
    void setPosition(engine::Vec2 position) override;
    /// The share of a drag that is applied outside the bounds; 0 makes them hard.
    void setRubberEffectRatio(float ratio) { rubberEffectRatio_ = ratio; }
    float rubberEffectRatio() const { return rubberEffectRatio_; }

    /// How far each edge of the layer lies inside the bounds, in whole points.
    float topEdgeDistance() const;
    float bottomEdgeDistance() const;
    float leftEdgeDistance() const;
    float rightEdgeDistance() const;

    /// Glides back until the layer covers its bounds again.
    void recoverPositionAndScale();
    void recoverEnded() { recovering_ = false; }

    // Edge scrolling. Speeds are points per second, and grow as the point nears the edge.

    FrameEdge frameEdgeWithPoint(engine::Vec2 point) const;
    float horSpeedWithPosition(engine::Vec2 point) const;
    float vertSpeedWithPosition(engine::Vec2 point) const;

    PROPERTY(Mode, mode, Mode, Mode::Sheet);
    PROPERTY(float, maxTouchDistanceToClick, maxTouchDistanceToClick, 315);
    PROPERTY(engine::Touches, touches, touches);    ///< The fingers that are down, oldest first.
    PROPERTY(float, touchDistance, touchDistance);  ///< Travelled by a single finger; infinite once a second took part.
    PROPERTY(float, minSpeed, minSpeed, 100);
    PROPERTY(float, maxSpeed, maxSpeed, 1000);
    PROPERTY(float, topFrameMargin, topFrameMargin, 100);
    PROPERTY(float, bottomFrameMargin, bottomFrameMargin, 100);
    PROPERTY(float, leftFrameMargin, leftFrameMargin, 100);
    PROPERTY(float, rightFrameMargin, rightFrameMargin, 100);
    PROPERTY(bool, isFixedX, IsFixedX);
    PROPERTY(bool, isFixedY, IsFixedY);
    PROPERTY(float, bottomBoundary, bottomBoundary);  ///< A drag step that would bring y up to this is dropped.
    PROPERTY(float, topBoundary, topBoundary);        ///< Not enforced.
    PROPERTY(float, rubberEffectRecoveryTime, rubberEffectRecoveryTime, 0.2f);

private:
    bool hasBounds() const { return bounds_ != engine::Rect{}; }
    /// The box that the bounds are measured against.
    engine::Rect extent() const;
    void panBy(engine::Vec2 offset);
    void pinch(const engine::Touch& first, const engine::Touch& second);
    void forget(const engine::Touches& lifted);
    float edgeSpeed(int side, float distanceToEdge, float margin) const;

    engine::Rect bounds_;
    float maxScale_ = 3.0f;
    float minScale_ = 0.7f;
    float rubberEffectRatio_ = 0;
    bool recovering_ = false;
    bool zooming_ = false;
};
