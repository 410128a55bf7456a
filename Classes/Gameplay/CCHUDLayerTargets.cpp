// The level's targets on the top panel.

#include <algorithm>

#include "Board/CCCandy.h"
#include "Engine/Engine.h"
#include "Gameplay/CCHUDLayer.h"
#include "UI/Look.h"

using namespace engine;
using namespace engine::actions;

namespace {

constexpr float kIconScale = 0.76f;
constexpr float kRowWidth = 290;
// Holds for up to three targets. With four, the row width takes over and the pitch drops to 290 /
// 4 = 72.5.
constexpr float kWidestPitch = 96;

/// From the panel's centre. The targets, counted from 1, stand right and left of it in turn. The row is a little to
/// the left, which leaves room for the last count.
Vec2 offsetOfTarget(int number, int count) {
    // Targets 1, 2, 3, 4 get steps 0, -1, 1, -2. With three targets at pitch 96 they stand at
    // -14.4, -110.4 and 81.6 from the centre.
    const int step = number % 2 == 1 ? number / 2 : -number / 2;
    const float pitch = std::min(kWidestPitch, kRowWidth / static_cast<float>(count));
    return {pitch * (step + (count % 2 == 0 ? 0.35 : -0.15)), 11};
}

}  // namespace

void CCHUDLayer::setUpCandieTargets(const CandyTargets& targets) {
    currentScore->setVisible(true);
    int number = 0;
    for (const auto& [kind, count] : targets) {
        Target target;
        target.value = count;
        target.candy = makeRef<CCCandy>(kind);
        // The number goes up before the picture is checked, so a missing picture leaves a gap and
        // the other targets keep their places.
        const Vec2 position = hudBackground->getPosition() + offsetOfTarget(++number, static_cast<int>(targets.size()));
        target.sprite = add(Sprite::create(target.candy->getSpriteName()), position);
        if (!target.sprite) continue;
        target.sprite->setScale(kIconScale);
        const Vec2 toCount = Vec2{0.6f * kIconScale, -0.18f} * target.sprite->getWidth();
        target.label = add(look::label(std::to_string(count), 25), position + toCount);
        target.label->enableStroke(kBlack, 2);  // It overlaps pale pieces.
        // Comes last, since the move empties the local target. A kind without a picture never gets
        // here, and `updateCandieTargets` then skips it.
        candiesTargetDict[kind] = std::move(target);
    }
}

void CCHUDLayer::updateCandieTargets(const CandyTargets& targets) {
    for (const auto& [kind, count] : targets) {
        Target* target = candiesTargetDict.find(kind);
        if (!target) continue;

        const std::string text = std::to_string(count);
        // The icon pulses only when the shown count changes to something other than zero, so
        // repeated updates do not restart it.
        if (count != 0 && text != target->label->getString()) {
            // A pulse cut short may leave any scale behind. The new one uses absolute scales and
            // so still ends at `kIconScale`.
            target->sprite->stopAllActions();
            target->sprite->runAction(sequence(
                {scaleTo(0.06f, 0.8f * kIconScale), scaleTo(0.08f, 1.1f * kIconScale), scaleTo(0.05f, kIconScale)}));
        }
        target->label->setString(text);
        // The tick is added once, however often a count of zero is reported. The hidden label
        // still supplies its position.
        if (count == 0 && !target->tick) {
            target->label->setVisible(false);
            const Vec2 place = target->label->getPosition();
            target->tick = add(Sprite::create(res::kTick), {0.97f * place.x, place.y});
        }
    }
}
