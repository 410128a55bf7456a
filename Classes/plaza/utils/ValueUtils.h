#pragma once

// Reading and writing a tree of values by a path of keys, such as "__profiles__/42/name".
// Nothing here fails: a miss reads as the null value, and a path that leads through anything but maps is reported.

#include <string>
#include <string_view>
#include <vector>

#include "Engine/core/Value.h"

namespace plaza::utils {

class ValueGetter {
public:
    /// What every miss refers to.
    static const engine::Value NonConstNull;

    static const engine::Value& get(const engine::Value& root, std::string_view path);
    /// No keys at all give the root itself.
    static const engine::Value& get(const engine::Value& root, const std::vector<std::string>& keys);

    static bool getBool(const engine::Value& root, std::string_view path) { return get(root, path).asBool(); }
    static int getInt(const engine::Value& root, std::string_view path) { return get(root, path).asInt(); }
    static long getLong(const engine::Value& root, std::string_view path);
    static float getFloat(const engine::Value& root, std::string_view path) { return get(root, path).asFloat(); }
    static double getDouble(const engine::Value& root, std::string_view path) { return get(root, path).asDouble(); }
    static std::string getString(const engine::Value& root, std::string_view path) {
        return get(root, path).asString();
    }
};

class ValueSetter {
public:
    /// Makes the maps on the way that are missing, and replaces whatever the last key held. Takes ints, flags and
    /// texts as they are.
    static void set(engine::Value& root, std::string_view path, engine::Value value);
    // These three are stored as decimal text.
    static void set(engine::Value& root, std::string_view path, long number);
    static void set(engine::Value& root, std::string_view path, float number);
    static void set(engine::Value& root, std::string_view path, double number);
    // Spelt out so that neither is taken for one of those.
    static void set(engine::Value& root, std::string_view path, int number) { set(root, path, engine::Value(number)); }
    static void set(engine::Value& root, std::string_view path, bool flag) { set(root, path, engine::Value(flag)); }
    static void set(engine::Value& root, std::string_view path, const char* text) {
        set(root, path, engine::Value(text));
    }

    /// Removes the entry with everything below it.
    static void clear(engine::Value& root, std::string_view path);
};

/// The same operations as members, for the classes that are one such tree.
class ValueTree {
public:
    const engine::Value& get(std::string_view path) const { return ValueGetter::get(value_, path); }
    bool getBool(std::string_view path) const { return ValueGetter::getBool(value_, path); }
    int getInt(std::string_view path) const { return ValueGetter::getInt(value_, path); }
    long getLong(std::string_view path) const { return ValueGetter::getLong(value_, path); }
    float getFloat(std::string_view path) const { return ValueGetter::getFloat(value_, path); }
    double getDouble(std::string_view path) const { return ValueGetter::getDouble(value_, path); }
    std::string getString(std::string_view path) const { return ValueGetter::getString(value_, path); }

    template <typename T>
    void set(std::string_view path, T value) {
        ValueSetter::set(value_, path, std::move(value));
    }
    void clear(std::string_view path) { ValueSetter::clear(value_, path); }

protected:
    engine::Value value_{engine::ValueMap{}};
};

}  // namespace plaza::utils
