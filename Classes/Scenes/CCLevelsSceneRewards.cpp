// What the map gives and offers: gift points, the timed gift, the rewarded video and remote promotions.
//
// A reward is first stored as pending; the gift pop-up pays it. One that is left unopened is offered again.

#include <algorithm>

#include "Engine/Engine.h"
#include "Platform/Android.h"
#include "Scenes/CCLevelsScene.h"
#include "Scenes/CCPanLayer.h"
#include "Scenes/Controls.h"
#include "Store/OfferManager.h"
#include "Store/Promotions.h"
#include "UI/Look.h"
#include "UI/Motion.h"
#include "Utilities/Balances.h"
#include "Utilities/CCGameUtils.h"
#include "Utilities/CCLocalizedString.h"
#include "Utilities/Keys.h"
#include "Utilities/ResourceNames.h"
#include "Utilities/TimeString.h"

using namespace engine;
using namespace engine::actions;

namespace {

// Counts the windows opened after the first: openOfferWindow raises it by one at each new window,
// and GiftButtonCallback picks the offer from it.
constexpr char kOfferWindowNumber[] = "KeyOfIAPOfferDisplay";
constexpr char kUnset[] = "nil";
constexpr int kVideoCoins = 300;
constexpr int kLastBeginnerLevel = 15;
constexpr float kPromoIconRoom = 112;
constexpr Color kOutOfReach{80, 80, 80};

// The glow comes back without a parent, so the caller has to add it to a node.
Sprite* turningGlow(float degreesPerSecond) {
    Sprite* glow = pictureOrBlank(res::kGlow);
    glow->setScale(0.2f);
    glow->runAction(motion::spin(degreesPerSecond));
    return glow;
}

/// The timed gift is on offer for a day and away for a day; the first map after that opens the next window.
bool openOfferWindow() {
    // On the first visit no start is stored, so the first window begins now with number 0.
    if (store::getString(keys::kOfferWindowStart, kUnset) == kUnset) {
        store::set(keys::kOfferWindowStart, timeString::now());
        store::set(kOfferWindowNumber, 0);
    }
    // The day count is taken before a restart and decides the result too. Day 0 is open and day 1
    // is closed; at 2 or more, the start moves to now and the function still returns true. An
    // absence of five days raises the window number by one, not by two.
    const int days = timeString::difference(timeString::now(), store::getString(keys::kOfferWindowStart)).tm_mday;
    if (days >= 2) {
        store::set(keys::kOfferWindowStart, timeString::now());
        balances::add(kOfferWindowNumber, 1);
    }
    return days != 1;
}

// Overwrites whatever is pending, which is why claimGiftPoint and AdColonyVideoCallback call
// offerPendingReward first.
void setPendingReward(std::string_view type, int count) {
    store::set(keys::kPendingRewardCount, count);
    store::set(keys::kPendingRewardType, type);
}

// The same shared OfferManager node serves each kind of offer, so SetUpUI has to give it the right
// content before it goes onto the map.
void showOffer(Node* map, EOfferType type) {
    OfferManager* offer = OfferManager::sharedInstance();
    offer->SetUpUI(type);
    map->addChild(offer, OfferManager::kZOrder);
    motion::popInSoon(offer);
}

}  // namespace

// Gifts

void CCLevelsScene::addGiftPoints() {
    int index = 0;
    for (const GiftPoint& gift : levelDictionary.gifts) {
        CCButton* button =
            CCButton::createScalable(res::kFreebtn, this, std::bind_front(&CCLevelsScene::GiftButtonCallback, this));
        if (!button) return;
        // The tag is the gift's index in levelDictionary.gifts; GiftButtonCallback hands it on to
        // claimGiftPoint.
        button->setTag(index++);
        levelLayer->add(turningGlow(80), gift.position - Vec2{5, 0});
        levelLayer->add(button, gift.position);

        // A gift higher up than the current level's glow is greyed and covered with a question
        // mark. Its button still reacts, so claimGiftPoint makes its own height check.
        if (currentLevelGlow_->getPositionY() < std::trunc(gift.position.y)) {
            button->getMenuItem()->setColor(kOutOfReach);
            levelLayer->add(pictureOrBlank(res::kIcoQuestionmark), gift.position);
        }
    }
}

