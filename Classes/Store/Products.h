#pragma once

// What is sold for real money.

#include <string_view>

/// Amounts to be added to what the player owns.
struct Grant {
    int coins = 0;
    int hearts = 0;
    int rowClears = 0;
    int columnClears = 0;
    int swaps = 0;
    int crushes = 0;

    /// Adds all six amounts, provided that one of them is above 0. A power-up count that was never written starts
    /// from `powerUpFallback`.
    void pay(int powerUpFallback) const;
};

struct Product {
    Grant grant;
    // As the analytics service is told them.
    int cents = 0;
    const char* itemType = "CoinPack";
    const char* cartType = "Shop";
};

namespace products {

/// The pack that also lets a level go on after its last move.
inline constexpr char kExtraMoves[] = "bigsale5";

// The remote values that hold the ids of the two promotions' packs.
inline constexpr char kPromoIdKey[] = "promo_level_screen_android_ID";
inline constexpr char kFlashIdKey[] = "promo_mega_android_ID";

/// A fixed product, or else a promotion's pack as it is configured now. Any other id holds nothing and costs nothing.
Product find(std::string_view id);

}  // namespace products
