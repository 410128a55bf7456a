#pragma once

// What a label is made from: a text with its setting, which decides its size, and the paint on it.

#include <string>

#include "Engine/core/Geometry.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Center, Bottom };

struct TextSetting {
    std::string text;
    std::string font;
    float fontSize = 0;
    Size box;   ///< 0 leaves a direction to the text.
    Size room;  ///< What the text shrinks to fit; 0 leaves a direction free.
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
};

struct TextPaint {
    Color letters;
    Color stroke;
    float strokeWidth = 0;
    Vec2 shadowOffset;  ///< To the right and down.
    float shadowBlur = 0;
    std::uint8_t shadowOpacity = 0;

    bool operator==(const TextPaint&) const = default;
};

}  // namespace engine
