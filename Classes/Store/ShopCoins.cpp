/*
 * Shows the coin packs as a table and starts their purchase. Rows come from the catalogue, while
 * kPlaces supplies the product, picture, ribbon and event names by the row's place in the file. A
 * tap reaches buy with the table row, which is turned into that place again, so what is shown and
 * what is bought come from the same entry.
 */
#include "Engine/Engine.h"
#include "Platform/Android.h"
#include "Platform/InAppBridge.h"
#include "Store/ShopScene.h"
#include "Store/ShopTabs.h"
#include "UI/Look.h"
#include "Utilities/CCLocalizedString.h"
#include "Utilities/ResourceNames.h"

using namespace engine;

namespace {

/// What goes with a place in the list. The events' names are those that the dashboards know.
struct Place {
    const char* productId;
    bool asksTheStore;
    const char* picture;
    const char* discountKey;    ///< Null for no ribbon.
    const char* platformEvent;  ///< Null for neither event.
    const char* deviceEvent;
};

/// The last one stands for every later place too.
constexpr std::array kPlaces{
    Place{"pointscoins5000", true, res::kCoin1, nullptr, "Buy1", "5000 Coins"},
    Place{"pointscoins12000", true, res::kCoin2, "20Off", "Buy2", "150 Coins"},
    Place{"pointscoins50000", true, res::kCoin3, "30Off", "Buy3", "500 Coins"},
    Place{"pointscoins100000", true, res::kCoin4, "40Off", "Buy4", "1000 Coins"},
    Place{"pointscoins250000", true, res::kCoin5, "50Off", "Buy5", "No Ads"},
    Place{"restore", false, res::kCoin5, nullptr, nullptr, nullptr},
    Place{"pointscoins5000", false, res::kCoin5, "", "Buy1Default", "50 Coins Default"},
};

const Place& placeOf(const CoinPackRow& pack) {
    // The place is not the table row. If the file's second entry was left out, row 1 has place 2
    // and sells `pointscoins50000`. A place of 9 is held to the last index, 6.
    return kPlaces[std::min<std::size_t>(pack.place, kPlaces.size() - 1)];
}

}  // namespace

bool ShopCoins::init() {
    if (!Layer::init()) return false;
    // Loaded before the table is added, because fillRow takes its rows from here.
    coinsArray = shopCatalogue::coinPacks();
    addTable(200);
    return true;
}

void ShopCoins::fillRow(Node* cell, const Node* /*background*/, int row) {
    const CoinPackRow& pack = coinsArray[row];
    const Place& place = placeOf(pack);
    const float width = windowSize().width;

    if (pack.restores) {
        cell->add(look::label(CCLocalizedString("Restore"), 30, kBlack), {width * 0.5, 100});
    } else {
        Label* amount = cell->add(look::outlinedLabel("x " + pack.amount, 26), {width * 0.45, 120});
        // The length includes the leading "x ", so amounts of more than 13 characters are made
        // smaller.
        if (amount->getString().size() > 15) amount->setScale(0.8f);
    }
    const std::string caption = pack.restores ? CCLocalizedString("Restore") : "$" + pack.price;
    cell->add(makeBuyButton(row, caption, res::kBtnBuy), {width * 0.72, 74});
    cell->add(Sprite::createWithFrameName(place.picture), {width * 0.3, 120});
    if (place.discountKey) addDiscountRibbon(cell, {width * 0.72, 150}, CCLocalizedString(place.discountKey));
}

void ShopCoins::buy(int row) {
    // A tab that is hidden must not start a purchase.
    if (!isVisible()) return;
    const Place& place = placeOf(coinsArray[row]);
    // Places that do not ask the store still send the events below.
    if (place.asksTheStore) InAppBridge::buyCallBackWithID(shop(), place.productId);
    if (place.platformEvent) {
        Android::SendEventFired(place.platformEvent);
        Android::SendEventFiredForDevice(place.deviceEvent);
    }
    // The doubled braces are fmt's way to write single ones, so the text becomes
    // {"iap_button":"tapped","ID":"pointscoins5000"} for the first place.
    Android::SendEventFiredForFirebase("tap_shop_coin_buy",
                                       fmt::format(R"({{"iap_button":"tapped","ID":"{}"}})", place.productId));
    analytics::designEvent(eventName("BuyCoin", place.productId));
}
