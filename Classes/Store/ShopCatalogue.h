#pragma once

// The rows of "Shop.plist", in display order. A row that could not be sold as it stands is left out with a warning.

#include <array>
#include <string>
#include <vector>

#include "Board/EPowerItemType.h"

struct CoinPackRow {
    int place;  ///< In the file. This, and not the amount, decides which product the row sells.
    std::string amount;
    std::string price;  ///< In dollars, as it is shown.
    bool restores;      ///< The price is 0.
};

struct PowerUpRow {
    std::string countKey;  ///< Of a power-up, or of the hearts.
    int count;
    int price;
};

struct PackageRow {
    static constexpr std::array kContents{EPowerItemHorizontalLineCrush, EPowerItemVerticalLineCrush,
                                          EPowerItemCandySwap, EPowerItemCandyCrush, EPowerItemMegaCrush};

    int place;  ///< In the file.
    std::string name;
    int price;
    std::array<int, kContents.size()> counts;
};

namespace shopCatalogue {

/// Without the file's last entry, which only closes the list.
std::vector<CoinPackRow> coinPacks();
std::vector<PowerUpRow> powerUps();
std::vector<PackageRow> packages();

}  // namespace shopCatalogue
