// What happens between two moves: the turn start, the enemies' step, reshuffles and the hint.

#include "Engine/Engine.h"
#include "Gameplay/CCGameLayer.h"
#include "Gameplay/GameLayerNames.h"

using namespace engine;
using namespace engine::actions;

namespace {

constexpr float kEnemyDelay = 0.2f;
constexpr float kHintDelay = 2.8f;
constexpr float kReshuffleSeconds = 1;
constexpr int kMostFruitlessReshuffles = 3;

// One beat takes 1.45 seconds, so the eleven beats last about 16. Each beat ends at scale 1, so a
// pulse that runs to its end leaves the piece at its normal size.
Action* hintPulse() {
    return repeat(sequence({scaleTo(0.3f, 0.8f), scaleTo(0.3f, 1.22f), delay(0.05f), scaleTo(0.3f, 0.8f),
                            scaleTo(0.3f, 1.22f), scaleTo(0.2f, 1)}),
                  11);
}

// Scaling and moving use separate tracks, so that both run at once. The path ends 1.2 window
// heights up.
void runAway(Sprite* gingerbread) {
    const Size window = windowSize();
    gingerbread->setScale(1.4f);
    gingerbread->schedule(tracks::kScale,
                          repeatForever(sequence({scaleTo(0.3f, 1.4f), scaleTo(0.3f, 0.8f), scaleTo(0.3f, 1.4f)})));
    gingerbread->schedule(tracks::kMove,
                          bezierTo(0.5f, window.at(0.2f, 0.6f), window.at(0.7f, 0.8f), window.at(0.4f, 1.2f)));
}

}  // namespace

// Starts a turn only on a still board. While it is busy, the turn stays owed and nothing else is
// touched.
void CCGameLayer::beginNextTurn() {
    unschedule(timers::kTurnStart);
    isTurnOwed = isBusy();
    if (isTurnOwed) return;  // The cascade's end comes back here.

    level->resetComboMultiplier();
    // The list of swaps has to be fresh before showDueLesson and isStuck, as both depend on it.
    level->detectPossibleSwaps();
    hudLayer->DisplayDessertProgress(level->GetTargetPercentAchieved());
    touchEnabled = true;

    // After the end no further turn begins: a lost game stops here, and a completed one is
    // reported and goes on to the closing blast.
    if (isGameEnded) {
        tutorialType = EMatchNone;
        if (!level->getGameComplete()) return;
        reportWin();
        return BlastArrayCandy();
    }
    after(timers::kEnemies, kEnemyDelay, [this] { runEnemyStep(); });

    // The lesson comes before the check for a stuck board, since laying out a pattern changes
    // which swaps exist. The reshuffle can itself end the game, hence the second look at
    // isGameEnded.
    const bool isLesson = showDueLesson();
    if (isStuck()) reshuffleBoard();
    if (isLesson || isGameEnded) return;

    scheduleHint();
    collectAtBottom();
    // Gingerbread at the top is looked at before the targets, but loseToGingerbread gives way when
    // the win is already certain.
    if (loseToGingerbread()) return;
    if (level->isTargetsAcheieved()) return GameEnd();
    reviewStillBoard();
}

void CCGameLayer::runEnemyStep() {
    if (isGameEnded) return;
    // No enemy steps between a swap and its match.
    if (isScheduled(timers::kSwap)) return after(timers::kEnemies, 0, [this] { runEnemyStep(); });
    // A step taken while the board is busy, with no mouse action running, calls for another turn
    // start afterwards.
    if (isBusy() && mouseActionActive == 0) isTurnOwed = true;

    // The enemies act through the selected cell, which may be the one under the player's finger.
    const int column = selectedColumn;
    const int row = selectedRow;
    level->RunEnemyMoveProperties();
    selectedColumn = column;
    selectedRow = row;
    // The restored selection is kept only if its sprite still stands on the cell of its piece; the
    // enemies may have moved it in the meantime.
    if (!currentCandy || !selectedSprite || selectedSprite->getPosition() != cellCentre(currentCandy)) clearSelection();
    reviewStillBoard();
}

// Relies on the count from the last detection of swaps, so the pieces must not have changed since
// then.
bool CCGameLayer::isStuck() const {
    // The rocket lesson's pattern allows no swap: its move is the tap, and a reshuffle would carry the rocket off.
    if (tutorialType == EMatchRocket && !level->getRocketCandies().empty()) return false;
    return level->getPossibleSwapsCount() == 0;
}

void CCGameLayer::reshuffleBoard() {
    // The hint and the selection are let go first, because all sprites of the board are removed
    // and rebuilt from the model below.
    stopHighlightingPossibleSwaps();
    clearSelection();
    // When no order of the pieces allows a swap, time after time, the level cannot go on.
    fruitlessReshuffles = level->reShuffle() ? 0 : fruitlessReshuffles + 1;

    candiesLayer->removeAllChildren();
    addWaferCookies();
    addSpritesForCandiesAfterReshuffle(level->getCandies());
    addBlockerCookies();
    // After a first and a second failure in a row the counter is 1 and 2, and the board goes on to
    // handleMatches; the third ends the level. One successful reshuffle sets the counter back to
    // 0.
    if (fruitlessReshuffles >= kMostFruitlessReshuffles && !isWinCertain()) return GameEnd();
    after(timers::kCascade, kReshuffleSeconds, [this] { handleMatches(); });
}

