/*
 * Holds a tree of values loaded from a property list or given as a map, and writes it out on
 * request. A small builder joins path parts.
 */
#include "plaza/data/Data.h"

#include <fmt/core.h>

#include "Engine/storage/Files.h"
#include "Engine/storage/PropertyList.h"

using namespace engine;

namespace plaza::data {

Data::Data(std::string path) : Data({}, std::move(path)) {}

Data::Data(ValueMap map) {
    value_ = std::move(map);
}

Data::Data(ValueMap map, std::string path) : path_(std::move(path)) {
    // An existing file takes precedence; the map is used only when there is none.
    value_ = files::exists(path_) ? plist::read(path_).asMap() : std::move(map);
}

bool Data::save(const std::string& path) const {
    return !path.empty() && plist::write(path, value_);
}

void Data::print() const {
    fmt::print("Data at {}:\n{}\n", path_, value_.description());
}

// The separator goes before the part, so "a" and "b" give "a/b".
PathBuilder* PathBuilder::append(std::string_view part) {
    path_.append(separator_).append(part);
    return this;
}

PathBuilder* PathBuilder::setSeprator(std::string separator) {
    separator_ = std::move(separator);
    return this;
}

}  // namespace plaza::data
