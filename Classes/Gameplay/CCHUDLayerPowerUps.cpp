// The power-ups on the bottom banner: their counts, unlocking, dragging and tutorials.

#include <algorithm>

#include "Engine/Engine.h"
#include "Gameplay/CCHUDLayer.h"
#include "Platform/Android.h"
#include "Store/ShopScene.h"
#include "UI/Look.h"
#include "Utilities/Balances.h"

using namespace engine;

namespace {

/// What the heads-up display adds to each row of `kPowerUps`.
struct SlotFacts {
    const char* tapEvent;
    const char* shortName;  ///< In the names of its tutorial's events.
};
// The rows must follow the order of `kPowerUps`, because `indexOf` picks them by position. A
// missing row would still compile and leave null names.
constexpr std::array<SlotFacts, kPowerUps.size()> kSlotFacts{{
    {"Power Horizontal Line", "Horizontal"},
    {"Power Candy Crush", "Crush"},
    {"Power Candy Swap", "Swap"},
    {"Power Vertical Line", "Vertical"},
    {"Power Mega Line", "Mega"},
}};

constexpr int kStartingStock = 10;
constexpr int kFirstLevelWithTutorials = 2;
constexpr int kTutorialZ = 99;
constexpr Vec2 kDragLift{0, 25};  ///< Keeps the dragged picture in sight above the finger.

// Works by pointer distance, so the argument must point into `kPowerUps` itself and not to a copy.
// `addPowerUps` sets the slots up that way.
std::size_t indexOf(const PowerUp* powerUp) {
    return powerUp - kPowerUps.data();
}

void reportTutorial(std::string_view name) {
    // Doubled braces come out as single ones, so "Swap" gives the event tut_Swap_Power with the
    // JSON {"tut":"Swap Power"}.
    Android::SendEventFiredForFirebase(fmt::format("tut_{}_Power", name), fmt::format(R"({{"tut":"{} Power"}})", name));
    analytics::designEvent(fmt::format("Tutorial:Power{}:Complete", name));
}

}  // namespace

int CCHUDLayer::PowerSlot::count() const {
    return store::getInt(powerUp->countKey);
}

bool CCHUDLayer::PowerSlot::isUnlocked() const {
    return store::getBool(powerUp->unlockedKey);
}

// The comparison is strict: a power-up with `unlocksAbove` 5 is earned at level 6. A player with
// no stored level counts as being at level 1.
bool CCHUDLayer::PowerSlot::isEarned() const {
    return store::getInt(keys::kHighestLevel, 1) > powerUp->unlocksAbove;
}

// Works in passes over the slots: panels and badges, then icons, then labels. The first pass sets
// `powerUp`, which `count`, `isUnlocked` and the later passes read.
void CCHUDLayer::addPowerUps() {
    const Rect banner = hudBottomBanner->getBoundingBox();
    for (std::size_t index = 0; index < powerSlots.size(); ++index) {
        PowerSlot& slot = powerSlots[index];
        slot.powerUp = &kPowerUps[index];

        Sprite* panel = Sprite::createWithFrameName(res::kFrameBooster);
        // Gives 0.1, 0.3, 0.5, 0.7 and 0.9, the middles of five equal parts of the banner.
        const float across = 0.1f + 0.2f * static_cast<float>(index);
        const Vec2 centre = banner.origin + banner.size.at(across, 0.5f) + Vec2{0, panel->getHeight() / 2};
        slot.panel = add(panel, centre);
        panel->setScale(1.4f);

        const Vec2 badgeCentre = centre - Vec2{0, 1.15f * panel->getHeight()};
        slot.badge = add(Sprite::createWithFrameName(res::kPowerCount), badgeCentre);
    }
    // The labels come last so that all the pictures before them are drawn in one batch.
    for (PowerSlot& slot : powerSlots) {
        slot.icon = add(Sprite::createWithFrameName(slot.powerUp->icon), slot.panel->getPosition());
        // The tag carries the slot's index. `CCTutorialLayer` subtracts the first tag again to
        // find the matching instruction.
        slot.icon->setTag(CCTutorialLayer::kFirstPowerUpTag + static_cast<int>(indexOf(slot.powerUp)));
    }
    for (PowerSlot& slot : powerSlots) {
        slot.label = add(look::label(std::to_string(slot.count()), 28, kBlack), slot.badge->getPosition());
        slot.label->shrinkToFit({0.85f * slot.badge->getWidth(), 0});
        if (!slot.isUnlocked()) showLocked(slot);
    }
}

