#pragma once

#include "Engine/scene/Node.h"

namespace engine {

/// A fading ribbon along the way that the node has moved in its parent.
class MotionStreak : public Node {
public:
    static MotionStreak* create(float fadeSeconds, float shortestSegment, float width, Color color,
                                std::string_view textureFile);

    void update(float seconds) override;
    void draw(DrawList& list, const Affine& toWindowSpace) override;
};

}  // namespace engine
