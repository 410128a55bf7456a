#pragma once

#include <memory>
#include <vector>

#include "Engine/render/PixelSource.h"
#include "Engine/text/TextStyle.h"

namespace engine {

/// A text that was measured: broken into lines, shrunk to its room and placed in its box.
class TextLayout {
public:
    /// Equal settings share one layout for as long as they are in frequent use.
    static std::shared_ptr<const TextLayout> of(const TextSetting& setting);
    explicit TextLayout(const TextSetting& setting);

    Size size() const { return size_; }
    /// Around all that the paint can touch, from the lower left of the label. Empty for a blank text.
    Rect paintedBox(const TextPaint& paint) const;
    /// The picture that fills `paintedBox`.
    SharedPixels picture(const TextPaint& paint) const;

private:
    TextSetting setting_;  ///< With the text made safe.
    float scale_ = 1;      ///< Points for each unit of the fonts' one size.
    Size size_;
    Rect ink_;
    std::vector<Vec2> baselines_;  ///< Where each line starts, from the lower left.
    mutable std::vector<std::pair<TextPaint, SharedPixels>> pictures_;
};

}  // namespace engine
