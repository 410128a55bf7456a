#pragma once

#include <string>
#include <vector>

#include "Board/BoardTypes.h"
#include "Engine/core/Property.h"
#include "Engine/render/Sprite.h"

/// One thing standing in a cell, or lying on it: a candy, a special piece, an obstacle, a collectible, an enemy or a
/// rocket. Outside the board it serves as a target's icon: `CCCandy(type).getSpriteName()`.
class CCCandy : public engine::Ref {
public:
    static constexpr int kBaseScore = 15;

    /// Sets the type alone, none of the flags that go with it on the board.
    explicit CCCandy(ECandyType type = ECandyNone) : candyType(type) {}

    /// The picture file that shows the piece as it is now.
    std::string getSpriteName() const;
    /// The picture of a selected candy of one of the six colours.
    std::string highlightedSpriteName() const;
    /// Plays the bomb's frames on the sprite, forever.
    void runBombAnimation();

    PROPERTY(int, row, Row);
    PROPERTY(int, column, Column);
    PROPERTY(int, oldRow, OldRow);  ///< With `oldColumn`, where it came from in the last reshuffle.
    PROPERTY(int, oldColumn, OldColumn);
    PROPERTY(ECandyType, candyType, CandyType);
    PROPERTY(int, score, Score, kBaseScore);
    PROPERTY(bool, isComboCandy, IsComboCandy);  ///< Clears the line that `direction` names.
    PROPERTY(EComboType, direction, Direction);
    PROPERTY(ERocketDirection, rocketDirection, RocketDirection);
    PROPERTY(bool, isSpecialComboCandy, IsSpecialComboCandy);  ///< Clears the block around it.
    PROPERTY(bool, isBombCandy, IsBombCandy);
    PROPERTY(bool, isWaferCookie, IsWaferCookie);
    PROPERTY(bool, isBlockerCookie, IsBlockerCookie);
    PROPERTY(bool, isJellyCookie, IsJellyCookie);
    PROPERTY(bool, isColoredJellyCookie, IsColoredJellyCookie);
    PROPERTY(ECandyColor, candyColor, CandyColor);
    /// Just made special, so it survives the current removal. Never set on a piece that has left the board.
    PROPERTY(bool, shouldUpgarde, ShouldUpgarde);
    PROPERTY(bool, collectibleCandy, CollectibleCandy);
    PROPERTY(bool, isEnemyMouse, IsEnemyMouse);
    PROPERTY(bool, isEnemyGingerBread, IsEnemyGingerBread);
    PROPERTY(bool, isEnemyMonster, IsEnemyMonster);
    PROPERTY(bool, isMovingEnemy, IsMovingEnemy);
    PROPERTY(bool, isRocket, IsRocket);
    PROPERTY(bool, isRocketActive, IsRocketActive);
    PROPERTY(ECollectibleItem, collectibleType, CollectibleType);
    PROPERTY(bool, isEaten, IsEaten);
    PROPERTY(bool, isFirtMovePassed, IsFirtMovePassed);  ///< An enemy with this flag keeps still.
    PROPERTY(bool, isCombiningAnimation, IsCombiningAnimation);

    bool isRecentlySwapped = false;   ///< It took part in this turn's swap.
    bool isUpgradedThisTurn = false;  ///< It became special in this turn.
    /// Set by the board layer, whose scene graph keeps the sprite. Null on a board that no screen shows.
    engine::WeakPtr<engine::Sprite> sprite;
};

/// Pieces in a fixed order. The list keeps them, also after they have left the board.
using CandyList = std::vector<engine::RefPtr<CCCandy>>;
/// The pieces that moved or arrived, a list to a column.
using CandyColumns = std::vector<CandyList>;
