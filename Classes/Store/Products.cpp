/*
 * Turns a product id into the amounts it grants, and adds such amounts to the player's stored
 * balances. The fixed table is searched first, and only then are the two promotion ids read from
 * the remote values. A promotion's pack is built anew at every lookup, so it follows the
 * configuration of that moment. The caller gets a copy and delivers it by calling pay on its
 * grant.
 */
#include "Store/Products.h"

#include <algorithm>

#include "Platform/FirebaseBridge.h"
#include "Utilities/Balances.h"
#include "Utilities/Keys.h"

namespace {

constexpr int kCoinsFallback = 1000;
constexpr int kHeartsFallback = 10;

constexpr Product coinPack(int coins, int cents) {
    return {.grant = {.coins = coins}, .cents = cents};
}

// The one count goes to all four power-ups, so offerPack(500, 1, 2, 99) grants 500 coins, 1 heart
// and 8 power-ups in all.
constexpr Product offerPack(int coins, int hearts, int ofEachPowerUp, int cents) {
    const Grant grant{coins, hearts, ofEachPowerUp, ofEachPowerUp, ofEachPowerUp, ofEachPowerUp};
    return {grant, cents, "OfferPack", "LevelScreen"};
}

constexpr std::pair<std::string_view, Product> kFixedProducts[]{
    {"pointscoins5000", coinPack(5000, 99)},
    {"pointscoins12000", coinPack(12000, 199)},
    {"pointscoins50000", coinPack(50000, 699)},
    {"pointscoins100000", coinPack(100000, 1199)},
    {"pointscoins250000", coinPack(250000, 2499)},
    {"noads1", coinPack(0, 99)},
    {"noads", coinPack(0, 99)},
    {"bigsale60", offerPack(500, 1, 2, 99)},
    {"bigsale65", offerPack(500, 0, 4, 199)},
    {"bigsale15", offerPack(0, 0, 7, 1599)},
    {products::kExtraMoves, {{.coins = 2500}, 199, "LivesPack", "EndGame"}},
    {"bigsale50", offerPack(3000, 2, 0, 199)},
};

Product promoPack() {
    const auto amount = [](const char* name) {
        return FirebaseBridge::getFirebaseIntValue(std::string("promo_level_screen_") + name);
    };
    // Filled by position, in the order of Grant's fields. All are ints, so two swapped lines would
    // still compile and grant the wrong goods.
    const Grant grant{amount("coins"),          amount("hearts"),
                      amount(keys::kRowClears), amount(keys::kColumnClears),
                      amount(keys::kSwaps),     amount(keys::kCrushes)};
    return {grant, 0, "PromoPack", "LevelScreen"};
}

Product flashPack() {
    const Grant grant{.coins = FirebaseBridge::getFirebaseIntValue("promo_mega_offer_coins"),
                      .hearts = FirebaseBridge::getFirebaseIntValue("promo_mega_offer_hearts")};
    return {grant, 0, "FlashPack", "LevelScreen"};
}

}  // namespace

void Grant::pay(int powerUpFallback) const {
    // The empty grant of an unknown id, or of a product without goods such as `noads`, ends here
    // and leaves the balances alone.
    if (std::max({coins, hearts, rowClears, columnClears, swaps, crushes}) <= 0) return;
    balances::add(keys::kRowClears, rowClears, powerUpFallback);
    balances::add(keys::kColumnClears, columnClears, powerUpFallback);
    balances::add(keys::kCrushes, crushes, powerUpFallback);
    balances::add(keys::kSwaps, swaps, powerUpFallback);
    balances::add(keys::kCoins, coins, kCoinsFallback);
    balances::add(keys::kHearts, hearts, kHeartsFallback);
}

Product products::find(std::string_view id) {
    // Fixed ids win: a remote id that equals one of them gets the fixed grant.
    for (const auto& [fixedId, product] : kFixedProducts) {
        if (id == fixedId) return product;
    }
    if (id.empty()) return {};  // Or it would match a promotion that has no id.
    if (id == FirebaseBridge::getFirebaseStringValue(kPromoIdKey)) return promoPack();
    if (id == FirebaseBridge::getFirebaseStringValue(kFlashIdKey)) return flashPack();
    return {};
}