// The counts are read afresh from the store, so call this after anything that spends or adds
// power-ups.
void CCHUDLayer::UpdateValues() {
    for (PowerSlot& slot : powerSlots) slot.label->setString(std::to_string(slot.count()));
    CheckTutorial();
}

// Unlocking

void CCHUDLayer::showLocked(PowerSlot& slot) {
    // Tinted black, the picture shows only as a silhouette behind the question mark.
    slot.icon->setColor(kBlack);
    slot.label->setVisible(false);
    slot.badge->setVisible(false);
    slot.questionMark = add(Sprite::create(res::kIcoQuestionmark), slot.icon->getPosition());
}

// Of the earned power-ups still locked, the one with the highest threshold wins. At level 12 with
// thresholds 5 and 9 both pending, the second is unlocked now and the first by a later call.
void CCHUDLayer::ProcessPowerUnlock() {
    PowerSlot* latest = nullptr;
    for (PowerSlot& slot : powerSlots) {
        if (!slot.isEarned() || slot.isUnlocked()) continue;
        if (!latest || slot.powerUp->unlocksAbove > latest->powerUp->unlocksAbove) latest = &slot;
    }
    if (latest) unlock(*latest);
}

void CCHUDLayer::unlock(PowerSlot& slot) {
    // The stock is stored before the label is set below, because `count` reads it back from the
    // store.
    balances::raiseTo(slot.powerUp->countKey, kStartingStock);
    store::set(slot.powerUp->unlockedKey, true);

    slot.icon->setColor(kWhite);
    slot.label->setString(std::to_string(slot.count()));
    slot.label->setVisible(true);
    slot.badge->setVisible(true);
    // Null when the slot was never shown as locked.
    if (slot.questionMark) std::exchange(slot.questionMark, nullptr)->removeFromParent();
    showPowerUnlocked(slot.powerUp->type);
}

void CCHUDLayer::showPowerUnlocked(EPowerItemType type) {
    CCPopup* popup = addPopup(EPopupPowerUnlock, "Power Unlocked!!!");
    if (popup) popup->SetPowerUnlock(type);
    // Accepting the pop-up also calls `CheckTutorial`. Whichever comes first sets
    // `isTutorialActive`, and the other then does nothing.
    runAfter(3, [this] { CheckTutorial(); });
}

// Dragging and tapping

void CCHUDLayer::onTouchesBegan(const Touches& touches) {
    restartInactivityTimer();
    const Vec2 finger = touches.front().location;
    for (const PowerSlot& slot : powerSlots) {
        if (!slot.holds(finger) || !slot.isEarned()) continue;
        // A picture left from an earlier touch must go first, or the assignment below would lose
        // track of it while it is still a child of this layer.
        endDrag();
        // Touching any earned power-up ends the tutorial on show, even when its stock is empty.
        endTutorial();
        // With no stock the type is none and no picture is made. `onTouchesMoved` and
        // `onTouchesEnded` test the picture, so they treat the touch as a plain tap.
        currentSelectedPowerType = slot.count() >= 1 ? slot.powerUp->type : EPowerItemNone;
        if (currentSelectedPowerType == EPowerItemNone) return;
        currentSelectedPower = add(Sprite::createWithFrameName(slot.powerUp->icon), finger + kDragLift);
        currentSelectedPower->setScale(1.4f);
        return;
    }
}

void CCHUDLayer::onTouchesMoved(const Touches& touches) {
    if (!currentSelectedPower) return;
    const Vec2 finger = touches.front().location;
    currentSelectedPower->setPosition(finger + kDragLift);
    // The board gets the finger's own point, not the lifted one, so the highlight matches the
    // place where the drop will fire.
    if (delegate) delegate->highLightForPosition(finger, currentSelectedPowerType);
}

