/*
 * Draws the left part of a sprite's frame, cutting the texture region and the drawn box by the
 * same share so that the picture is not squeezed. The sprite is only a source of frame, size and
 * first colour; it is not added as a child.
 */
#include "Engine/widgets/ProgressBar.h"

#include <algorithm>

#include "Engine/render/DrawList.h"

namespace engine {

ProgressBar* ProgressBar::create(Sprite* picture) {
    if (!picture) return nullptr;
    auto* bar = make<ProgressBar>();
    bar->picture_ = picture;
    bar->setAnchorPoint({0.5, 0.5});
    bar->setContentSize(picture->getContentSize());
    bar->setColor(picture->getColor());
    return bar;
}

void ProgressBar::setPercentage(float percent) {
    // Clamping would let a NaN through, so it counts as 0.
    percent_ = std::isnan(percent) ? 0 : std::clamp(percent, 0.f, 100.f);
}

void ProgressBar::draw(DrawList& list, const Affine& toWindowSpace) {
    const float share = percent_ / 100;
    SpriteFrame shown{.texture = picture_->getFrame().texture, .region = picture_->getFrame().region};
    shown.region.size.width *= share;
    list.picture(toWindowSpace, {{}, {getWidth() * share, getHeight()}}, shown, getColor());
}

void ProgressBar::describe(ValueMap& facts) const {
    picture_->describe(facts);
    facts["percent"] = percent_;
}

Tween* actions::progressFromTo(float seconds, float fromPercent, float toPercent) {
    // Both ends are given, so the starting node is ignored; on a node that is no ProgressBar the
    // tween changes nothing.
    return make<Tween>(seconds, [=](Node&) {
        return [=](Node& node, float share) {
            if (auto* bar = dynamic_cast<ProgressBar*>(&node))
                bar->setPercentage(std::lerp(fromPercent, toPercent, share));
        };
    });
}

}  // namespace engine
