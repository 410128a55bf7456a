#pragma once

#include "Engine/render/Texture.h"
#include "Engine/scene/Node.h"

namespace engine {

/// A fading ribbon along the way that the node has moved in its parent.
class MotionStreak : public Node {
public:
    static MotionStreak* create(float fadeSeconds, float shortestSegment, float width, Color color,
                                std::string_view textureFile);

    void update(float seconds) override;
    void draw(DrawList& list, const Affine& toWindowSpace) override;

private:
    struct Point {
        Vec2 position;  ///< In the parent.
        float age = 0;
    };

    /// From the ribbon's middle to its right edge at a point.
    Vec2 halfWidthAt(std::size_t index) const;

    SpriteFrame frame_;
    float fadeSeconds_ = 0;
    float shortestSegment_ = 0;
    float width_ = 0;
    std::vector<Point> trail_;  ///< Oldest first.
};

}  // namespace engine
