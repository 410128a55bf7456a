/*
 * Combines boxes and builds, applies and inverts the affine mappings between coordinate spaces.
 */
#include "Engine/core/Geometry.h"

#include <algorithm>
#include <numbers>

namespace engine {

Rect Rect::joinedWith(const Rect& other) const {
    return between({std::min(minX(), other.minX()), std::min(minY(), other.minY())},
                   {std::max(maxX(), other.maxX()), std::max(maxY(), other.maxY())});
}

// Boxes that are apart give a negative size: spans 0 to 10 and 15 to 20 give origin 15 and width
// -5.
Rect Rect::overlapWith(const Rect& other) const {
    return between({std::max(minX(), other.minX()), std::max(minY(), other.minY())},
                   {std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY())});
}

// Maps the two sides as vectors; their negative parts shift the corner and their absolute parts
// add up to the size. With a = -2 and no rotation, width 10 moves the corner 20 left and becomes
// 20.
Rect Affine::apply(const Rect& box) const {
    const Vec2 corner = apply(box.origin);
    const Vec2 across{a * box.size.width, b * box.size.width};
    const Vec2 up{c * box.size.height, d * box.size.height};
    return {{corner.x + std::min(across.x, 0.f) + std::min(up.x, 0.f),
             corner.y + std::min(across.y, 0.f) + std::min(up.y, 0.f)},
            {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

Affine Affine::inverse() const {
    constexpr float kFarAway = -1e7f;
    const float area = a * d - b * c;
    // Avoids dividing by a determinant near zero; the zero factors send every point to the same
    // far place.
    if (std::abs(area) < 1e-12f) return {0, 0, 0, 0, kFarAway, kFarAway};
    return {d / area, -b / area, -c / area, a / area, (c * ty - d * tx) / area, (b * tx - a * ty) / area};
}

Affine Affine::of(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // With y upwards the negative sine turns clockwise: at 90 degrees and scale 1, (1, 0) goes to
    // (0, -1).
    return {cosine * scale.x, -sine * scale.x, sine * scale.y, cosine * scale.y, position.x, position.y};
}

}  // namespace engine
