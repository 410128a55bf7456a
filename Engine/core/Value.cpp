/*
 * Reads one variant as a number, flag, text or container. Numeric reads go through asDouble, and
 * asFloat and asInt then clamp its result to their range. Container reads return references,
 * either into the value itself or to a shared empty container when it holds another type. The log
 * text is built recursively on top of these reads.
 */
#include "Engine/core/Value.h"

#include <fmt/core.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <limits>

namespace engine {
namespace {

/// The number that a text starts with, whatever the locale; 0 when it starts with none.
double leadingNumber(std::string_view text) {
    // from_chars accepts neither leading blanks nor a plus sign. A text of nothing else gives
    // npos, which min turns into the whole length.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n+"), text.size()));
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const std::string_view read(text.data(), end);
    // Overflow and underflow report the same error and leave number at 0. A minus after the first
    // character marks a negative exponent: "-1e999" becomes the lowest double, "1e-999" stays 0.
    if (error == std::errc::result_out_of_range && read.find('-', 1) == read.npos) {
        return std::numeric_limits<double>::max() * (read.starts_with('-') ? -1 : 1);
    }
    // from_chars also parses "inf" and "nan", which count as 0 here.
    return std::isfinite(number) ? number : 0;
}

template <typename Container>
const Container& heldOrEmpty(const auto& data) {
    static const Container kEmpty;
    const auto* held = std::get_if<Container>(&data);
    return held ? *held : kEmpty;
}

std::string describe(const Value& value, const std::string& indent) {
    const std::string inner = indent + "  ";
    std::string lines;
    const auto addEntries = [&](const auto& map) {
        for (const auto& [key, item] : map) lines += fmt::format("{}{}: {}\n", inner, key, describe(item, inner));
    };
    switch (value.type()) {
        case Value::Type::None: return "null";
        case Value::Type::Vector:
            for (const Value& item : value.asVector()) lines += inner + describe(item, inner) + "\n";
            return "[\n" + lines + indent + "]";
        case Value::Type::Map: addEntries(value.asMap()); break;
        case Value::Type::IntMap: addEntries(value.asIntMap()); break;
        default: return value.asString();
    }
    return "{\n" + lines + indent + "}";
}

}  // namespace

double Value::asDouble() const {
    return std::visit(
        []<typename Held>(const Held& held) -> double {
            if constexpr (std::is_arithmetic_v<Held>) return held;
            if constexpr (std::is_same_v<Held, std::string>) return leadingNumber(held);
            return 0;
        },
        data_);
}

float Value::asFloat() const {
    constexpr double kLargest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(asDouble(), -kLargest, kLargest));
}

int Value::asInt() const {
    const double number = asDouble();
    // NaN passes through clamp, and casting it to int is undefined, so it is caught first. 3e9
    // gives 2147483647, -2.7 gives -2.
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX));
}

bool Value::asBool() const {
    // Texts are compared literally, not as numbers: "0.0" is true although asDouble reads it as 0.
    if (const auto* text = std::get_if<std::string>(&data_)) return !text->empty() && *text != "0" && *text != "false";
    return asDouble() != 0;
}

std::string Value::asString() const {
    return std::visit(
        []<typename Held>(const Held& held) -> std::string {
            if constexpr (std::is_same_v<Held, std::string>) return held;
            // A flag becomes "true" or "false", a byte its decimal number.
            if constexpr (std::is_arithmetic_v<Held>) return fmt::format("{}", held);
            return {};
        },
        data_);
}

const ValueVector& Value::asVector() const {
    return heldOrEmpty<ValueVector>(data_);
}

const ValueMap& Value::asMap() const {
    return heldOrEmpty<ValueMap>(data_);
}

const ValueIntMap& Value::asIntMap() const {
    return heldOrEmpty<ValueIntMap>(data_);
}

std::string Value::description() const {
    return describe(*this, "");
}

bool Value::operator==(const Value& other) const {
    // The held types must match too: the int 1 differs from the double 1.0.
    return data_ == other.data_;
}

}  // namespace engine
