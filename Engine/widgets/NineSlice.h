#pragma once

#include "Engine/render/Texture.h"
#include "Engine/scene/Node.h"

namespace engine {

/// A picture that takes any content size by stretching its middle third and keeping its corners. Stands on its centre.
class NineSlice : public Node {
public:
    static NineSlice* create(std::string_view picture);
    NineSlice() { setAnchorPoint({0.5, 0.5}); }
    bool initWithPicture(std::string_view picture);

    void draw(DrawList& list, const Affine& toWindowSpace) override;
    void describe(ValueMap& facts) const override;

private:
    SpriteFrame frame_;
};

}  // namespace engine
