/*
 * Turns JSON text into engine values and back through rapidjson's events. On the way in, a reader
 * or a ready rapidjson value sends events to a converter, which keeps a stack of the containers
 * still open and hands each finished value to the one on top. On the way out, a visitor walks the
 * tree recursively and feeds a writer. Only containers are accepted as the root of a text, in both
 * directions.
 */
#include "plaza/utils/JsonUtils.h"

#include <rapidjson/document.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <climits>
#include <cmath>

#include "Engine/core/Log.h"
#include "plaza/utils/StringUtils.h"

using namespace engine;

namespace plaza::utils {
namespace {

/// Builds one value from rapidjson's events. A member's name arrives as a `String` before its value.
class JsonValueConverter : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, JsonValueConverter> {
public:
    bool Null() { return value({}); }
    bool Bool(bool flag) { return value(flag); }
    bool Int(int number) { return value(number); }
    // The reader reports integers without a minus sign as unsigned. So 5 comes through here and
    // becomes an int, while 3000000000 is above INT_MAX and becomes the text "3000000000".
    bool Uint(unsigned number) { return number <= INT_MAX ? Int(static_cast<int>(number)) : Uint64(number); }
    bool Int64(std::int64_t number) { return value(std::to_string(number)); }
    bool Uint64(std::uint64_t number) { return value(std::to_string(number)); }
    bool Double(double number) { return value(number); }
    bool String(const char* text, rapidjson::SizeType length, bool /*copy*/) {
        return value(std::string(text, length));
    }
    bool StartObject() { return open(ValueMap()); }
    bool EndObject(rapidjson::SizeType /*members*/) { return close(); }
    bool StartArray() { return open(ValueVector()); }
    bool EndArray(rapidjson::SizeType /*elements*/) { return close(); }

    // Moves the root out, so a converter gives its result only once.
    Value getValue() { return std::move(root_); }

private:
    /// Parsing, copying and destroying a value all recurse, so the depth has to stay well within the stack.
    static constexpr std::size_t kDeepest = 256;

    struct StackItem {
        Value value;      ///< The container being filled.
        std::string key;  ///< The name that waits for its value.
        int count = 0;    ///< Names and values so far: at an even count a name comes next.
    };

    // Returning false makes rapidjson stop, which is how a 257th level of nesting is refused.
    bool open(Value container) {
        stack_.push_back({.value = std::move(container)});
        return stack_.size() <= kDeepest;
    }

    bool close() {
        // The container has to be off the stack before value() runs; only then is its parent on
        // top, or the stack empty so that it becomes the root.
        Value container = std::move(stack_.back().value);
        stack_.pop_back();
        return value(std::move(container));
    }

    bool value(Value finished) {
        if (stack_.empty()) {
            root_ = std::move(finished);
        } else if (StackItem& top = stack_.back(); ValueVector* items = top.value.ifVector()) {
            // Elements of an array have no names, so the count plays no part here.
            items->push_back(std::move(finished));
        } else if (top.count++ % 2 == 0) {
            // For {"a":1} the name "a" arrives at count 0 and is kept; the 1 arrives at count 1
            // and is stored under it. When a name occurs twice, the later value replaces the
            // earlier one.
            top.key = finished.asString();
        } else {
            (*top.value.ifMap())[top.key] = std::move(finished);
        }
        return true;
    }

    std::vector<StackItem> stack_;
    Value root_;
};

class ValueJsonStringVisitor {
public:
    std::string text() const { return {buffer_.GetString(), buffer_.GetSize()}; }

    void visit(const Value& value) {
        switch (value.type()) {
            case Value::Type::None: writer_.Null(); break;
            case Value::Type::Byte:
            case Value::Type::Integer: writer_.Int(value.asInt()); break;
            case Value::Type::Float:
            case Value::Type::Double: visitFraction(value); break;
            case Value::Type::Boolean: writer_.Bool(value.asBool()); break;
            case Value::Type::String: visitText(value.asString()); break;
            case Value::Type::Vector: visit(value.asVector()); break;
            case Value::Type::Map: visitMap(value.asMap()); break;
            case Value::Type::IntMap: visitMap(value.asIntMap()); break;
        }
    }

    void visit(const ValueVector& items) {
        writer_.StartArray();
        for (const Value& item : items) visit(item);
        writer_.EndArray();
    }

    // Names in JSON are strings, so the int key 7 is written as "7". Read back, it is a text key
    // in an ordinary map.
    template <typename Key>
    void visitMap(const OrderedMap<Key, Value>& entries) {
        writer_.StartObject();
        for (const auto& [key, item] : entries) {
            visitText(Value(key).asString());
            visit(item);
        }
        writer_.EndObject();
    }

private:
    void visitText(const std::string& text) {
        writer_.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    }

    void visitFraction(const Value& number) {
        // JSON has no notation for infinity or NaN, and the raw digits below would put fmt's "inf"
        // or "nan" into the text.
        if (!std::isfinite(number.asDouble())) return visit(Value());
        const std::string digits = number.type() == Value::Type::Float ? StringUtils::toString(number.asFloat())
                                                                       : StringUtils::toString(number.asDouble());
        // Written raw to keep the digits as formatted: a float of 0.5 goes out as 0.5000000, and
        // its point makes it read back as a double.
        writer_.RawValue(digits.data(), digits.size(), rapidjson::kNumberType);
    }

    rapidjson::StringBuffer buffer_;
    rapidjson::Writer<rapidjson::StringBuffer> writer_{buffer_};
};

bool isContainer(const Value& value) {
    return value.isMap() || value.isVector() || value.type() == Value::Type::IntMap;
}

}  // namespace

Value JsonUtils::parse(std::string_view text, bool* ok) {
    // The stream is bounded by the size, so the view needs no zero byte at its end.
    rapidjson::MemoryStream stream(text.data(), text.size());
    JsonValueConverter converter;
    // The reader takes a zero byte for the end of the text, hence the look at how far it came.
    const bool wellFormed = !rapidjson::Reader().Parse(stream, converter).IsError() && stream.Tell() == text.size();
    Value root = converter.getValue();
    // A lone 42 or "text" is well-formed JSON, yet fails here because the root must be a
    // container.
    const bool parsed = wellFormed && isContainer(root);
    if (ok) *ok = parsed;
    return parsed ? std::move(root) : Value();
}

// After a failure the root is null and not a map, so `out` keeps what it held.
bool JsonUtils::parse(std::string_view text, ValueMap& out) {
    bool ok = false;
    Value root = parse(text, &ok);
    if (ValueMap* entries = root.ifMap()) out = std::move(*entries);
    return ok;
}

Value JsonUtils::json2Value(const rapidjson::Value& value) {
    JsonValueConverter converter;
    // Beyond the depth limit the events stop before a root is set, and the result is the null
    // value. Unlike in parse, a scalar is accepted here.
    value.Accept(converter);
    return converter.getValue();
}

std::string JsonUtils::toJsonString(const ValueMap& map) {
    return toJsonString(Value(map));
}

std::string JsonUtils::toJsonString(const ValueVector& vector) {
    return toJsonString(Value(vector));
}

std::string JsonUtils::toJsonString(const Value& value) {
    check(isContainer(value), "Only map and vector are valid");
    ValueJsonStringVisitor visitor;
    visitor.visit(value);
    return visitor.text();
}

}  // namespace plaza::utils
