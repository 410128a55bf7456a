/*
 * Runs a wheel of fortune that is paid for with a free spin or with coins. The result is drawn
 * when the button is pressed: the angle is saved, the animation merely turns the wheel to it, and
 * SpinEndCallBack reads the prize from the same angle. isSpinning blocks further spins and closing
 * from the press until the reward has left the screen. A spin cut short can be settled later by
 * payInterruptedSpin, which uses the saved angle. There is one shared machine, so its state lasts
 * between showings.
 */
#include "Store/SlotMachine.h"

#include "Engine/Engine.h"
#include "Platform/Android.h"
#include "Scenes/CCLevelsScene.h"
#include "UI/Look.h"
#include "UI/RewardOverlay.h"
#include "Utilities/Balances.h"
#include "Utilities/CCLocalizedString.h"
#include "Utilities/PowerUps.h"

using namespace engine;
using namespace engine::actions;

namespace {

constexpr char kPriceKey[] = "SlotMachineTicket";
constexpr int kPriceStep = 1000;  ///< Also the first price.
constexpr int kHighestPrice = 5000;

/// Saved with the charge and removed with the prize, so that a spin that was paid for is never lost.
constexpr char kUnpaidAngleKey[] = "KeyOfUnpaidSpin";

constexpr float kSpinSeconds = 6;
// With the spread below, a spin turns at least 2160 degrees and less than 2880, that is six to
// almost eight rounds.
constexpr int kLeastAngle = 6 * 360;
constexpr int kAngleSpread = 2 * 360;

constexpr int kCounterZ = 100;

struct Prize {
    EPowerItemType kind;  ///< None for coins.
    int amount;
};

/// Equal slices, in the order in which they pass the pointer. The wheel's picture is painted to match.
constexpr std::array kPrizes{
    Prize{EPowerItemHorizontalLineCrush, 1}, Prize{EPowerItemNone, 300},
    Prize{EPowerItemVerticalLineCrush, 1},   Prize{EPowerItemNone, 100},
    Prize{EPowerItemMegaCrush, 1},           Prize{EPowerItemNone, 1000},
    Prize{EPowerItemCandyCrush, 1},          Prize{EPowerItemNone, 500},
};
// Tied to the wheel's picture and to the order of kPrizes; changing one without the others would
// pay something other than what the pointer shows.
constexpr int kFirstPrizeAngle = 159;  ///< The least turn that brings the first slice under the pointer.

const Prize& prizeAt(float angle) {
    // Measures how far the wheel has gone past the first slice, within one round. For 2400
    // degrees, 2400 - 159 = 2241 leaves 81, and 81 * 8 / 360 gives slice 1, the 300 coins. Adding
    // 360 keeps the index from going negative for angles under 159.
    const int past = ((static_cast<int>(angle) - kFirstPrizeAngle) % 360 + 360) % 360;
    return kPrizes[past * kPrizes.size() / 360];
}

void pay(const Prize& prize) {
    // The saved angle goes before the prize is credited, so payInterruptedSpin cannot pay the same
    // spin a second time.
    store::set(kUnpaidAngleKey, {});
    // A coin prize has the kind None, for which no power-up is found.
    if (const PowerUp* powerUp = findPowerUp(prize.kind)) {
        balances::add(powerUp->countKey, prize.amount);
    } else {
        balances::add(keys::kCoins, prize.amount);
        analytics::resourceEvent(analytics::Flow::Source, keys::kCoins, prize.amount, "Bonus",
                                 fmt::format("Spinreward{}", prize.amount));
    }
}

int currentPrice() {
    return store::getInt(kPriceKey, kPriceStep);
}

}  // namespace

SlotMachine* SlotMachine::sharedInstance() {
    // The pointer is allocated once and never deleted, so the machine outlives its removal from a
    // scene and is not destroyed during program exit.
    static const auto* instance = new RefPtr(create());
    return *instance;
}

bool SlotMachine::init() {
    if (!ModalLayer::init()) return false;
    const Size window = windowSize();

    holderLayer = add(LayerColor::create(kClear), {});
    background = holderLayer->add(Sprite::create(res::kBgCommon), window.center());
    titleImage = holderLayer->add(Sprite::create(res::kLuckySpinTitle), window.at(0.5f, 0.83f));
    addWheel();
    addPriceTag();
    addCoinCounter();
    holderLayer->add(CCButton::createScalable(res::kBtnBack2, this, [this](Ref*) { closeButtonCallback(); }),
                     background->getPosition() + background->getContentSize().at(-0.38f, 0.42f));

    runAction(repeatForever(sequence({call([this] { ToggleBulbs(); }), delay(0.5f)})));
    audio::pauseMusic();
    Android::SendScreenEntered("Slot Machine");
    return true;
}

