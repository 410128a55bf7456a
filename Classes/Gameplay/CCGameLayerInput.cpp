// From the player's finger to a swap.

#include "Engine/Engine.h"
#include "Gameplay/CCGameLayer.h"
#include "Gameplay/GameLayerNames.h"
#include "Utilities/Balances.h"

using namespace engine;
using namespace engine::actions;

namespace {

// Turns touches into swaps, rocket launches and uses of power-ups. A touch next to a highlighted
// piece or a drag from it ends in tryCandySwap, which checks both cells, changes the model and
// then lets animateSwap move the sprites. When the swap has been shown, animateSwapDidEnd charges
// the move, turns the rockets and starts the match pass. A refused swap leaves the model alone and
// only bumps the two sprites. The selected cell and currentCandy are shared by the touch handlers
// and are cleared after each attempt.
constexpr float kDragThreshold = 40;
constexpr float kSwapSeconds = 0.07f;

/// -1, 0 or 1.
int stepToward(int from, int to) {
    // The difference of two comparisons: from 2 to 5 gives 1 - 0 = 1, from 5 to 2 gives 0 - 1 =
    // -1, and equal values give 0.
    return (to > from) - (to < from);
}

void moveSprite(const CCCandy* candy, int z, Action* movement) {
    if (!candy->sprite) return;
    candy->sprite->setZOrder(z);
    candy->sprite->schedule(tracks::kMove, movement);
}

}  // namespace

void CCGameLayer::onTouchesBegan(const Touches& touches) {
    if (!takesTouches()) return;
    setLessonPanelVisible(false);
    touchStartLocation = touches.front().location;
    if (hudLayer->getIsTutorialActive()) return;
    // Any other power-up, or a touch with no piece highlighted, is handled by position instead of
    // as a swap.
    if (!isSwapArmed() || !currentCandy) return activatePowerForPosition(touchStartLocation, selectedPowerUp);

    // A touch beside the board selects no cell, or dragging a power-up from there would swap the highlighted piece.
    int column, row;
    if (!convertPointToCandyLayer(candiesLayer->convertToNodeSpace(touchStartLocation), &column, &row)) return;
    selectedColumn = currentCandy->getColumn();
    selectedRow = currentCandy->getRow();
    // The sideways step wins: with (2, 2) highlighted, a touch at (5, 4) tries (3, 2). A touch on
    // the highlighted cell itself gives 0 and 0, which swapSelectionToward ignores.
    const int dx = stepToward(selectedColumn, column);
    swapSelectionToward(dx, dx == 0 ? stepToward(selectedRow, row) : 0);  // Only a drag swaps diagonally.
}

void CCGameLayer::onTouchesMoved(const Touches& touches) {
    // An attempted swap sets the column back to kNoCell, so one drag makes one swap however far
    // the finger travels on.
    if (!takesTouches() || !isSwapArmed() || selectedColumn == kNoCell) return;
    const Vec2 finger = touches.front().location;
    const Vec2 drag = finger - touchStartLocation;
    if (std::abs(drag.x) <= kDragThreshold && std::abs(drag.y) <= kDragThreshold) return;

    int column, row;
    if (!convertPointToCandyLayer(candiesLayer->convertToNodeSpace(finger), &column, &row)) return;
    // The step goes from the selected cell to the one under the finger: from (3, 3) with the
    // finger over (4, 4) it is diagonal. A finger still inside its own cell gives no step, and the
    // drag stays open.
    swapSelectionToward(stepToward(selectedColumn, column), stepToward(selectedRow, row));
}

void CCGameLayer::onTouchesEnded(const Touches& /*touches*/) {
    selectedColumn = selectedRow = kNoCell;
    // A drag that swapped the rocket has already emptied currentCandy, so lifting the finger fires
    // only a rocket that was left in place.
    if (takesTouches() && currentCandy && currentCandy->getIsRocket()) {
        stopHighlightingPossibleSwaps();
        ActivateRocketPower(RefPtr(currentCandy));  // Firing ends the selection, so the piece is held here.
    }
}

bool CCGameLayer::isSwapArmed() const {
    return selectedPowerUp == EPowerItemNone || selectedPowerUp == EPowerItemCandySwap;
}

bool CCGameLayer::isSwappable(int column, int row) const {
    return level->getCandyAtColumnAndRow(column, row) && !level->getBlockerCookieAtColumnAndRow(column, row) &&
           !level->checkForColoredJellyCandies(column, row);
}

void CCGameLayer::swapSelectionToward(int dx, int dy) {
    if (dx == 0 && dy == 0) return;
    tryCandySwap(dx, dy, false);
    // The selection goes whether the swap was accepted or refused, so the next attempt starts with
    // a new choice.
    clearSelection();
}

