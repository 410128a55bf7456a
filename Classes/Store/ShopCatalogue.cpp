/*
 * Reads the three lists of the shop table into typed rows. Each public function hands readRows one
 * parser, which turns a single entry into a row or returns nullopt to have it left out. A row's
 * place is the one passed to the parser, so it stays the same when others are dropped.
 */
#include "Store/ShopCatalogue.h"

#include "Utilities/PowerUps.h"
#include "Utilities/TableFile.h"

using namespace engine;
using namespace tableFile;

namespace {

std::optional<CoinPackRow> parseCoinPack(const Value& entry, int place) {
    const auto price = amountOf<double>(entry["Price"]);
    // Tests whether there is a price, not its amount: 0 is valid and marks the row that restores.
    if (!price || entry["Text"].isNull()) return std::nullopt;
    return CoinPackRow{place, entry["Text"].asString(), entry["Price"].asString(), *price == 0};
}

std::optional<PowerUpRow> parsePowerUp(const Value& entry, int /*place*/) {
    const std::string key = entry["Power"].asString();
    const auto count = amountOf<int>(entry["Count"]);
    const auto price = amountOf<int>(entry["Price"]);
    // Mega crushes are a known power-up, but they are sold only within packages.
    const bool soldSingly = key == keys::kHearts || (findPowerUp(key) && key != keys::kMegaCrushes);
    if (!soldSingly || !count || !price) return std::nullopt;
    return PowerUpRow{key, *count, *price};
}

std::optional<PackageRow> parsePackage(const Value& entry, int place) {
    const auto price = amountOf<int>(entry["Price"]);
    if (!price || entry["Power"].isNull() || !entry["Items"].isMap()) return std::nullopt;

    PackageRow row{place, entry["Power"].asString(), *price, {}};
    for (std::size_t i = 0; i < row.counts.size(); ++i) {
        // The result is used without a null test, so every type in kContents must be one that
        // findPowerUp knows.
        const Value& item = entry["Items"][findPowerUp(PackageRow::kContents[i])->countKey];
        // An item that is not listed counts as 0, while one with an unreadable amount rejects the
        // whole package.
        const auto count = item.isNull() ? 0 : amountOf<int>(item);
        if (!count) return std::nullopt;
        row.counts[i] = *count;
    }
    return row;
}

}  // namespace

namespace shopCatalogue {

std::vector<CoinPackRow> coinPacks() {
    return readRows(res::kShopTable, "Coins", parseCoinPack, 1);
}

std::vector<PowerUpRow> powerUps() {
    return readRows(res::kShopTable, "PowerUps", parsePowerUp);
}

std::vector<PackageRow> packages() {
    return readRows(res::kShopTable, "Packages", parsePackage);
}

}  // namespace shopCatalogue
