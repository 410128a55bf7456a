#include "Store/ShopCatalogue.h"

#include <charconv>
#include <optional>

#include "Engine/core/Log.h"
#include "Engine/storage/PropertyList.h"
#include "Utilities/PowerUps.h"

using namespace engine;

namespace {

/// Nothing unless the whole value is a number, and not a negative one. A mistyped price must not read as free.
template <typename Number>
std::optional<Number> amountOf(const Value& value) {
    const std::string text = value.asString();
    const char* end = text.data() + text.size();
    Number number{};
    const auto result = std::from_chars(text.data(), end, number);
    if (result.ec != std::errc() || result.ptr != end || !(number >= 0)) return std::nullopt;
    return number;
}

std::optional<CoinPackRow> parseCoinPack(const Value& entry, int place) {
    const auto price = amountOf<double>(entry["Price"]);
    if (!price || entry["Text"].isNull()) return std::nullopt;
    return CoinPackRow{place, entry["Text"].asString(), entry["Price"].asString(), *price == 0};
}

std::optional<PowerUpRow> parsePowerUp(const Value& entry, int /*place*/) {
    const std::string key = entry["Power"].asString();
    const auto count = amountOf<int>(entry["Count"]);
    const auto price = amountOf<int>(entry["Price"]);
    const bool soldSingly = key == keys::kHearts || (findPowerUp(key) && key != keys::kMegaCrushes);
    if (!soldSingly || !count || !price) return std::nullopt;
    return PowerUpRow{key, *count, *price};
}

std::optional<PackageRow> parsePackage(const Value& entry, int place) {
    const auto price = amountOf<int>(entry["Price"]);
    if (!price || entry["Power"].isNull() || !entry["Items"].isMap()) return std::nullopt;

    PackageRow row{place, entry["Power"].asString(), *price, {}};
    for (std::size_t i = 0; i < row.counts.size(); ++i) {
        const Value& item = entry["Items"][findPowerUp(PackageRow::kContents[i])->countKey];
        const auto count = item.isNull() ? 0 : amountOf<int>(item);
        if (!count) return std::nullopt;
        row.counts[i] = *count;
    }
    return row;
}

template <typename Row>
std::vector<Row> readRows(const char* list, std::optional<Row> (*parse)(const Value&, int), int unshown = 0) {
    const ValueVector entries = plist::read(res::kShopTable)[list].asVector();
    if (entries.empty()) warn("{} is missing or lists no {}", res::kShopTable, list);

    std::vector<Row> rows;
    for (int place = 0; place < std::ssize(entries) - unshown; ++place) {
        if (auto row = parse(entries[place], place)) {
            rows.push_back(std::move(*row));
        } else {
            warn("{}: row {} of {} is malformed and is not sold", res::kShopTable, place, list);
        }
    }
    return rows;
}

}  // namespace

namespace shopCatalogue {

std::vector<CoinPackRow> coinPacks() {
    return readRows("Coins", parseCoinPack, 1);
}

std::vector<PowerUpRow> powerUps() {
    return readRows("PowerUps", parsePowerUp);
}

std::vector<PackageRow> packages() {
    return readRows("Packages", parsePackage);
}

}  // namespace shopCatalogue
