/*
 * Builds a menu of two items that share one action: the picture, and a title over it that passes
 * its pressed look on to the picture. Both ways of creating a button run the same set-up, and the
 * common button then gains its larger pressed picture and its faded one. The picture item's
 * content size is also the tap box, so the pictures are centred again when it or they are
 * replaced.
 */
#include "UI/CCButton.h"

#include "UI/Look.h"

using namespace engine;

namespace {

constexpr float kPressedScale = 1.075f;
constexpr std::uint8_t kDisabledOpacity = 125;

/// The picture as a disabled button shows it.
Sprite* fadedPicture(std::string_view picture) {
    Sprite* faded = Sprite::createWithPicture(picture);
    if (faded) faded->setOpacity(kDisabledOpacity);
    return faded;
}

/// The title lies over the picture and so gets the taps on its text; it makes them feel like taps on the picture.
class TitleItem : public MenuItemLabel {
public:
    explicit TitleItem(MenuItem* picture) : picture_(picture) {}

    void activate() override {
        // CCButton::setEnabled switches the picture item but not this one, so the picture's flag
        // decides for both.
        if (picture_->isEnabled()) MenuItemLabel::activate();
    }
    void selected() override {
        if (picture_->isEnabled()) picture_->selected();
    }
    void unselected() override {
        if (picture_->isEnabled()) picture_->unselected();
    }

private:
    RefPtr<MenuItem> picture_;
};

}  // namespace

CCButton* CCButton::createScalable(std::string_view picture, Ref* /*target*/, MenuCallback action, bool scrollable) {
    auto* button = make<CCButton>();
    if (!button->initWithPictures(picture, picture, 23, action)) return nullptr;
    button->scrollable = scrollable;
    look::outline(button->buttonTextLabelBlack);
    button->buttonText->getLabel()->enableShadow({2, 2}, 250, 1);

    Node* pressed = button->menuItem->getSelectedImage();
    pressed->setScale(kPressedScale);
    button->menuItem->setDisabledImage(fadedPicture(picture));
    button->centrePictures();
    // The size is that of the pressed picture: 200 wide becomes 215. setText and
    // setPositionRelative measure against it.
    button->setContentSize(pressed->getContentSize() * kPressedScale);
    return button;
}

CCButton* CCButton::create(std::string_view normalPicture, std::string_view selectedPicture, Ref* /*target*/,
                           MenuCallback action) {
    auto* button = make<CCButton>();
    return button->initWithPictures(normalPicture, selectedPicture, 34, action) ? button : nullptr;
}

CCButton* CCButton::of(Ref* sender) {
    const auto* item = dynamic_cast<MenuItem*>(sender);
    // Both items are direct children of the button, so one step up finds it. A null sender fails
    // the first cast and gives null.
    return item ? dynamic_cast<CCButton*>(item->getParent()) : nullptr;
}

bool CCButton::initWithPictures(std::string_view normalPicture, std::string_view selectedPicture, float titleSize,
                                const MenuCallback& action) {
    Sprite* normal = Sprite::createWithPicture(normalPicture);
    // The second picture is tried only after the first has loaded, so one test covers both.
    Sprite* selected = normal ? Sprite::createWithPicture(selectedPicture) : nullptr;
    if (!selected) return false;
    menuItem = MyMenuItem::create(normal, selected, nullptr, action);
    addChild(menuItem);

    buttonTextLabelBlack = look::label("", 35);
    buttonText = make<TitleItem>(menuItem);
    buttonText->initWithLabel(look::label("", titleSize), action);
    addChild(buttonText, 1);
    return true;
}

void CCButton::centrePictures() {
    for (Node* picture : {menuItem->getNormalImage(), menuItem->getSelectedImage(), menuItem->getDisabledImage()}) {
        if (!picture) continue;
        picture->setAnchorPoint({0.5, 0.5});
        picture->setPosition(menuItem->getContentSize().center());
    }
}

void CCButton::setText(std::string_view text, std::string_view font, float size) {
    Label* title = buttonText->getLabel();
    for (Label* label : {buttonTextLabelBlack.get(), title}) {
        label->setFont(font);
        label->setFontSize(size);
    }
    buttonTextLabelBlack->setString(text);
    title->setColor(kWhite);
    look::outline(title);
    buttonText->setString(text);

    const Size titleSize = buttonText->getContentSize();
    // A title wider than 80% of the button is squeezed to 75%: on a 200 wide button, 180 exceeds
    // 160 and is scaled by 150 / 180 = 0.83.
    if (0.8f * getWidth() < titleSize.width) buttonText->setScaleX(0.75f * getWidth() / titleSize.width);
    buttonTextLabelBlack->setPosition(titleSize.center() + Vec2{1, 1});
}

void CCButton::setPictures(std::string_view normalPicture, std::string_view selectedPicture) {
    Sprite* normal = Sprite::createWithPicture(normalPicture);
    Sprite* selected = Sprite::createWithPicture(selectedPicture);
    // Both must load before either is swapped, or the button would be left with a mixed pair.
    if (!normal || !selected) return;
    menuItem->setNormalImage(normal);
    menuItem->setSelectedImage(selected);
    if (menuItem->getDisabledImage()) menuItem->setDisabledImage(fadedPicture(normalPicture));
    centrePictures();
}

void CCButton::setPositionRelative(Vec2 point) {
    relativePos = point;
    // A scaled button's picture is seen up and to the right of its position. At scale 0.8 a 200 by
    // 100 button is off by (20, 10), which is taken away here; at scale 1 nothing is.
    setPosition(point - getContentSize().at((1 - getScaleX()) / 2, (1 - getScaleY()) / 2));
}

void CCButton::setEnabled(bool enabled) {
    Menu::setEnabled(enabled);
    menuItem->setEnabled(enabled);
}

void CCButton::setTouchArea(Size size) {
    menuItem->setContentSize(size);
    // The new box has another centre, so the pictures must move to it.
    centrePictures();
}
