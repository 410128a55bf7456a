// Special pieces on screen: their making, line clears and rockets.

#include <array>

#include "Engine/Engine.h"
#include "Engine/render/MotionStreak.h"
#include "Gameplay/CCGameLayer.h"
#include "Gameplay/GameLayerNames.h"

using namespace engine;
using namespace engine::actions;

namespace {

// Shows special pieces at work and lets rockets clear their path. Combos bring a cheer and a line
// flash, and a new special piece draws copies of its neighbours into itself. A rocket acts on the
// board: ActivateRocketPower sends off a copy of its sprite, and RunRocketPower repeats cell by
// cell, removing what lies below through animateMatchedCandies. rocketsInFlight holds back the
// gravity step until the last copy has left the window. The rocket's direction is the index into
// the table of steps and the copy's tag.
constexpr std::array kCheers{res::kSoundAlright, res::kSoundWow, res::kSoundWohoo, res::kSoundYipee,
                             res::kSoundFantastic};

/// One cell's way, by `ERocketDirection`.
constexpr std::array kRocketSteps{Vec2{0, CCGameLayer::tileHeight}, Vec2{CCGameLayer::tileWidth, 0},
                                  Vec2{0, -CCGameLayer::tileHeight}, Vec2{-CCGameLayer::tileWidth, 0}};
constexpr float kRocketStepSeconds = 0.1f;

}  // namespace

void CCGameLayer::ComboCandyMatchCallback(EComboType kind, CCCandy* candy) {
    if (!candy->sprite) return;
    if (greyTintlayer) greyTintlayer->setVisible(false);
    // The flash is placed by the piece's position in candiesLayer, so a piece hanging elsewhere
    // gets no effect.
    if (candy->sprite->getParent() != candiesLayer) return;

    // No cheer without moves left, which also keeps the blasts after the bonus quiet; the short
    // sound below plays regardless.
    if (level->movesLeft > 0) cheer();
    if (kind == EComboHorizontal || kind == EComboVertical) showLineClear(kind, candy);
    audio::playEffect(res::kSoundWinShortSound);
}

void CCGameLayer::cheer() {
    if (SkeletonAnimation* queen = hudLayer->iceQueenAnimation) {
        queen->setAnimation(1, "happy", false);
        // Queued behind the single happy run, so she returns to idling by herself.
        queen->addAnimation(1, "idle", true);
    }
    audio::playEffect(kCheers[randomBelow(kCheers.size())]);
}

// The screen darkens, the line flashes, and two comets leave the piece in opposite directions.
void CCGameLayer::showLineClear(EComboType direction, const CCCandy* candy) {
    const bool isRow = direction == EComboHorizontal;
    greyTintlayer = add(LayerColor::create({0, 0, 0, 180}), {0, 0}, gameZ::kLineTint);
    greyTintlayer->runAction(sequence({delay(0.8f), actions::removeSelf()}));

    const Sprite* piece = candy->sprite;
    if (Sprite* flash =
            candiesLayer->add(Sprite::create(res::kLineFlash), piece->getPosition(), piece->getZOrder() - 1)) {
        flash->setRotation(isRow ? 0 : 90);
        flash->setScale(0.1f);
        flash->runAction(fadeOut(2.5f));
        // Growing and fading take 0.8 s, and the sprite is then removed, so the slower 2.5 s fade
        // started above never reaches its end.
        flash->runAction(sequence({scaleTo(0.6f, 8.2f, 3.2f), fadeOut(0.2f), actions::removeSelf()}));
    }

    // At 1.2 times the window's size a comet leaves the screen wherever it starts. For a row, side
    // 1 flies left and side -1 right; for a column, 1 goes up and -1 down.
    const Vec2 way = isRow ? windowSize().at(-1.2f, 0) : windowSize().at(0, 1.2f);
    const auto launch = [&](Node* node, float side) {
        if (!add(node, pointOnLayer(candy), gameZ::kComet)) return;
        node->runAction(sequence({moveBy(1, way * side), actions::removeSelf()}));
    };
    for (const float side : {1, -1}) {
        Sprite* comet = Sprite::create(res::kLineComet);
        if (comet && isRow) comet->setFlippedX(side > 0);
        if (comet && !isRow) comet->setRotation(90 * side);
        launch(comet, side);
    }
    for (const float side : {1, -1}) launch(MotionStreak::create(0.3f, 1, 50, kWhite, res::kStreak), side);
}

