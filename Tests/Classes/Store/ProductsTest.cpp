/*
 * Checks what a purchase adds to the stored balances, and which rows of the shop table are offered
 * for sale. Each test has its own sandbox, so balances start out unset and the table is the one
 * the test writes.
 */
#include <gmock/gmock.h>

#include <climits>

#include "Engine/Engine.h"
#include "Store/CCShopDelegate.h"
#include "Store/ShopCatalogue.h"
#include "Tests/Support/Sandbox.h"
#include "Utilities/Keys.h"

using namespace engine;
using testing::ElementsAre;

TEST(Delivery, AFirstGrantStartsFromTheFallbacksAndNoBalanceWrapsAround) {
    Sandbox sandbox;
    // One below the largest int, so the pack has to stop at the limit instead of overflowing.
    store::set(keys::kCoins, INT_MAX - 1);
    CCShopDelegate::onPurchaseSuccess("pointscoins250000");
    EXPECT_EQ(store::getInt(keys::kCoins), INT_MAX);
    EXPECT_EQ(store::getInt(keys::kHearts), 10);
    EXPECT_EQ(store::getInt(keys::kSwaps), 2);
    // A balance that the purchase does not touch stays unset and is not filled with a fallback.
    EXPECT_TRUE(store::get(keys::kMegaCrushes).isNull());
}

TEST(Delivery, AnUnknownIdOfAnyLengthGrantsNothingButCountsAndEndsTheAdvertisements) {
    Sandbox sandbox;
    // The second id would do harm if it were ever used as a format string, and the third is far
    // longer than a real one.
    for (const std::string& id : {std::string(), std::string("%s%n{}"), std::string(100'000, 'x')}) {
        CCShopDelegate::onPurchaseSuccess(id.c_str());
    }
    EXPECT_TRUE(store::get(keys::kCoins).isNull());
    EXPECT_EQ(store::getInt("KeyOfInAppPurchaseShopCoinsCount"), 3);
    // The fallback is true, so false can only come from a stored value.
    EXPECT_FALSE(store::getBool(keys::kAdsOn, true));
}

TEST(ShopCatalogue, RowsThatCannotBeSoldAreLeftOutAndTheOthersKeepTheirPlace) {
    Sandbox sandbox;
    const auto coins = [](Value price) { return ValueMap{{"Text", "5000"}, {"Price", price}}; };
    const auto power = [](Value key, Value count, Value price) {
        return ValueMap{{"Power", key}, {"Count", count}, {"Price", price}};
    };
    const auto package = [](Value price, Value swaps) {
        return ValueMap{{"Power", "Pack"}, {"Price", price}, {"Items", ValueMap{{keys::kSwaps, swaps}}}};
    };
    const ValueMap table{
        {"Coins", ValueVector{coins({}), coins("-1"), coins("0.99"), coins("0"), coins("9.99")}},
        {"PowerUps", ValueVector{power(keys::kCoins, 9, 1), power(keys::kSwaps, 1, -5), power(keys::kSwaps, {}, 5),
                                 power(keys::kSwaps, 1, "cheap"), "no row", power(keys::kHearts, 2, 7)}},
        {"Packages", ValueVector{package(-1, 1), package({}, 1), package(5, -1), package(5, 3)}},
    };
    // The table has to be in the sandbox before the catalogue is read.
    ASSERT_TRUE(plist::write(sandbox.path() / "Shop.plist", table));

    // The first field is the row's place in the table, counted with the rows left out: 0.99 stays
    // number 2. A price of "0" is valid and sets the last field, whereas a missing or negative one
    // drops the row.
    EXPECT_THAT(shopCatalogue::coinPacks(),
                ElementsAre(testing::FieldsAre(2, "5000", "0.99", false), testing::FieldsAre(3, "5000", "0", true)));
    // The five rows before it fail on a key that is no power-up, a negative price, a missing
    // count, a price in words and an entry that is no map.
    EXPECT_THAT(shopCatalogue::powerUps(), ElementsAre(testing::FieldsAre(keys::kHearts, 2, 7)));
    // Items the package does not name count as 0, but a negative count drops the whole package.
    EXPECT_THAT(shopCatalogue::packages(), ElementsAre(testing::FieldsAre(3, "Pack", 5, ElementsAre(0, 0, 3, 0, 0))));
}
