#pragma once

/// The kind of a power-up. Where the value names a reward, none stands for coins.
enum EPowerItemType : int {
    EPowerItemNone = 0,
    EPowerItemHorizontalLineCrush = 1,
    EPowerItemCandyCrush = 2,
    EPowerItemVerticalLineCrush = 3,
    EPowerItemCandySwap = 4,
    EPowerItemMegaCrush = 5,
};
