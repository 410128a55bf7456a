#pragma once

#include <array>
#include <optional>
#include <vector>

#include "Engine/core/Geometry.h"
#include "Engine/render/PixelSource.h"

namespace engine {

class Node;
struct SpriteFrame;

/// Where a quad may draw, and whether it draws colour or marks the stencil buffer. Each level of masks has one bit.
struct Clip {
    Rect box;  ///< In window points.
    std::uint8_t stencilValue = 0;
    std::uint8_t testedBits = 0;   ///< Must be as in `stencilValue`.
    std::uint8_t writtenBits = 0;  ///< Become as in `stencilValue`, and then no colour is drawn.
    float alphaThreshold = 1;      ///< Below 1, only pixels more opaque than this are written.

    bool operator==(const Clip&) const = default;
};

/// Four corners in window points, with a picture or a plain colour between them.
struct Quad {
    SharedPixels source;  ///< Null for a plain colour.
    Rect region;          ///< Of the source, from its top left.
    /// Where the region's lower left, lower right, upper right and upper left come to lie.
    std::array<Vec2, 4> corners;
    Color color;
    std::uint8_t topOpacity = 255;  ///< Of the two upper corners; the colour's alpha is that of the lower ones.
    Clip clip;

    Rect bounds() const;
    /// Neither turned nor skewed.
    bool isUpright() const;
    bool operator==(const Quad&) const = default;
};

/// What one frame shows, as plain data: nodes add to it, and the renderer turns it into GL calls.
/// What is transparent, off the window or clipped away is left out.
class DrawList {
public:
    DrawList() { clear(); }

    /// Adds a visible node with its descendants, now or, when it has a global z order, at the end of the frame.
    void addNode(Node& node, const Affine& parentToWindow);
    /// A box of this size at the origin of the given space, in one colour.
    void fill(const Affine& toWindowSpace, Size size, Color color);
    /// A region of a source, stretched over a box of the given space.
    void picture(const Affine& toWindowSpace, Rect box, const SharedPixels& source, Rect region, Color tint);
    void picture(const Affine& toWindowSpace, Rect box, const SpriteFrame& frame, Color tint);
    /// Any shape; the list sets its clip.
    void add(Quad quad);
    /// False when nothing in this box of the window could be seen.
    bool reaches(const Rect& windowBox) const { return clip_.box.intersects(windowBox); }

    /// What `addContent` adds shows only where `addMask` draws or, inverted, only where it does not.
    void clipped(bool inverted, float alphaThreshold, const auto& addMask, const auto& addContent) {
        const Clip outer = clip_;
        const std::size_t firstOfMask = beginMask(alphaThreshold);
        addMask();
        if (endMask(outer, firstOfMask, inverted)) addContent();
        clip_ = outer;
    }

    void clear();
    /// Ends the scene: adds the nodes that were put off for their global z order.
    void finish();

    /// Back to front.
    const std::vector<Quad>& quads() const { return quads_; }
    /// Equal lists give the same picture, so the second need not be drawn.
    bool operator==(const DrawList& other) const { return quads_ == other.quads_; }

private:
    struct PutOff {
        Node* node;
        Affine toWindowSpace;
    };

    bool isMarking() const { return clip_.writtenBits != 0; }
    /// Returns the index of the mask's first quad.
    std::size_t beginMask(float alphaThreshold);
    /// False when the mask lets nothing through.
    bool endMask(const Clip& outer, std::size_t firstOfMask, bool inverted);
    void eraseEarlierMask(std::size_t beforeQuad, const Rect& newMarks);

    std::vector<Quad> quads_;
    std::vector<PutOff> putOff_;
    Clip clip_;
    std::array<std::optional<Rect>, 8> marked_;  ///< For each stencil bit, where an earlier mask left it set.
};

}  // namespace engine
