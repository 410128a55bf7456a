#pragma once

#include "Engine/core/Property.h"
#include "Engine/scene/Node.h"

/// The record of the game in progress. There is one, and each level resets it.
class CCScores : public engine::Node {
public:
    static CCScores* sharedScores();
    /// Clears everything but `isGameFailed`.
    void reset();

    PROPERTY(int, bonusPoints, BonusPoints, 0);  ///< Earned by the moves that a win left over.
    PROPERTY(int, scoreValue, ScoreValue, 0);
    PROPERTY(int, passValue, PassValue, 0);
    PROPERTY(int, coins, Coins, 0);
    PROPERTY(int, hearts, Hearts, 0);
    PROPERTY(int, numberOfMoves, NumberOfMoves, 0);
    PROPERTY(bool, result, Result, false);
    PROPERTY(bool, isGameDone, IsGameDone, false);  ///< While true the board takes no touches.
    PROPERTY(bool, isGameFailed, IsGameFailed, false);
};
