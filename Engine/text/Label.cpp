/*
 * Setters note a text's setting and paint; measuring and rasterising wait until something asks. A
 * change to the setting drops both the layout and the picture, a change to the paint drops just
 * the picture. `layout()` fetches a missing layout for the size or for drawing, and `draw` takes
 * the picture from that layout.
 */
#include "Engine/text/Label.h"

#include "Engine/render/DrawList.h"
#include "Engine/text/TextLayout.h"

namespace engine {

Label* Label::create(std::string_view text, std::string_view font, float size) {
    auto* label = make<Label>();
    label->setAnchorPoint({0.5, 0.5});
    label->setting_ = {.text = std::string(text), .font = std::string(font), .fontSize = size};
    return label;
}

template <typename Field, typename NewValue>
void Label::change(Field& field, const NewValue& value) {
    // Setting an equal value again keeps the measured layout and its picture.
    if (field == value) return;
    field = value;
    layout_ = nullptr;
    picture_ = nullptr;
}

void Label::setString(std::string_view text) {
    change(setting_.text, text);
}

void Label::setFont(std::string_view font) {
    change(setting_.font, font);
}

void Label::setFontSize(float size) {
    change(setting_.fontSize, size);
}

void Label::setDimensions(Size box) {
    change(setting_.box, box);
}

void Label::setAlignment(TextAlign align, TextVerticalAlign verticalAlign) {
    change(setting_.align, align);
    change(setting_.verticalAlign, verticalAlign);
}

void Label::shrinkToFit(Size room) {
    change(setting_.room, room);
}

void Label::enableShadow(Vec2 offset, std::uint8_t opacity, float blur) {
    paint_.shadowOffset = offset;
    paint_.shadowOpacity = opacity;
    paint_.shadowBlur = blur;
    picture_ = nullptr;
}

void Label::enableStroke(Color color, float width) {
    paint_.stroke = color;
    paint_.strokeWidth = width;
    picture_ = nullptr;
}

void Label::setColor(Color color) {
    Node::setColor(color);
    // The node's opacity is left out here and tints the finished picture in `draw`, so a fade
    // needs no new one.
    paint_.letters = {color.r, color.g, color.b};
    picture_ = nullptr;
}

const TextLayout& Label::layout() const {
    if (!layout_) layout_ = TextLayout::of(setting_);
    return *layout_;
}

Size Label::getContentSize() const {
    return layout().size();
}

void Label::draw(DrawList& list, const Affine& toWindowSpace) {
    const Rect box = layout().paintedBox(paint_);
    // A blank text has an empty box. A label out of reach is measured for this test but gets no
    // picture yet.
    if (box.size == Size{} || !list.reaches(toWindowSpace.apply(box))) return;
    if (!picture_) picture_ = layout().picture(paint_);
    list.picture(toWindowSpace, box, picture_, {{}, box.size}, {255, 255, 255, getOpacity()});
}

void Label::describe(ValueMap& facts) const {
    facts["text"] = setting_.text;
}

}  // namespace engine
