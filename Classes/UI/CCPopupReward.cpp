// The pop-up's views of a prize: the opened gift and the unlocked power-up.

#include "Engine/Engine.h"
#include "UI/CCPopup.h"
#include "UI/RewardOverlay.h"
#include "Utilities/Balances.h"
#include "Utilities/PowerUps.h"

using namespace engine;

namespace {

constexpr int kLeastCoins = 50;  ///< A smaller amount is a number of hearts.

/// No gift holds the mega crush.
const PowerUp* asGift(const PowerUp* powerUp) {
    // Null passes through and the mega crush becomes null, so showPendingReward treats both as a
    // gift without a power-up.
    return powerUp && powerUp->type != EPowerItemMegaCrush ? powerUp : nullptr;
}

}  // namespace

void CCPopup::showPendingReward() {
    const PowerUp* powerUp = asGift(findPowerUp(store::getString(keys::kPendingRewardType, keys::kCoins)));
    const int amount = store::getInt(keys::kPendingRewardCount, 1);
    if (powerUp) {
        ShowItemReward(powerUp->type, amount);
    } else {
        // Small amounts are raised so that ShowItemReward pays coins: 5 becomes 50, while 5 itself
        // would count as hearts.
        ShowItemReward(EPowerItemNone, amount <= 10 ? kLeastCoins : amount);
    }
}

// Pays and clears the pending gift first; the overlay then only shows the result. Without a
// power-up, 49 means 49 hearts and 50 means 50 coins.
void CCPopup::ShowItemReward(EPowerItemType kind, int amount) {
    const PowerUp* powerUp = findPowerUp(kind);
    const bool isHearts = !powerUp && amount < kLeastCoins;
    balances::add(powerUp ? powerUp->countKey : isHearts ? keys::kHearts : keys::kCoins, amount);
    store::set(keys::kPendingRewardCount, 0);
    store::set(keys::kPendingRewardType, "nil");
    showPrize(RewardOverlay::create(isHearts ? res::kIcoHeart : RewardOverlay::pictureOf(kind), amount));
}

void CCPopup::SetPowerUnlock(EPowerItemType kind) {
    auto* prize = RewardOverlay::create(RewardOverlay::pictureOf(kind), std::nullopt);
    // Clears the backdrop that RewardOverlay::init sets, so it must come after create.
    prize->setFill(kClear);
    showPrize(prize);
    // Has to follow showPrize, which sets starGlow. The glow is null when its picture is missing.
    if (starGlow) starGlow->setScale(0.6f);
    close->setVisible(false);
}

void CCPopup::showPrize(RewardOverlay* prize) {
    popupLayer->addChild(prize, kViewZ);
    powerImage = prize->getPicture();
    starGlow = prize->getGlow();
    audio::playEffect(res::kSoundPositiveGameSound2);
    removeAfter(RewardOverlay::kSeconds);
}
