/*
 * Follows a path of keys through nested maps. Reading returns a reference into the tree itself, or
 * to one shared null value on a miss. Writing adds the missing maps as it goes down, and clearing
 * finds the parent through the getter before it erases.
 */
#include "plaza/utils/ValueUtils.h"

#include <cstdlib>

#include "Engine/core/Log.h"
#include "plaza/utils/StringUtils.h"

using namespace engine;

namespace plaza::utils {
namespace {

std::vector<std::string> keysOf(std::string_view path) {
    return StringUtils::split(path, "/");
}

}  // namespace

const Value ValueGetter::NonConstNull;

const Value& ValueGetter::get(const Value& root, std::string_view path) {
    return get(root, keysOf(path));
}

const Value& ValueGetter::get(const Value& root, const std::vector<std::string>& keys) {
    const Value* current = &root;
    for (const std::string& key : keys) {
        // Reached when "a/b" is read and "a" holds a 5, for example. A key that is merely absent
        // returns null below without a report.
        if (!current->isMap()) {
            log("type = {}", static_cast<int>(current->type()));
            check(false, "Fix me " + key);
            return NonConstNull;
        }
        // An empty path, or a slash that is leading, trailing or doubled, produces an empty key.
        check(!key.empty(), "Fix me - empty key is not allowed");
        current = current->asMap().find(key);
        if (!current) return NonConstNull;
    }
    return *current;
}

long ValueGetter::getLong(const Value& root, std::string_view path) {
    // Longs are stored as decimal text, hence the way through a string; text that does not start
    // with a number gives 0.
    return std::strtol(getString(root, path).c_str(), nullptr, 10);
}

void ValueSetter::set(Value& root, std::string_view path, Value value) {
    ValueMap* map = root.ifMap();
    if (!check(map, "Fix me - data must be a MAP")) return;

    const std::vector<std::string> keys = keysOf(path);
    // Stops before the last key: for "a/b/c" it enters or makes "a" and "b", and "c" is assigned
    // after the loop.
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        if (!map->contains(keys[i])) (*map)[keys[i]] = ValueMap{};
        map = (*map)[keys[i]].ifMap();
        if (!check(map, "Fix me")) return;
    }
    (*map)[keys.back()] = std::move(value);
}

void ValueSetter::set(Value& root, std::string_view path, long number) {
    set(root, path, Value(StringUtils::toString(number)));
}

void ValueSetter::set(Value& root, std::string_view path, float number) {
    set(root, path, Value(StringUtils::toString(number)));
}

void ValueSetter::set(Value& root, std::string_view path, double number) {
    set(root, path, Value(StringUtils::toString(number)));
}

void ValueSetter::clear(Value& root, std::string_view path) {
    std::vector<std::string> keys = keysOf(path);
    const std::string lastKey = std::move(keys.back());
    keys.pop_back();

    // With a single key the list is now empty and the parent is the root. A missing parent is the
    // shared null, which is no map, so the cast below leaves it alone.
    const Value& parent = ValueGetter::get(root, keys);
    if (parent.isMap()) const_cast<Value&>(parent).ifMap()->erase(lastKey);  // A map found here is part of `root`.
}

}  // namespace plaza::utils
