/*
 * Queues messages and shows them one at a time in a panel on the director's overlay. show starts
 * the display only when nothing else is queued. showNext builds the text, sizes and places the
 * panel and runs the fades, and finishMessage then drops the message and starts the next. A
 * message stays at the front of the queue while it is on screen, which is how show knows to wait.
 */
#include "UI/Notification.h"

#include <algorithm>

#include "Engine/scene/Director.h"
#include "Utilities/ResourceNames.h"

using namespace engine;
using namespace engine::actions;

namespace {

constexpr Color kTint{0, 255, 0};
constexpr float kFadeSeconds = 0.2f;
constexpr float kTextWidth = 600;
constexpr float kLeastHeight = 120;

struct Placement {
    Vec2 anchorPoint;
    Vec2 position;
};

Placement placementOf(NotificationAnchor anchor, Size screen, float panelHeight) {
    const Vec2 halfText{kTextWidth / 2, 0};
    switch (anchor) {
        // On a screen 800 high, a panel of 120 has its top edge at 740, half its own height below
        // the screen's edge.
        case NotificationAnchorTop: return {{0.5, 1}, {screen.width / 2, screen.height - panelHeight / 2}};
        case NotificationAnchorLeft: return {{0, 0.5}, screen.center() + halfText};
        case NotificationAnchorRight: return {{1, 0.5}, screen.center() - halfText};
        case NotificationAnchorCenter: break;
    }
    return {{0.5, 0.5}, screen.center()};
}

}  // namespace

RefPtr<Notification> Notification::_instance;

Notification* Notification::getInstance() {
    if (!_instance) _instance = engine::create<Notification>();
    return _instance;
}

bool Notification::init() {
    initWithPicture(res::kInfoBox);  // Without its panel the toast still shows its texts.
    setColor(kTint);
    setVisible(false);
    // Measured once, so later messages are placed by this size too.
    screenSize_ = windowSize();
    director::overlay()->addChild(this);
    return true;
}

void Notification::show(std::string text, float duration, Vec2 offset, NotificationAnchor anchor) {
    queue_.push({std::move(text), duration, offset, anchor});
    if (queue_.size() == 1) showNext();
}

void Notification::setOpacity(std::uint8_t opacity) {
    NineSlice::setOpacity(opacity);
    if (label_) label_->setOpacity(opacity);
}

void Notification::showNext() {
    const NotificationMessage& message = queue_.front();
    setVisible(true);

    label_ = Label::create(message.text, "Arial", 40);
    label_->setDimensions({kTextWidth, 0});
    label_->setAlignment(TextAlign::Center, TextVerticalAlign::Center);
    // The new text starts at the panel's present opacity, and setOpacity keeps the two equal from
    // then on.
    label_->setOpacity(getOpacity());
    setContentSize({label_->getWidth() + 20, std::max(label_->getHeight(), kLeastHeight)});
    add(label_.get(), getContentSize().center());

    // Needs the content size set above, since the panel's height enters the top placement.
    const Placement placement = placementOf(message.anchor, screenSize_, getHeight());
    setAnchorPoint(placement.anchorPoint);
    setPosition(placement.position + message.offset);
    runAction(sequence(
        {fadeIn(kFadeSeconds), delay(message.duration), fadeOut(kFadeSeconds), call([this] { finishMessage(); })}));
}

void Notification::finishMessage() {
    label_->removeFromParent();
    label_ = nullptr;
    // Must come before showNext, which reads the front again and would otherwise repeat this
    // message.
    queue_.pop();
    if (queue_.empty()) {
        setVisible(false);
    } else {
        showNext();
    }
}
