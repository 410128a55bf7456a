/*
 * Delivers a paid product: it pays out the grant, adds to the purchase totals, turns
 * advertisements off and reports the sale. It is static and keeps no state of its own, so its
 * results go to the store, events and analytics.
 */
#include "Store/CCShopDelegate.h"

#include "Engine/Engine.h"
#include "Platform/Android.h"
#include "Store/Products.h"
#include "Utilities/Balances.h"
#include "Utilities/Keys.h"
#include "Utilities/ScoreTable.h"

using namespace engine;

namespace {

constexpr char kCoinsBought[] = "KeyOfInAppPurchaseShopCoinsValue";
constexpr char kPurchaseCount[] = "KeyOfInAppPurchaseShopCoinsCount";

// What a power-up count that was never written counts as.
constexpr int kGrantFallback = 2;
constexpr int kScoreTableFallback = 10;

}  // namespace

void CCShopDelegate::onPurchaseSuccess(const char* productId) {
    // A null id becomes an empty one, as a std::string cannot be built from null.
    const std::string id = productId ? productId : "";
    const std::string report = "onPurchaseSuccess " + id;
    log("{}", report);
    Android::SendEventFiredForDevice(report);

    const Product product = products::find(id);
    const int coins = product.grant.coins;
    if (id == products::kExtraMoves) dispatchEvent(events::kMovesBought);
    product.grant.pay(kGrantFallback);
    balances::add(kCoinsBought, coins);
    balances::add(kPurchaseCount, 1);
    store::set(keys::kAdsOn, false);

    pushScoreTableRow(store::getInt(keys::kHighestLevel, 1), kScoreTableFallback);
    analytics::businessEvent("USD", product.cents, product.itemType, id, product.cartType);
    // A product without coins is counted as a purchase but sends no coin event.
    if (coins > 0) analytics::resourceEvent(analytics::Flow::Source, keys::kCoins, coins, "IAP", id);
}
