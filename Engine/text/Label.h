#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/render/PixelSource.h"
#include "Engine/scene/Node.h"
#include "Engine/text/TextStyle.h"

namespace engine {

class TextLayout;

/// A text, standing on its centre, white and centred until told otherwise. It is as large as its text unless it has a
/// box. Letters that the font lacks come from fallback fonts. It is measured when its size is first asked for and
/// rasterised when first seen.
class Label : public Node {
public:
    /// `font` is a font file among the resources or the name of an installed family; `size` is the em in points.
    static Label* create(std::string_view text, std::string_view font, float size);

    void setString(std::string_view text);
    const std::string& getString() const { return setting_.text; }
    void setFont(std::string_view font);
    void setFontSize(float size);

    /// The text wraps at the box's width; a height of 0 grows with the text.
    void setDimensions(Size box);
    void setAlignment(TextAlign align, TextVerticalAlign verticalAlign = TextVerticalAlign::Top);
    /// The text is set in a smaller size for as long as it would not fit this room; 0 leaves that direction free.
    /// For translations, names and numbers in a frame of fixed size.
    void shrinkToFit(Size room);

    /// A black shadow, offset to the right and down. Shadow and stroke do not count towards the label's size, and
    /// `setColor` colours the letters only.
    void enableShadow(Vec2 offset, std::uint8_t opacity, float blur);
    void enableStroke(Color color, float width);

    void setColor(Color color) override;
    Size getContentSize() const override;
    void draw(DrawList& list, const Affine& toWindowSpace) override;
    void describe(ValueMap& facts) const override;

private:
    /// Changes one field of the setting; the label is measured anew only if that made a difference.
    template <typename Field, typename NewValue>
    void change(Field& field, const NewValue& value);
    const TextLayout& layout() const;

    TextSetting setting_;
    TextPaint paint_;
    mutable std::shared_ptr<const TextLayout> layout_;
    SharedPixels picture_;
};

}  // namespace engine
