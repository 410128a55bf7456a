/*
 * Gives a panel its blocking backdrop and a single way out: the back key runs closeButtonCallback,
 * and slideOut blocks input, moves the panel away and removes it.
 */
#include "UI/ModalLayer.h"

#include "UI/Look.h"
#include "UI/Motion.h"

using namespace engine;

bool ModalLayer::init() {
    setFill(look::kModalBackdrop);
    look::catchTouches(this);
    setKeyboardEnabled(true);
    return true;
}

void ModalLayer::closeButtonCallback(Ref* /*sender*/) {
    slideOut();
}

bool ModalLayer::slideOut() {
    // Blocked input is the closing flag, so a panel blocked for another reason can't slide out
    // either.
    if (isClosing()) return false;
    blockInput();
    setOpacity(0);
    runAction(motion::slideOut());
    // The slide takes 0.7 s, so the panel has left the window before it is removed.
    runAfter(1, [this] { removeFromParent(); });
    return true;
}

void ModalLayer::onKeyReleased(Key key, KeyEvent& event) {
    if (key != Key::Back) return;
    event.stopPropagation();
    closeButtonCallback(this);
}
