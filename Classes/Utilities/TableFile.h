#pragma once

// Reading the game's tables: property lists that hold named arrays of rows.

#include <charconv>
#include <optional>
#include <vector>

#include "Engine/core/Log.h"
#include "Engine/storage/PropertyList.h"

namespace tableFile {

/// Nothing unless the whole value is a number, and not a negative one. A mistyped price must not read as free.
template <typename Number = int>
std::optional<Number> amountOf(const engine::Value& value) {
    const std::string text = value.asString();
    const char* end = text.data() + text.size();
    Number number{};
    const auto result = std::from_chars(text.data(), end, number);
    if (result.ec != std::errc() || result.ptr != end || !(number >= 0)) return std::nullopt;
    return number;
}

/// The rows of one array, less its last `unshown` entries. A row that `parse` refuses is left out with a warning.
template <typename Row>
std::vector<Row> readRows(const char* file, const char* list,
                          std::optional<Row> (*parse)(const engine::Value& entry, int place), int unshown = 0) {
    const engine::ValueVector entries = engine::plist::read(file)[list].asVector();
    if (entries.empty()) engine::warn("{} is missing or lists no {}", file, list);

    std::vector<Row> rows;
    for (int place = 0; place < std::ssize(entries) - unshown; ++place) {
        if (auto row = parse(entries[place], place)) {
            rows.push_back(std::move(*row));
        } else {
            engine::warn("{}: row {} of {} is malformed and is left out", file, place, list);
        }
    }
    return rows;
}

}  // namespace tableFile