// Outside the window nothing is created: the gift's members stay unset and no timer runs.
// UpdateIAPTimer therefore tests its label before using it.
void CCLevelsScene::addTimedGift() {
    if (!openOfferWindow()) return;
    const Vec2 centre = windowSize().at(0.13f, 0.55f);
    giftButtonGlow = add(turningGlow(90), centre - Vec2{10, 0}, kControlsZ);
    giftButton = addButton(this, res::kFreebtn, &CCLevelsScene::GiftButtonCallback, centre, kControlsZ);
    // The positions below are measured from the button, so nothing more is built without it.
    if (!giftButton) return;
    giftButton->getMenuItem()->runAction(motion::attentionPulse());

    const Vec2 corner = centre + sizeOf(giftButton).at(0.5f, 0.25f);
    giftNotifSprite = add(pictureOrBlank(res::kNotif), corner, kControlsZ);
    giftNotifSprite->runAction(motion::attentionPulse());
    giftLabel = add(look::label("1", 30), corner, kControlsZ);
    giftLabel->runAction(motion::attentionPulse());

    const Vec2 below = centre - sizeOf(giftButton).at(0, 0.6f);
    timePanel = add(pictureOrBlank(res::kTimePanel), below, kControlsZ);
    timePanel->setScale(1.15f);
    timerIAPLabel = add(look::label("", 26, look::kBrown), below, kControlsZ);
    timerIAPLabel->shrinkToFit({timePanel->getWidth(), 0});
    // The action is kept so that UpdateIAPTimer can stop it when the window ends.
    iapTimerUpdate = runAction(every(2, [this] { UpdateIAPTimer(); }));
    // Fills the empty label at once. It comes after the assignment above because a window that has
    // already ended makes it stop iapTimerUpdate.
    UpdateIAPTimer();
}

// Serves both kinds of gift button. Any button other than giftButton is a gift point on the map
// and is told apart by its tag; giftButton itself leads to the timed offer.
void CCLevelsScene::GiftButtonCallback(Ref* sender) {
    const CCButton* button = CCButton::of(sender);
    if (button && button != giftButton) return claimGiftPoint(button->getTag());

    // Up to level 15 it is the bonus offer whatever the window. Above that, windows 0, 2 and 3
    // show the level offer, while 1 and 4 show the bonus, one window in three.
    const bool isBonus = highestLevel_ <= kLastBeginnerLevel || store::getInt(kOfferWindowNumber) % 3 == 1;
    analytics::designEvent(isBonus ? "Offer:Bonus" : "Offer:Level1");
    showOffer(this, isBonus ? EOfferFirstBonus : EOfferLevel1);
}

// The index must lie within levelDictionary.gifts, as the tags set by addGiftPoints do.
void CCLevelsScene::claimGiftPoint(int index) {
    const GiftPoint& gift = levelDictionary.gifts[index];
    if (currentLevelGlow_->getPositionY() <= gift.position.y) return;
    log("Reward");

    // The claim is remembered by position in the list: gift 3 is stored under
    // KeyOfRewardReceivedDayFormat3. Reordering the gifts of a released map would hand one gift's
    // claimed state to another.
    const std::string claimed = fmt::format("KeyOfRewardReceivedDayFormat{}", index);
    // The claimed test comes first, so tapping an emptied gift does not bring up a pending reward.
    // If another reward is pending, that one is shown and this gift stays unclaimed for a later
    // tap.
    if (store::getBool(claimed) || offerPendingReward()) return;
    store::set(claimed, true);
    Android::SendScreenEntered("Gift Button");
    analytics::designEvent("Offer:GiftButton");
    Android::SendEventFiredForFirebase("tap_gift_box", R"({"button":"gift_box"})");

    setPendingReward(gift.type, gift.quantity);
    showReward(CCLocalizedString("Open"), CCLocalizedString("Gift"));
    reportPendingCoins(claimed);
}