void CCHUDLayer::onTouchesEnded(const Touches& touches) {
    const Vec2 finger = touches.front().location;
    // Must run before `endDrag`, which clears the picture tested here. A drop while the board
    // shows no target spends nothing here and just ends the drag.
    if (currentSelectedPower && delegate && delegate->isTutorialVisible()) {
        delegate->powerUpItemSelected(currentSelectedPowerType);
        delegate->activatePowerForPosition(finger, currentSelectedPowerType);
    }
    endDrag();
    // The flag is already set during the second before a tutorial appears, so a tap in that time
    // cannot open the shop.
    if (isTutorialActive) return;

    // Looks at where the finger was lifted, so a drag released over the board matches no slot. An
    // unlocked power-up without stock leads to the shop, while one that is locked only reports the
    // tap.
    for (const PowerSlot& slot : powerSlots) {
        if (!slot.holds(finger)) continue;
        if (slot.count() < 1 && slot.isUnlocked()) return ShowShopLayer();
        Android::SendEventFired(kSlotFacts[indexOf(slot.powerUp)].tapEvent);
    }
    UpdateValues();
}

void CCHUDLayer::onTouchesCancelled(const Touches& /*touches*/) {
    endDrag();
}

// Release, cancellation, a new touch on a power-up and the pause menu all end a drag here.
// Clearing the member makes a second call return early, so the board is told once per drag.
void CCHUDLayer::endDrag() {
    if (!currentSelectedPower) return;
    std::exchange(currentSelectedPower, nullptr)->removeFromParent();
    if (delegate) delegate->stopHighLight();
}

void CCHUDLayer::ShowShopLayer() {
    analytics::designEvent("ShopScreen");
    director::pushScene(ShopScene::GetScene(true));
}

// Tutorials

void CCHUDLayer::CheckTutorial() {
    if (levelNumber() < kFirstLevelWithTutorials || isTutorialActive) return;
    for (const PowerSlot& slot : powerSlots) {
        if (!CCTutorialLayer::isInstructionDue(slot.icon) || slot.count() <= 0 || !slot.isEarned()) continue;
        isTutorialActive = true;
        runAfter(1, [this, icon = slot.icon.get()] { CallTutorial(this, icon); });
        return;
    }
}

void CCHUDLayer::CallTutorial(Ref* /*sender*/, Sprite* icon) {
    ShowTutorialForButton(icon, false);
}

// Without the instruction the overlay has no hand or text, and the instruction stays due for a
// later time. An icon that belongs to no slot is ignored.
void CCHUDLayer::ShowTutorialForButton(Sprite* icon, bool withoutInstruction) {
    const auto slot =
        std::find_if(powerSlots.begin(), powerSlots.end(), [icon](const PowerSlot& each) { return each.icon == icon; });
    if (slot == powerSlots.end()) return;
    reportTutorial(kSlotFacts[indexOf(slot->powerUp)].shortName);

    auto* overlay = CCTutorialLayer::create(this, [this](Ref* sender) { TutorialOkPressed(sender); });
    if (!overlay) return;
    addChild(overlay, kTutorialZ);
    if (!withoutInstruction) overlay->ShowInstructionForPowerButton(icon);
    overlay->setCurrentTutorial(icon->getTag());
    // Lets `spriteDidPress` compare a sender with the icon being explained.
    setTag(icon->getTag());
    // The overlay is at 99, so 100, 101 and 102 lift the icon, its badge and its label above the
    // dimming, in that drawing order.
    icon->setZOrder(kTutorialZ + 1);
    slot->badge->setZOrder(kTutorialZ + 2);
    slot->label->setZOrder(kTutorialZ + 3);
}

void CCHUDLayer::endTutorial() {
    Node* overlay = getChildByTag(CCTutorialLayer::kTag);
    // Without an overlay the tutorial is still waiting for its delay. The flag is then left set,
    // because the tutorial will appear after all.
    if (!isTutorialActive || !overlay) return;
    overlay->removeFromParent();
    isTutorialActive = false;
    // Left where it was raised to, the power-up would shine through the next tutorial and every pop-up.
    for (const PowerSlot& slot : powerSlots) {
        // An icon at zero was not raised, so its slot needs no reset.
        if (slot.icon->getZOrder() == 0) continue;
        slot.badge->setZOrder(0);
        slot.icon->setZOrder(0);
        slot.label->setZOrder(0);
        if (slot.questionMark) slot.questionMark->setZOrder(0);
    }
}
