#pragma once

#include "Engine/core/Geometry.h"

namespace engine {

class Node;

/// What one frame shows, as plain data: nodes add to it, and the renderer turns it into GL calls.
class DrawList {
public:
    /// Adds a visible node with its descendants, now or, when it has a global z order, at the end of the frame.
    void addNode(Node& node, const Affine& parentToWindow);
    /// A box of this size at the origin of the given space, in one colour.
    void fill(const Affine& toWindowSpace, Size size, Color color);

    void clear();
    /// Ends the scene: adds the nodes that were put off for their global z order.
    void finish();

    /// Equal lists give the same picture, so the second need not be drawn.
    bool operator==(const DrawList& other) const;
};

}  // namespace engine