void CCGameLayer::collectAtBottom() {
    for (const CCCandy* dessert : level->getCollectiblesAtBottom()) {
        if (!level->isCandyInTarget(dessert)) continue;
        // Collecting borrows the single-piece crush and aims it at the dessert's cell. No balance
        // is charged, as that happens only in activatePowerForPosition.
        selectedPowerUp = EPowerItemCandyCrush;
        stopHighlightingPossibleSwaps();
        handlePowerUpMatches(dessert->getColumn(), dessert->getRow());
    }
}

// One gingerbread at the top is enough to lose. True means that the game was ended here, so the
// caller must not go on with the turn.
bool CCGameLayer::loseToGingerbread() {
    const CandyList climbers = level->getGingerbreadAtTop();
    if (climbers.empty() || isWinCertain()) return false;
    stopHighlightingPossibleSwaps();
    if (Sprite* sprite = climbers.front()->sprite) runAway(sprite);
    GameEnd();
    return true;
}

// Called at the turn start and again after the enemies' step. With no moves left, the first call
// holds back if active enemies are still to step, and the later one can then decide.
void CCGameLayer::reviewStillBoard() {
    if (!isInPlay() || isBusy()) return;
    if (level->movesLeft > 0) {
        if (isStuck() && !isScheduled(timers::kHint)) scheduleHint();  // It reshuffles.
        return;
    }
    // Nobody is asked to pay while the level may still be decided without another move.
    const bool enemiesWillStep = isScheduled(timers::kEnemies) && !level->getEnemyActiveList().empty();
    if (enemiesWillStep || isWinCertain()) return;
    analytics::designEvent(fmt::format("Level{}:Fail", level->levelNumber), level->movesLeft);
    offerContinue();
}

void CCGameLayer::scheduleHint() {
    after(timers::kHint, kHintDelay, [this] {
        if (!isInPlay()) return;
        // A busy board puts the hint off by a full 2.8 seconds, again and again until it is still.
        if (isBusy()) return scheduleHint();
        highlightPossibleSwap();
    });
}

// Tries the lesson's rocket first, then a swap that fits the lesson, then whatever swap there is.
// Null tells highlightPossibleSwap to reshuffle.
RefPtr<CCSwap> CCGameLayer::swapToHint() const {
    if (isStuck()) return nullptr;
    // The player may have made the rocket elsewhere than the lesson before showed.
    if (const CandyList rockets = level->getRocketCandies(); tutorialType == EMatchRocket && !rockets.empty()) {
        // The rocket is paired with itself, because its move is a tap and has no second piece.
        return makeRef<CCSwap>(rockets.front(), rockets.front());
    }
    const RefPtr<CCSwap> taught = level->getMatchPowerUpCandySwap(tutorialType);
    return taught ? taught : level->getPossibleCandySwap();
}

void CCGameLayer::highlightPossibleSwap(float /*elapsed*/) {
    // The old pieces must be released before the fields below are overwritten, or nothing would
    // stop their pulse any more.
    stopHighlightingPossibleSwaps();
    const RefPtr<CCSwap> swap = swapToHint();
    if (!swap) return reshuffleBoard();

    hintCandyA = swap->candyA;
    hintCandyB = swap->candyB;
    if (!hintCandyA->sprite || !hintCandyB->sprite) return;
    hintCandyA->sprite->schedule(tracks::kScale, hintPulse());
    hintCandyB->sprite->schedule(tracks::kScale, hintPulse());
    // The test depends on the order of EMatchType: a kind moved into or out of this range gains or
    // loses the hand.
    if (tutorialType >= EMatchThree && tutorialType <= EMatchT) addHintHand();
}

void CCGameLayer::addHintHand() {
    // The hand is a child of this layer, while cell centres are measured in candiesLayer, so that
    // layer's position is added.
    const Vec2 offset = candiesLayer->getPosition() + Vec2{40, -30};
    const Vec2 from = cellCentre(hintCandyA) + offset;
    const Vec2 to = cellCentre(hintCandyB) + offset;
    hintHandSprite = add(Sprite::createWithFrameName(res::kSwap), from, gameZ::kHand);
    if (hintHandSprite) hintHandSprite->runAction(repeatForever(sequence({moveTo(0.5f, to), moveTo(0.5f, from)})));
}

void CCGameLayer::stopHighlightingPossibleSwaps() {
    if (const RefPtr<Sprite> hand = std::exchange(hintHandSprite, nullptr)) hand->removeFromParent();
    // This also cancels a hint that has not appeared yet; whoever still wants one must call
    // scheduleHint afterwards.
    unschedule(timers::kHint);
    for (const RefPtr<CCCandy>& candy : {std::exchange(hintCandyA, nullptr), std::exchange(hintCandyB, nullptr)}) {
        if (!candy || !candy->sprite) continue;
        candy->sprite->unschedule(tracks::kScale);
        // The pulse may be cut off in mid-beat, for instance at 1.22, so the size is put back by
        // hand.
        candy->sprite->setScale(1);
    }
}
