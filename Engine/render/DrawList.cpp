/*
 * Gathers a frame's quads back to front, gives each the clip in force and turns masks into plain
 * clip boxes or stencil bits. Nodes arrive through `addNode` and their quads through `add`, which
 * drops what cannot show. A mask runs through `beginMask`, its own quads and `endMask`, all
 * steered by `clip_`, which `clipped` puts back afterwards. `clear` must come before a frame's
 * first node, and `finish` after its last.
 */
#include "Engine/render/DrawList.h"

#include <algorithm>
#include <bit>

#include "Engine/core/Log.h"
#include "Engine/render/Texture.h"
#include "Engine/scene/Director.h"

namespace engine {
namespace {

std::array<Vec2, 4> cornersOf(const Rect& box, const Affine& mapping = {}) {
    return {mapping.apply(box.origin), mapping.apply(Vec2{box.maxX(), box.minY()}),
            mapping.apply(Vec2{box.maxX(), box.maxY()}), mapping.apply(Vec2{box.minX(), box.maxY()})};
}

}  // namespace

Rect Quad::bounds() const {
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return Rect::between({left, bottom}, {right, top});
}

bool Quad::isUpright() const {
    // Compares exactly, so a slight turn fails; a mirrored box still passes.
    return corners[0].y == corners[1].y && corners[1].x == corners[2].x && corners[2].y == corners[3].y &&
           corners[3].x == corners[0].x;
}

void DrawList::addNode(Node& node, const Affine& parentToWindow) {
    if (!node.isVisible()) return;
    const Affine toWindowSpace = parentToWindow * node.toParent();
    // Within a mask the order is ignored, as a node put off until `finish` would come after the
    // mask had ended. By then the clip is the whole window again, so a node put off escapes the
    // clips of its ancestors.
    if (node.getGlobalZOrder() > 0 && !isMarking()) {
        putOff_.push_back({&node, toWindowSpace});
    } else {
        node.visit(*this, toWindowSpace);
    }
}

void DrawList::fill(const Affine& toWindowSpace, Size size, Color color) {
    picture(toWindowSpace, {{}, size}, nullptr, {}, color);
}

void DrawList::picture(const Affine& toWindowSpace, Rect box, const SharedPixels& source, Rect region, Color tint) {
    if (!reaches(toWindowSpace.apply(box))) return;
    add({.source = source,
         .region = region,
         .corners = cornersOf(box, toWindowSpace),
         .color = tint,
         .topOpacity = tint.a});
}

void DrawList::picture(const Affine& toWindowSpace, Rect box, const SpriteFrame& frame, Color tint) {
    if (frame) picture(toWindowSpace, box, frame.texture->getPixels(), frame.region, tint);
}

void DrawList::add(Quad quad) {
    // At threshold 1 transparency does not matter: even an invisible quad marks its box, and its
    // picture is dropped.
    const bool marksWholeBox = isMarking() && clip_.alphaThreshold >= 1;
    if (!marksWholeBox && quad.color.a == 0 && quad.topOpacity == 0) return;
    const Rect seen = quad.bounds().overlapWith(clip_.box);
    if (!(seen.size.width > 0 && seen.size.height > 0)) return;
    if (marksWholeBox) quad.source = nullptr;
    quad.clip = clip_;
    quads_.push_back(std::move(quad));
}

std::size_t DrawList::beginMask(float alphaThreshold) {
    check(!isMarking() && clip_.testedBits != 0xFF, "Masks nest eight deep, and not within a stencil");
    // Tested bits fill up from the lowest, so adding one gives the next free bit: 3 (binary 11)
    // gives 4.
    const auto bit = static_cast<std::uint8_t>((clip_.testedBits + 1) | (clip_.testedBits == 0xFF ? 0x80 : 0));
    clip_ = {.box = clip_.box, .stencilValue = bit, .writtenBits = bit, .alphaThreshold = alphaThreshold};
    return quads_.size();
}

bool DrawList::endMask(const Clip& outer, std::size_t firstOfMask, bool inverted) {
    // An empty mask lets nothing through or, inverted, everything.
    if (quads_.size() == firstOfMask) {
        clip_ = outer;
        return inverted;
    }
    Rect marks = quads_[firstOfMask].bounds();
    for (std::size_t index = firstOfMask + 1; index < quads_.size(); ++index) {
        marks = marks.joinedWith(quads_[index].bounds());
    }
    marks = marks.overlapWith(outer.box);

    const Quad& last = quads_.back();
    const bool isPlainBox = !inverted && quads_.size() == firstOfMask + 1 && !last.source && last.isUpright();
    const std::uint8_t bit = isPlainBox ? 0 : clip_.writtenBits;
    if (isPlainBox) {
        quads_.pop_back();  // The clip's box does it all.
    } else {
        eraseEarlierMask(firstOfMask, marks);
    }
    clip_ = outer;
    // An inverted mask adds its bit to the tested ones only, so content shows where that bit is 0.
    // With outer bits 1 and mask bit 2, both fields become 3; inverted, the value stays 1.
    clip_.testedBits |= bit;
    if (!inverted) {
        clip_.stencilValue |= bit;
        clip_.box = marks;
    }
    return true;
}

void DrawList::eraseEarlierMask(std::size_t beforeQuad, const Rect& newMarks) {
    // Masks side by side share a bit. Before the new one is drawn, a window-sized quad clipped to
    // the old marks writes 0 to that bit alone, or the old marks would count for the new mask too.
    const std::optional<Rect> old = std::exchange(marked_[std::countr_zero(clip_.writtenBits)], newMarks);
    if (!old) return;
    const Quad eraser{.corners = cornersOf({{}, windowSize()}),
                      .clip = {.box = *old, .writtenBits = clip_.writtenBits}};
    quads_.insert(quads_.begin() + static_cast<std::ptrdiff_t>(beforeQuad), eraser);
}

void DrawList::clear() {
    quads_.clear();
    putOff_.clear();
    clip_ = {.box = {{}, windowSize()}};
    marked_ = {};
}

void DrawList::finish() {
    // A node that was put off may put off its own descendants, so the lowest is looked for anew each time.
    while (!putOff_.empty()) {
        const auto lowest =
            std::min_element(putOff_.begin(), putOff_.end(), [](const PutOff& one, const PutOff& other) {
                return one.node->getGlobalZOrder() < other.node->getGlobalZOrder();
            });
        // Copied, because `visit` may add to `putOff_` and move its entries. `visit` is called
        // directly, as `addNode` would put the node off again.
        const PutOff next = *lowest;
        putOff_.erase(lowest);
        next.node->visit(*this, next.toWindowSpace);
    }
}

}  // namespace engine
