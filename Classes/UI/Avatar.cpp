/*
 * Clips a picture to a mask's shape: the mask becomes the stencil, and the picture is a child that
 * a photo may later replace.
 */
#include "UI/Avatar.h"

#include <algorithm>

using namespace engine;

Avatar* Avatar::create(std::string_view mask, float maskScale, Sprite* picture) {
    Sprite* stencil = Sprite::createWithPicture(mask);
    if (!stencil) return nullptr;
    stencil->setScale(maskScale);

    auto* avatar = make<Avatar>();
    avatar->setStencil(stencil);
    avatar->setAlphaThreshold(0);
    if (picture) avatar->picture_ = avatar->add(picture, {});
    return avatar;
}

void Avatar::showPhoto(Texture* photo) {
    if (!photo) return;
    if (picture_) {
        picture_->setFrame(SpriteFrame::ofTexture(photo));
    } else {
        picture_ = add(Sprite::createWithFrame(SpriteFrame::ofTexture(photo)), {});
    }
    const Size mask = getStencil()->getBoundingBox().size;
    // The larger ratio covers both sides: a 50 by 100 photo in a 100 by 100 mask gets max(2, 1) =
    // 2.
    picture_->setScale(std::max(mask.width / picture_->getWidth(), mask.height / picture_->getHeight()));
}
