/*
 * Builds styled labels, stretched backgrounds, a touch blocker and a waiting cover. The free
 * functions keep no state. SpinnerCover does: its spinner pointer doubles as the flag for being
 * shown, so show and hide change the pointer and the visibility together.
 */
#include "UI/Look.h"

#include "Engine/scene/Director.h"
#include "UI/CCActivityIndicator.h"
#include "Utilities/ResourceNames.h"

using namespace engine;

Label* look::label(std::string_view text, float size, Color color) {
    Label* label = Label::create(text, res::kFont, size);
    label->setColor(color);
    return label;
}

Label* look::outlinedLabel(std::string_view text, float size, Color color) {
    Label* outlined = label(text, size, color);
    outline(outlined);
    return outlined;
}

void look::outline(Label* label) {
    label->enableShadow({3, 3}, 255, 1);
    label->enableStroke(kBlack, 3);
}

Sprite* look::background(std::string_view picture) {
    Sprite* sprite = Sprite::createWithPicture(picture);
    if (!sprite) return nullptr;
    const Size window = windowSize();
    sprite->setPosition(window.center());
    // Each axis has its own factor, so proportions can change: a picture of 500 by 400 in a window
    // of 1000 by 600 is scaled by 2 and 1.5.
    sprite->setScaleX(window.width / sprite->getWidth());
    sprite->setScaleY(window.height / sprite->getHeight());
    return sprite;
}

void look::catchTouches(Node* node) {
    OneByOneTouches catcher;
    catcher.began = [](const Touch&) { return true; };
    node->listen(std::move(catcher));
}

SpinnerCover* SpinnerCover::create() {
    return engine::create<SpinnerCover>();
}

bool SpinnerCover::init() {
    setFill(look::kCoverGrey);
    setVisible(false);
    return true;
}

void SpinnerCover::show() {
    if (spinner_) return;
    spinner_ = CCActivityIndicator::create();
    // Without a spinner the cover stays hidden, and a later show tries again.
    if (!spinner_) return;
    addChild(spinner_, 20);
    spinner_->startAnimating();
    setVisible(true);
}

void SpinnerCover::hide() {
    removeAllChildren();
    // Without this reset the next show would return at its first line.
    spinner_ = nullptr;
    setVisible(false);
}
