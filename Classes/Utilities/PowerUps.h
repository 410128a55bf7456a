#pragma once

#include <array>
#include <string_view>

#include "Board/EPowerItemType.h"
#include "Utilities/Keys.h"
#include "Utilities/ResourceNames.h"

/// What every screen needs to know of a power-up.
struct PowerUp {
    EPowerItemType type;
    const char* countKey;     ///< How many the player holds.
    const char* unlockedKey;  ///< True once it has been introduced.
    const char* icon;
    int unlocksAbove;  ///< It unlocks when the highest level passes this.
};

/// In the order of their panels under the board.
inline constexpr std::array kPowerUps{
    PowerUp{EPowerItemHorizontalLineCrush, keys::kRowClears, "InitialPowerUpHorizontal", res::kClearRow, 4},
    PowerUp{EPowerItemCandyCrush, keys::kCrushes, "InitialPowerUpCandyCrush", res::kBreakCookie, 15},
    PowerUp{EPowerItemCandySwap, keys::kSwaps, "InitialPowerUpCandySwap", res::kSwitchCookie, 10},
    PowerUp{EPowerItemVerticalLineCrush, keys::kColumnClears, "InitialPowerUpVerticalLineCrush", res::kClearCol, 7},
    PowerUp{EPowerItemMegaCrush, keys::kMegaCrushes, "InitialPowerUpMegaCrush", res::kBoostBoom, 20},
};

/// Null for a value that is no power-up.
constexpr const PowerUp* findPowerUp(EPowerItemType type) {
    for (const PowerUp& powerUp : kPowerUps) {
        if (powerUp.type == type) return &powerUp;
    }
    return nullptr;
}

/// Null for a key that counts no power-up.
constexpr const PowerUp* findPowerUp(std::string_view countKey) {
    for (const PowerUp& powerUp : kPowerUps) {
        if (powerUp.countKey == countKey) return &powerUp;
    }
    return nullptr;
}
