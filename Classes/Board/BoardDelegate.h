#pragma once

#include "Board/CCCandy.h"

/// All that the rules ask of the layer that shows the board. The layer derives from this publicly and is the third
/// ancestor of every piece's sprite: sprite, layer of pieces, clipping node, board layer.
class BoardDelegate {
public:
    /// The layer that shows the piece; null when none does, and then the rules work the same without it.
    static BoardDelegate* of(const CCCandy& candy);

    /// A special piece goes off inside a match.
    virtual void ComboCandyMatchCallback(EComboType kind, CCCandy* candy) = 0;
    /// The pieces, `centre` among them, merge into the special piece `centre`.
    virtual void ShowCombineAnimation(const CandyList& candies, CCCandy* centre) = 0;

    // The enemies act through the same operations as the player.

    /// How many meals of a mouse are in progress. During one, no match hits an enemy.
    virtual int getMouseActionActive() const = 0;
    virtual void setMouseActionActive(int meals) = 0;
    virtual void setSelectedColumn(int column) = 0;
    virtual void setSelectedRow(int row) = 0;
    virtual void setSelectedPowerUp(EPowerItemType kind) = 0;
    /// Uses the selected power-up on the cell.
    virtual void handlePowerUpMatches(int column, int row) = 0;
    /// Swaps the piece of the selected cell with its neighbour in that direction.
    virtual void tryCandySwap(int dx, int dy, bool forced) = 0;
    virtual void updateCandySprites() = 0;
    virtual void ShowFailGameOver(const CandyTargets& targets) = 0;

protected:
    ~BoardDelegate() = default;
};