void CCGameLayer::tryCandySwap(int dx, int dy, bool forced) {
    // Also catches kNoCell, when no cell has been selected.
    if (!isOnBoard(selectedColumn, selectedRow)) return;
    const int column = selectedColumn + dx;
    const int row = selectedRow + dy;
    if (!isOnBoard(column, row)) return;
    if (!isSwappable(column, row) || !isSwappable(selectedColumn, selectedRow)) {
        // The power-up is put away without being spent, as the charge comes only after a swap has
        // been accepted.
        selectedPowerUp = EPowerItemNone;
        return;
    }

    const RefPtr<CCSwap> swap = makeRef<CCSwap>(level->getCandyAtColumnAndRow(selectedColumn, selectedRow),
                                                level->getCandyAtColumnAndRow(column, row));
    const bool isFree = selectedPowerUp == EPowerItemCandySwap;
    // An enemy's step is not put to the model, which would take it for a pairing when the other piece is a bomb.
    if (!forced) {
        // The model is asked first, so it also sees a swap that the power-up makes free and that
        // would go ahead anyway.
        if (!level->isPossibleSwap(swap) && !isFree) return animateInvalidSwap(swap);
        isSwapFree = isFree;
        if (isFree) {
            balances::spend(keys::kSwaps, 1);
            selectedPowerUp = EPowerItemNone;
            hudLayer->UpdateValues();
        }
        stopHighlightingPossibleSwaps();
    }
    // The model swaps before the animation, which reads each piece's new cell as its goal.
    level->performSwap(swap);
    // A forced swap gets no callback: it costs no move, turns no rockets and owes no turn.
    animateSwap(swap, !forced);
}

void CCGameLayer::showSelectionIndicatorForCandy(CCCandy* candy) {
    // Clears currentCandy too, so a piece without a sprite leaves nothing selected.
    hideSelectionIndicator();
    if (!candy->sprite) return;
    selectedSprite = candiesLayer->add(Sprite::createWithFrameName(res::kHighlightOnSelect), cellCentre(candy));
    if (selectedSprite) {
        selectedSprite->runAction(
            repeatForever(sequence({scaleTo(0.15f, 1.1f), scaleTo(0.3f, 0.9f), scaleTo(0.15f, 1)})));
    }
    currentCandy = candy;
}

void CCGameLayer::hideSelectionIndicator() {
    if (selectedSprite) selectedSprite->removeFromParent();
    selectedSprite = nullptr;
    currentCandy = nullptr;
}

void CCGameLayer::clearSelection() {
    hideSelectionIndicator();
    selectedColumn = selectedRow = kNoCell;
}

void CCGameLayer::animateSwap(CCSwap* swap, bool withCallback) {
    // The first piece passes in front, at 2 against 1.
    moveSprite(swap->candyA, 2, moveTo(kSwapSeconds, cellCentre(swap->candyA)));
    moveSprite(swap->candyB, 1, moveTo(kSwapSeconds, cellCentre(swap->candyB)));
    if (!withCallback) return;

    touchEnabled = false;
    // Tells endCascade that the cascade after this swap belongs to a move, even if an enemy has
    // eaten meanwhile.
    isTurnOwed = true;
    // The swap's own match pass stands in for one that a reshuffle left pending, and leads to the turn start.
    if (!isCascading) unschedule(timers::kCascade);
    unschedule(timers::kTurnStart);
    after(timers::kSwap, kSwapSeconds, [this] { animateSwapDidEnd(); });
}

void CCGameLayer::animateSwapDidEnd() {
    if (!isSwapFree) {
        setRemainingMoves();
        // Has to run before handleMatches, which reads the isUpgradedThisTurn mark set here to
        // spare a rocket in the move's first match.
        StepRotateAllRockets();
    }
    if (!isCascading) handleMatches();  // A running cascade gets to it.
    audio::playEffect(res::kSoundSwosh);
}

void CCGameLayer::animateInvalidSwap(CCSwap* swap) {
    const auto bump = [](const CCCandy* candy, const CCCandy* other, int z) {
        // Afterwards it lies among the pieces again, where ice can cover it.
        Action* sink = call([sprite = candy->sprite] { sprite->setZOrder(gameZ::kPiece); });
        // The model was not changed, so each piece's cell is still its own: the sprite visits the
        // other's cell and comes back, which takes 2 * 0.07 = 0.14 s.
        moveSprite(candy, z,
                   sequence({moveTo(kSwapSeconds, cellCentre(other)), moveTo(kSwapSeconds, cellCentre(candy)), sink}));
    };
    touchEnabled = false;
    bump(swap->candyA, swap->candyB, 90);
    bump(swap->candyB, swap->candyA, 100);
    after(timers::kRefusedSwap, 2 * kSwapSeconds, [this] { animateInvalidSwapDidEnd(); });
}

void CCGameLayer::animateInvalidSwapDidEnd() {
    // A cascade or an accepted swap may have begun during the bump; touches then stay off.
    touchEnabled = !isCascading && !isScheduled(timers::kSwap);
    audio::playEffect(res::kSoundInvalidSwap);
}
