#pragma once

#include "Engine/render/Texture.h"
#include "Engine/scene/Node.h"

namespace engine {

/// A picture, standing on its centre. Each factory returns null, and reports a problem, when there is no such picture.
class Sprite : public Node {
public:
    static Sprite* create(std::string_view file);
    static Sprite* createWithFrameName(std::string_view frameName);
    /// From the picture file of that name or else the sheet frame.
    static Sprite* createWithPicture(std::string_view name);
    static Sprite* createWithFrame(SpriteFrame frame);
    Sprite() { setAnchorPoint({0.5, 0.5}); }

    /// Shows another picture and takes its size. An empty frame changes nothing.
    void setFrame(SpriteFrame frame);
    const SpriteFrame& getFrame() const { return frame_; }
    void setFile(std::string_view file);

    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }

    void draw(DrawList& list, const Affine& toWindowSpace) override;
    void describe(ValueMap& facts) const override;

private:
    SpriteFrame frame_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

/// A parent for sprites of one texture, which are then certain to be drawn in one batch.
class SpriteBatchNode : public Node {
public:
    bool initWithFile(std::string_view textureFile, std::size_t capacity);
};

namespace actions {

/// Shows the frames in turn on a sprite, spread evenly over `seconds`; the last one stays.
Tween* animate(float seconds, std::vector<SpriteFrame> frames);

}  // namespace actions
}  // namespace engine
