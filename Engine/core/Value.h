#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Engine/core/Containers.h"

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = OrderedMap<std::string, Value>;
using ValueIntMap = OrderedMap<int, Value>;

/// What property lists, JSON and the store are made of: a scalar, a text, an array or a dictionary.
/// Reading never fails. Scalars convert into each other (the text "12" reads as 12); anything else reads as empty.
class Value {
public:
    enum class Type { None, Byte, Integer, Float, Double, Boolean, String, Vector, Map, IntMap };

    Value() = default;
    Value(std::uint8_t number) : data_(number) {}
    Value(int number) : data_(number) {}
    Value(float number) : data_(number) {}
    Value(double number) : data_(number) {}
    Value(bool flag) : data_(flag) {}
    Value(const char* text) : data_(std::string(text)) {}
    Value(std::string_view text) : data_(std::string(text)) {}
    Value(std::string text) : data_(std::move(text)) {}
    Value(ValueVector items) : data_(std::move(items)) {}
    Value(ValueMap entries) : data_(std::move(entries)) {}
    Value(ValueIntMap entries) : data_(std::move(entries)) {}
    Value(const void*) = delete;  ///< A pointer is no flag.

    Type type() const { return static_cast<Type>(data_.index()); }
    bool isNull() const { return type() == Type::None; }
    bool isInt() const { return type() == Type::Integer; }
    bool isBool() const { return type() == Type::Boolean; }
    bool isString() const { return type() == Type::String; }
    bool isVector() const { return type() == Type::Vector; }
    bool isMap() const { return type() == Type::Map; }

    /// Drops a fraction; a number beyond the range reads as the nearest int.
    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    /// A text is true unless it is empty, "0" or "false".
    bool asBool() const;
    std::string asString() const;
    const ValueVector& asVector() const;
    const ValueMap& asMap() const;
    const ValueIntMap& asIntMap() const;

    /// The container to change in place, or null when the value is something else.
    ValueVector* ifVector() { return std::get_if<ValueVector>(&data_); }
    ValueMap* ifMap() { return std::get_if<ValueMap>(&data_); }

    /// A dictionary's entry; none when there is no such entry or this is no dictionary.
    const Value& operator[](std::string_view key) const { return asMap().get(key); }

    /// Indented text for logs.
    std::string description() const;

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, std::uint8_t, int, float, double, bool, std::string, ValueVector, ValueMap,
                 ValueIntMap>
        data_;
};

}  // namespace engine
