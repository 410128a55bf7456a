#pragma once

// The fonts that labels can use: files among the resources and a few installed ones. The system's font configuration
// is never read, which keeps the start quick and the look the same on every machine.

#include <pango/pango.h>

#include <string>
#include <string_view>

namespace engine::fonts {

/// Every text is laid out in this size, without hinting, and scaled from there.
inline constexpr float kEm = 128;

struct Typeface {
    std::string family;
    // Of a line, in the size `kEm`. Letters from fallback fonts keep to them.
    float ascent = 0;
    float lineHeight = 0;
    bool isHeavy = false;
};

/// A missing font is reported, and the plain one stands in for it.
const Typeface& typeface(std::string_view font);
/// A new layout of valid UTF-8 in the typeface, with the fallback fonts that suit the current language behind it.
PangoLayout* newLayout(const Typeface& face, const std::string& text);
/// How much to thicken the strokes of a fallback font, in the size `kEm`, so that it sits well beside the typeface.
float extraWeight(const Typeface& face, PangoFont* font);

}  // namespace engine::fonts