void SlotMachine::addWheel() {
    const Vec2 hub = windowSize().center();
    const Vec2 foot = windowSize().at(0.5f, 0.2f);
    spinLayer = holderLayer->add(LayerColor::create(kClear), {});
    spinBottomPanel = holderLayer->add(Sprite::create(res::kSpinBase), foot);
    // Wheel, bulbs and pointer share one centre and are added from back to front. Only the wheel
    // itself is rotated.
    spinningImage = holderLayer->add(Sprite::createWithFrameName(res::kSlotcircle), hub);
    offBulbs = holderLayer->add(Sprite::createWithFrameName(res::kHandler1), hub);
    onBulbs = holderLayer->add(Sprite::createWithFrameName(res::kHandler2), hub);
    spinningPointer = holderLayer->add(Sprite::createWithFrameName(res::kSpinpointer), hub);
    holderLayer->add(
        CCButton::create(res::kBtnSpin, res::kBtnSpinClicked, this, [this](Ref*) { SpinButtonCallBack(); }), foot);
}

void SlotMachine::addPriceTag() {
    starCostCount = holderLayer->add(look::label("", 36), {});
    starCostCount->shrinkToFit({190, 0});
    starCostImage = holderLayer->add(Sprite::createWithFrameName(res::kIcoCoin), {});
    // Both nodes were added without a position; this call places them, and it needs the coin as
    // well as the label.
    showPrice();
}

void SlotMachine::writePriceTag(std::string_view text) {
    starCostCount->setString(text);
    const float width = starCostCount->getWidth();
    // With the coin visible the text moves right by a quarter of its width to balance the pair. A
    // text 80 wide moves by 20, and the coin's right edge then meets the text's left edge. The
    // width must be read after the new text is set.
    const Vec2 position = windowSize().at(0.5f, 0.07f) + Vec2{starCostImage->isVisible() ? width / 4 : 0, 0};
    starCostCount->setPosition(position);
    starCostImage->setPosition(position - Vec2{(width + starCostImage->getWidth()) / 2, 0});
}

void SlotMachine::addCoinCounter() {
    constexpr float kScale = 1.1f;
    const Vec2 position = windowSize().at(0.8f, 0.92f);
    starImageHolder = Sprite::createWithFrameName(res::kFrameUnit);
    starImage = Sprite::createWithFrameName(res::kIcoCoin);
    starCount = look::label("", 26);
    starCount->shrinkToFit({starImageHolder->getWidth() - starImage->getWidth(), 0});
    // The text has to be filled in before the layout below, which shifts the frame by a tenth of
    // its width. That shift is computed once and does not follow later balances.
    showBalance();

    const Vec2 frameCentre = position - Vec2{0.1 * starCount->getWidth(), 0};
    const Vec2 frameEdge = frameCentre - Vec2{starImageHolder->getWidth() / 2 * kScale, 0};
    holderLayer->add(starImageHolder.get(), frameCentre, kCounterZ)->setScale(kScale);
    holderLayer->add(starImage.get(), frameEdge, kCounterZ)->setScale(kScale);
    holderLayer->add(starCount.get(), position, kCounterZ)->setScale(kScale);
}

void SlotMachine::showBalance() {
    starCount->setString(std::to_string(store::getInt(keys::kCoins)));
}

void SlotMachine::showPrice() {
    // A counter that was never saved is read as one free spin. Once the spins are used up, the
    // coin returns beside the price.
    if (isFreeSpin_ && store::getInt(kFreeSpinsKey, 1) < 1) {
        isFreeSpin_ = false;
        starCostImage->setVisible(true);
    }
    writePriceTag(std::to_string(currentPrice()));
}

void SlotMachine::SetIsFreeSpin(bool free) {
    // This governs the price tag only; whether a spin is really free is decided by payForSpin from
    // the saved counter.
    isFreeSpin_ = free;
    if (!free) return;
    starCostImage->setVisible(false);
    writePriceTag(CCLocalizedString("Free"));
}

void SlotMachine::ToggleBulbs() {
    // Both sets start visible, so the first call hides onBulbs, and from then on exactly one set
    // shows.
    const bool lit = onBulbs->isVisible();
    offBulbs->setVisible(lit);
    onBulbs->setVisible(!lit);
}

