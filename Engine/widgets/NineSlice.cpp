/*
 * Draws a picture as a grid of three by three boxes, each filled from the matching part of the
 * texture region. Corners keep their size while the parts between them stretch to the node's
 * content size.
 */
#include "Engine/widgets/NineSlice.h"

#include <algorithm>

#include "Engine/render/DrawList.h"

namespace engine {
namespace {

/// The four lines that cut a length in three. Ends that do not fit shrink.
std::array<float, 4> cuts(float length, float end) {
    // For length 20 and end 16 the end shrinks to 10, giving 0, 10, 10, 20: an empty middle, and
    // ends that never overlap.
    end = std::min(end, length / 2);
    return {0, end, length - end, length};
}

}  // namespace

NineSlice* NineSlice::create(std::string_view picture) {
    auto* node = make<NineSlice>();
    return node->initWithPicture(picture) ? node : nullptr;
}

bool NineSlice::initWithPicture(std::string_view picture) {
    frame_ = SpriteFrame::ofPicture(picture);
    setContentSize(frame_.region.size);
    return static_cast<bool>(frame_);
}

void NineSlice::draw(DrawList& list, const Affine& toWindowSpace) {
    if (!frame_) return;
    const Rect whole = frame_.region;
    // Whole pixels only: a side of 32 gives corners of 10 and a middle of 12.
    const Size corner{std::floor(whole.size.width / 3), std::floor(whole.size.height / 3)};
    const auto x = cuts(getWidth(), corner.width);
    const auto y = cuts(getHeight(), corner.height);
    const auto u = cuts(whole.size.width, corner.width);
    const auto v = cuts(whole.size.height, corner.height);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect box{{x[column], y[row]}, {x[column + 1] - x[column], y[row + 1] - y[row]}};
            // Boxes count upwards from the bottom but the region counts downwards, so row 0 reads
            // the strip that ends at maxY.
            const Rect region{{whole.minX() + u[column], whole.maxY() - v[row + 1]},
                              {u[column + 1] - u[column], v[row + 1] - v[row]}};
            list.picture(toWindowSpace, box, frame_.texture->getPixels(), region, getColor());
        }
    }
}

void NineSlice::describe(ValueMap& facts) const {
    facts["picture"] = frame_.name;
}

}  // namespace engine
