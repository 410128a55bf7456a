/*
 * Sells bundles of power-ups for coins, or shows every row as unavailable while a required
 * power-up is still locked. The lock is worked out once in init, so unlocking something later does
 * not change a list that already exists. A sale takes the price first, then credits the contents
 * one by one, and last updates the purchase totals and the screen.
 */
#include "Engine/Engine.h"
#include "Platform/Android.h"
#include "Store/ShopTabs.h"
#include "UI/Look.h"
#include "Utilities/Balances.h"
#include "Utilities/CCLocalizedString.h"
#include "Utilities/PowerUps.h"
#include "Utilities/ScoreTable.h"

using namespace engine;

namespace {

constexpr char kUnitsBought[] = "KeyOfInAppPurchasePackageValue";
constexpr char kPurchaseCount[] = "KeyOfInAppPurchasePackageCount";
constexpr int kScoreTableFallback = 10;

// Mega crush is exempt: it may still be locked without closing the packages. One other locked
// power-up is enough to close them all.
bool holdsPackagesBack(const PowerUp& powerUp) {
    return powerUp.type != EPowerItemMegaCrush && !store::getBool(powerUp.unlockedKey);
}

}  // namespace

bool ShopPackages::init() {
    if (!Layer::init()) return false;
    rows_ = shopCatalogue::packages();
    // Set before the table is built, since fillRow chooses between the notice and the goods by it.
    powerLocked = std::any_of(kPowerUps.begin(), kPowerUps.end(), holdsPackagesBack);
    addTableAndConfirmation();
    return true;
}

void ShopPackages::fillRow(Node* cell, const Node* background, int row) {
    if (powerLocked) {
        // No button is made here, so a locked row offers nothing to press.
        cell->add(look::outlinedLabel("Offer Unavailable !!!", 30), background->getPosition());
        return;
    }

    const PackageRow& package = rows_[row];
    const float width = windowSize().width;
    cell->add(makeBuyButton(row, std::to_string(package.price), res::kBtnBuy),
              background->getPosition() + background->getContentSize().at(0.32f, -0.22f));
    for (int i = 0; i < std::ssize(package.counts); ++i) {
        // Icons step a ninth of the width to the right and alternate between two heights: i = 0
        // sits at 0.2 of the width and y 99, i = 1 at about 0.31 and y 117, i = 2 at y 99 again.
        const Vec2 position{width * (0.2 + i / 9.0), 99 + 18 * (i % 2)};
        Sprite* icon = cell->add(Sprite::createWithFrameName(findPowerUp(PackageRow::kContents[i])->icon), position);
        icon->setScale(0.6f);
        cell->add(look::outlinedLabel(fmt::format("x{}", package.counts[i]), 26),
                  position + Vec2{0, -0.5 * icon->getHeight()});
    }
    addDiscountRibbon(cell, {width * 0.76, 140}, CCLocalizedString("20Off"));
}

void ShopPackages::buy(int row) {
    const PackageRow& package = rows_[row];
    const std::string item = fmt::format("ShopPackage{}", package.place);
    // The failure branch returns before any goods or totals are touched.
    if (!balances::spend(keys::kCoins, package.price)) {
        showCoinsMissing("Oops");
        return analytics::designEvent(eventName("BuyPackFail", item));
    }

    analytics::resourceEvent(analytics::Flow::Sink, keys::kCoins, package.price, "ShopScreen", item);
    analytics::designEvent(eventName("BuyPack", item));

    for (std::size_t i = 0; i < package.counts.size(); ++i) {
        // counts and kContents run in parallel, so entry i of one belongs to entry i of the other.
        // Each content must be known to findPowerUp, whose result is used unchecked.
        balances::add(findPowerUp(PackageRow::kContents[i])->countKey, package.counts[i]);
        balances::add(kUnitsBought, package.counts[i]);
    }
    balances::add(kPurchaseCount, 1);
    confirmPurchase();
    Android::SendEventFired(package.name);
    pushScoreTableRow(store::getInt(keys::kHighestLevel, 1), kScoreTableFallback);
}
