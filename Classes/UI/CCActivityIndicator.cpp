/*
 * Loops a frame animation on one sprite inside a batch node. Initialising must succeed first,
 * because the other calls use the sprite unchecked. Starting and stopping flip one flag, and
 * visibility follows from that flag and the hiding setting.
 */
#include "UI/CCActivityIndicator.h"

#include <fmt/printf.h>

#include "Engine/scene/Director.h"
#include "Utilities/ResourceNames.h"

using namespace engine;
using namespace engine::actions;

namespace {

constexpr int kFrameCount = 12;
constexpr float kSecondsPerFrame = 0.1f;

}  // namespace

CCActivityIndicator* CCActivityIndicator::create() {
    return engine::create<CCActivityIndicator>();
}

bool CCActivityIndicator::init() {
    sheets::add(res::kSpinnerSheet);
    if (!initWithFile(res::kSpinnerTexture, 1)) return false;
    // Frame names are numbered from 1, so the loop includes 12.
    for (int number = 1; number <= kFrameCount; ++number) {
        frames_.push_back(SpriteFrame::ofSheet(fmt::sprintf(res::kSpinnerFrames, number)));
    }
    indicator_ = add(Sprite::createWithFrame(frames_.front()), windowSize().center());
    return indicator_ != nullptr;
}

void CCActivityIndicator::startAnimating() {
    // A second start would run another endless animation on the same sprite.
    if (animating_) return;
    animating_ = true;
    indicator_->setVisible(true);
    // One round takes 12 * 0.1 = 1.2 seconds.
    indicator_->runAction(repeatForever(animate(kFrameCount * kSecondsPerFrame, frames_)));
}

void CCActivityIndicator::stopAnimating() {
    if (!animating_) return;
    animating_ = false;
    indicator_->stopAllActions();
    updateVisibility();
}

void CCActivityIndicator::setPosition(Vec2 position) {
    indicator_->setPosition(position);
}

void CCActivityIndicator::setParent(Node* parent) {
    SpriteBatchNode::setParent(parent);
    // Hides a spinner that is added before it was started.
    if (parent) updateVisibility();
}

void CCActivityIndicator::updateVisibility() {
    if (hidesWhenStopped && !animating_) indicator_->setVisible(false);
}
