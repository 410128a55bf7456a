/*
 * Turns presses into a click, a picture change and the action. The first press latches a
 * single-tap item, after which selected and unselected do nothing, while activate pays no heed to
 * the latch.
 */
#include "UI/MyMenuItem.h"

#include "Engine/audio/Audio.h"
#include "Utilities/ResourceNames.h"

using namespace engine;

MyMenuItem* MyMenuItem::create(Node* normal, Node* selected, Ref* /*target*/, MenuCallback action) {
    auto* item = make<MyMenuItem>();
    return item->initWithImages(normal, selected, std::move(action)) ? item : nullptr;
}

void MyMenuItem::activate() {
    if (!isMultipleEventButton) MenuItemSprite::activate();
}

void MyMenuItem::selected() {
    if (isLatched()) return;
    audio::playEffect(res::kSoundButton1);
    MenuItemSprite::selected();
    // From here on isLatched holds for a single-tap button, so unselected leaves the selected
    // picture up.
    isTapped = true;
}

void MyMenuItem::unselected() {
    if (!isLatched()) MenuItemSprite::unselected();
}
