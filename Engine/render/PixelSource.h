#pragma once

#include <memory>

#include "Engine/render/Image.h"

namespace engine {

/// Something that can make its pixels when the renderer wants them, and again after the renderer dropped them:
/// a picture file or a text. It never changes, so the same source is the same picture.
class PixelSource {
public:
    PixelSource(Size pointSize, bool isScalable) : size(pointSize), scalable(isScalable), serial(++lastSerial_) {}
    virtual ~PixelSource() = default;

    /// With the colours multiplied by the alpha. `density` is pixels a point, and always 1 unless it is scalable.
    virtual Image render(Vec2 density) const = 0;

    const Size size;
    const bool scalable;
    const std::uint64_t serial;  ///< Unlike its address, never given to another source.

private:
    static inline std::uint64_t lastSerial_ = 0;
};

using SharedPixels = std::shared_ptr<const PixelSource>;

}  // namespace engine
