// The cascade: removal, gravity and refill, again and again until nothing matches.

#include <algorithm>

#include "Engine/Engine.h"
#include "Gameplay/CCGameLayer.h"
#include "Gameplay/GameLayerNames.h"
#include "UI/Look.h"

using namespace engine;
using namespace engine::actions;

namespace {

// Runs the board from one set of matches to the next. handleMatches asks the model for matches,
// animateMatchedCandies shows their end, and single steps on the kCascade timer then lead through
// gravity and refill back to handleMatches, until a pass finds nothing and endCascade picks what
// follows. In the gravity and refill steps the model changes first and the sprites catch up by
// animation. Power-ups and rockets enter the same loop through animateMatchedCandies. Copies of
// collected pieces fly beside the loop and update the targets when they land, which can end the
// level.
constexpr float kRemovalSeconds = 0.22f;
constexpr float kCombineSeconds = 0.6f;
constexpr float kFallSeconds = 0.2f;
constexpr float kRefillSeconds = 0.15f;
constexpr float kLastMovePause = 1.5f;
constexpr int kCookiePoints = 300;

/// However far it is, and with a small rebound.
Action* dropTo(Vec2 cell) {
    // The rebound is a share of the height, not a fixed distance: a cell at y 100 overshoots to
    // 102, one at y 400 to 408. The three legs take 0.6 s together.
    return sequence(
        {moveTo(kFallSeconds, cell), moveTo(kFallSeconds, {cell.x, 1.02f * cell.y}), moveTo(kFallSeconds, cell)});
}

Action* squash() {
    // The last step has to be scale 1, or the piece would stay deformed after landing.
    return sequence({scaleTo(kFallSeconds, 1.1f, 0.9f), scaleTo(kFallSeconds, 0.9f, 1.1f), scaleTo(kFallSeconds, 1)});
}

Action* crumble() {
    std::vector<SpriteFrame> frames;
    for (const char* file :
         {res::kItemBiscuit2, res::kItemBiscuit3, res::kItemBiscuit4, res::kItemBiscuit5, res::kItemBiscuit6}) {
        frames.push_back(SpriteFrame::ofFile(file));
    }
    // The sprite takes itself off at the end, because removeWaferCandy drops the wafer from the
    // model as soon as the crumbling starts.
    return sequence({animate(0.4f, std::move(frames)), removeSelf()});
}

}  // namespace

void CCGameLayer::handleMatches() {
    // Lowered before the swap timer is looked at: animateSwapDidEnd calls back here only when it
    // finds the flag down, so leaving it up would strand the swap without a match pass.
    isCascading = false;
    if (isScheduled(timers::kSwap)) return;  // The swap that joined in comes back here when it has been shown.
    const ChainList chains = level->removeAllMatches();
    if (chains.empty()) return endCascade();
    animateMatchedCandies(chains);
}

void CCGameLayer::endCascade() {
    // The exchange stands first in the condition, so the count goes back to 0 even when a turn is
    // owed.
    const bool wasOnlyAMeal = std::exchange(mouseActionActive, 0) > 0 && !isTurnOwed;
    if (wasOnlyAMeal) {
        level->resetComboMultiplier();
        level->detectPossibleSwaps();
        touchEnabled = true;
        reviewStillBoard();
    } else if (level->movesLeft > 0 || !comboArray.empty()) {
        beginNextTurn();
    } else {
        // The longest flight of a collected piece is 0.89 s, so this 1.5 s pause lets the last
        // ones land and count before the turn start.
        after(timers::kTurnStart, kLastMovePause, [this] { beginNextTurn(); });
    }
}

void CCGameLayer::handlePowerUpMatches(int column, int row) {
    // selectedPowerUp stays set during the removal; animateMatchedCandiesDidEnd puts it back to
    // EPowerItemNone.
    animateMatchedCandies(level->removePowerUpMatches(selectedPowerUp, column, row));
}

// The board has new holes, so whatever was to come next gives way to the gravity step.
void CCGameLayer::joinCascade() {
    isCascading = true;
    touchEnabled = false;
    clearSelection();
    // A pending gravity or match step would act on the board in mid-removal. Whoever joins must
    // see to a new step: animateMatchedCandies sets the timer, and a rocket goes on when the last
    // one has left.
    unschedule(timers::kCascade);
    unschedule(timers::kTurnStart);
}

