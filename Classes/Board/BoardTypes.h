#pragma once

// The board's size and its enumerations. Level files hold the numbers of `ECandyType`: never renumber them.

#include "Board/EPowerItemType.h"
#include "Engine/core/Containers.h"

/// Columns, and rows, of the board. Column 0 is at the left, row 0 at the bottom.
inline constexpr int kBoardSize = 9;
inline constexpr int kLastLine = kBoardSize - 1;
inline constexpr int kColorCount = 6;

constexpr bool isOnBoard(int column, int row) {
    return column >= 0 && column < kBoardSize && row >= 0 && row < kBoardSize;
}

/// The kind of a piece. Combos, special combos and bombs keep the colour that they were made from.
enum ECandyType : int {
    ECandyNone = 0,
    ECandyYellow = 1,
    ECandyRed = 2,
    ECandyGreen = 3,
    ECandyPurple = 4,
    ECandyOrange = 5,
    ECandyBlue = 6,
    ECandyWaferCookie = 7,
    ECandyBlockerCookie = 8,
    ECandyJellyCookie = 9,
    ECandyColoredJellyCookie = 10,
    ECandyCupcake = 11,
    ECandyPastry = 12,
    ECandyIcecream = 13,
    ECandyEnemyMouse = 14,
    ECandyEnemyGingerBread = 15,
    ECandyEnemyMonster = 16,
    ECandyRocket = 17,
};

constexpr bool isColorType(ECandyType type) {
    return type >= ECandyYellow && type <= ECandyBlue;
}
/// Plain or coloured.
constexpr bool isJellyType(ECandyType type) {
    return type == ECandyJellyCookie || type == ECandyColoredJellyCookie;
}
constexpr bool isCollectibleType(ECandyType type) {
    return type >= ECandyCupcake && type <= ECandyIcecream;
}
constexpr bool isEnemyType(ECandyType type) {
    return type >= ECandyEnemyMouse && type <= ECandyEnemyMonster;
}

/// How many pieces of each kind are still to be collected, in the order of the level file.
using CandyTargets = engine::OrderedMap<ECandyType, int>;

/// The colour of a coloured jelly: that of the `ECandyType` with the same number.
enum ECandyColor : int {
    ECandyColorNone = 0,
    ECandyColorYellow = 1,
    ECandyColorRed = 2,
    ECandyColorGreen = 3,
    ECandyColorPurple = 4,
    ECandyColorOrange = 5,
    ECandyColorBlue = 6,
};

/// What a special piece does when it goes off. The first two are also the directions of a combo piece.
enum EComboType : int {
    EComboHorizontal = 0,  ///< Clears its row.
    EComboVertical = 1,    ///< Clears its column.
    EComboSpecial = 2,     ///< Clears the 3-by-3 block around it.
    EComboBomb = 3,        ///< Clears up to three lines.
};

enum EChainType : int {
    EChainHorizontal = 0,
    EChainVertical = 1,
    EChainSquare = 2,
};

/// A lesson that is taught on the board.
enum EMatchType : int {
    EMatchNone = 0,
    EMatchThree = 1,
    EMatchFour = 2,
    EMatchCombo = 3,
    EMatchCross = 4,  ///< The diagonal swap.
    EMatchSquare = 5,
    EMatchT = 6,
    EMatchTarget = 7,
    EMatchRocket = 8,
};

enum ECollectibleItem : int {
    ECollectibleCupcake = 0,
    ECollectiblePastry = 1,
    ECollectibleIcecream = 2,
};

/// The way that a fired rocket travels, in the order in which it turns.
enum ERocketDirection : int {
    ERocketUp = 0,
    ERocketRight = 1,
    ERocketDown = 2,
    ERocketLeft = 3,
};
