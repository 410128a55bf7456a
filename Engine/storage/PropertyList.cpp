/*
 * Converts between XML property lists and the engine's values by way of libplist's node tree.
 * Reading checks the nesting, lets the library parse the text and walks the tree into values;
 * writing builds a tree, has it turned into text and hands that to the file layer. The tree exists
 * only during a call, and owning pointers release it along with the other memory that the library
 * allocates.
 */
#include "Engine/storage/PropertyList.h"

#include <plist/plist.h>

#include <climits>
#include <cstdlib>
#include <memory>

#include "Engine/storage/Files.h"

namespace engine::plist {
namespace {

/// Both the library and our own walk recurse, so deeper documents are refused before they are parsed.
constexpr int kDeepestNesting = 200;

using Document = std::unique_ptr<void, decltype(&plist_free)>;

// For memory that the library allocates and leaves to its caller to free.
template <typename T>
std::unique_ptr<T, decltype(&std::free)> owned(T* allocated) {
    return {allocated, &std::free};
}

// Scans the tags without parsing: opening arrays and dictionaries count up, closing ones count
// down, and self-closing ones such as "<dict/>" leave the depth alone. 200 levels pass, the 201st
// is refused.
bool isTooDeep(std::string_view text) {
    int depth = 0;
    for (std::size_t at = text.find('<'); at != text.npos; at = text.find('<', at + 1)) {
        const std::string_view tag = text.substr(at + 1, text.find_first_of("<>", at + 1) - at - 1);
        if ((tag.starts_with("array") || tag.starts_with("dict")) && !tag.ends_with('/')) ++depth;
        // A stray closing tag must not push the depth below zero, or it would hide a level that
        // opens later.
        if (depth > 0 && (tag.starts_with("/array") || tag.starts_with("/dict"))) --depth;
        if (depth > kDeepestNesting) return true;
    }
    return false;
}

// Turns the library's getters, which fill in a pointer, into functions that return. The scalar
// starts at zero in case the getter leaves it alone.
template <typename T>
T scalarOf(plist_t node, void (*getter)(plist_t, T*)) {
    T scalar{};
    getter(node, &scalar);
    return scalar;
}

Value toValue(plist_t node, int depth);

Value toInteger(plist_t node) {
    // The library hands over 64 unsigned bits, and the cast restores the sign:
    // 18446744073709551615 becomes -1.
    const auto number = static_cast<std::int64_t>(scalarOf(node, plist_get_uint_val));
    // 3000000000 is above INT_MAX, so it becomes the text "3000000000" instead of being cut to
    // fit.
    return number >= INT_MIN && number <= INT_MAX ? Value(static_cast<int>(number)) : Value(std::to_string(number));
}

Value toVector(plist_t array, int depth) {
    ValueVector items;
    for (std::uint32_t index = 0; index < plist_array_get_size(array); ++index) {
        items.push_back(toValue(plist_array_get_item(array, index), depth + 1));
    }
    return items;
}

Value toMap(plist_t dictionary, int depth) {
    ValueMap entries;
    // The iterator too is memory for the caller to free, and must outlive the loop.
    const auto cursor = owned(scalarOf(dictionary, plist_dict_new_iter));
    while (true) {
        char* key = nullptr;
        plist_t item = nullptr;
        plist_dict_next_item(dictionary, cursor.get(), &key, &item);
        // Each key is a fresh allocation, owned before the check below so that every way out of
        // the round frees it. The item still belongs to the dictionary.
        const auto ownedKey = owned(key);
        if (!item || !key) return entries;
        entries[std::string_view(key)] = toValue(item, depth + 1);
    }
}

Value toValue(plist_t node, int depth) {
    // Lists and maps pass on a depth one higher, starting from 0 at the root, so this holds the
    // recursion to the same limit as the scan of the text.
    if (depth > kDeepestNesting) return {};
    switch (plist_get_node_type(node)) {
        case PLIST_BOOLEAN: return scalarOf(node, plist_get_bool_val) != 0;
        case PLIST_UINT: return toInteger(node);
        case PLIST_REAL: return scalarOf(node, plist_get_real_val);
        case PLIST_STRING: return plist_get_string_ptr(node, nullptr);
        case PLIST_ARRAY: return toVector(node, depth);
        case PLIST_DICT: return toMap(node, depth);
        default: return {};
    }
}

plist_t toNode(const Value& value);

// Serves both kinds of map. Keys in a property list are texts, so an integer key 7 is written as
// "7" and comes back as a text key.
plist_t toDictionary(const auto& entries) {
    plist_t dictionary = plist_new_dict();
    for (const auto& [key, item] : entries) {
        // The dictionary takes over the new node, so freeing the root later frees the whole tree.
        if (!item.isNull()) plist_dict_set_item(dictionary, Value(key).asString().c_str(), toNode(item));
    }
    return dictionary;
}

plist_t toArray(const ValueVector& items) {
    plist_t array = plist_new_array();
    for (const Value& item : items) {
        if (!item.isNull()) plist_array_append_item(array, toNode(item));
    }
    return array;
}

plist_t toNode(const Value& value) {
    switch (value.type()) {
        case Value::Type::Byte:
        case Value::Type::Integer: return plist_new_uint(static_cast<std::int64_t>(value.asInt()));
        case Value::Type::Float:
        case Value::Type::Double: return plist_new_real(value.asDouble());
        case Value::Type::Boolean: return plist_new_bool(value.asBool());
        case Value::Type::Vector: return toArray(value.asVector());
        case Value::Type::Map: return toDictionary(value.asMap());
        case Value::Type::IntMap: return toDictionary(value.asIntMap());
        default: return plist_new_string(value.asString().c_str());
    }
}

}  // namespace

Value parse(std::string_view text) {
    // The library takes a 32-bit length, so a longer text has to be refused before the cast below.
    if (text.empty() || text.size() > UINT32_MAX || isTooDeep(text)) return {};
    const std::string terminated(text);  // The library may look one byte past the length that it is given.
    plist_t root = nullptr;
    plist_from_xml(terminated.c_str(), static_cast<std::uint32_t>(terminated.size()), &root);
    const Document document(root, &plist_free);
    return root ? toValue(root, 0) : Value();
}

Value read(std::string_view fileName) {
    // A file that cannot be read becomes an empty text, which parse() answers with none.
    return parse(files::read(fileName).value_or(""));
}

bool write(const std::string& path, const Value& root) {
    const Document document(toNode(root), &plist_free);
    char* text = nullptr;
    std::uint32_t length = 0;
    plist_to_xml(document.get(), &text, &length);
    const auto ownedText = owned(text);
    // The check for null comes first because the view must not be built from a null pointer.
    return text && files::write(path, {text, length});
}

}  // namespace engine::plist
