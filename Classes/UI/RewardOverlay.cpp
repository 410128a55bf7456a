/*
 * Stacks a turning glow, a breathing picture and an optional amount on a dark layer. init adds the
 * glow first so that it lies under the prize. addPrize does the rest and can be called again for
 * more prizes, which then move at the same tempo.
 */
#include "UI/RewardOverlay.h"

#include "Engine/scene/Director.h"
#include "UI/Look.h"
#include "UI/Motion.h"
#include "Utilities/PowerUps.h"

using namespace engine;

RewardOverlay* RewardOverlay::create(std::string_view picture, std::optional<int> amount, Tempo tempo) {
    return engine::create<RewardOverlay>(picture, amount, tempo);
}

bool RewardOverlay::init(std::string_view picture, std::optional<int> amount, Tempo tempo) {
    // Must be set before addPrize, which reads both beats from it.
    tempo_ = tempo;
    setFill(look::kModalBackdrop);
    const Vec2 centre = windowSize().center();
    glow_ = add(Sprite::createWithPicture(res::kGlow), centre);
    if (glow_) glow_->runAction(motion::spin(tempo.glowSpeed));
    picture_ = addPrize(picture, amount, centre);
    return true;
}

const char* RewardOverlay::pictureOf(EPowerItemType kind) {
    const PowerUp* powerUp = findPowerUp(kind);
    return powerUp ? powerUp->icon : res::kCoin;
}

Sprite* RewardOverlay::addPrize(std::string_view picture, std::optional<int> amount, Vec2 position) {
    Sprite* prize = add(Sprite::createWithPicture(picture), position);
    // Without its picture a prize gets no amount label either.
    if (!prize) return nullptr;
    prize->runAction(motion::breathe(tempo_.pictureBeat));
    if (amount) {
        Label* label = look::label(fmt::format("x {}", *amount), 26, kBlack);
        label->enableStroke(kWhite, 3);  // Black alone is lost on the backdrop.
        // Half of both heights and a tenth more: a picture of 100 and a label of 30 give 0.55 *
        // 130 = 71.5, a gap of 6.5 at rest.
        add(label, position - Vec2{0, 0.55f * (prize->getHeight() + label->getHeight())});
        label->runAction(motion::breathe(tempo_.amountBeat));
    }
    return prize;
}
