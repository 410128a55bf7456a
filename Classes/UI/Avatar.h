#pragma once

#include <string_view>

#include "Engine/render/ClippingNode.h"
#include "Engine/render/Sprite.h"

/// A player's picture seen through a round mask. Its position is the centre of both.
class Avatar : public engine::ClippingNode {
public:
    /// `picture` keeps its scale and its tag, and may be null. Null when there is no such mask picture.
    static Avatar* create(std::string_view mask, float maskScale, engine::Sprite* picture);

    /// Shows a photo in place of the picture, scaled to fill the mask whatever its size. Null changes nothing.
    void showPhoto(engine::Texture* photo);
    engine::Sprite* getPicture() const { return picture_; }

private:
    engine::RefPtr<engine::Sprite> picture_;
};
