// What the pop-up's buttons do.

#include "Store/OfferManager.h"

#include "Engine/Engine.h"
#include "Gameplay/CCGameLayer.h"
#include "Platform/Android.h"
#include "Platform/InAppBridge.h"
#include "Store/OfferKinds.h"
#include "Store/Promotions.h"
#include "Utilities/CCGameUtils.h"
#include "Utilities/Keys.h"
#include "Utilities/TimeString.h"
#include "plaza/utils/JsonUtils.h"

using namespace engine;
using namespace offers;

namespace {

// Set once the coins for the featured app are paid: later taps still open the link but pay
// nothing.
constexpr char kFeaturedAppPaid[] = "FEATURED_APP_LINK_COINS";

/// Returns the product's id.
std::string askTheStore(CCShopDelegate* buyer, const Sale& sale) {
    const std::string id =
        sale.productId ? sale.productId : CCGameUtils::sharedManager()->getFirebaseStringValue(sale.remoteIdKey);
    InAppBridge::buyCallBackWithID(buyer, id);
    Android::SendEventFired(fmt::format("Buy{}", sale.name));
    Android::SendEventFiredForDevice(fmt::format("Sale {}", sale.name));
    return id;
}

void payInstallCoins() {
    Grant{.coins = kInstallCoins}.pay(0);
    analytics::resourceEvent(analytics::Flow::Source, keys::kCoins, kInstallCoins, "Bonus", "OfferPopup");
}

}  // namespace

OfferManager* OfferManager::sharedInstance() {
    // Each call makes a new pop-up; no instance is kept here.
    return engine::create<OfferManager>();
}

bool OfferManager::init() {
    if (!ModalLayer::init()) return false;
    Android::SendScreenEntered("Offer Wall");
    return true;
}

void OfferManager::OkButtonCallBack(Ref* /*sender*/) {
    ValueMap parameters;
    parameters["button"] = "offer buy";

    // A sale name marks the kinds that ask the store for a product; the install kinds have none
    // and reach the branches below.
    if (const Sale& sale = kKinds[kind_].sale; sale.name) {
        parameters["ID"] = askTheStore(this, sale);
    } else if (kind_ == EOfferInstallCoins) {
        // The link comes first in the test, so each tap tries to open it, and the coins are paid
        // only when it has opened.
        if (openPromotionLink(store::getString(kFeaturedApp.linkKey)) && !store::getBool(kFeaturedAppPaid)) {
            store::set(kFeaturedAppPaid, true);
            payInstallCoins();
        }
        RemovePopup();
    } else if (kind_ == EOfferInstallFullScreen) {
        openPromotionLink(store::getString(kFullScreenApp.linkKey));
        payInstallCoins();
    }
    // Reached from every branch; only a sale adds an ID.
    Android::SendEventFiredForFirebase("tap_buy_offer", plaza::utils::JsonUtils::toJsonString(parameters));
}

void OfferManager::closeButtonCallback(Ref* /*sender*/) {
    // Above all, an offer that is leaving because its moves were bought cannot be declined any more.
    if (!slideOut()) return;
    if (kind_ == EOfferMovesPlus5) dispatchEvent(events::kMovesDeclined);
    if (kind_ == EOfferNativeAd) Android::hideAdmobNativeExpress();
}

void OfferManager::AdColonyVideoCallback(Ref* /*sender*/) {
    // Offline nothing starts and nothing is reported.
    if (!CCGameUtils::isOnline()) return;
    CCGameUtils::sharedManager()->ShowAdColonyVideo();
    // The pop-up tells its parent only if that is a game board; over another screen the cast gives
    // null.
    if (auto* board = dynamic_cast<CCGameLayer*>(getParent())) board->onAdColonyVideoDidRequest();
    Android::SendEventFiredForFirebase("tap_free_coins_game", R"({"button":"free_coins"})");
    analytics::designEvent("VideoRewardGame:Start");
}

void OfferManager::onAdColonyVideoDidFinish() {
    analytics::designEvent("VideoRewardGame:Complete");
    if (auto* board = dynamic_cast<CCGameLayer*>(getParent())) board->onAdColonyVideoDidFinish();
}

void OfferManager::onAdColonyVideoNotReady() {
    if (auto* board = dynamic_cast<CCGameLayer*>(getParent())) board->onAdColonyVideoNotReady();
}

void OfferManager::UpdateOfferTime(Label* label, int index) {
    const std::string start = store::getString(fmt::format("KeyOfOfferTimerTimeStart{}", index));
    // The label shows the span between the two stored times, so 5 hours, 7 minutes and 9 seconds
    // read 05:07:09. The current time serves only the expiry test below.
    const std::tm span = timeString::difference(start, store::getString(fmt::format("KeyOfOfferTimerTime{}", index)));
    label->setString(fmt::format("{:02}:{:02}:{:02}", span.tm_hour, span.tm_min, span.tm_sec));

    if (timeString::difference(start, timeString::now()).tm_mday < 1) return;
    // The parent must be reached while the label still has one. Removing the label may free it, so
    // callers must not count on it afterwards.
    if (Node* parent = label->getParent()) parent->stopAllActions();
    label->removeFromParent();
}