// An empty list of chains still joins the cascade and leads to the gravity step, which a power-up
// or rocket that removed nothing relies on to bring the board back to rest.
void CCGameLayer::animateMatchedCandies(const ChainList& chains) {
    joinCascade();
    if (mouseActionActive < 1) audio::playEffect(res::kSoundCrunch);

    bool isCombining = false;
    for (const CCChain* chain : chains) {
        setCurrentPoints(chain->getScore());
        for (CCCandy* candy : chain->candies) {
            // A rocket already fired is skipped here, since ActivateRocketPower clears its piece
            // itself.
            if (candy->getIsRocket() && candy->getIsRocketActive()) continue;
            // Firing ends in clearPiece, which empties the sprite pointer, so the clearPiece call
            // below does nothing for this rocket a second time.
            if (candy->getIsRocket() && !candy->isUpgradedThisTurn) ActivateRocketPower(candy);
            isCombining = isCombining || candy->getIsCombiningAnimation();
            if (!isStillOnBoard(candy)) {
                clearPiece(candy);
                continue;
            }
            // It stays, as the special piece that the match made, and still counts as collected.
            if (level->isCandyInTarget(candy) && mouseActionActive < 1) {
                RunTargetAnimationForCandy(candy);
                animateCandyRemove(candy);
            }
            clearCookies(candy);
        }
    }
    if (isRocketFiring()) return;  // The last rocket to leave the window goes on from here.
    // The copies in ShowCombineAnimation need 0.3 + 0.2 = 0.5 s to reach the centre, so one
    // combining piece makes the whole step wait 0.6 s instead of 0.22 s.
    after(timers::kCascade, isCombining ? kCombineSeconds : kRemovalSeconds, [this] { animateMatchedCandiesDidEnd(); });
}

// Shows the end of a piece that the model has taken off; once, however many chains it was in.
void CCGameLayer::clearPiece(CCCandy* candy) {
    Sprite* sprite = candy->sprite;
    // An empty sprite pointer is the mark of a piece already cleared, which keeps a piece shared
    // by two chains from being collected twice.
    if (!sprite) return;
    clearCookies(candy);
    // This has to come before the pointer is emptied, as the flyer copies the sprite's picture and
    // position.
    if (level->isCandyInTarget(candy)) RunTargetAnimationForCandy(candy);
    sprite->schedule(tracks::kScale, sequence({scaleTo(0.15f, 1.2f), scaleTo(0.15f, 0), actions::removeSelf()}));
    animateCandyRemove(candy);
    sprite->removeAllChildren();
    // The sprite goes on shrinking for 0.3 s and removes itself; the piece merely lets go of it,
    // so later steps no longer move or redraw it.
    candy->sprite = nullptr;
}

void CCGameLayer::animateCandyRemove(CCCandy* candy) {
    const Vec2 point = pointOnLayer(candy);
    if (Sprite* burst = add(Sprite::createWithFrameName(res::kBurst), point, gameZ::kBurst)) {
        burst->setScale(0.2f);
        burst->runAction(scaleTo(0.4f, 1.2f));
        burst->runAction(sequence({delay(kRemovalSeconds), fadeOut(0.4f), actions::removeSelf()}));
    }

    // The label shows the piece's own score and adds nothing to the total, which grows by the
    // score of each chain in animateMatchedCandies.
    Label* points = add(look::label(fmt::format("+{}", candy->getScore()), 23), point, gameZ::kScoreLabel);
    points->enableShadow({2, 2}, 255, 1);
    points->enableStroke(kBlack, 1);
    points->setOpacity(200);
    points->runAction(sequence({delay(kRemovalSeconds), moveBy(0.5f, {0, 50}), fadeOut(0.1f), actions::removeSelf()}));

    // A piece that stays as a special one keeps its place in the enemy list; only one that has
    // left its cell is struck off.
    if (!isStillOnBoard(candy)) std::erase(level->getEnemyActiveList(), candy);
}

void CCGameLayer::clearCookies(const CCCandy* candy) {
    // Each call does nothing when its layer is empty at the cell. A cell with both ice and wafer
    // gives 2 * 300 = 600 points, and a repeated call gives none because both are gone from the
    // model.
    removeBlockerCandy(candy->getColumn(), candy->getRow());
    removeWaferCandy(candy->getColumn(), candy->getRow());
}

void CCGameLayer::collectCookie(CCCandy* cookie) {
    // Being a target decides only whether a copy flies off; the points are given either way.
    if (level->isCandyInTarget(cookie)) RunTargetAnimationForCandy(cookie);
    setCurrentPoints(kCookiePoints);
}

void CCGameLayer::removeBlockerCandy(int column, int row) {
    CCCandy* ice = level->getBlockerCookieAtColumnAndRow(column, row);
    if (!ice) return;
    // Collected before the sprite goes, since the flyer is made from its picture.
    collectCookie(ice);
    if (ice->sprite) ice->sprite->removeFromParent();
    level->removeBlockerCookieAtColumnAndRow(column, row);
}

void CCGameLayer::removeWaferCandy(int column, int row) {
    CCCandy* wafer = level->getWaferCandyAtColumnAndRow(column, row);
    if (!wafer) return;
    collectCookie(wafer);
    if (wafer->sprite) wafer->sprite->runAction(crumble());
    level->removeWaferCandyAtColumnAndRow(column, row);
}

void CCGameLayer::animateMatchedCandiesDidEnd() {
    // From here the pieces have their new columns and rows while their sprites still stand at the
    // old places, until animateFallingCandies sends them on.
    const CandyColumns fallen = level->fillAllEmptySlots();
    selectedPowerUp = EPowerItemNone;
    level->updateSwapStatusOfAllCandies();
    updateCandySprites();
    animateFallingCandies(fallen);
}