void CCGameLayer::ShowCombineAnimation(const CandyList& candies, CCCandy* centre) {
    Sprite* special = centre->sprite;
    if (!special) return;
    special->runAction(fadeOut(0.2f));
    for (const CCCandy* candy : candies) {
        const Sprite* piece = candy->sprite;
        if (candy == centre || !piece) continue;
        // Copies gather at the centre because clearPiece shrinks and lets go of the real sprites
        // in the same match.
        Sprite* copy = Sprite::createWithFrame(piece->getFrame());
        candiesLayer->add(copy, piece->getPosition(), piece->getZOrder());
        copy->runAction(sequence({delay(0.3f), moveTo(0.2f, cellCentre(centre)), actions::removeSelf()}));
    }
    // Read in animateMatchedCandies, which then holds gravity back for the longer time.
    centre->setIsCombiningAnimation(true);
    // Begins to show again at 0.5 s, just as the copies arrive.
    special->runAction(sequence({delay(0.5f), fadeIn(0.2f)}));
}

void CCGameLayer::StepRotateAllRockets() {
    for (CCCandy* rocket : level->getRocketCandies()) {
        // Wraps round after the last direction: 3 becomes (3 + 1) % 4 = 0.
        rocket->setRocketDirection(
            static_cast<ERocketDirection>((rocket->getRocketDirection() + 1) % kRocketSteps.size()));
        // The move's first match neither fires it nor takes it.
        rocket->isUpgradedThisTurn = true;
        rocket->setShouldUpgarde(true);
    }
}

void CCGameLayer::ActivateRocketPower(CCCandy* rocket) {
    if (!rocket->sprite || rocket->getIsRocketActive()) return;
    rocket->setIsRocketActive(true);  // Its own first step clears its cell, which must not fire it again.
    // Counted before the first step runs, as that step calls animateMatchedCandies, which must
    // already see a rocket in flight to leave the gravity timer unset.
    ++rocketsInFlight;
    joinCascade();

    Sprite* copy = tilesLayer->add(Sprite::createWithFrame(rocket->sprite->getFrame()), cellCentre(rocket), 400);
    // The tag carries the direction, so the copy can fly on without the piece it came from.
    copy->setTag(rocket->getRocketDirection());
    copy->setGlobalZOrder(300);
    log("Zorders {} {}", rocket->sprite->getZOrder(), copy->getZOrder());
    RunRocketPower(copy);
    // Comes after the copy is made, because clearing empties the sprite pointer that the copy's
    // picture is read from.
    clearPiece(rocket);
}

void CCGameLayer::RunRocketPower(Sprite* copy) {
    if (hasLeft) return copy->removeFromParent();
    const Vec2 point = tilesLayer->convertToWindowSpace(copy->getPosition());
    if (const CCCandy* hit = candyUnder(point)) {
        // Another rocket on this cell can be set off from inside this call; it adds to
        // rocketsInFlight, so the flight that ends last is the one that goes on.
        animateMatchedCandies(level->removePowerUpMatches(EPowerItemCandyCrush, hit->getColumn(), hit->getRow()));
    }

    // Measured against the window, not the board: the rocket crosses holes and the space beside
    // the board before it ends.
    if (!Rect{{}, windowSize()}.contains(point)) {
        copy->removeFromParent();
        if (--rocketsInFlight == 0) animateMatchedCandiesDidEnd();
        return;
    }
    // Gives the same angles as kRocketRotations: direction 1 is 90 here and -270 there.
    copy->setRotation(90.0f * copy->getTag());
    copy->runAction(sequence(
        {moveBy(kRocketStepSeconds, kRocketSteps[copy->getTag()]), call([this, copy] { RunRocketPower(copy); })}));
}
