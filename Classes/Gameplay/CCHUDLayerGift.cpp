// The gift button, and the answers to the heads-up display's pop-ups.

#include "Engine/Engine.h"
#include "Gameplay/CCGameLayer.h"
#include "Gameplay/CCHUDLayer.h"
#include "Platform/Android.h"
#include "UI/Look.h"
#include "UI/Motion.h"
#include "Utilities/Balances.h"
#include "Utilities/CCLocalizedString.h"

using namespace engine;

namespace {

// Set on both the button and its menu item, because `spriteDidPress` tells the gift from other
// senders by this tag alone.
constexpr int kGiftTag = 21;
constexpr int kGiftZ = 60;

}  // namespace

// The coins are only remembered here. They are paid in `claimGift`, once the player accepts the
// pop-up.
void CCHUDLayer::DisplayGiftWithCoins(int coins) {
    giftCoins = coins;
    giftButton = CCButton::createScalable(res::kFreebtn, this, [this](Ref* sender) { spriteDidPress(sender); });
    if (!giftButton) return;
    giftButton->setTag(kGiftTag);
    giftButton->getMenuItem()->setTag(kGiftTag);

    const Size picture = giftButton->getNormalImage()->getContentSize();
    const Vec2 centre{picture.width / 2 + 15, 0.9f * windowSize().height};
    // Half a width right of the button's centre and a quarter of a height above it, so the badge
    // straddles the button's right edge.
    const Vec2 badgeCentre = centre + picture.at(0.5f, 0.25f);
    giftNotifSprite = add(Sprite::createWithFrameName(res::kNotif), badgeCentre, kGiftZ);
    add(giftButton.get(), centre, kGiftZ);
    giftLabel = add(look::label("1", 30), badgeCentre, kGiftZ);

    giftButton->getNormalImage()->runAction(motion::attentionPulse());
    giftNotifSprite->runAction(motion::attentionPulse());
    giftLabel->runAction(motion::attentionPulse());
}

void CCHUDLayer::spriteDidPress(Ref* sender) {
    const CCButton* button = CCButton::of(sender);
    const int tag = button ? button->getTag() : kNoTag;
    // `ShowTutorialForButton` gives this layer the tag of the icon it explains. While that
    // tutorial is active, a press from a sender with another tag, the gift included, is dropped.
    if (isTutorialActive && tag != getTag()) return;
    if (tag == kGiftTag) {
        Android::SendEventFired("Gift");
        // Level 1 has no finished level before it for the gift's text to name, so the player is
        // asked for a rating and the gift goes away unpaid.
        if (levelNumber() == 1) {
            gameLayer()->ShowRatePopUp();
            hideGift();
        } else {
            offerGift();
        }
    }
    UpdateValues();
}

// The button stays on screen until the pop-up is accepted, so a player who declines can open the
// offer again.
void CCHUDLayer::offerGift() {
    CCPopup* popup = addPopup(EPopupMessage, CCLocalizedString("FreeGift"));
    if (!popup) return;
    popup->setPopupScreen(EPopupScreenGift);
    popup->SetDescription(formatLocalized("FinishLevelFormat", levelNumber() - 1, giftCoins));
    popup->okButton->setText(CCLocalizedString("claim"), res::kFont, 36);
    popup->okButton->getButtonTextLabelBlack()->setString("");
}

// Each level pays once. The key is written before the coins are added, and a later claim for the
// same level still hides the button but returns before the payment.
void CCHUDLayer::claimGift() {
    hideGift();
    const std::string takenKey = keys::levelGiftTaken(levelNumber());
    if (store::getBool(takenKey)) return;
    store::set(takenKey, true);
    balances::add(keys::kCoins, giftCoins);
    analytics::resourceEvent(analytics::Flow::Source, keys::kCoins, giftCoins, "Bonus", takenKey);
}

void CCHUDLayer::hideGift() {
    if (!giftButton) return;
    for (Node* node : std::initializer_list<Node*>{giftButton, giftNotifSprite, giftLabel}) {
        node->cleanUp();
        node->setVisible(false);
    }
}

CCPopup* CCHUDLayer::addPopup(EPopupType type, std::string_view title) {
    CCPopup* popup = CCPopup::createPopupWithType(type);
    // Assigned even when creation failed, so it never keeps pointing at an earlier pop-up.
    currentPopup = popup;
    if (!popup) return nullptr;
    popup->SetTitle(title);
    popup->getTitle()->setColor(kBlack);
    popup->setDelegate(this);
    addChild(popup, kPopupZ);
    return popup;
}

void CCHUDLayer::popupOkCallBack(Ref* sender) {
    const auto* popup = static_cast<CCPopup*>(sender);
    // The gift is recognised by its screen, which `offerGift` sets, and an unlock by its type. The
    // sender must be a `CCPopup`, as the cast is unchecked.
    if (popup->getPopupScreen() == EPopupScreenGift) {
        claimGift();
    } else if (popup->getPopupType() == EPopupPowerUnlock) {
        CheckTutorial();
    }
}
