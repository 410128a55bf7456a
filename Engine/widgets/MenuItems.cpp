/*
 * Menu items hold a callback and two flags, enabled and selected. The picture and label kinds pass
 * their own opacity and colour on to the nodes they show. For a sprite item, changes of state or
 * picture end in showFittingImage, which leaves at most one picture visible.
 */
#include "Engine/widgets/Menu.h"

namespace engine {

MenuItem::MenuItem() {
    setAnchorPoint({0.5, 0.5});
}

MenuItem* MenuItem::create(Size size, MenuCallback callback) {
    auto* item = make<MenuItem>();
    item->setContentSize(size);
    item->setCallback(std::move(callback));
    return item;
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
}

void MenuItem::activate() {
    const MenuCallback callback = callback_;  // It may replace itself.
    // The flag is tested here too, so activating a disabled item directly runs nothing.
    if (enabled_ && callback) callback(this);
}

void MenuItem::selected() {
    isSelected_ = true;
}

void MenuItem::unselected() {
    isSelected_ = false;
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, MenuCallback callback) {
    auto* item = make<MenuItemSprite>();
    return item->initWithImages(normal, selected, std::move(callback)) ? item : nullptr;
}

bool MenuItemSprite::initWithImages(Node* normal, Node* selected, MenuCallback callback) {
    setNormalImage(normal);
    // One node cannot be added twice, so a shared picture fills only the normal slot, which also
    // serves while selected.
    setSelectedImage(selected == normal ? nullptr : selected);
    setCallback(std::move(callback));
    return true;
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normal_, image);
    // Taking the normal picture away leaves the item's size as it was.
    if (image) setContentSize(image->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(selected_, image);
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(disabled_, image);
}

void MenuItemSprite::replaceImage(RefPtr<Node>& slot, Node* image) {
    if (slot == image) return;
    if (slot) slot->removeFromParent();
    slot = image;
    if (image) {
        image->setAnchorPoint({});
        // Opacity and tint are handed on only when the item's differ from full and white, so a new
        // picture otherwise keeps its own.
        if (getOpacity() != 255) image->setOpacity(getOpacity());
        if (const Color tint = getColor(); Color{tint.r, tint.g, tint.b} != kWhite) image->setColor(tint);
        addChild(image, -1);  // Behind whatever else the item is given.
    }
    showFittingImage();
}

void MenuItemSprite::showFittingImage() {
    // Disabled outranks selected, and a missing picture falls back to the normal one: a disabled,
    // selected item without a disabled picture shows the normal, not the selected.
    const Node* wanted = !isEnabled() ? disabled_.get() : isSelected() ? selected_.get() : nullptr;
    if (!wanted) wanted = normal_;
    for (Node* image : {normal_.get(), selected_.get(), disabled_.get()}) {
        if (image) image->setVisible(image == wanted);
    }
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showFittingImage();
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    showFittingImage();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    showFittingImage();
}

void MenuItemSprite::setOpacity(std::uint8_t opacity) {
    MenuItem::setOpacity(opacity);
    for (Node* image : {normal_.get(), selected_.get(), disabled_.get()}) {
        if (image) image->setOpacity(opacity);
    }
}

void MenuItemSprite::setColor(Color color) {
    MenuItem::setColor(color);
    for (Node* image : {normal_.get(), selected_.get(), disabled_.get()}) {
        if (image) image->setColor(color);
    }
}

MenuItemLabel* MenuItemLabel::create(Label* label, MenuCallback callback) {
    // The setters use label_ unchecked, so an item without a label is never handed out.
    if (!label) return nullptr;
    auto* item = make<MenuItemLabel>();
    item->initWithLabel(label, std::move(callback));
    return item;
}

void MenuItemLabel::initWithLabel(Label* label, MenuCallback callback) {
    // With the label's lower-left corner on the item's own, the size read from the label covers it
    // exactly.
    label_ = add(label, {});
    label->setAnchorPoint({});
    setCallback(std::move(callback));
}

void MenuItemLabel::setString(std::string_view text) {
    label_->setString(text);
}

void MenuItemLabel::setOpacity(std::uint8_t opacity) {
    MenuItem::setOpacity(opacity);
    label_->setOpacity(opacity);
}

void MenuItemLabel::setColor(Color color) {
    MenuItem::setColor(color);
    label_->setColor(color);
}

}  // namespace engine
