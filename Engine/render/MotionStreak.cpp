/*
 * Draws a fading ribbon from the node's recent positions. `update` ages the points, drops the
 * expired ones and adds the current position once the node has gone far enough; `draw` joins
 * neighbouring points with quads.
 */
#include "Engine/render/MotionStreak.h"

#include <algorithm>

#include "Engine/render/DrawList.h"

namespace engine {

MotionStreak* MotionStreak::create(float fadeSeconds, float shortestSegment, float width, Color color,
                                   std::string_view textureFile) {
    auto* streak = make<MotionStreak>();
    streak->frame_ = SpriteFrame::ofFile(textureFile);
    streak->fadeSeconds_ = fadeSeconds;
    streak->shortestSegment_ = shortestSegment;
    streak->width_ = width;
    streak->setColor(color);
    streak->scheduleUpdate();
    return streak->frame_ ? streak : nullptr;
}

void MotionStreak::update(float seconds) {
    for (Point& point : trail_) point.age += seconds;
    // With a fade time of 0 each update leaves a single point, so nothing is drawn and `draw` does
    // not divide by zero.
    std::erase_if(trail_, [this](const Point& point) { return point.age >= fadeSeconds_; });
    if (trail_.empty() || trail_.back().position.distanceTo(getPosition()) > shortestSegment_) {
        trail_.push_back({getPosition()});
    }
}

Vec2 MotionStreak::halfWidthAt(std::size_t index) const {
    // Runs from the previous point to the next, with the point itself standing in at either end.
    // Moving up by 10 with a width of 4 gives (10, 0) * 0.2, which is (2, 0), to the right. A zero
    // way has no direction and stays zero.
    const Vec2 along = trail_[std::min(index + 1, trail_.size() - 1)].position - trail_[index - (index > 0)].position;
    return along == Vec2{} ? along : Vec2{along.y, -along.x} * (width_ / 2 / along.length());
}

void MotionStreak::draw(DrawList& list, const Affine& toWindowSpace) {
    // The trail is in the parent's space, so the node's own transform is taken out again.
    const Affine parentToWindow = toWindowSpace * toParent().inverse();
    const auto edge = [&](std::size_t index, float side) {
        return parentToWindow.apply(trail_[index].position + halfWidthAt(index) * side);
    };
    const auto opacity = [&](std::size_t index) {
        // The oldest point is transparent, so the tail does not end in a hard edge. Others fade
        // evenly: at age 0.5 of 2 seconds, 0.75 is left.
        const float left = index == 0 ? 0 : 1 - trail_[index].age / fadeSeconds_;
        return static_cast<std::uint8_t>(left * static_cast<float>(getOpacity()));
    };
    // The picture's width lies across the ribbon. Its upper half rounds off the head, and its middle row is the rest.
    const Size picture = frame_.region.size;
    for (std::size_t index = 1; index < trail_.size(); ++index) {
        const float shown = index + 1 == trail_.size() ? picture.height / 2 : 0;
        Color color = getColor();
        color.a = opacity(index - 1);
        list.add({.source = frame_.texture->getPixels(),
                  .region = {{0, picture.height / 2 - shown}, {picture.width, shown}},
                  .corners = {edge(index - 1, -1), edge(index - 1, 1), edge(index, 1), edge(index, -1)},
                  .color = color,
                  .topOpacity = opacity(index)});
    }
}

}  // namespace engine
