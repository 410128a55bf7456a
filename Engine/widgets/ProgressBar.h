#pragma once

#include "Engine/render/Sprite.h"

namespace engine {

/// Shows a share of a sprite's picture, from its left edge. Stands on the centre of the whole picture.
class ProgressBar : public Node {
public:
    static ProgressBar* create(Sprite* picture);

    /// Held between 0 and 100.
    void setPercentage(float percent);
    float getPercentage() const { return percent_; }

    void draw(DrawList& list, const Affine& toWindowSpace) override;
    void describe(ValueMap& facts) const override;

private:
    RefPtr<Sprite> picture_;
    float percent_ = 0;
};

namespace actions {

Tween* progressFromTo(float seconds, float fromPercent, float toPercent);

}  // namespace actions
}  // namespace engine
