#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <string_view>

#include "Engine/core/Value.h"

namespace plaza::utils {

/// JSON text to engine values and back. A number with a fraction or an exponent reads as a double, and an integer
/// too large for an int as its decimal text, so that long ids keep every digit.
class JsonUtils {
public:
    /// None, and `ok` false, when the text is malformed, nested absurdly deep, or neither an object nor an array.
    static engine::Value parse(std::string_view text, bool* ok = nullptr);
    /// An object replaces the content of `out`; an array parses, but leaves it alone.
    static bool parse(std::string_view text, engine::ValueMap& out);
    static engine::Value json2Value(const rapidjson::Value& value);

    // Without white space. A number that is not finite is written as null.
    static std::string toJsonString(const engine::ValueMap& map);
    static std::string toJsonString(const engine::ValueVector& vector);
    static std::string toJsonString(const engine::Value& value);
};

}  // namespace plaza::utils
