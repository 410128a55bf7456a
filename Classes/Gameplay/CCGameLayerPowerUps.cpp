// Aiming and firing the power-ups that the player drags from the heads-up display.

#include "Engine/Engine.h"
#include "Gameplay/CCGameLayer.h"
#include "Gameplay/GameLayerNames.h"
#include "UI/Look.h"
#include "Utilities/Balances.h"

using namespace engine;

namespace {

// Kinds without a case of their own, the single-piece crush among them, report as "Power:Crush".
const char* designEventOf(EPowerItemType kind) {
    switch (kind) {
        case EPowerItemHorizontalLineCrush: return "Power:Horizontal";
        case EPowerItemVerticalLineCrush: return "Power:Vertical";
        case EPowerItemCandySwap: return "Power:Swap";
        case EPowerItemMegaCrush: return "Power:Mega";
        default: return "Power:Crush";
    }
}

}  // namespace

// The dark layer is drawn through an inverted mask, so it covers everything except the shapes that
// are visible in the mask layer. That layer sits at the position of candiesLayer, which must
// therefore be placed first; the shapes can then use plain board coordinates.
void CCGameLayer::addSpotlight() {
    tutorialMaskLayer = Layer::create();
    tutorialMaskLayer->setPosition(candiesLayer->getPosition());
    tutorialClippingNode = add(ClippingNode::create(tutorialMaskLayer), {0, 0}, gameZ::kPieces);
    tutorialClippingNode->setInverted(true);
    tutorialClippingNode->setVisible(false);
    tutorialGradient = tutorialClippingNode->add(LayerColor::create(look::kModalBackdrop), {0, 0});

    const auto addShape = [this](int columns, int rows, Vec2 position) {
        const Size size{columns * tileWidth, rows * tileHeight};
        return tutorialMaskLayer->add(LayerColor::create(look::kModalBackdrop, size), position);
    };
    // These starting places don't matter to HighlightCandies, which moves all five shapes before
    // it makes the mask visible.
    tutorialHorizontalLine = addShape(kBoardSize, 1, windowSize().at(0, 0.5f));
    tutorialSwapLine = addShape(2, 1, windowSize().at(0, 0.5f));
    tutorialSingleBox = addShape(1, 1, {0, 0});
    tutorialComboBox = addShape(3, 3, {0, 0});
    tutorialVerticalLine = addShape(1, kBoardSize, windowSize().at(0.5f, 0));
}

// Each flag switches one shape, and those not asked for are hidden, so nothing is left over from
// the last position. For a piece at column 3, row 2 the corner is three tile widths across and two
// tile heights up; the row strip takes only the height and starts at 0.
void CCGameLayer::HighlightCandies(CCCandy* candy, bool row, bool column, bool cell, bool block, bool pair) {
    const auto show = [](Node* shape, bool visible, Vec2 position) {
        shape->setVisible(visible);
        shape->setPosition(position);
    };
    const Vec2 corner{candy->getColumn() * tileWidth, candy->getRow() * tileHeight};
    show(tutorialHorizontalLine, row, {0, corner.y});
    show(tutorialVerticalLine, column, {corner.x, 0});
    show(tutorialSingleBox, cell, corner);
    show(tutorialComboBox, block, corner);
    show(tutorialSwapLine, pair, corner);
    tutorialClippingNode->setVisible(true);
}

// The left-hand piece of the pair that the swap power-up would exchange; null when there is no pair.
CCCandy* CCGameLayer::swapPairStart(const CCCandy* touched) const {
    // A touch on the last column is moved one to the left, so that the column to its right still
    // exists and the pair stays on the board.
    const int column = std::min(touched->getColumn(), kLastLine - 1);
    const int row = touched->getRow();
    return level->getCandyAtColumnAndRow(column + 1, row) ? level->getCandyAtColumnAndRow(column, row) : nullptr;
}

void CCGameLayer::highLightForPosition(Vec2 point, EPowerItemType kind) {
    CCCandy* candy = isInPlay() ? candyUnder(point) : nullptr;
    if (candy && kind == EPowerItemCandySwap) candy = swapPairStart(candy);
    if (!candy) return stopHighLight();
    // With no power-up in hand, a piece under the finger leaves the spotlight as it is; the line
    // above has already hidden it where there is no piece.
    if (kind == EPowerItemNone) return;
    HighlightCandies(candy, kind == EPowerItemHorizontalLineCrush, kind == EPowerItemVerticalLineCrush,
                     kind == EPowerItemCandyCrush, kind == EPowerItemMegaCrush, kind == EPowerItemCandySwap);
}

void CCGameLayer::stopHighLight() {
    tutorialClippingNode->setVisible(false);
}

bool CCGameLayer::isTutorialVisible() {
    return tutorialClippingNode->isVisible();
}

// A drop that finds no piece, or comes when the game is not in play, ends here and costs nothing.
void CCGameLayer::activatePowerForPosition(Vec2 point, EPowerItemType kind) {
    CCCandy* candy = isInPlay() ? candyUnder(point) : nullptr;
    if (!candy) {
        selectedPowerUp = EPowerItemNone;
        return;
    }

    // A kind that findPowerUp doesn't know works as a plain touch: the piece is selected, nothing
    // is spent and no event is sent.
    const PowerUp* powerUp = findPowerUp(kind);
    if (!powerUp) {
        selectedColumn = candy->getColumn();
        selectedRow = candy->getRow();
        showSelectionIndicatorForCandy(candy);
    } else if (kind == EPowerItemCandySwap) {
        useSwapPowerUp(candy);
    } else {
        balances::spend(powerUp->countKey, 1);
        stopHighlightingPossibleSwaps();
        // Marks that a new turn must start after the crush. beginNextTurn keeps the mark while the
        // board is busy and clears it once the board is still.
        isTurnOwed = true;
        handlePowerUpMatches(candy->getColumn(), candy->getRow());
    }
    hudLayer->UpdateValues();
    if (powerUp) analytics::designEvent(designEventOf(kind));
}

void CCGameLayer::useSwapPowerUp(const CCCandy* touched) {
    // The model remembers one swap at a time.
    if (const CCCandy* left = swapPairStart(touched); left && !isScheduled(timers::kSwap)) {
        // The swap starts from the selected cell and goes one column to the right, which is why
        // the left piece of the pair has to be selected, even if the player touched the right one.
        selectedColumn = left->getColumn();
        selectedRow = left->getRow();
        tryCandySwap(1, 0, false);
    }
    clearSelection();
    selectedPowerUp = EPowerItemNone;
}