// The rewarded video

void CCLevelsScene::AdColonyVideoCallback(Ref* sender) {
    // The pending reward is offered before the video starts, because finishing the video stores a
    // new one in its place.
    if (!CCGameUtils::isOnline() || offerPendingReward()) return;
    analytics::designEvent("VideoReward:Start");
    ShowGradientLoading();
    CCGameUtils::sharedManager()->ShowAdColonyVideo(sender);
}

// Stores the coins before showing the pop-up and reporting them, since reportPendingCoins reads
// them back from the store. It also takes down the loading cover that AdColonyVideoCallback put
// up.
void CCLevelsScene::onAdColonyVideoDidFinish() {
    analytics::designEvent("VideoReward:Complete");
    setPendingReward(keys::kCoins, kVideoCoins);
    showReward("Collect", CCLocalizedString("Gift"));
    reportPendingCoins("VideoBonus");
    HideGradientLoading();
}

// The pending reward

/// There is room for one pending reward, so it is also offered before a new one could take its place.
bool CCLevelsScene::offerPendingReward() {
    // Both a count of at least 1 and a type are needed; if either is lacking, nothing is shown and
    // the caller may go on with its own reward.
    if (store::getInt(keys::kPendingRewardCount) < 1) return false;
    if (store::getString(keys::kPendingRewardType, kUnset) == kUnset) return false;
    showReward(CCLocalizedString("Open"), CCLocalizedString("Congratulations"));
    return true;
}

// Reads the stored reward instead of taking it as arguments, so it has to run after
// setPendingReward. Rewards other than coins are not reported here.
void CCLevelsScene::reportPendingCoins(std::string_view itemId) {
    if (store::getString(keys::kPendingRewardType) != keys::kCoins) return;
    analytics::resourceEvent(analytics::Flow::Source, keys::kCoins, store::getInt(keys::kPendingRewardCount), "Bonus",
                             itemId);
}

void CCLevelsScene::showReward(std::string_view okText, std::string_view title) {
    hideTutorial();  // It would lie over the pop-up.
    popup = CCPopup::createPopupWithType(EPopupGift);
    // Without a pop-up the reward simply stays in the store, where offerPendingReward finds it
    // again.
    if (!popup) return;
    popup->okButton->setVisible(true);
    popup->okButton->setText(okText, res::kFont, 39);
    popup->SetTitle(title);
    popup->getTitle()->setColor(kBlack);
    popup->setDelegate(this);
    addChild(popup, kRewardZ);
}

// Promotions

void CCLevelsScene::showRemoteOffers() {
    // The test of promoButton keeps repeated calls from adding a second icon.
    if (OfferManager::sharedInstance()->CheckForPromoOffer() && !promoButton) addPromoButton();
    if (OfferManager::sharedInstance()->CheckForFlashOffer()) showOffer(this, EOfferFlash);
}

/// Above the bar, which is full. The icon comes from outside, in any size.
void CCLevelsScene::addPromoButton() {
    promoButton = addButton(this, RemotePicture::promoIcon().path(), &CCLevelsScene::PromoButtonCallback,
                            windowSize().at(0.12f, 0.175f), kControlsZ);
    if (!promoButton) return;
    const Size size = sizeOf(promoButton);
    // Scales by the longer side and never enlarges: an icon of 224 by 100 gets 112 / 224 = 0.5,
    // while one of 80 by 60 would get 1.4 and is held at 1.
    promoButton->getMenuItem()->setScale(std::min(1.0f, kPromoIconRoom / std::max(size.width, size.height)));
}

void CCLevelsScene::PromoButtonCallback(Ref* /*sender*/) {
    showOffer(this, EOfferPromo);
}

void CCLevelsScene::MoreGamesCallback(Ref* /*sender*/) {
    CCGameUtils::sharedManager()->ShowMoreGames(this);
}
