#pragma once

#include <string>

#include "Engine/core/Ref.h"
#include "plaza/utils/ValueUtils.h"

namespace plaza::data {

/// A tree of values, with a map at its root, that belongs to a property-list file.
/// Changes stay in memory until the owner calls `save`.
class Data : public engine::Ref, public utils::ValueTree {
public:
    Data() = default;
    /// Empty when the file cannot be read.
    explicit Data(std::string path);
    explicit Data(engine::ValueMap map);
    /// The file's content or, while there is no such file, the map.
    Data(engine::ValueMap map, std::string path);

    /// False when the file could not be written; it is then as it was before.
    bool save() const { return save(path_); }
    /// Writes a copy; the store stays with its own file.
    bool save(const std::string& path) const;

    /// To standard output, for debugging.
    void print() const;

private:
    std::string path_;
};

/// Puts a path together part by part.
class PathBuilder : public engine::Ref {
public:
    static PathBuilder* create(std::string path) { return engine::make<PathBuilder>(std::move(path)); }
    explicit PathBuilder(std::string path) : path_(std::move(path)) {}

    PathBuilder* append(std::string_view part);
    PathBuilder* setSeprator(std::string separator);
    const std::string& build() const { return path_; }

private:
    std::string path_;
    std::string separator_ = "/";
};

}  // namespace plaza::data
