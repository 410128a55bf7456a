#pragma once

#include <vector>

#include "Engine/render/PixelSource.h"
#include "Engine/text/TextStyle.h"

namespace engine {

/// A measured text with its paint: the shadow, over it the stroke, over that the letters. Cairo draws it from the
/// outlines at whatever density the renderer asks for.
class TextPicture : public PixelSource {
public:
    /// How far a blur spreads, in multiples of its size.
    static constexpr float kBlurReach = 1.5f;

    /// `scale` and `baselines` are as `TextLayout` found them; `box` is the part of the label's space to show.
    TextPicture(TextSetting setting, const TextPaint& paint, float scale, std::vector<Vec2> baselines, Rect box)
        : PixelSource(box.size, true),
          setting_(std::move(setting)),
          paint_(paint),
          scale_(scale),
          baselines_(std::move(baselines)),
          box_(box) {}

    Image render(Vec2 density) const override;

private:
    TextSetting setting_;
    TextPaint paint_;
    float scale_;
    std::vector<Vec2> baselines_;
    Rect box_;
};

}  // namespace engine
