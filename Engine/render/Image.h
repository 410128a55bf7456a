#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/core/Geometry.h"

namespace engine {

/// Rows from the top, four bytes a pixel (red, green, blue, alpha), the colours not multiplied by the alpha.
struct Image {
    static constexpr int kBytesPerPixel = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    /// A transparent picture.
    static Image blank(int width, int height);
    /// From the bytes of a PNG or JPEG file; nothing when they are neither.
    static std::optional<Image> decode(std::string_view bytes);
    /// What the header of a PNG or JPEG file says; nothing for other files and for pictures too large to draw.
    static std::optional<Size> sizeOf(std::istream& file);
    /// Writes a PNG file whole or not at all.
    bool savePng(const std::string& path, bool keepAlpha = true) const;

    std::uint8_t* at(int x, int y) { return pixels.data() + offsetOf(x, y); }
    const std::uint8_t* at(int x, int y) const { return pixels.data() + offsetOf(x, y); }
    std::size_t offsetOf(int x, int y) const { return (static_cast<std::size_t>(y) * width + x) * kBytesPerPixel; }
};

}  // namespace engine