void CCGameLayer::animateFallingCandies(const CandyColumns& columns) {
    for (const CandyList& column : columns) {
        for (const CCCandy* candy : column) {
            if (!candy->sprite) continue;
            candy->sprite->schedule(tracks::kMove, dropTo(cellCentre(candy)));
            candy->sprite->schedule(tracks::kScale, squash());
        }
    }
    // The timer ends with the first leg of dropTo, at 0.2 s of 0.6 s, so the refill begins while
    // the fallen pieces still rebound.
    after(timers::kCascade, kFallSeconds, [this] { animateFallingCandiesDidEnd(); });
}

void CCGameLayer::animateFallingCandiesDidEnd() {
    const std::size_t enemies = level->getEnemyActiveList().size();
    const CandyColumns arrived = level->topUpCandies();
    // A change in the number of enemies during the top-up makes the standing pieces check their
    // pictures again.
    if (level->getEnemyActiveList().size() != enemies) updateCandySprites();
    // With nothing to drop in there is nothing to wait for, and the next match pass runs at once.
    if (arrived.empty()) return animateNewCandiesDidEnd();
    animateNewCandies(arrived);
}

void CCGameLayer::animateNewCandies(const CandyColumns& columns) {
    for (const CandyList& column : columns) {
        for (CCCandy* candy : column) {
            Sprite* sprite = addSpriteFor(candy, gameZ::kPiece);
            if (!sprite) continue;
            // Overrides the place that addSpriteFor gave: each new piece starts one row above its
            // own cell, so one bound for row 6 drops from the centre of row 7.
            sprite->setPosition(createPointForCandy(candy->getColumn(), candy->getRow() + 1));
            sprite->schedule(tracks::kMove, dropTo(cellCentre(candy)));
        }
    }
    after(timers::kCascade, kRefillSeconds, [this] { animateNewCandiesDidEnd(); });
}

void CCGameLayer::animateNewCandiesDidEnd() {
    level->updateAllCandies();
    handleMatches();
}

void CCGameLayer::setCurrentPoints(int points) {
    // Adds to the score instead of replacing it: 300 on top of 1000 shows 1300.
    level->currentScore += points;
    hudLayer->setPointsLabel(level->currentScore);
}

void CCGameLayer::setRemainingMoves() {
    // Takes one move off, 3 to 2 for example, and does nothing at 0, so the count cannot become
    // negative here.
    if (level->movesLeft > 0) hudLayer->setNumberOfMoves(--level->movesLeft);
}

// Wafers fly to the first target, whatever it is.
Vec2 CCGameLayer::targetPointFor(const CCCandy* candy) const {
    for (const auto& [type, target] : hudLayer->getCandiesTargetDict()) {
        // A target whose sprite is missing is passed over. If no entry is left, the piece flies to
        // the middle of the window's top edge.
        const bool isItsTarget = type == candy->getCandyType() || candy->getCandyType() == ECandyWaferCookie;
        if (isItsTarget && target.sprite) return target.sprite->getPosition();
    }
    return windowSize().at(0.5f, 1);
}

void CCGameLayer::RunTargetAnimationForCandy(CCCandy* candy) {
    if (!candy->sprite) return;
    const Vec2 start = pointOnLayer(candy);
    Sprite* flyer = add(Sprite::createWithFrame(candy->sprite->getFrame()), start, gameZ::kFlyer);
    // Between 0.60 and 0.89 s, so pieces collected together do not all land at once.
    const float seconds = 0.6f + randomBelow(30) / 100.0f;

    // It counts as what it is now: a piece that stays on the board may be of another kind by the time it lands.
    const RefPtr<CCCandy> collected = makeRef<CCCandy>(candy->getCandyType());
    // Raised at the start and lowered on landing, so isWinCertain can count pieces that the
    // targets do not yet include.
    ++flyersInAir[collected->getCandyType()];
    flyer->runAction(repeatForever(rotateBy(seconds, 360)));
    flyer->runAction(
        sequence({bezierTo(seconds, start, windowSize().at(0.5f, 0.8f), targetPointFor(candy)),
                  call([this, flyer, collected] { UpdateTargetValues(flyer, collected); }), actions::removeSelf()}));
}

void CCGameLayer::UpdateTargetValues(Node* /*flyer*/, CCCandy* candy) {
    // The entry is dropped at zero, and this happens even after the layer has been left, before
    // the early return.
    if (--flyersInAir[candy->getCandyType()] <= 0) flyersInAir.erase(candy->getCandyType());
    if (hasLeft) return;
    level->updateGameTargets(candy);
    hudLayer->updateCandieTargets(level->getCandyTargets());
    if (level->isTargetsAcheieved()) GameEnd();
}

bool CCGameLayer::isWinCertain() const {
    const CandyTargets& targets = level->getCandyTargets();
    return std::all_of(targets.begin(), targets.end(), [this](const CandyTargets::Entry& target) {
        // Compares what each target still needs with what is in the air: 3 needed with 3 flying is
        // certain, with 2 flying it is not. An empty list of targets counts as won.
        return target.second <= flyersInAir.get(target.first);
    });
}
