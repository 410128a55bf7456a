// The tutorial layer as a pointer over another screen.

#include "Gameplay/CCTutorialLayer.h"

#include <array>

#include "Engine/Engine.h"
#include "Gameplay/CCHUDLayer.h"
#include "UI/Look.h"
#include "UI/Motion.h"
#include "Utilities/CCLocalizedString.h"

using namespace engine;
using namespace engine::actions;

namespace {

struct Instruction {
    const char* dueKey;  ///< True, or never written, while the player has not seen it.
    const char* text;    ///< A text that is no key of the tables stands as it is.
};
// In the order of `kPowerUps`, since `instructionFor` finds a row by the index held in the icon's
// tag.
constexpr std::array<Instruction, kPowerUps.size()> kInstructions{{
    {"KEY_OF_POWERSTART11", "SelectPowerH"},
    {"KEY_OF_POWERSTART22", "SelectPowerT"},
    {"KEY_OF_POWERSTART33", "SelectPowerS"},
    {"KEY_OF_POWERSTART44", "SelectPowerV"},
    {"KEY_OF_POWERSTART55", "Drag to create a big explosion!!!"},
}};

/// Null for a picture that is no power-up's icon.
const Instruction* instructionFor(const Sprite* button) {
    const int index = button->getTag() - CCTutorialLayer::kFirstPowerUpTag;
    // A tag below the first gives a negative index, and one past the last row is also refused.
    // `std::ssize` is signed, which keeps the comparison with an int sound.
    return index >= 0 && index < std::ssize(kInstructions) ? &kInstructions[index] : nullptr;
}

}  // namespace

CCTutorialLayer* CCTutorialLayer::create(Ref* target, MenuCallback selector) {
    auto* layer = make<CCTutorialLayer>();
    return layer->initWithDelegateAndSelector(target, std::move(selector)) ? layer : nullptr;
}

CCTutorialLayer::CCTutorialLayer() {
    setTouchEnabledV3(true);
}

bool CCTutorialLayer::initWithDelegateAndSelector(Ref* target, MenuCallback onContinue) {
    if (!LayerColor::init()) return false;
    setFill(look::kModalBackdrop);
    targetForSelector = target;
    selector = std::move(onContinue);
    // The heads-up display finds its open overlay by this tag when it ends a tutorial.
    setTag(kTag);
    return true;
}

void CCTutorialLayer::ShowClickSign(Vec2 point) {
    // Makes the backdrop invisible, so the arrow points at a screen that is not dimmed.
    setOpacity(0);
    handSprite = add(Sprite::create(res::kArrow), point + Vec2{0, 60});
    if (!handSprite) return;
    // The two moves cancel out, so the arrow returns to its starting point each second and does
    // not drift.
    handRepeatAction = handSprite->runAction(repeatForever(sequence({moveBy(0.5f, {0, 20}), moveBy(0.5f, {0, -20})})));
}

// A key never written counts as true, so a new player gets every instruction once. A button that
// is no power-up is never due.
bool CCTutorialLayer::isInstructionDue(const Sprite* button) {
    const Instruction* instruction = instructionFor(button);
    return instruction && store::getBool(instruction->dueKey, true);
}

bool CCTutorialLayer::ShowInstructionForPowerButton(Sprite* button) {
    // A second call on the same layer returns here, or the hand, picture and text would be added
    // twice.
    if (std::exchange(isInstructionShown, true)) return false;
    const Size window = windowSize();
    ShowSpotlightAtPosition(window.center(), 0.7f * button->getWidth());

    Sprite* hand = Sprite::createWithPicture(res::kArrow);
    const Vec2 handPlace = motion::arrowPointAbove(button->getPosition(), button->getHeight(), hand);
    add(hand, handPlace, 10)->runAction(motion::bobArrow());
    // Acts out the drag: the picture glides for a second towards the middle of the lower screen,
    // then jumps back beside the hand. Only the first glide starts exactly at the hand.
    add(Sprite::createWithPicture(res::kSwap), handPlace, 200)
        ->runAction(repeatForever(sequence({moveTo(1, window.at(0.5f, 0.3f)), place(handPlace + Vec2{60, -130})})));

    const Instruction* instruction = instructionFor(button);
    // Cleared as soon as the instruction is shown, not when the player completes it, so leaving
    // the level halfway does not bring it back.
    if (instruction) store::set(instruction->dueKey, false);
    Label* label = look::label(CCLocalizedString(instruction ? instruction->text : "SelectPower"), 30);
    // The width must be set before the height is read below, because wrapping the text changes the
    // height.
    label->setDimensions({0.75f * window.width, 0});
    // Adding half the label's height puts its lower edge, not its centre, at 0.7 of a hand's
    // height above the hand, so longer texts grow upwards.
    add(label, {window.width / 2, handPlace.y + 0.7f * hand->getHeight() + label->getHeight() / 2}, 10);

    // The cast gives null when the button sits on another screen, which has no such flag to set.
    if (auto* hud = dynamic_cast<CCHUDLayer*>(button->getParent())) hud->setIsTutorialActive(true);
    return true;
}

void CCTutorialLayer::ShowSpotlightAtPosition(Vec2 point, float radius) {
    // Only stores the circle, with its centre 20 points below the one asked for.
    spotlightCenter = point - Vec2{0, 20};
    spotlightRadius = radius;
}

void CCTutorialLayer::ContinuePressed() {
    setTouchEnabledV3(false);
    removeFromParent();
    isInstructionShown = false;
    if (targetForSelector && selector) selector(targetForSelector);
}

void CCTutorialLayer::onTouchesBegan(const Touches& /*touches*/) {
    if (isStoryMode && !isStoryLocked) loadTutorialData();
    // The first touch takes the label away. Later touches find the member null and skip this.
    if (tapLabel) std::exchange(tapLabel, nullptr)->removeFromParent();
    if (isFinalTutorialScreen) {
        // The display is told before the layer is removed, because afterwards there is no parent
        // to ask.
        if (auto* hud = dynamic_cast<CCHUDLayer*>(getParent())) hud->TutorialComplete(tutorialScreen);
        removeFromParent();
    }
}