void SlotMachine::SpinButtonCallBack(Ref* /*sender*/) {
    if (isSpinning) return;
    if (!payForSpin()) return showTooFewCoins();

    isSpinning = true;
    currentAngle = static_cast<float>(kLeastAngle + randomBelow(kAngleSpread));
    // Saved before the animation starts, so the result is already on record if the game is closed
    // while the wheel turns.
    store::set(kUnpaidAngleKey, currentAngle);
    // prizeAt counts from an unturned wheel, so the rotation left by the previous spin must be
    // cleared or the pointer would stop at a different slice.
    spinningImage->setRotation(0);
    spinningImage->runAction(ease(rotateBy(kSpinSeconds, currentAngle), easeInOut(2)));
    // The extra tenth of a second lets the rotation finish before the prize is shown.
    runAfter(kSpinSeconds + 0.1f, [this] { SpinEndCallBack(); });
    audio::playEffect(res::kSoundPullSlot);
    spinSoundID = audio::playEffect(res::kSoundSpinLoop, true);
}

bool SlotMachine::payForSpin() {
    // A free spin is used before any coins, and it leaves the price as it was.
    if (balances::spend(kFreeSpinsKey, 1, 1)) return true;

    const int price = currentPrice();
    if (!balances::spend(keys::kCoins, price)) return false;
    analytics::resourceEvent(analytics::Flow::Sink, keys::kCoins, price, "SpinScreen", "SpinMachineCost");
    // Each paid spin costs 1000 more than the last until 5000 is reached: 1000 becomes 2000, 4000
    // becomes 5000, and 5000 stays. The tag shows the new price only when the spin ends.
    store::set(kPriceKey, std::min(price, kHighestPrice - kPriceStep) + kPriceStep);
    showBalance();
    return true;
}

void SlotMachine::showTooFewCoins() {
    // Repeated presses replace the notice instead of stacking several dark layers.
    removeNotice();
    notifLayer = add(LayerColor::create({0, 0, 0, 100}), {});
    Label* text = notifLayer->add(look::outlinedLabel(CCLocalizedString("NoCoins"), 30), windowSize().center());
    text->shrinkToFit({windowSize().width * 0.66, 0});
    text->runAction(repeatForever(sequence({scaleTo(0.4f, 1.4f), scaleTo(0.5f, 0.8f), scaleTo(0.1f, 1)})));
    scheduleOnce("notice", 3, [this] { removeNotice(); });
}

void SlotMachine::removeNotice() {
    if (notifLayer) removeSelf(notifLayer);
    SetNotifLayerNull();
}

void SlotMachine::SpinEndCallBack() {
    audio::playEffect(res::kSoundStop);
    audio::stopEffect(spinSoundID);

    const Prize& prize = prizeAt(currentAngle);
    ShowReward(prize.kind, prize.amount);
    // Paying comes before the two refreshes, so that they show the balance with the prize
    // included.
    pay(prize);
    showBalance();
    showPrice();
}

void SlotMachine::payInterruptedSpin() {
    const float angle = store::getFloat(kUnpaidAngleKey);
    // Only an angle that a spin can draw is paid. Call this while no spin is running, since the
    // entry also exists during a normal spin, and before the next one, which overwrites it.
    if (angle >= kLeastAngle && angle < kLeastAngle + kAngleSpread) pay(prizeAt(angle));
}

void SlotMachine::ShowReward(EPowerItemType kind, int amount) {
    // None with an amount under 100 is shown as hearts. The wheel's own coin prizes start at 100,
    // so they keep the coin picture.
    const bool hearts = kind == EPowerItemNone && amount < 100;
    RewardOverlay* overlay =
        add(RewardOverlay::create(hearts ? res::kIcoHeart : RewardOverlay::pictureOf(kind), amount), {});
    powerImage = overlay->getPicture();
    starGlow = overlay->getGlow();
    // The captured RefPtr keeps the overlay alive until the callback removes it. RemoveRewardPopup
    // then ends the looping sound and allows the next spin.
    runAfter(RewardOverlay::kSeconds, [this, shown = RefPtr(overlay)] {
        removeSelf(shown);
        RemoveRewardPopup();
    });
    winSoundID = audio::playEffect(res::kSoundWinLoop, true);
}

void SlotMachine::RemoveRewardPopup() {
    audio::stopEffect(winSoundID);
    audio::playEffect(res::kSoundWinLoopEndSound);
    isSpinning = false;
}

void SlotMachine::closeButtonCallback(Ref* /*sender*/) {
    if (isSpinning || !slideOut()) return;
    // Another kind of parent has no coin display to refresh here, so the cast simply skips it.
    if (auto* map = dynamic_cast<CCLevelsScene*>(getParent())) map->UpdateCoins();
    audio::stopAllEffects();
    audio::resumeMusic();
}
