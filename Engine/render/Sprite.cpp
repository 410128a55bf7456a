/*
 * Turns a named picture into a node and hands it to the draw list. The factories differ only in
 * how they look the frame up: they meet in `createWithFrame`, and `setFrame` gives the node the
 * frame's size. Frame animations change the picture through `setFrame` too.
 */
#include "Engine/render/Sprite.h"

#include <algorithm>

#include "Engine/render/DrawList.h"

namespace engine {

Sprite* Sprite::create(std::string_view file) {
    return createWithFrame(SpriteFrame::ofFile(file));
}

Sprite* Sprite::createWithFrameName(std::string_view frameName) {
    return createWithFrame(SpriteFrame::ofSheet(frameName));
}

Sprite* Sprite::createWithPicture(std::string_view name) {
    return createWithFrame(SpriteFrame::ofPicture(name));
}

Sprite* Sprite::createWithFrame(SpriteFrame frame) {
    if (!frame) return nullptr;
    auto* sprite = make<Sprite>();
    sprite->setFrame(std::move(frame));
    return sprite;
}

void Sprite::setFrame(SpriteFrame frame) {
    if (!frame) return;
    frame_ = std::move(frame);
    setContentSize(frame_.region.size);
}

void Sprite::setFile(std::string_view file) {
    setFrame(SpriteFrame::ofFile(file));
}

void Sprite::draw(DrawList& list, const Affine& toWindowSpace) {
    const Size size = getContentSize();
    // A flip starts the box at the far edge and gives it a negative size: 100 wide and flipped in
    // x, it runs from x = 100 by -100, over the same area.
    const Rect box{size.at(flippedX_, flippedY_),
                   {flippedX_ ? -size.width : size.width, flippedY_ ? -size.height : size.height}};
    list.picture(toWindowSpace, box, frame_, getColor());
}

void Sprite::describe(ValueMap& facts) const {
    facts["picture"] = frame_.name;
}

bool SpriteBatchNode::initWithFile(std::string_view textureFile, std::size_t /*capacity*/) {
    // The renderer joins neighbours of one texture by itself, however many they are.
    return Texture::load(textureFile) != nullptr;
}

Tween* actions::animate(float seconds, std::vector<SpriteFrame> frames) {
    const auto shared = std::make_shared<const std::vector<SpriteFrame>>(std::move(frames));
    return make<Tween>(seconds, [shared](Node&) {
        // Every stepper made here counts from -1, so its first step sets a frame; the list itself
        // is shared.
        return [shared, shown = -1](Node& node, float share) mutable {
            auto* sprite = dynamic_cast<Sprite*>(&node);
            const int count = static_cast<int>(shared->size());
            if (!sprite || count == 0) return;
            // Of 4 frames, a share of 0.6 shows index 2; a share of 1 gives 4, which is held to 3.
            const int due = std::clamp(static_cast<int>(share * static_cast<float>(count)), 0, count - 1);
            if (std::exchange(shown, due) != due) sprite->setFrame((*shared)[due]);
        };
    });
}

}  // namespace engine
